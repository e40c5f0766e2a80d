// The on-boarding hints, the tutorial drive's rules through the real simulation, and its play screen's cards.
#include "game/data/data_seams.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/race/tutorial/tutorial_play_mode.h"
#include "game/race/tutorial/tutorial_session.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/onboarding/onboarding.h"
#include "game/shell/overlays/pause_overlay.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eOnBoarding = OnBoardingGameData::eOnBoarding;
using ePhase = OnBoardingSessionState::ePhase;
// The extra 1/10000 keeps a sum of feet from landing just under a whole number, where the progress
// count would lose one: 499 times FEET converts to about 499.05 ft and counts as 499.
const float FEET = 1.0001f / Utils::ConvertMetersToFeet(1.0f);  // metres in a foot, a hair over for whole feet

// Sets up the tutorial on top of the race fixture and offers two ways to move it. TutorialStep
// runs the simulation together with the feed, for tests of pausing, timing and leaving. Drive
// hands made-up readings straight to the rules and leaves the simulation alone, so that progress
// can be counted to the foot. Rules and DriveToGame hide the ones of the same names that the race
// tests use, so calls in these tests reach the tutorial.
class TutorialTest : public RaceTest {
protected:
    TutorialTest() {
        InstallTutorial();
        AttachOnBoarding();
        AttachTutorialSession();
        Settle();  // the first screen is in
    }
    // These links and hooks outlive a single test, so they are put back here; otherwise the next
    // test would start with this one's calls still in place.
    ~TutorialTest() override {
        LoginLinks::Instance() = LoginLinks{};
        DataSeams::Reset();
        ResultsMonitor::s_canShowFirstCrateHint = nullptr;
        ResultsMonitor::s_showFirstCrateHint = nullptr;
    }

    static OnBoardingState& Hints() { return OnBoardingState::Instance(); }
    // Null when no tutorial session is running, which the tests use to see that the drive has
    // ended. Rules() below dereferences its controller at once, so it needs a tutorial that has
    // begun.
    static OnBoardingSessionState* Tutorial() { return OnBoardingSessionHelper::ObtainSessionState(); }
    static OnBoardingSessionController& Rules() { return *OnBoardingSessionHelper::Controller(); }

    const SimpleAlertParams* ShownHint() const {
        // The newest simple alert: the offline notice may stand above it.
        const auto& alerts = Game().Alerts().ActiveAlerts();
        // Walks from the newest alert back and passes over alerts of other types by the failed
        // cast. The pointer returned is borrowed from the alert state, so it should not be kept
        // past the alert's closing.
        for (auto alert = alerts.rbegin(); alert != alerts.rend(); ++alert) {
            if (const auto* simple = dynamic_cast<const SimpleAlertState*>(alert->get())) return &simple->Params();
        }
        return nullptr;
    }

    // As the login screen starts it: begun, set up with its car and road, and on the road in its intro.
    void BeginTutorial() {
        LoginLinks::Instance().beginTutorialSession();
        ASSERT_TRUE(Tutorial());
        const KVEngine::IRaceStageSession& stage = *KVEngine::PlayStageControl::Session();
        ASSERT_TRUE(KVEngine::PlayStageControl::BuildStageList(stage));
        Controller::SetPlayerVehicleModel(stage.CarModel());
        Controller::SetDefaultPlayerVehicleStats();
        Controller::StartAutoTrans(Controller::eMode::Play);
        Controller::InitHealth(stage.MaxHitPoints());
    }
    void DriveToGame() {
        // 1200 steps are 20 s of simulated driving, a bound that turns an intro without end into a
        // failed check instead of a hang.
        for (int i = 0; i < 1200 && Tutorial()->GamePhase() == eGamePhase::intro; ++i) TutorialStep();
        ASSERT_EQ(Tutorial()->GamePhase(), eGamePhase::game);
    }
    void TutorialStep() {
        Controller::FixedStep();
        tutorialFeed.Step(STEP);
    }
    // One frame of the rules alone, with the readings given.
    static void Drive(bool zAccelerating, float zMetres, float zDriftMetres = 0.0f, float zTime = STEP) {
        // The rules hear first whether the car is accelerating and then get the metres of that
        // same frame, so the distance is judged by this frame's driving and not by the last one's.
        Rules().UpdateOnboarding(zAccelerating, false, false);
        Rules().Update(zTime, zMetres, zDriftMetres);
    }
    static void Dismiss() { EventProcessor::TriggerEvent(OnBoardingSessionDismissPhaseEvent()); }
    // Past the praise and the wait into the next phase's card.
    static void FinishPhase() {
        // Expects the phase to be complete already. It feeds zero metres, so waiting adds no
        // progress to the next task, and it stops at the next card or after 300 frames, which are
        // 5 s.
        for (int i = 0; i < 300 && !Tutorial()->ShowOnBoarding(); ++i) Drive(false, 0.0f);
    }

    OnBoardingPlayDebugView tutorialFeed;
};

TEST_F(TutorialTest, EachStepShowsItsOwnHintAndItsDismissalCompletesThatStep) {
    struct Case {
        eOnBoarding step;
        const LocString* title;  // null: no alert
        eOnBoarding inProgress;
    };
    // The first four steps raise an alert, the next two are just marked as in progress, and the
    // last three, among them the cast value 30, leave none in progress. Steps without an alert are
    // never completed in the loop, so the row after them also shows that a new show event replaces
    // the step before it.
    const Case cases[] = {
        {eOnBoarding::first_crate, &Localization::Alert_OnBoarding_FirstCrate_Title, eOnBoarding::first_crate},
        {eOnBoarding::classic_unlocked, &Localization::Alert_OnBoarding_Classic_Title, eOnBoarding::classic_unlocked},
        {eOnBoarding::classic_intro, &Localization::Alert_OnBoarding_Classic_Title, eOnBoarding::classic_intro},
        {eOnBoarding::can_custom_car, &Localization::Alert_OnBoarding_CanCustomCar_Title, eOnBoarding::can_custom_car},
        {eOnBoarding::intro_level, nullptr, eOnBoarding::intro_level},
        {eOnBoarding::ChallengeMarina, nullptr, eOnBoarding::ChallengeMarina},
        {eOnBoarding::select_boost, nullptr, eOnBoarding::none},
        {eOnBoarding::use_boost, nullptr, eOnBoarding::none},
        {static_cast<eOnBoarding>(30), nullptr, eOnBoarding::none},
    };
    SetOffline(true);  // completions are kept on the device at once
    Frame();           // and the offline notice is up
    for (const Case& c : cases) {
        const std::string name(platform::EnumName(c.step));
        const size_t before = Game().Alerts().ActiveAlerts().size();
        EventProcessor::TriggerEvent(OnBoardingShowEvent(c.step));
        Frame();
        EXPECT_EQ(Hints().OnBoardingInProgress(), c.inProgress) << name;
        EXPECT_EQ(Game().Alerts().ActiveAlerts().size(), before + (c.title ? 1 : 0)) << name;
        if (!c.title) continue;
        const SimpleAlertParams* hint = ShownHint();
        ASSERT_TRUE(hint) << name;
        EXPECT_EQ(hint->Title, c.title->Str) << name;
        EXPECT_FALSE(Hints().IsOnBoardingDone(c.step)) << name;
        // Runs the alert's callback as its button would. The step becomes done through this and
        // not by the hint being shown, which the check above pins down.
        hint->Callback();
        Frames(30);
        EXPECT_TRUE(Hints().IsOnBoardingDone(c.step)) << name;
        EXPECT_EQ(Hints().OnBoardingInProgress(), eOnBoarding::none) << name;
    }
}

TEST_F(TutorialTest, AStepCompletedOfflineOrOnlineSurvivesTheNextSync) {
    for (const bool offline : {true, false}) {
        SetOffline(offline);
        // Each pass completes a different step, so the online pass cannot succeed through the mark
        // left by the offline one.
        const eOnBoarding step = offline ? eOnBoarding::unlock_car : eOnBoarding::upgrade_car;
        EventProcessor::TriggerEvent(OnBoardingCompleteEvent(step));
        EXPECT_TRUE(Hints().IsOnBoardingDone(step)) << "marked at once";
        PumpBackend();
        // A sync could overwrite marks made on the device, so the step is checked again after it,
        // both in the hints and in the user's progress.
        EventProcessor::TriggerEvent(OnBoardingSyncEvent());
        EXPECT_TRUE(Hints().IsOnBoardingDone(step)) << (offline ? "offline" : "online");
        EXPECT_TRUE(User().Progress().IsOnBoardingComplete(step));
    }
    EXPECT_FALSE(Hints().IsOnBoardingDone(eOnBoarding::levelup_car));
}

TEST_F(TutorialTest, TheScreenMonitorRaisesAStepOnlyWhileNoneIsInProgress) {
    SetOffline(true);
    // This step occupies the slot without showing an alert, so the Classic screen has to stay
    // quiet until it is completed.
    EventProcessor::TriggerEvent(OnBoardingShowEvent(eOnBoarding::ChallengeCasino));
    Go(eMode::Classic);
    Frames(5);
    EXPECT_EQ(Hints().OnBoardingInProgress(), eOnBoarding::ChallengeCasino);
    EXPECT_FALSE(ShownHint());

    EventProcessor::TriggerEvent(OnBoardingCompleteEvent(eOnBoarding::ChallengeCasino));
    Frames(3);
    ASSERT_TRUE(ShownHint());
    EXPECT_EQ(ShownHint()->Title, Localization::Alert_OnBoarding_Classic_Title.Str);
    // The title is shared by classic_unlocked and classic_intro, so the step in progress has to
    // tell which one was raised.
    EXPECT_EQ(Hints().OnBoardingInProgress(), eOnBoarding::classic_intro);
}

TEST_F(TutorialTest, TheFirstCardShowsAsSoonAsDrivingStartsAndHoldsTheSimulation) {
    BeginTutorial();
    EXPECT_EQ(Hints().OnBoardingInProgress(), eOnBoarding::intro_level);
    EXPECT_EQ(Tutorial()->CurrentOnBoardingPhase(), ePhase::acceleration);
    EXPECT_FALSE(Tutorial()->ShowOnBoarding());
    DriveToGame();
    TutorialStep();
    EXPECT_TRUE(Tutorial()->ShowOnBoarding());
    EXPECT_FALSE(Tutorial()->PerformOnBoarding());
    for (int i = 0; i < 30; ++i) TutorialStep();
    EXPECT_TRUE(Controller::IsPaused());
    EXPECT_TRUE(Tutorial()->ShowOnBoarding()) << "until a touch";

    Dismiss();
    TutorialStep();
    EXPECT_FALSE(Controller::IsPaused());
    EXPECT_TRUE(Tutorial()->PerformOnBoarding());
    Dismiss();  // a second dismissal finds no card
    // Comparing the whole list also shows that the first dismissal logged no error.
    EXPECT_EQ(errors.Take(), std::vector<std::string>{"Phase instructions already dismissed"});
}

TEST_F(TutorialTest, AccelerationMustBeDrivenInOneGo) {
    BeginTutorial();
    DriveToGame();
    Dismiss();
    for (int i = 0; i < 499; ++i) Drive(true, FEET);
    EXPECT_EQ(Tutorial()->OnBoardingProgress(), 499);
    // One frame off the accelerator wipes the 499 ft, although the car still moved; the 600 ft
    // driven next start again from 0 and stop at the goal of 500.
    Drive(false, FEET);
    EXPECT_EQ(Tutorial()->OnBoardingProgress(), 0);
    Drive(true, 600 * FEET);
    EXPECT_EQ(Tutorial()->OnBoardingProgress(), 500) << "never above the goal";
}

TEST_F(TutorialTest, ThePraiseShowsOnceAndThePhasesFollowOneAnotherOnTime) {
    BeginTutorial();
    DriveToGame();
    Dismiss();
    Drive(true, 600 * FEET);
    // The goal is reached in the frame before. By the end of this one the praise is up, and the
    // frame already counts towards the delay, which is why the count below starts at 1.
    Drive(true, 0.0f);
    EXPECT_TRUE(Tutorial()->HasGameMessage());
    EXPECT_EQ(Tutorial()->GameMessage(), Localization::OnBoarding_Message_WellDone.Str);
    EventProcessor::TriggerEvent(
        GameMessageEvent(false, GameMessageTypes::eMessageType::none, ""));  // the panel read it
    int frames = 1;
    while (Tutorial()->CurrentOnBoardingPhase() == ePhase::acceleration && frames < 200) {
        Drive(true, 0.0f);
        ++frames;
        EXPECT_FALSE(Tutorial()->HasGameMessage());
    }
    EXPECT_NEAR(frames * STEP, OnBoardingGameData::ONBOARDING_COMPLETE_DELAY, 2 * STEP);
    EXPECT_EQ(Tutorial()->CurrentOnBoardingPhase(), ePhase::dodge);
    EXPECT_EQ(Tutorial()->OnBoardingGoal(), 5);
    frames = 0;
    while (!Tutorial()->ShowOnBoarding() && frames < 300) {
        Drive(false, 0.0f);
        ++frames;
    }
    EXPECT_NEAR(frames * STEP, OnBoardingGameData::ONBOARDING_INBETWEEN_DELAY, 2 * STEP);
}

TEST_F(TutorialTest, DriftAddsUpOverDriftsAndSlowingDownCountsOnlyUndriftedCoasting) {
    BeginTutorial();
    DriveToGame();
    for (const ePhase phase : {ePhase::acceleration, ePhase::dodge}) {
        ASSERT_EQ(Tutorial()->CurrentOnBoardingPhase(), phase);
        // Completing by hand skips the driving but not the praise and the wait between phases,
        // which FinishPhase plays out until the next card is up.
        Rules().CompleteOnBoardingPhase();
        FinishPhase();
    }
    ASSERT_EQ(Tutorial()->CurrentOnBoardingPhase(), ePhase::drift);
    Dismiss();
    EXPECT_TRUE(Controller::IsAllowingDrifting());
    Drive(true, 10.0f, 100 * FEET);
    Drive(true, 10.0f, 0.0f);  // between two drifts
    Drive(true, 10.0f, 150 * FEET);
    // Drifts add up, 100 + 150 = 250, and the frame without drift in between costs nothing, unlike
    // a break in acceleration. The 10 m driven each time do not count.
    EXPECT_EQ(Tutorial()->OnBoardingProgress(), 250);

    Rules().CompleteOnBoardingPhase();
    FinishPhase();
    ASSERT_EQ(Tutorial()->CurrentOnBoardingPhase(), ePhase::decceleration);
    Dismiss();
    Drive(false, 50 * FEET);
    Drive(true, 50 * FEET);             // accelerating
    Drive(false, 50 * FEET, 5 * FEET);  // drifting
    Drive(false, 60 * FEET);
    // Of the four frames only the first and the last count, 50 + 60 = 110. The accelerating and
    // the drifting one add nothing but do not reset the sum either.
    EXPECT_EQ(Tutorial()->OnBoardingProgress(), 110);
}

TEST_F(TutorialTest, AnImpactWhileDodgingCountsThePassesAgainSinceThePhaseBegan) {
    BeginTutorial();
    DriveToGame();
    Rules().CompleteOnBoardingPhase();
    FinishPhase();
    Dismiss();
    Rules().PassObstacle();
    Rules().PassObstacle();
    EXPECT_EQ(Tutorial()->DodgedObstacles(), 2);
    EventProcessor::TriggerEvent(GameRegisterImpactEvent(eImpactType::harmless));
    EXPECT_EQ(Tutorial()->DodgedObstacles(), 0);
    Drive(true, 1.0f);
    // After the impact the count comes from the controller's traffic counter less the value kept
    // as the start. Were the counter 7 and the start 5, the result would be 2; a counter below the
    // start gives 0 and not a negative count.
    EXPECT_EQ(Tutorial()->DodgedObstacles(),
              std::max(0, Controller::GetTrafficPassedCount() - Tutorial()->DodgedObstaclesStart()));
}

// The drive never runs under a dialog, from its intro on: an alert opens the pause, once; once the last phase is
// over nothing pauses.
TEST_F(TutorialTest, ADialogDuringTheDrivePausesItOnce) {
    OverlayStateFactory::Register(eOverlayType::Pause, &OverlayStateFactory::Create<PauseOverlayState>);
    RegisterOnBoardingPlayState();
    Go(eMode::OnBoardingPlay);  // with the pause overlay over it
    Settle();
    BeginTutorial();
    TutorialStep();
    ASSERT_EQ(Tutorial()->GamePhase(), eGamePhase::intro);
    const auto showAlert = [] {
        EventProcessor::TriggerEvent(
            ShowAlertEvent(std::make_shared<SimpleAlertParams>("Title", "Message", "OK", nullptr)));
    };
    showAlert();
    for (int i = 0; i < 3; ++i) {
        TutorialStep();
        Frame();
    }
    EXPECT_TRUE(Tutorial()->Paused());
    EXPECT_TRUE(Controller::IsPaused());

    EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
    ASSERT_FALSE(Tutorial()->Paused());
    // Four completions, one each for acceleration, dodge, drift and decceleration, end the drive
    // without waiting for praise or cards.
    for (int phase = 0; phase < 4; ++phase) Rules().CompleteOnBoardingPhase();
    ASSERT_EQ(Tutorial()->GamePhase(), eGamePhase::gameover);
    TutorialStep();
    Frame();
    EXPECT_FALSE(Tutorial() && Tutorial()->Paused()) << "a race that has ended cannot pause";
}

TEST_F(TutorialTest, TheLastPhaseCompletesTheFirstDriveAndLeavesForHome) {
    SetOffline(true);
    BeginTutorial();
    DriveToGame();
    for (int phase = 0; phase < 4; ++phase) Rules().CompleteOnBoardingPhase();
    EXPECT_EQ(Tutorial()->CurrentOnBoardingPhase(), ePhase::complete);
    EXPECT_EQ(Tutorial()->GamePhase(), eGamePhase::gameover);
    EXPECT_TRUE(Hints().IsOnBoardingDone(eOnBoarding::intro_level));
    // Past the last phase both requests are refused, each with its own error. The comparison of
    // the full list keeps their order and shows that the four real completions logged none.
    Rules().CompleteOnBoardingPhase();
    Dismiss();
    EXPECT_EQ(errors.Take(), (std::vector<std::string>{"Trying to complete last phase of the onboarding",
                                                       "Trying to dismiss last phase of the onboarding"}));

    int frames = 0;
    // The session disappears when the feed ends the drive, so a null Tutorial() is the normal way
    // out and 400 frames are the bound.
    while (Tutorial() && frames < 400) {
        TutorialStep();
        ++frames;
    }
    EXPECT_FALSE(Tutorial()) << "the feed ended the drive";
    EXPECT_NEAR(frames * STEP, GameSessionControllerBase::GAMEOVER_LEAVE_TIME, 2 * STEP);
    ASSERT_TRUE(Game().Transitions().WantedModeParams());
    EXPECT_EQ(Game().Transitions().WantedModeID(), eMode::Loading);
}

// The card on the screen, built as the game builds it.
class TutorialScreenTest : public TutorialTest {
protected:
    // The base class has installed the tutorial and settled the first screen before this builds
    // the play screen. The member is a reference, so the fixture does not own the screen.
    TutorialScreenTest() : screen(BuildOnBoardingPlayScreen()) {}

    void InputFrame() {
        platform::Input::Feed::BeginFrame();
        Frame();
    }
    OnBoardingView& Card() { return *screen.m_gamePanel.Get()->m_accelerationOnBoardingContainer.Get(); }
    OnBoardingPlayMode& screen;
};

TEST_F(TutorialScreenTest, TheGestureKeepsPlayingWhileTheSimulationHoldsStill) {
    BeginTutorial();
    DriveToGame();
    TutorialStep();
    ASSERT_TRUE(Tutorial()->ShowOnBoarding());
    platform::anim::Animator& gesture = *Card().m_animator.Get();
    std::vector<float> times;
    for (int i = 0; i < 70; ++i) {
        // No simulation step runs in this loop, so the gesture has to move by the view's own
        // updates.
        Card().UpdateView(*Tutorial());
        times.push_back(gesture.NormalizedTime());
    }
    EXPECT_TRUE(gesture.IsInState("Instruction"));
    EXPECT_NEAR(times[30] - times[0], 0.5f, 0.02f) << "half of the one-second gesture in 30 frames";
    // A round takes 60 frames, so entry 55 lies near 0.92 and entry 65, after the restart, near
    // 0.08.
    EXPECT_LT(times[65], times[55]) << "and it starts over";
    EXPECT_TRUE(Card().m_onBoardingPrompt.Get()->IsActive());
    EXPECT_TRUE(Card().m_dismissButton.Get()->IsActive());

    Dismiss();
    Card().UpdateView(*Tutorial());
    EXPECT_TRUE(gesture.IsInState("Idle"));
    EXPECT_FALSE(Card().m_onBoardingPrompt.Get()->IsActive());
}

TEST_F(TutorialScreenTest, TheGoalBadgeShowsWhenTheTaskStartsAndCompletesAtTheGoal) {
    BeginTutorial();
    DriveToGame();
    TutorialStep();
    Card().SetActive(true);
    platform::anim::Animator& badge = *Card().m_onBoardingGoal.Get();
    Card().UpdateView(*Tutorial());
    EXPECT_TRUE(badge.IsInState("Hide"));
    Dismiss();
    Card().UpdateView(*Tutorial());
    EXPECT_TRUE(badge.IsInState("Show"));
    // Runs the entrance to its end, so that the next update can leave Show for Idle.
    badge.Advance(1.0f);
    Drive(true, 200 * FEET);
    Card().UpdateView(*Tutorial());
    EXPECT_TRUE(badge.IsInState("Idle"));
    EXPECT_EQ(Card().m_goalLabel.Get()->GetText(), "ACCELERATE\n200/500ft.");
    // 200 + 400 ft pass the goal of 500, and the driving was never broken off, so the first 200
    // still count.
    Drive(true, 400 * FEET);
    Card().UpdateView(*Tutorial());
    EXPECT_TRUE(badge.IsInState("Complete"));
}

TEST_F(TutorialScreenTest, TheLessonStaysOutOfSightUnderThePause) {
    BeginTutorial();
    DriveToGame();
    TutorialStep();
    OnBoardingPlayGamePanelView& panel = *screen.m_gamePanel.Get();
    platform::Node& lesson = *panel.m_container.Get();
    const auto refreshed = [&] {
        // Visibility is settled in Refresh, so it has to run before the flags are read. Both flags
        // are needed, since a card that is on stays unseen while its container is off.
        panel.Refresh(*Tutorial());
        return lesson.IsActive() && Card().IsActive();
    };
    ASSERT_TRUE(refreshed());
    EventProcessor::TriggerEvent(GameTogglePauseEvent());
    ASSERT_TRUE(Tutorial()->Paused());
    EXPECT_FALSE(refreshed());
    EventProcessor::TriggerEvent(GameTogglePauseEvent());
    EXPECT_TRUE(refreshed());
}

TEST_F(TutorialScreenTest, OnlyATouchThatBeginsWhileTheCardIsUpDismissesIt) {
    int calls = 0;
    OnBoardingDismissView& area =
        *screen.GetNode().Parent()->Get<OnBoardingPlayModeInputs>()->m_dismissAccelerationButton.Get();
    area.SetListener([&calls] { ++calls; });
    for (platform::Node* node = area.GetNode().Parent(); node; node = node->Parent()) node->SetActive(true);
    area.SetActive(false);
    platform::Input::Feed::PointerDown({270.0f, 500.0f});
    InputFrame();
    area.SetActive(true);
    for (int i = 0; i < 3; ++i) InputFrame();
    EXPECT_EQ(calls, 0) << "the finger was down before the card came up";
    platform::Input::Feed::PointerUp();
    InputFrame();
    // After the lift and a frame that sees it, the same point pressed again is a new touch and
    // does count.
    platform::Input::Feed::PointerDown({270.0f, 500.0f});
    InputFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(area.GetNode().IsActive());
    // The input feed is static, so a finger left down could reach the next test.
    platform::Input::Feed::PointerUp();
}

// Each praise plays in its own style; the last phase's shows through the goal message, and the panel takes it.
TEST_F(TutorialScreenTest, PraiseShowsInItsStyleAndTheLastThroughTheGoalMessage) {
    using eMessageType = GameMessageTypes::eMessageType;
    BeginTutorial();
    DriveToGame();
    OnBoardingPlayGameMessagePanelView& panel = *screen.m_messagePanel.Get();
    platform::ui::Text& label = *panel.m_messageLabel.Get();
    platform::Node& goal = *panel.m_goalMessage.Get();
    platform::anim::Animator& animator = *panel.m_animator.Get();
    struct Case {
        int phasesDone;  // since the first
        eMessageType type;
        const char* state;
        bool throughGoal;
    };
    // The rows run in order of phasesDone, because the loop completes what is missing since the
    // row before and cannot go back. With three phases done the last one is running, and there
    // delayPulse plays as Simple on the goal message.
    const Case cases[] = {
        {0, eMessageType::simple, "Simple", false},
        {0, eMessageType::pulse, "Pulse", false},
        {1, eMessageType::delayPulse, "DelayPulse", false},
        {3, eMessageType::delayPulse, "Simple", true},
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        for (; done < c.phasesDone; ++done) Rules().CompleteOnBoardingPhase();
        EventProcessor::TriggerEvent(GameMessageEvent(true, c.type, "NICE"));
        panel.UpdateMessage(*Tutorial());
        EXPECT_TRUE(animator.IsInState(c.state));
        EXPECT_EQ(goal.IsActive(), c.throughGoal);
        EXPECT_EQ(label.GetNode().IsActive(), !c.throughGoal);
        EXPECT_EQ(label.GetText(), "NICE");
        EXPECT_FALSE(Tutorial()->HasGameMessage()) << "the panel took it";
        // Moves the animation off 0, so that a restart by the second update would be seen as a
        // time of 0 again.
        animator.Advance(0.3f);
        panel.UpdateMessage(*Tutorial());
        EXPECT_GT(animator.NormalizedTime(), 0.0f) << "with no new message nothing starts over";
    }
}

}  // namespace
}  // namespace Tessarine::Game::test
