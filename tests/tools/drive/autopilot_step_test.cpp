// The autopilot step against the real play stage: the simulation loaded by name, the race scene, and one finger fed
// through the same input as the mouse, which the game reads back as its touches.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/autopilot_step.h"
#include "drive/runner.h"
#include "drive/steps.h"
#include "game/engine/art/car_templates.h"
#include "game/engine/art/effects.h"
#include "game/engine/art/scenery_art.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/engine/stage_scenes.h"
#include "game/engine/stand_in_session.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "support/headless_device.h"

namespace Tessarine::Game::KVEngine {
namespace {

// A challenge on City's fixed road.
std::shared_ptr<StandInSession> DriveSession() {
    auto session = std::make_shared<StandInSession>();
    session->kind = IRaceStageSession::eKind::Challenge;
    session->index = 3;
    return session;
}

// An Endless race from City, whose road forks.
std::shared_ptr<StandInSession> EndlessSession() {
    auto session = std::make_shared<StandInSession>();
    session->kind = IRaceStageSession::eKind::Endless;
    return session;
}

// Stands in for the game's root, which steps the simulation before the stage's own physics step.
struct SimulationStepper final : platform::Component {
    void OnFixedStep() override { Controller::FixedStep(); }
    void OnUpdate() override { Controller::Update(); }
};

class AutopilotStepTest : public testing::Test {
protected:
    explicit AutopilotStepTest(std::shared_ptr<StandInSession> zSession = DriveSession()) {
        std::string error;
        EXPECT_TRUE(test::OpenHeadlessDevice(540, 960, error)) << error;
        Art::RegisterEffectTemplates();
        Art::RegisterSceneryTemplates();
        Controller::InitRenderPlugin();
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
        platform::Node& stepper = platform::Node::Create("SimulationStepper");
        stepper.KeepAcrossSceneLoads();
        stepper.Add<SimulationStepper>();
        PlayStageControl::SetSession(std::move(zSession));
        platform::Scene::Instance().Register("PlayStage", &BuildPlayStage);
        platform::Scene::Instance().Load("PlayStage");
        drive::RegisterPlatformSteps();
        drive::RegisterAutopilotStep();
        m_runner.emplace();
        m_runner->AllowError("There is no car template");  // the car art is not part of these tests
    }
    ~AutopilotStepTest() override {
        m_runner.reset();
        PlayStageControl::SetSession(nullptr);
        Controller::Reset();
        platform::EndRun();
        platform::Device::Close();
    }

    int Play(std::string_view zScript) { return m_runner->Play(drive::ParseScript(zScript)); }
    static bool Held() { return !platform::Input::Touches().empty(); }

    std::optional<drive::Runner> m_runner;
};

TEST_F(AutopilotStepTest, OnDrivesTheRaceWithOneFingerAndOffLiftsIt) {
    ASSERT_EQ(Play("wait 1\nautopilot on\nwait 40"), 0);
    EXPECT_TRUE(Held());
    EXPECT_FALSE(NATIVE(INTERNAL_Game_HasCrashed)());
    EXPECT_EQ(Controller::GetVehicleHP(), 4);
    EXPECT_GT(NATIVE(INTERNAL_Game_GetSpeed)(), 60.0f);    // m/s: held down, far past the release floor
    EXPECT_GT(Controller::GetTotalDistMeters(), 2000.0f);  // past the end of the City challenge's road

    ASSERT_EQ(Play("autopilot off\nwait 0.1"), 0);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(NATIVE(INTERNAL_Game_IsAccelerating)());
    const float lifted = NATIVE(INTERNAL_Game_GetSpeed)();
    ASSERT_EQ(Play("wait 2"), 0);
    EXPECT_FALSE(Held());
    EXPECT_LT(NATIVE(INTERNAL_Game_GetSpeed)(), lifted - 5.0f);
}

TEST_F(AutopilotStepTest, CrashDrivesIntoTroubleUntilTheCarIsCrashed) {
    ASSERT_EQ(Play("wait 3.5\nautopilot crash\nwait 40"), 0);
    EXPECT_TRUE(NATIVE(INTERNAL_Game_HasCrashed)());
    EXPECT_EQ(Controller::GetVehicleHP(), 0);
    EXPECT_FALSE(Held());  // a crashed car takes no finger
}

// A race ends before its scene unloads: the road keeps being stepped with no session, which counts as out of the game.
TEST_F(AutopilotStepTest, TheStageStepsOnAfterItsSessionHasEnded) {
    Art::RegisterCarTemplates();  // a drawn car, whose view reads the session at every step
    ASSERT_EQ(Play("autopilot on\nwait 3"), 0);
    const float before = Controller::GetTotalDistMeters();
    PlayStageControl::SetSession(nullptr);
    ASSERT_EQ(Play("wait 1"), 0);
    EXPECT_GT(Controller::GetTotalDistMeters(), before);
    EXPECT_FALSE(PlayStageControl::IsPlayerSkidding());
}

// The road targets follow what is on the road: the City race has traffic ahead and bends; with the traffic taken
// away the cars leave the road, and the bends stay.
TEST_F(AutopilotStepTest, TheRoadTargetsSeeTrafficAndBends) {
    ASSERT_EQ(Play("autopilot on\nwait-for road:traffic 20\nwait-for road:bend 60"), 0);
    Controller::SetMaxPlayTraffic(0);
    ASSERT_EQ(Play("wait-gone road:traffic 60\nwait-for road:bend 60"), 0);
}

TEST_F(AutopilotStepTest, AnUnknownModeIsAUsageError) {
    for (const char* line : {"autopilot", "autopilot sideways", "autopilot on off", "autopilot on up",
                             "autopilot crash left", "autopilot off right", "autopilot on left right"}) {
        const drive::Script script = drive::ParseScript(line);
        ASSERT_EQ(script.steps.size(), 1u);
        EXPECT_EQ(m_runner->PlayStep(script.steps[0]), "usage: autopilot on [left|right]|off|crash") << line;
    }
}

struct Fork {
    const char* name;
    const char* steps;  // how the autopilot is turned on
    const char* taken;  // the stage beyond City's fork that the car drives into
    int direction;      // the simulation's record of that side: -1 left, 1 right
};
void PrintTo(const Fork& zFork, std::ostream* oStream) { *oStream << zFork.name; }

class AutopilotForkTest : public AutopilotStepTest, public testing::WithParamInterface<Fork> {
protected:
    AutopilotForkTest() : AutopilotStepTest(EndlessSession()) {}
};

// The side given to the step is the branch the car drives into at the fork; turned on again without one, the
// autopilot forgets it and takes the first fork on the left.
TEST_P(AutopilotForkTest, OnWithASideTakesThatBranchAtTheFork) {
    const Fork& fork = GetParam();
    ASSERT_EQ(Play(fmt::format("{}\nwait-for stage:Split 150\nwait-for stage:{} 60", fork.steps, fork.taken)), 0);
    EXPECT_FALSE(NATIVE(INTERNAL_Game_HasCrashed)());
    EXPECT_EQ(NATIVE(INTERNAL_Game_GetSplineInfo)().SplitDirectionTaken, fork.direction);
}

INSTANTIATE_TEST_SUITE_P(Sides, AutopilotForkTest,
                         testing::Values(Fork{"Right", "autopilot on right", "Marina", 1},
                                         Fork{"Left", "autopilot on left", "Casino", -1},
                                         Fork{"RightForgotten",
                                              "autopilot on right\nwait 2\nautopilot off\nwait 0.2\nautopilot on",
                                              "Casino", -1}),
                         [](const testing::TestParamInfo<Fork>& zInfo) { return std::string(zInfo.param.name); });

}  // namespace
}  // namespace Tessarine::Game::KVEngine
