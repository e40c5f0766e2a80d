#include "game/engine/views/car_views.h"

#include <gmock/gmock.h>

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
