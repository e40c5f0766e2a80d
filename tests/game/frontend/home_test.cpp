// The Home screen: where its buttons lead, its pins, and the one prompt it gives on each arrival.
#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/frontend/daily_login/layout.h"
#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/frontend/enter_name/layout.h"
#include "game/frontend/home/home_mode.h"
#include "game/frontend/home/layout.h"

namespace Tessarine::test {
namespace {

namespace G = Tessarine::Game;
using eNotification = G::Notifications::eType;
using eSession = RaceLink::eSession;

// Drives Home through real transitions and input events, with the hooks of HomeLinks replaced by
// lambdas that record into the fixture's fields. A test sets pins, finished steps and player data,
// calls Arrive, and compares the open popups, the alerts and the recorded steps with what it set
// up. HomeLinks is one shared instance, so it is reset before the hooks go in and again when the
// fixture ends. Prompts are tied to an arrival, which is why a test that wants another one must
// arrive again.
class HomeTest : public BackendTest {
protected:
    HomeTest() {
        // Transitions into Home create their state through this factory entry, so it has to be in
        // place before a test arrives there.
        ModeStateFactory::Register(eMode::Home, &ModeStateFactory::Create<HomeModeState>);
        HomeLinks::Reset();
        BuildLoyaltyPopup();
        BuildEnterNamePopup();
        Settle();
        SignIn();
        // Pins start cleared, so a prompt or pin that a test sees comes from what that test
        // activated.
        G::MetaData::Instance().Notification().ClearAll();
        // The steps and the prompts as a recording on-boarding would see them.
        HomeLinks& links = HomeLinks::Instance();
        // The hooks read the fixture's fields when they are called, so a test can change done or
        // inProgress at any time and the next arrival sees the new value.
        links.isOnBoardingDone = [this](eOnBoarding zStep) { return done.count(zStep) > 0; };
        links.onBoardingInProgress = [this] { return inProgress; };
        // Besides recording the step this marks it done, so a later arrival in the same test
        // passes over it. The test of the new player depends on that to get from the name to the
        // daily reward.
        links.completeOnBoarding = [this](eOnBoarding zStep) {
            completed.push_back(zStep);
            done.insert(zStep);
        };
        // Only records: nothing opens and the step is not marked done, so the same prompt can come
        // again until a test or the completion hook adds it to done.
        links.showOnBoarding = [this](eOnBoarding zStep) { shown.push_back(zStep); };
        links.beginSession = [this](eSession zKind) { asked.push_back("session " + platform::EnumName(zKind)); };
    }
    // The hooks capture this fixture, so leaving them in the shared instance would let a later
    // call reach a destroyed object.
    ~HomeTest() override { HomeLinks::Reset(); }

    // A completed transition into Home from another screen.
    void Arrive() {
        // Leaving first makes the return a real transition even when Home is already the current
        // screen.
        Go(eMode::Garage);
        Settle();
        Go(eMode::Home);
        Settle();
        Frame();
    }
    template <class E>
    void Input(E&& zEvent) {
        EventProcessor::TriggerUserInputEvent(std::forward<E>(zEvent));
        Frame();
    }
    std::vector<ePopupTypes> OpenPopups() const {
        std::vector<ePopupTypes> types;
        for (const auto& popup : Game().Popups().ActivePopups()) types.push_back(popup->PopupType());
        return types;
    }
    void ClosePopups() {
        // The list is read afresh on each round. No frame runs in between, so the loop ends only
        // because a removal event takes its popup out of the active list at once.
        while (!Game().Popups().ActivePopups().empty()) {
            EventProcessor::TriggerEvent(RemovePopupEvent(Game().Popups().ActivePopups().front()->PopupType()));
        }
    }
    int AlertCount() const { return static_cast<int>(Game().Alerts().ActiveAlerts().size()); }
    // The player taps the top alert's one button.
    void DismissAlert() {
        auto* alert = dynamic_cast<SimpleAlert*>(root->AlertManager().ActiveViews().at(0).Get());
        // A fatal assertion leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(alert);
        alert->OnDismissPressed();
        Frames(3);
    }
    // The reply recounts the pins from the player's data; each case then sets its own.
    void ClaimTodaysReward() {
        EXPECT_TRUE(Raise(DailyLoyaltyMetaEvent()).Success);
        G::MetaData::Instance().Notification().ClearAll();
    }
    void SetPlayedStages(G::IntArray zStages) {
        // Edits a copy of the whole progress and sets it back, so the fields other than the played
        // stages keep their values.
        G::ProgressCallbackData progress = User().Progress().Progress();
        progress.endlessStagesPlayed = std::move(zStages);
        User().Progress().Edit().SetDataFromCallback(progress);
    }

    // The name step counts as done from the start, or the name popup would take the arrival in
    // tests about other prompts. Tests of a player without a name clear the set.
    std::set<eOnBoarding> done{eOnBoarding::enter_name};
    eOnBoarding inProgress = eOnBoarding::none;
    std::vector<eOnBoarding> completed;
    std::vector<eOnBoarding> shown;
    std::vector<std::string> asked;  // sessions begun and screens requested, in order
};

TEST_F(HomeTest, ANewPlayerIsAskedOnlyForANameAndGetsTheDailyRewardOnTheNextArrival) {
    done.clear();
    // The name and the reward could both be asked for on this arrival, so finding the name popup
    // alone shows which goes first.
    ASSERT_TRUE(User().IsDailyLoyaltyCollectable());
    Arrive();
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(ePopupTypes::enterName));
    EXPECT_THAT(completed, testing::ElementsAre(eOnBoarding::enter_name)) << "done as the popup opens";
    const auto* nameState =
        dynamic_cast<const EnterNamePopupState*>(Game().Popups().GetActiveState(ePopupTypes::enterName));
    ASSERT_TRUE(nameState);
    EXPECT_FALSE(nameState->CanDismiss());
    Frames(5);
    EXPECT_EQ(OpenPopups().size(), 1u) << "one prompt for the arrival, however long Home stays";

    ClosePopups();
    // The completion hook has added the name step to done, so this arrival passes that rule and
    // reaches the reward, which is still uncollected.
    Arrive();
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(ePopupTypes::loyalty));
    // Still a single entry: the second arrival did not complete the name step again.
    EXPECT_THAT(completed, testing::ElementsAre(eOnBoarding::enter_name));
}

TEST_F(HomeTest, EachArrivalGivesTheFirstPromptThatApplies) {
    struct Case {
        const char* what;
        std::vector<eNotification> pins;
        std::set<eOnBoarding> alsoDone;
        eOnBoarding inProgress;
        // False has the reward claimed before the arrival; true expects it to be still waiting.
        bool loyalty;
        std::vector<eOnBoarding> shownPrompts;
        std::vector<ePopupTypes> popups;
    };
    // One player goes through the cases in order and a claimed reward does not come back, so the
    // cases with the reward waiting must stand before those without. In the first case both car
    // pins and the reward wait, and only can_upgrade_car is shown; in the second that step is
    // done, so can_unlock_car takes its place.
    const Case cases[] = {
        {"upgrade before unlock",
         {eNotification::UpgradeCar, eNotification::CarToUnlock},
         {},
         eOnBoarding::none,
         true,
         {eOnBoarding::can_upgrade_car},
         {}},
        {"unlock once upgrade is done",
         {eNotification::UpgradeCar, eNotification::CarToUnlock},
         {eOnBoarding::can_upgrade_car},
         eOnBoarding::none,
         true,
         {eOnBoarding::can_unlock_car},
         {}},
        {"custom", {eNotification::CosmeticToUnlock}, {}, eOnBoarding::none, true, {eOnBoarding::can_custom_car}, {}},
        {"the daily reward when no garage prompt waits", {}, {}, eOnBoarding::none, true, {}, {ePopupTypes::loyalty}},
        {"a step in progress does not hold the later rules",
         {eNotification::CarToUnlock},
         {},
         eOnBoarding::use_boost,
         false,
         {eOnBoarding::can_unlock_car},
         {}},
        {"nothing to say", {}, {}, eOnBoarding::none, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Claiming recounts and clears the pins, so it has to come before the pins of the case are
        // activated.
        if (!c.loyalty && User().IsDailyLoyaltyCollectable()) ClaimTodaysReward();
        G::MetaData::Instance().Notification().ClearAll();
        for (eNotification pin : c.pins) G::MetaData::Instance().Notification().Activate(pin);
        // Assigned anew rather than added to, so that steps finished for the case before do not
        // count in this one.
        done = {eOnBoarding::enter_name};
        done.insert(c.alsoDone.begin(), c.alsoDone.end());
        inProgress = c.inProgress;
        shown.clear();
        Arrive();
        EXPECT_EQ(shown, c.shownPrompts);
        EXPECT_EQ(OpenPopups(), c.popups);
        EXPECT_EQ(AlertCount(), 0);
        // A reward popup left open here would be counted among the popups of the next case.
        ClosePopups();
    }
}

TEST_F(HomeTest, TheAppRaterQuestionWaitsForTheDailyRewardAndIsCancelledWhenItMayNotBeAsked) {
    User().RequestAppRater();
    User().GetLocalPrefs().m_lastAppRaterDate = 0;  // never asked
    Arrive();
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(ePopupTypes::loyalty)) << "the reward comes first";
    EXPECT_EQ(AlertCount(), 0);
    ClosePopups();
    ClaimTodaysReward();
    // The request has outlasted the first arrival, where the reward took the turn, and is taken up
    // now that the reward is claimed.
    Arrive();
    EXPECT_EQ(AlertCount(), 1) << "the question";
    EXPECT_THAT(shown, testing::ElementsAre(eOnBoarding::appRater));
    // Showing the question does not use up the request; the flag is still set while the alert is
    // unanswered.
    EXPECT_TRUE(User().IsAppRaterRequested);

    // Asked today already: the request is dropped, and the challenge alerts may follow on the same arrival.
    EventProcessor::TriggerEvent(
        ChangeAlertPhaseEvent(Game().Alerts().ActiveAlerts().front()->UniqueID(), eAlertPhase::DISMISSED));
    Frames(2);
    shown.clear();
    User().GetLocalPrefs() = G::UserData::LocalPrefs();  // asked just now
    // City and Casino are played, and City has no challenge alert, so Casino's is the one expected
    // once the question has been dropped.
    SetPlayedStages({0, 1});
    G::MetaData::Instance().Notification().Activate(eNotification::ChallengeStage);
    Arrive();
    EXPECT_FALSE(User().IsAppRaterRequested);
    EXPECT_THAT(shown, testing::ElementsAre(eOnBoarding::ChallengeCasino));
}

TEST_F(HomeTest, ChallengeAlertsFollowOneAnotherAndCityNeverHasOne) {
    // An uncollected reward is a prompt of its own and could take this arrival, so it is claimed
    // first. The claim also clears the pins, which is why the challenge pin is set only
    // afterwards.
    if (User().IsDailyLoyaltyCollectable()) ClaimTodaysReward();
    // Three played stages give two alerts: Casino on arrival, Desert once Casino's alert is
    // dismissed, and none for City.
    SetPlayedStages({0, 1, 2});  // City, Casino, Desert
    G::MetaData::Instance().Notification().Activate(eNotification::ChallengeStage);
    Arrive();
    EXPECT_THAT(shown, testing::ElementsAre(eOnBoarding::ChallengeCasino));
    // Dismissing the alert is what completes its step, and the next alert follows without another
    // arrival.
    DismissAlert();
    EXPECT_THAT(completed, testing::ElementsAre(eOnBoarding::ChallengeCasino));
    EXPECT_THAT(shown, testing::ElementsAre(eOnBoarding::ChallengeCasino, eOnBoarding::ChallengeDesert));
    ASSERT_EQ(AlertCount(), 1);
    DismissAlert();
    EXPECT_THAT(completed, testing::ElementsAre(eOnBoarding::ChallengeCasino, eOnBoarding::ChallengeDesert));
    EXPECT_EQ(AlertCount(), 0) << "City has no challenge alert";
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(HomeTest, OfflineTheMonitorIsQuietAndTheRacesThatNeedTheServerSayWhy) {
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Frames(2);
    // With the name step undone an arrival online would open the name popup, so the empty popup
    // list below shows that being offline holds it back.
    done.clear();
    // Alerts already up after going offline are cleared away, so that each press below can be
    // checked for exactly one alert of its own.
    while (AlertCount() > 0) {
        EventProcessor::TriggerEvent(
            ChangeAlertPhaseEvent(Game().Alerts().ActiveAlerts().front()->UniqueID(), eAlertPhase::DISMISSED));
        // Gives the phase change time to take the alert off the list before the loop counts again.
        Frames(2);
    }
    Arrive();
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(completed.empty());

    const std::pair<const char*, std::shared_ptr<IUserInputEvent>> presses[] = {
        {"challenge", std::make_shared<HomeGoToChallengeEvent>()},
        {"classic", std::make_shared<HomeGoToClassicEvent>()},
    };
    for (const auto& [what, press] : presses) {
        EventProcessor::TriggerUserInputEvent(press);
        Frame();
        EXPECT_EQ(AlertCount(), 1) << what;
        EXPECT_EQ(CurrentMode(), eMode::Home) << what;
        // Each press must start with no alert on screen, or the count of one in the next round
        // would not tell whether that press raised its own.
        DismissAlert();
    }
    // Neither press began a session. Screen requests are not recorded here, since this test leaves
    // the modeParams hook alone; the mode check in the loop covers them.
    EXPECT_TRUE(asked.empty());

    // Reconnecting with no reachability says so and stays offline.
    HomeLinks::Instance().hasInternet = [] { return false; };
    HomeModeInputs::OnReconnectPressed();
    Frame();
    EXPECT_EQ(AlertCount(), 1);
    // The loss of the connection was set by event at the start, and a reconnect that finds no
    // internet must not undo it.
    EXPECT_TRUE(KorvaneStateManager::Game().InOfflineMode());
}

// The screen's own objects against the state tree: what shows online and offline, and the pins of the state.
TEST_F(HomeTest, TheScreenShowsReconnectAndTheGreyedTwinsExactlyWhenTheyApply) {
    if (User().IsDailyLoyaltyCollectable()) ClaimTodaysReward();
    G::MetaData::Instance().Notification().Activate(eNotification::DailyTask);
    Arrive();
    HomeMode& view = BuildHomeScreen();
    // The Classic checks below hold only for a player who has not unlocked it: its greyed twin
    // then shows both online and offline, while the challenge button's twin follows the
    // connection.
    ASSERT_FALSE(User().IsClassicModeUnlocked());
    // The order matters: the loop ends with the game offline, and the check of the developer
    // toggle starts from there.
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        EventProcessor::TriggerEvent(SetGameOfflineEvent(offline));
        // Called directly so that the view takes up the offline flag that was just set, without
        // running a frame.
        view.BeforeFirstUpdate();
        EXPECT_EQ(view.m_reconnectButton->IsActive(), offline);
        EXPECT_EQ(view.m_reconnectIcon->m_spriteName, offline ? "icon_wifi_off" : "icon_wifi_on");
        EXPECT_EQ(view.m_challengeButton->IsActive(), !offline);
        EXPECT_EQ(view.m_challengeButtonDisabled->IsActive(), offline);
        EXPECT_FALSE(view.m_classicButton->IsActive()) << "locked";
        EXPECT_TRUE(view.m_classicButtonDisabled->IsActive());
        EXPECT_FALSE(view.m_toggleOfflineButton->IsActive());
        EXPECT_TRUE(view.m_dailyTaskNotificationPin->IsActive());
        EXPECT_FALSE(view.m_garageNotificationPin->IsActive());
    }
    // The developer toggle is built but bound to nothing.
    auto* toggle = view.m_toggleOfflineButton->Get<platform::ui::Button>();
    ASSERT_TRUE(toggle);
    // The game is offline at this point, so finding it still offline after the click shows that
    // the toggle changed nothing.
    toggle->Click();
    Frames(2);
    EXPECT_TRUE(KorvaneStateManager::Game().InOfflineMode());
}

TEST_F(HomeTest, TheRaceButtonsBeginTheirSessionThenOpenTheirScreenOnTheBackStack) {
    if (User().IsDailyLoyaltyCollectable()) ClaimTodaysReward();
    Arrive();
    // Records the screen that was asked for before any swap, so the list says ChallengeSelect even
    // though that request is answered with parameters for Settings. The challenge press therefore
    // does not end on its own screen, and no mode check follows it.
    HomeLinks::Instance().modeParams = [this](eMode zMode) {
        asked.push_back("screen " + platform::EnumName(zMode));
        return std::make_shared<TestParams>(zMode == eMode::ChallengeSelect ? eMode::Settings : zMode);
    };
    // Taken after the arrival, so the growth by one comes from the Endless press alone.
    const int depth = Game().Transitions().StackDepth();
    Input(HomeGoToEndlessEvent());
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Endless);
    EXPECT_EQ(Game().Transitions().StackDepth(), depth + 1);

    // Arrive moves with Go and not through the modeParams hook, so its trip by way of the garage
    // adds nothing to the recorded list.
    Arrive();
    Input(HomeGoToGarageEvent());
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Garage);

    Arrive();
    Input(HomeGoToChallengeEvent());
    Settle();

    Arrive();
    ASSERT_FALSE(User().IsClassicModeUnlocked());
    Input(HomeGoToClassicEvent());
    EXPECT_EQ(AlertCount(), 1) << "the requirement alert";
    EXPECT_EQ(CurrentMode(), eMode::Home);
    // The garage begins no session; a locked Classic neither begins one nor leaves.
    EXPECT_THAT(asked, testing::ElementsAre("session Endless", "screen Endless", "screen Garage", "session Challenge",
                                            "screen ChallengeSelect"));
}

TEST_F(HomeTest, PinsFollowTheirNotificationsAndARunningUpgradeIsNoGaragePin) {
    auto& notes = G::MetaData::Instance().Notification();
    notes.Activate(eNotification::UpgradeCar);
    // The state is built directly from its parameters, with no transition, after the notification
    // has been activated.
    HomeModeState onlyUpgrade(std::make_shared<HomeModeParams>());
    EXPECT_FALSE(onlyUpgrade.ShowGaragePin());
    // Pairs each notification with the member function that must report it. Supply crates and car
    // level-ups share the garage pin, which a lone UpgradeCar notification does not light.
    const std::pair<eNotification, bool (HomeModeState::*)() const> cases[] = {
        {eNotification::SupplyCrate, &HomeModeState::ShowGaragePin},
        {eNotification::LevelUpCar, &HomeModeState::ShowGaragePin},
        {eNotification::DailyTask, &HomeModeState::ShowTasksPin},
        {eNotification::ChallengeStage, &HomeModeState::ShowChallengePin},
        {eNotification::Achievement, &HomeModeState::ShowAchievementPin},
    };
    for (const auto& [type, pin] : cases) {
        // Leaves one notification active per case, so a lit pin can come only from the one named.
        notes.ClearAll();
        notes.Activate(type);
        const HomeModeState state(std::make_shared<HomeModeParams>());
        EXPECT_TRUE((state.*pin)()) << platform::EnumName(type);
    }
}

// What the offerwall credited is claimed once it closes; with nothing credited nothing is asked of the backend.
TEST_F(HomeTest, TheOfferwallsCreditsAreClaimedAsGoldWhenItCloses) {
    int shows = 0;
    HomeLinks::Instance().showOfferwall = [&shows](std::function<void()> zClosed) {
        ++shows;
        zClosed();
    };
    // The credited figure is a running total and not an addition. Nothing credited pays 0, a total
    // of 30 pays 30, the same 30 again pays 0, and 45 pays only the 15 that were not paid before.
    for (const auto& [credited, gold] : {std::pair{0, 0}, std::pair{30, 30}, std::pair{30, 0}, std::pair{45, 15}}) {
        SCOPED_TRACE(credited);
        User().Profile().SetTokensToCollect(credited);
        const auto before = User().Gold.Balance;
        Input(HomeShowOfferwallEvent());
        // The reply to the claim travels through the backend queues, which are pumped by hand
        // here; a balance read sooner could miss the gold.
        for (int pump = 0; pump < 6; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
        EXPECT_EQ(User().Gold.Balance - before, gold);
    }
    // Every press shows the offerwall, including those with nothing to claim afterwards.
    EXPECT_EQ(shows, 4);
}

// The server can replace the review link; a link of any other kind is never handed to the device.
TEST_F(HomeTest, TheReviewLinkOpensOnlyForWebAndMail) {
    std::vector<std::string> opened;
    HomeLinks::Instance().openLink = [&opened](const std::string& zLink) { opened.push_back(zLink); };
    // The scheme is matched without regard to case, so HTTP in capitals opens. A web link with
    // nothing after the scheme, one with a line break in it, and an empty one are refused like the
    // other kinds.
    const std::pair<const char*, bool> links[] = {
        {"https://korvane.example/review", true},
        {"HTTP://korvane.example/review", true},
        {"mailto:team@korvane.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https://a.example/\nrm -rf", false},
        {"", false},
    };
    for (const auto& [link, opens] : links) {
        G::GameData::Instance().AppRaterReviewLink = link;
        // Emptied for each case, so the count of one or none belongs to this link.
        opened.clear();
        HomeModeController::OnPositivePressed();
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << link;
    }
}

}  // namespace
}  // namespace Tessarine::test
