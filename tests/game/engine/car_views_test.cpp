/*
 * Runs car and scene components on platform nodes and checks what they do frame by frame. The
 * traffic and scene-object tests move through scene frames and read back flags, active states or
 * logged errors. The player tests call the entity directly: one feeds it fixed time steps, the
 * other drives the real simulation and copies its pose onto a drawn node. Node and controller
 * state outlives a single call, so tests finish with EndRun, after Controller::Reset where the
 * controller was started.
 */
#include "game/engine/views/car_views.h"

#include <gmock/gmock.h>

#include "game/engine/controller.h"
#include "platform/core/run_scope.h"
#include "platform/input/input.h"
#include "platform/render/particles.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/scene_frame.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

void Frame() { test::SceneFrame(); }

TEST(TrafficEntityTest, AJumpOfMoreThanThirtyMetresIsARecycledCar) {
    platform::Node& car = platform::Node::Create("saloon01");
    auto& traffic = car.Add<TrafficEntity>();
    // Runs one frame at the origin first, so the next move is measured from a car that has already
    // been updated.
    Frame();
    traffic.m_hasGotCloseToPlayer = traffic.m_hasHadNearMiss = true;
    car.SetLocalPosition({0.0f, 0.0f, 29.0f});
    Frame();
    EXPECT_FALSE(traffic.m_hasBeenRecycled);
    EXPECT_TRUE(traffic.m_hasHadNearMiss);
    // From 29 m to 60 m is a jump of 31 m, just over the limit; the move before it was 29 m, just
    // under.
    car.SetLocalPosition({0.0f, 0.0f, 60.0f});
    Frame();
    EXPECT_TRUE(traffic.m_hasBeenRecycled);
    EXPECT_FALSE(traffic.m_hasGotCloseToPlayer);
    EXPECT_FALSE(traffic.m_hasHadNearMiss);
    // The car stands still for this frame, so the recycled flag has to drop again: it marks the
    // frame of the jump and does not latch.
    Frame();
    EXPECT_FALSE(traffic.m_hasBeenRecycled);
    platform::EndRun();
}

// The rear lights' trail decides what the set-up reports: a missing one, or one that would remove its own light
// when a recycled car stands still.
TEST(TrafficEntityTest, TheRearTrailsAreCheckedAtSetUp) {
    const std::string missing = "Missing trail renderer on rear traffic light!";
    const std::string autodestruct =
        "Autodestruct set to true in trail renderer! This will probably cause recycled traffic to lose their trails.";
    struct Case {
        bool trail;
        bool destroysItself;
        std::vector<std::string> expected;
    };
    // With no trail the second flag has no effect, so three cases cover the combinations.
    const Case cases[] = {{false, false, {missing}}, {true, false, {}}, {true, true, {autodestruct}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trail " << c.trail << ", destroys itself " << c.destroysItself);
        test::ErrorLog errors;
        const auto front = std::make_shared<platform::Template>([](platform::Node&) {});
        const auto rear = std::make_shared<platform::Template>([&](platform::Node& zLight) {
            if (c.trail) zLight.Add<platform::TrailRenderer>().Settings().destroysItself = c.destroysItself;
        });
        // The rear light is the second template. The front one never has a trail, yet the middle
        // case expects no message, so a front light without a trail must not be reported.
        platform::Node::Create("saloon01").Add<TrafficEntity>().Init(nullptr, {}, {front, rear});
        std::vector<std::string> trailLines;
        for (const std::string& line : errors.Lines()) {
            // Init gets a null first argument and an empty second one here, so lines about
            // anything but trails are left out of the comparison.
            if (line.find("trail") != std::string::npos) trailLines.push_back(line);
        }
        EXPECT_EQ(trailLines, c.expected);
        platform::EndRun();
    }
}

TEST(SceneHelpersTest, AnObjectThatShouldBeOffSaysSoAndAnotherStartsOff) {
    test::ErrorLog errors;
    platform::Node& top = platform::Node::Create("Stage");
    top.AddChild("Gate").Add<Game::MustBeOffObject>();
    platform::Node& later = top.AddChild("Later");
    later.Add<Game::TobrekObject>();
    Frame();
    // ElementsAre matches the whole log, so the second object must switch itself off without
    // reporting anything. The message names the object by its path from the top node.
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
        // A product such as 1.49 * 100 can fall just below a whole number in floating point, and
        // the cast would then drop a step. Adding a half rounds it to 149.
        for (int step = 0; step < static_cast<int>(zSeconds * 100.0f + 0.5f); ++step) player.RunChecks(0.01f);
    };
    // The timer climbs to 1.5 s, loses 2 * 0.5 s while level and stands at 0.5 s, then reaches
    // 1.99 s without a reset. The last 0.03 s would bring it to 2.02 s, so the limit lies between
    // the two.
    run(1.5f, true);
    run(0.5f, false);
    run(1.49f, true);
    EXPECT_EQ(resets, 0);
    run(0.03f, true);
    EXPECT_EQ(resets, 1);
    // The timer starts again at the reset, so at most the few 0.01 s steps after it remain.
    EXPECT_LT(player.RollTime(), 0.05f);
    Controller::Reset();
    platform::EndRun();
}

// The simulation leans its native body out of a turn; the drawn body takes that lean each step, above the wheels.
TEST(PlayerEntityTest, TheDrawnBodyLeansAsTheSimulatedBodyDoes) {
    Controller::Init();
    Controller::CreateRoot(0);
    Controller::CreateTestScene();
    Controller::ClearStages(eStage_City);
    Controller::AddStageForLeftRoutes(1, eStage_City, true, 5000.0f);
    Controller::AddStageForLeftRoutes(eSegmentType_Finish);
    Controller::StartAutoTrans(Controller::eMode::Play);
    // The simulation's player node is looked up after StartAutoTrans, once the stages have been
    // listed and play has started.
    const auto players = Controller::Root()->GetChild("PlaySession/Player");
    ASSERT_TRUE(players && players->ChildCount() == 1);
    const auto native = players->GetChild(0);

    platform::Node& car = platform::Node::Create("Player");
    platform::Node& body = car.AddChild("Body");
    VehicleFactory::ResultInfo info;
    info.rootNode = &car;
    auto& player = car.Add<PlayerEntity>();
    player.Init(native, info, 100.0f, {}, platform::WHITE, BoostGameData::eBoost::none);

    // Held through the intro, then slid hard to one side.
    const platform::Vec2 down{270.0f, 300.0f};
    platform::Input::Feed::PointerDown(down);
    for (int step = 0; step < 60 * 5; ++step) {
        // Four seconds of holding straight, then one second with the finger 120 pixels to the
        // right.
        if (step == 60 * 4) platform::Input::Feed::PointerMove(down + platform::Vec2(120.0f, 0.0f));
        platform::Input::Feed::BeginFrame();
        platform::Time::BeginFrame(1.0f / 60.0f);
        Controller::FixedStep();
        // Copied after the step, so the drawn body and the native one hold the same step's pose
        // when they are compared below.
        player.CopyTransforms();
    }
    const platform::Quat lean = native->GetChild("Body")->Transform().LocalRotation().ToEngine();
    // Without a real lean both rotations could be the identity, and the comparison that follows
    // would pass without showing anything.
    EXPECT_GT(glm::angle(lean), glm::radians(0.5f));
    // The dot product of two unit quaternions is 1 when they are the same rotation with the same
    // sign.
    EXPECT_NEAR(glm::dot(body.LocalRotation(), lean), 1.0f, 1e-5f);
    platform::Input::Feed::PointerUp();
    platform::Input::Feed::BeginFrame();
    Controller::Reset();
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
