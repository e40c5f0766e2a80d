/*
 * Starts the game's app root through the framework fixture and checks what start-up leaves in
 * place: containers, attribution, error reports, screen passes, state factories, controllers,
 * monitors and the focus check. Logged errors are gathered by the fixture, and a test that
 * provokes one takes it out again. A few tests need no app root and call static functions
 * directly. The order of start-up matters most for the loading test, which has to change a hook
 * before the fixture starts the game.
 */
#include <algorithm>
#include <functional>

#include "framework_fixture.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/core/console_out.h"
#include "game/framework/events/korvane_events.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "platform/sdk/analytics_service.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

TEST(AppRoot, DragThresholdAndTheSimulationsExcludedArea) {
    struct Case {
        float dpi;
        int pixels;
    };
    // The threshold is 14 pixels at 160 dpi, scaled with the density, cut to a whole number and
    // never below 14. So 170 dpi gives 14.875 and stays at 14, 172 gives 15.05 and becomes 15, and
    // an unknown density of 0 falls back to 14.
    for (const Case& c : {Case{0, 14}, Case{160, 14}, Case{170, 14}, Case{172, 15}, Case{480, 42}}) {
        EXPECT_EQ(GameManagerObject::DragThresholdForDpi(c.dpi), c.pixels) << c.dpi;
    }
    const auto narrow = KorvaneGameManagerObject::InputExcludeAreaFor(1080);
    EXPECT_EQ(narrow.x, 54);
    EXPECT_EQ(narrow.y, 20);
    EXPECT_EQ(narrow.width, 200);
    // The left edge is 5 % of the width, cut to a whole number: 1080 gives 54, and 1366 gives 68.3
    // and so 68.
    EXPECT_EQ(KorvaneGameManagerObject::InputExcludeAreaFor(1366).x, 68);
}

class AppRootTest : public FrameworkTest {};

TEST_F(AppRootTest, TheContainersAreMadeOnceAndSurviveSceneLoads) {
    // Asking for a container that exists returns that same node, so popups already under it keep
    // their parent.
    platform::Node& again = GameManagerContainerHelper::CreateContainer("Popups", true);
    EXPECT_EQ(&again, &root->ContainerPopups());
    Settle();  // the boot scene has replaced the scene the game started in
    EXPECT_NE(platform::Scene::Instance().Find("/ContainerPersistent_TheGame/BootScreen"), nullptr);
    EXPECT_EQ(Popup(ePopupTypes::buyCrate).GetNode().Parent(), &root->ContainerPopups());
}

TEST_F(AppRootTest, StartingUpStartsTheInstallAttribution) {
    // The log-in report carries the attribution id, which exists only once the service has started.
    const platform::AttributionService& attribution = platform::AttributionService::Instance();
    EXPECT_TRUE(attribution.IsStarted());
    EXPECT_EQ(attribution.ApplicationId(), "com.vantor.mobile.korvane");
}

// The analytics builder hears the log from start-up on: an error before any event is built is still the run's report.
TEST_F(AppRootTest, TheFirstErrorAfterStartingUpIsReportedBeforeAnyEventIsBuilt) {
    // A reference to the service's own list, which grows as events are sent; the size before is
    // therefore kept as a number.
    const std::vector<platform::AnalyticsEvent>& sent = platform::AnalyticsService::Instance().Sent();
    const size_t before = sent.size();
    ConsoleOut::LogError("the saved state could not be read");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().name, "Error");
    EXPECT_EQ(sent.back().parameters.at(0),
              (platform::AnalyticsParameter{"Log", std::string("the saved state could not be read")}));
    errors.Take();
}

// An error made while the app root loads the game's data, before the attribution service starts, is the run's report.
class LoadingLogsAnError {
protected:
    LoadingLogsAnError() {
        // The hook runs the original loader first, so the game still gets its data, and then logs
        // the error. It holds its own copy of that loader, not a pointer to this object.
        TitleHooks::Instance().loadGameData = [load = m_load] {
            if (load) load();
            ConsoleOut::LogError("a catalogue could not be read");
        };
    }
    ~LoadingLogsAnError() { TitleHooks::Instance().loadGameData = m_load; }

private:
    // Initialised before the constructor body replaces the hook, so it holds the original, which
    // the destructor puts back.
    std::function<void()> m_load = TitleHooks::Instance().loadGameData;
};

// The order of the bases matters: the first is constructed before the fixture, so the hook is in
// place when the game starts, and destroyed after it, so the hook is restored last.
class AppRootLoadingTest : private LoadingLogsAnError, public FrameworkTest {};

TEST_F(AppRootLoadingTest, AnErrorWhileTheDataLoadsIsReported) {
    const std::vector<platform::AnalyticsEvent>& sent = platform::AnalyticsService::Instance().Sent();
    // Searched by name, since start-up may send other events before or after this one.
    const auto report = std::ranges::find(sent, std::string("Error"), &platform::AnalyticsEvent::name);
    ASSERT_NE(report, sent.end());
    EXPECT_EQ(report->parameters.at(0),
              (platform::AnalyticsParameter{"Log", std::string("a catalogue could not be read")}));
    errors.Take();
}

TEST_F(AppRootTest, TheScreensFinalPassRunsOnceAfterEachFrameUpdate) {
    Settle();
    Go(eMode::Home);
    const int before = Screen(eMode::Home).finalRenders;
    root->OnGuiPass();  // the pass of the frame that Go ended with has run already
    EXPECT_EQ(Screen(eMode::Home).finalRenders, before);
    Frame();  // one update, then the engine's GUI pass
    root->OnGuiPass();
    root->OnGuiPass();
    // The engine's pass inside Frame has drawn the one final render this update allows; the two
    // direct calls after it add none.
    EXPECT_EQ(Screen(eMode::Home).finalRenders, before + 1);
}

TEST_F(AppRootTest, FactoriesLogWhatTheyCannotMakeAndDropMismatchedParams) {
    EXPECT_EQ(ModeStateFactory::CreateModeState(std::make_shared<ModeParams>(eMode::NONE)), nullptr);
    // Params made without a mode stand for MAX, as the logged text shows, and no state exists for
    // that either.
    EXPECT_EQ(ModeStateFactory::CreateModeState(std::make_shared<ModeParams>()), nullptr);
    EXPECT_EQ(OverlayStateFactory::CreateOverlayState(eOverlayType::None), nullptr);
    EXPECT_EQ(PopupsStateFactory::CreatePopupState(std::make_shared<PopupParams>(ePopupTypes::none, true)), nullptr);
    EXPECT_THAT(errors.Take(), ElementsAre("Trying to create State for mode NONE not supported.",
                                           "Trying to create State for mode MAX not supported.",
                                           "Trying to create State for overlay None not supported.",
                                           "Couldn't create popup state for popup type none"));
    // A Loading request carrying Boot's params builds a Loading state that has none.
    auto state = ModeStateFactory::CreateModeState(std::make_shared<BootModeParams>());
    ASSERT_NE(state, nullptr);
    // The mode says Loading but the object is plain ModeParams, not the type that the loading
    // state expects. The state is still built; its params are null, and the stage to load stays at
    // none.
    auto wrong = std::make_shared<ModeParams>(eMode::Loading);
    auto loading = std::dynamic_pointer_cast<LoadingModeState>(ModeStateFactory::CreateModeState(wrong));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Params(), nullptr);
    EXPECT_EQ(loading->StageToLoad, StagesState::eStages::none);
}

TEST_F(AppRootTest, ControllerLookupsLogAMissAndServeTheFirstAdded) {
    KorvaneGameController& game = *KorvaneGameController::GameInstance;
    EXPECT_EQ(game.GamePopups().GetPopupController(ePopupTypes::credits), nullptr);
    EXPECT_THAT(errors.Take(), ElementsAre("Fail to find controller for popup credits, try adding it in the "
                                           "KorvanePopupsController constructor"));
    StandIn(eMode::Classic);
    ModeController* first = &Controller(eMode::Classic);
    auto& second = game.GameModes().CreateController<TestModeController>(eMode::Classic);
    EXPECT_NE(game.GameModes().GetModeController(eMode::Classic), &second);
    EXPECT_EQ(game.GameModes().GetController<TestModeController>(eMode::Classic), first);
}

TEST_F(AppRootTest, MonitorsMayRemoveThemselvesWithoutSkippingTheNext) {
    struct Once final : MonitorBase {
        explicit Once(std::vector<int>& zLog, int zId) : log(zLog), id(zId) {}
        bool IsActive() override { return true; }
        bool CanDeregister() override { return id == 1; }
        void Update() override { log.push_back(id); }
        std::vector<int>& log;
        int id;
    };
    std::vector<int> log;
    MonitorsManager monitors;
    for (int id : {1, 2, 3}) monitors.RegisterMonitor(std::make_unique<Once>(log, id));
    monitors.Update();
    monitors.Update();
    // Monitor 1 is updated once and then asks to be removed. Monitor 2 must still get its turn in
    // that same pass, and the second pass runs just 2 and 3.
    EXPECT_THAT(log, ElementsAre(1, 2, 3, 2, 3));
}

TEST_F(AppRootTest, FocusChecksTheServerClockOnlyWhenSignedIn) {
    // Static, so that the lambdas below can use them without a capture. They outlive the test, so
    // both are set again at its start.
    static int s_checks = 0;
    static bool s_signedIn = false;
    s_checks = 0;
    FocusManager::SetBackend([] { return s_signedIn; }, [] { ++s_checks; });
    FocusManager& focus = platform::Node::Create("Focus").Add<FocusManager>();
    focus.OnFocusChanged(true);
    s_signedIn = true;
    focus.OnFocusChanged(false);
    focus.OnFocusChanged(true);
    focus.OnFocusChanged(true);
    // Four focus changes are sent. The first gains focus while signed out and the second loses it,
    // so neither checks the clock; the last two both gain it while signed in, and a repeated gain
    // counts again.
    EXPECT_EQ(s_checks, 2);
    // Takes the test's lambdas out of the shared backend, so that later tests do not call them.
    FocusManager::SetBackend(nullptr, nullptr);
}

TEST(AlertBuilders, FreshIdsTextsAndTheRaterSides) {
    Localization::GetInstance();
    const AlertParamsPtr first = GameAlertHelper::GetOfflineAlert();
    const AlertParamsPtr second = GameAlertHelper::GetOfflineAlert();
    // Ids are handed out one after another, so even two alerts of the same kind can be told apart.
    EXPECT_EQ(second->AlertID, first->AlertID + 1);
    const auto simple = [](const AlertParamsPtr& zParams) {
        return std::dynamic_pointer_cast<const SimpleAlertParams>(zParams);
    };
    EXPECT_EQ(simple(GameAlertHelper::GetChallengesUnlockedAlert("MARINA"))->Message, "MARINA CHALLENGES UNLOCKED");
    EXPECT_EQ(simple(GameAlertHelper::GetNoInternetAlert())->Title, "NETWORK ERROR");

    std::vector<std::string> ran;
    // The yes action is passed first, but the left button is NO, so pressing left must run the
    // second callback. Mixing up the sides would compile without complaint, hence the check by
    // running it.
    const auto rater = std::dynamic_pointer_cast<const DualChoiceAlertParams>(
        GameAlertHelper::GetAppRaterAlert([&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }));
    EXPECT_EQ(rater->LeftButtonString, "NO");
    rater->LeftButtonCallback();
    EXPECT_THAT(ran, ElementsAre("no"));
    const auto challenge = simple(GameAlertHelper::GetChallengeModeUnavailableOfflineAlert());
    const auto classic = simple(GameAlertHelper::GetClassicModeUnavailableOfflineAlert());
    // The two offline alerts share a title and differ in their message alone.
    EXPECT_EQ(challenge->Title, classic->Title);
    EXPECT_NE(challenge->Message, classic->Message);
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::test
