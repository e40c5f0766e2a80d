#include "game/framework/events/korvane_events.h"
#include "game/framework/framework_fixture.h"
#include "game/shell/startup/obb_loader.h"

namespace Tessarine::test {
namespace {

using eStages = StagesState::eStages;
using eBootPhase = BootModeState::eBootPhase;

class StartupTest : public FrameworkTest {
protected:
    StartupTest() {
        // From just after the first Boot state began, which the app root made before this ran.
        platform::Clock::Simulate(platform::Clock::UtcNow(), platform::Clock::LocalNow() - platform::Clock::UtcNow());
        Settle();
    }
    // The simulated clock is global and would otherwise stay in force for later tests.
    ~StartupTest() override { platform::Clock::UseSystemClock(); }
    void Advance(float zSeconds) { platform::Clock::Advance(platform::FromSeconds(zSeconds)); }
    // Call this only while Boot is the current mode: the cast is to a reference and throws for any
    // other state.
    eBootPhase Phase() const { return dynamic_cast<const BootModeState&>(*Game().Modes().CurrentState()).BootPhase(); }
};

TEST_F(StartupTest, BootShowsTheStudioForTwoSecondsThenLogsIn) {
    ASSERT_EQ(CurrentMode(), eMode::Boot);
    Advance(0.01f);
    Frame();
    EXPECT_EQ(Phase(), eBootPhase::TESSARINE_LOGO);
    // Brings the total to 1.91 s, still short of two; the next step makes it 2.11 s.
    Advance(1.9f);
    Frame();
    EXPECT_EQ(Phase(), eBootPhase::TESSARINE_LOGO);
    Advance(0.2f);
    Frame();
    EXPECT_EQ(Phase(), eBootPhase::LEAVE);
    Frame();
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Login);
}

TEST_F(StartupTest, ARestartComesBackThroughBootWithoutTheBootScene) {
    EventProcessor::TriggerEvent(RestartGameEvent());
    Settle();
    ASSERT_EQ(CurrentMode(), eMode::Boot);
    ASSERT_EQ(Game().Stages().CurrentStage(), eStages::frontend);
    // Each round passes more than the two seconds that the logo stays, so Boot has ample time to
    // leave.
    for (int i = 0; i < 3; ++i, Frame()) Advance(2.5f);
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Login);
    EXPECT_EQ(Game().Stages().CurrentStage(), eStages::frontend);
}

// Boot is the stage already in, so Loading passes straight to the mode it was given. With the
// stage none there is nothing to wait for that could arrive, and Loading is still there five
// frames later.
TEST_F(StartupTest, LoadingMovesOnAtOnceForTheStageAlreadyInAndWaitsWithoutOne) {
    auto next = std::make_shared<TestParams>(eMode::Home);
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoadingModeParams>(eStages::boot, next)));
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Home);
    EXPECT_EQ(platform::Scene::Instance().LoadedName(), "BootStage");  // not loaded again

    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoadingModeParams>(eStages::none, next)));
    Settle();
    Frames(5);
    EXPECT_EQ(CurrentMode(), eMode::Loading);
}

// Counts what the gate asks of it. Starting a download brings no file; the file exists from the
// moment a test sets present.
struct StandInDownloader final : IExpansionDownloader {
    bool IsAndroid() const override { return true; }
    std::optional<std::string> ExpansionFolder() const override { return "/storage/obb/korvane"; }
    std::optional<std::string> MainExpansionFile(const std::string& zFolder) const override {
        ++looks;
        return present ? std::optional(zFolder + "/main.1.obb") : std::nullopt;
    }
    void StartDownload() override { ++downloads; }
    bool present = false;
    // Mutable because the look itself is a const call.
    mutable int looks = 0;
    int downloads = 0;
};

class ObbLoaderTest : public testing::Test {
protected:
    ObbLoaderTest() {
        platform::Scene::Instance().Register("Gate", [](platform::Node&) {});
        platform::Scene::Instance().Register("Game", [](platform::Node&) {});
    }
    ~ObbLoaderTest() override { platform::EndRun(); }
    // One frame by hand: the time step is set first, so that the update phase already sees it.
    void Frame(float zSeconds) {
        platform::Scene& scene = platform::Scene::Instance();
        platform::Time::BeginFrame(zSeconds);
        scene.BeginFrame();
        scene.Run(platform::ePhase::update);
        scene.EndFrame();
    }
    std::string Loaded() const { return platform::Scene::Instance().LoadedName(); }
    ::test::ErrorLog errors;
};

TEST_F(ObbLoaderTest, OffAndroidTheGameSceneLoadsOnTheFirstFrame) {
    platform::Node::Create("Gate").Add<ObbLoader>();
    Frame(0.1f);  // starts, then asks for the scene
    Frame(0.1f);
    EXPECT_EQ(Loaded(), "Game");
    EXPECT_EQ(errors.Lines().size(), 1u);
}

// Five frames of 0.1 s reach the half second without passing it, so only the sixth looks again.
// Once the file is present, eight frames leave room for the next look, about six frames on, and
// for the change of scene.
TEST_F(ObbLoaderTest, OnAndroidTheDownloadStartsAndTheFileIsLookedForEveryHalfSecond) {
    StandInDownloader downloader;
    ObbLoader& gate = platform::Node::Create("Gate").Add<ObbLoader>(&downloader);
    Frame(0.1f);
    EXPECT_EQ(downloader.downloads, 1);
    EXPECT_TRUE(gate.IsLoading());
    EXPECT_THAT(errors.Lines(), testing::Contains("Main = ... NOT AVAILABLE"));
    const int looks = downloader.looks;
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(downloader.looks, looks);  // not yet more than 0.5 s since the last look
    Frame(0.1f);
    EXPECT_EQ(downloader.looks, looks + 1);
    downloader.present = true;
    for (int i = 0; i < 8; ++i) Frame(0.1f);
    EXPECT_EQ(Loaded(), "Game");
}

// With the file found on the first look, no download starts, and the log holds a single line that
// gives the file's name with dots in place of its folder.
TEST_F(ObbLoaderTest, OnAndroidWithTheFileTheGateNamesItAndGoesOn) {
    StandInDownloader downloader;
    downloader.present = true;
    platform::Node::Create("Gate").Add<ObbLoader>(&downloader);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Loaded(), "Game");
    EXPECT_EQ(downloader.downloads, 0);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("Main = ...main.1.obb"));
}

}  // namespace
}  // namespace Tessarine::test
