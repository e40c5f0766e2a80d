#include "game/engine/controller.h"

#include <gmock/gmock.h>

namespace Tessarine::Game::KVEngine {
namespace {

using eState = sRawTouchInput::eState;

struct ExclusionTest : testing::Test {
    ExclusionTest() {
        Controller::SetInputExcludeArea(54, 20, 200, 200);
        Controller::SetExcludeAreaActive(true);
    }
    ~ExclusionTest() override { Controller::Reset(); }

    static bool Passes(int zFinger, eState zState, float zX, float zY) {
        return Controller::HandleInputExclusion(zFinger, zState, {zX, zY});
    }
};

TEST_F(ExclusionTest, AFingerThatBeginsOnTheButtonIsHeldBackUntilLifted) {
    EXPECT_FALSE(Passes(1, eState::Down, 100, 100));
    EXPECT_FALSE(Passes(1, eState::Cont, 500, 800));  // slid off the button
    EXPECT_FALSE(Passes(1, eState::Up, 500, 800));
    EXPECT_TRUE(Passes(1, eState::Down, 500, 800));  // the next press is its own
}

TEST_F(ExclusionTest, AFingerThatBeginsElsewherePassesOverTheButton) {
    EXPECT_TRUE(Passes(2, eState::Down, 500, 800));
    EXPECT_TRUE(Passes(2, eState::Cont, 100, 100));
    EXPECT_TRUE(Passes(2, eState::Up, 100, 100));
}

TEST_F(ExclusionTest, EdgesCountAsInside) {
    EXPECT_TRUE(Controller::IsInputInExclusionArea(54, 20));
    EXPECT_TRUE(Controller::IsInputInExclusionArea(254, 220));
    EXPECT_FALSE(Controller::IsInputInExclusionArea(255, 220));
    EXPECT_FALSE(Controller::IsInputInExclusionArea(53, 100));
}

TEST_F(ExclusionTest, SwitchingOffKeepsHoldingAFingerAlreadyHeld) {
    EXPECT_FALSE(Passes(3, eState::Down, 60, 30));
    Controller::SetExcludeAreaActive(false);
    EXPECT_FALSE(Passes(3, eState::Cont, 60, 30));
    EXPECT_FALSE(Passes(3, eState::Up, 60, 30));
    EXPECT_TRUE(Passes(4, eState::Down, 60, 30));  // new touches pass
}

TEST(ControllerTest, TouchPhasesAndTopSpeed) {
    EXPECT_EQ(sRawTouchInput::GetStateFromPhase(platform::eTouchPhase::began), eState::Down);
    EXPECT_EQ(sRawTouchInput::GetStateFromPhase(platform::eTouchPhase::stationary), eState::Cont);
    EXPECT_EQ(sRawTouchInput::GetStateFromPhase(platform::eTouchPhase::cancelled), eState::Up);
    EXPECT_NEAR(Controller::GetPlayerVehicleMaxSpeed(0.0f, 0.0f), 67.06f, 0.01f);
    EXPECT_NEAR(Controller::GetPlayerVehicleMaxSpeed(1.0f, 1.0f), 111.76f, 0.01f);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
