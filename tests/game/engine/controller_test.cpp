#include "game/engine/controller.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "platform/core/run_scope.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/scene/time.h"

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

TEST_F(ExclusionTest, AFingerWhoseReleaseWentMissingStartsAfreshAtItsNextPress) {
    struct Case {
        const char* name;
        float x, y;  // where the next press lands
        bool passes;
    };
    for (const Case& next : {Case{"elsewhere", 500, 800, true}, Case{"on the button again", 60, 30, false}}) {
        SCOPED_TRACE(next.name);
        EXPECT_FALSE(Passes(0, eState::Down, 100, 100));  // held back; its release is never seen
        EXPECT_EQ(Passes(0, eState::Down, next.x, next.y), next.passes);
        EXPECT_EQ(Passes(0, eState::Cont, 500, 800), next.passes);
        EXPECT_EQ(Passes(0, eState::Up, 500, 800), next.passes);
    }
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

// The bridge over the real library, from start-up as the app root makes it.
struct BridgeTest : testing::Test {
    BridgeTest() {
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
    }
    ~BridgeTest() override {
        Controller::Reset();
        platform::EndRun();
    }
    static void StartDrive(eStage zStage, float zLength) {
        Controller::ClearStages(zStage);
        Controller::AddStageForLeftRoutes(5, zStage, true, zLength);
        Controller::AddStageForLeftRoutes(eSegmentType_Finish);
        Controller::StartAutoTrans(Controller::eMode::Play);
    }
    // One frame as the device runs it: the fed input, then the given number of physics steps, then the update.
    static void Frame(int zSteps) {
        platform::Input::Feed::BeginFrame();
        platform::Time::BeginFrame(0.0f);
        for (int i = 0; i < zSteps; ++i) Controller::FixedStep();
        Controller::Update();
    }
};

TEST_F(BridgeTest, TheSkyFollowsTheStageAndStaysAsItIsOutsideTheSkyList) {
    const auto sentinel = platform::Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255));
    auto& globals = platform::Material::Globals();
    globals.SetTexture("g_SkyCube0", sentinel);
    Frame(1);  // no drive yet, so no session node
    EXPECT_EQ(globals.GetTexture("g_SkyCube0"), sentinel);
    StartDrive(eStage_OnBoarding, 2000.0f);  // past the end of the list of ten
    Frame(1);
    EXPECT_EQ(globals.GetTexture("g_SkyCube0"), sentinel);
    StartDrive(eStage_Desert, 2000.0f);
    Frame(1);
    EXPECT_NE(globals.GetTexture("g_SkyCube0"), sentinel);
    EXPECT_TRUE(globals.GetTexture("g_SkyCube0"));
}

TEST_F(BridgeTest, APressOnTheButtonInAFrameWithoutAStepStaysHeldBack) {
    StartDrive(eStage_City, 4572.0f);
    Controller::SetInputExcludeArea(27, 20, 200, 200);
    Controller::SetExcludeAreaActive(true);
    platform::Input::Feed::PointerDown({100, 100});
    Frame(0);  // a short frame: the press lands between steps
    Frame(1);
    Frame(1);
    EXPECT_FALSE(Controller::IsAccelerating());
    platform::Input::Feed::PointerUp();
    Frame(0);
    platform::Input::Feed::PointerDown({300, 500});  // the next press elsewhere drives
    Frame(1);
    Frame(1);
    EXPECT_TRUE(Controller::IsAccelerating());
}

// While the simulation holds still no step runs, so a finger lifted and put down again then is a new press all the
// same: it steers from where it went down, not from where the old press began.
TEST_F(BridgeTest, APressMadeWhileNoStepRunsSteersFromWhereItWentDown) {
    struct Case {
        const char* name;
        bool lifted;   // lifted and put down again while no step runs
        float downX;   // where it went down again
        float slideX;  // where it then slid before the next step
        int side;      // of the road, two seconds on; a slide of 360 pixels is full lock
    };
    const Case cases[] = {
        {"held and slid", false, 0.0f, 90.0f, -1},
        {"pressed again further left", true, 90.0f, 90.0f, 1},
        {"pressed again where it was and slid", true, 450.0f, 90.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartDrive(eStage_City, 4572.0f);
        platform::Input::Feed::PointerDown({450, 500});
        for (int step = 0; step < 240; ++step) Frame(1);  // past the intro, in the right-hand lane
        ASSERT_EQ(Controller::GetPlayerWhichSideOfRoad(), 1);
        if (c.lifted) {
            platform::Input::Feed::PointerUp();
            Frame(0);
            platform::Input::Feed::PointerDown({c.downX, 500});
            Frame(0);
        }
        platform::Input::Feed::PointerMove({c.slideX, 500});
        Frame(0);
        for (int step = 0; step < 120; ++step) Frame(1);
        EXPECT_EQ(Controller::GetPlayerWhichSideOfRoad(), c.side);
        platform::Input::Feed::PointerUp();
        Frame(1);
    }
}

// A player holds one finger to drive and taps with a second: the car goes on following the first finger, whether the
// second lands on the boost button or anywhere else, and the second takes over only once the first is lifted.
TEST_F(BridgeTest, TheFirstFingerSteersWhileASecondTaps) {
    constexpr int DRIVING = 1, TAPPING = 2;
    struct Case {
        const char* name;
        platform::Vec2 tap;  // where the second finger goes down, and stays while the first slides
    };
    const Case cases[] = {{"on the boost button", {100, 100}}, {"on the road beside the first", {500, 500}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartDrive(eStage_City, 4572.0f);
        Controller::SetInputExcludeArea(27, 20, 200, 200);
        Controller::SetExcludeAreaActive(true);
        platform::Input::Feed::FingerDown(DRIVING, {450, 500});
        for (int step = 0; step < 240; ++step) Frame(1);  // past the intro, in the right-hand lane
        ASSERT_EQ(Controller::GetPlayerWhichSideOfRoad(), 1);
        platform::Input::Feed::FingerDown(TAPPING, c.tap);
        Frame(1);
        platform::Input::Feed::FingerMove(DRIVING, {90, 500});
        for (int step = 0; step < 120; ++step) Frame(1);
        EXPECT_EQ(Controller::GetPlayerWhichSideOfRoad(), -1) << "the first finger's slide to the left";
        EXPECT_TRUE(Controller::IsAccelerating());
        platform::Input::Feed::FingerUp(TAPPING);
        platform::Input::Feed::FingerUp(DRIVING);
        Frame(1);
        Frame(1);
        EXPECT_FALSE(Controller::IsAccelerating());
    }
    // With the first finger lifted, one that stays on the road drives; one held on the button never does.
    for (const auto& [at, drives] : {std::pair{platform::Vec2(500, 500), true}, {platform::Vec2(100, 100), false}}) {
        platform::Input::Feed::FingerDown(DRIVING, {450, 500});
        platform::Input::Feed::FingerDown(TAPPING, at);
        Frame(1);
        platform::Input::Feed::FingerUp(DRIVING);
        for (int step = 0; step < 10; ++step) Frame(1);
        EXPECT_EQ(Controller::IsAccelerating(), drives) << at.x;
        platform::Input::Feed::FingerUp(TAPPING);
        Frame(1);
    }
}

TEST_F(BridgeTest, PausingTwiceChangesTheTimeScaleOnce) {
    Controller::PauseGame(true);
    EXPECT_EQ(platform::Time::Scale(), 0.0f);
    platform::Time::SetScale(0.5f);
    Controller::PauseGame(true);
    EXPECT_EQ(platform::Time::Scale(), 0.5f);
    Controller::PauseGame(false);
    EXPECT_EQ(platform::Time::Scale(), 1.0f);
    EXPECT_FALSE(Controller::IsPaused());
}

TEST_F(BridgeTest, OnlyAnInfiniteLengthMakesAStageEndlessAndNoRoadGivesNoNextSection) {
    const sSectionInfo none = Controller::GetNextPlayerSection();
    EXPECT_EQ(none.EndM, 0.0f);
    EXPECT_EQ(none.Stage, 0);
    for (const float length : {std::numeric_limits<float>::infinity(), 4572.0f}) {
        SCOPED_TRACE(length);
        StartDrive(eStage_City, length);
        const sSectionInfo first = Controller::GetSectionInfo(0);
        const float expected = std::isinf(length) ? first.StartM + 1.0e7f : first.StartM + length;
        EXPECT_FLOAT_EQ(first.EndM, expected);
    }
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
