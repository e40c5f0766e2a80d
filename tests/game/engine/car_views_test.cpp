#include "game/engine/views/car_views.h"

#include <gmock/gmock.h>

#include "game/engine/controller.h"
#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

void Frame() {
    platform::Time::BeginFrame(1.0f / 60.0f);
    platform::Scene::Instance().BeginFrame();
    platform::Scene::Instance().Run(platform::ePhase::update);
    platform::Scene::Instance().EndFrame();
}

TEST(TrafficEntityTest, AJumpOfMoreThanThirtyMetresIsARecycledCar) {
    platform::Node& car = platform::Node::Create("saloon01");
    auto& traffic = car.Add<TrafficEntity>();
    Frame();
    traffic.m_hasGotCloseToPlayer = traffic.m_hasHadNearMiss = true;
    car.SetLocalPosition({0.0f, 0.0f, 29.0f});
    Frame();
    EXPECT_FALSE(traffic.m_hasBeenRecycled);
    EXPECT_TRUE(traffic.m_hasHadNearMiss);
    car.SetLocalPosition({0.0f, 0.0f, 60.0f});
    Frame();
    EXPECT_TRUE(traffic.m_hasBeenRecycled);
    EXPECT_FALSE(traffic.m_hasGotCloseToPlayer);
    EXPECT_FALSE(traffic.m_hasHadNearMiss);
    Frame();
    EXPECT_FALSE(traffic.m_hasBeenRecycled);
    platform::EndRun();
}

TEST(SceneHelpersTest, AnObjectThatShouldBeOffSaysSoAndAnotherStartsOff) {
    test::ErrorLog errors;
    platform::Node& top = platform::Node::Create("Stage");
    top.AddChild("Gate").Add<Game::MustBeOffObject>();
    platform::Node& later = top.AddChild("Later");
    later.Add<Game::TobrekObject>();
    Frame();
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("Stage->Gate object isn't turned off but should be!"));
    EXPECT_FALSE(later.IsActive());
    later.Get<Game::TobrekObject>()->TurnObjectOn();
    EXPECT_TRUE(later.IsActive());
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine

namespace Tessarine::Game::KVEngine {
namespace {

TEST(PlayerEntityTest, LevellingTakesTwiceItsTimeOffTheRollTimer) {
    Controller::Init();
    platform::Node& car = platform::Node::Create("Player");
    auto& player = car.Add<PlayerEntity>();
    int resets = 0;
    player.m_onResetCar = [&] { ++resets; };
    const auto run = [&](float zSeconds, bool zTilted) {
        car.SetLocalRotation(zTilted ? platform::EulerDegrees({0.0f, 0.0f, 30.0f}) : platform::Quat{});
        for (int step = 0; step < static_cast<int>(zSeconds * 100.0f + 0.5f); ++step) player.RunChecks(0.01f);
    };
    run(1.5f, true);
    run(0.5f, false);
    run(1.49f, true);
    EXPECT_EQ(resets, 0);
    run(0.03f, true);
    EXPECT_EQ(resets, 1);
    EXPECT_LT(player.RollTime(), 0.05f);
    Controller::Reset();
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
