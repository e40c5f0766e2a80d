/*
 * Runs endless races through the game's events and checks what the session, the registry and the
 * screen hooks report afterwards. A test usually begins a race, drives it past its intro, provokes
 * one thing such as a wreck, a pause or an empty clock, and then advances frame by frame. Refused
 * requests show up in the error log, so the logged text is part of the outcome. Endless() is asked
 * again after an ending, because it then returns null.
 */
#include "platform/core/log.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

bool Logged(const ::test::ErrorLog& zErrors, std::string_view zText) {
    for (const std::string& line : zErrors.Lines()) {
        if (line.find(zText) != std::string::npos) return true;
    }
    return false;
}

TEST_F(RaceTest, TheRegistryKeepsOneSessionOfAKindAndForgetsItOnEnd) {
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless));
    EndlessSessionState* first = Endless();
    ASSERT_TRUE(first);
    EXPECT_EQ(GameSessions::Instance().CurrentSession(), first);
    EXPECT_TRUE(KVEngine::PlayStageControl::Session());

    // The repeated begin is refused with an error and must leave the first session in place, which
    // the pointer comparison shows.
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless));
    EXPECT_EQ(Endless(), first);
    EXPECT_TRUE(Logged(errors, "Trying to create endless session, but one already exists"));
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::OnBoarding));  // not a kind this build races
    EXPECT_TRUE(Logged(errors, "Can't begin session OnBoarding"));
    EXPECT_EQ(GameSessions::Instance().GetActiveSessionType(), eSession::Endless);

    // One end event has to clear the registry, the stage control and the active type together; if
    // one of them kept the session, later code would follow a race that is gone.
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));
    EXPECT_FALSE(Endless());
    EXPECT_FALSE(GameSessions::Instance().CurrentSession());
    EXPECT_FALSE(KVEngine::PlayStageControl::Session());
    EXPECT_EQ(GameSessions::Instance().GetActiveSessionType(), eSession::None);
    EventProcessor::TriggerEvent(GameUpdateEvent(1.0f, 10.0f, 0.0f));  // reaches nobody
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));
    EXPECT_TRUE(Logged(errors, "Trying to clear endless session, but it is already cleared"));
    TitleHooks::Call(&TitleHooks::restartSessions);  // nothing to end
    EXPECT_FALSE(GameSessions::Instance().HasAnySession());
}

TEST_F(RaceTest, TheBootShortcutBeginsAnEndlessRaceFromCityAndLoadsThePlayScene) {
    Settle();
    TitleHooks::Call(&TitleHooks::goToGame);
    ASSERT_TRUE(Endless());
    EXPECT_EQ(Endless()->StartingStage(), eStage::City);
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::intro);
    Frame();  // the screen change waits in the input slot
    EXPECT_EQ(Game().Transitions().WantedModeID(), eMode::Loading);
}

TEST_F(RaceTest, ARestartEndsTheCurrentRace) {
    BeginEndless();
    TitleHooks::Call(&TitleHooks::restartSessions);
    EXPECT_FALSE(Endless());
    EXPECT_EQ(RaceLink::ActiveSessionType(), RaceLink::eSession::None);
}

TEST_F(RaceTest, TheIntroEndsWithTheDrivesIntroAndOnlyTheGamePhaseCounts) {
    BeginEndless();
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::intro);
    EXPECT_FLOAT_EQ(Endless()->CountdownTimeleft(), 80.0f);  // City's time
    DriveToGame();
    EXPECT_GT(Controller::GetTotalDistMeters(), Endless()->TravelDistance() + 50.0);  // the intro's roll-out
    // The baselines are taken after the intro, because the controller's distance already holds the
    // roll-out that the session leaves out. From here on the two must grow alike, so differences
    // are compared and not totals.
    const float start = Controller::GetTotalDistMeters();
    const double distance = Endless()->TravelDistance();
    const double time = Endless()->GameTime();
    const float left = Endless()->CountdownTimeleft();
    Steps(60);
    EXPECT_NEAR(Endless()->GameTime() - time, 1.0, 1e-4);
    EXPECT_NEAR(Endless()->TravelDistance() - distance, Controller::GetTotalDistMeters() - start, 1e-3);
    EXPECT_NEAR(left - Endless()->CountdownTimeleft(), 1.0f, 1e-3f);
    EXPECT_GT(Endless()->SecurityCode(), 0.0);
}

TEST_F(RaceTest, AWreckEndsTheRaceInItsFrameWhateverWaitsInTheInputSlot) {
    BeginEndless();
    DriveToGame();
    EventProcessor::TriggerUserInputEvent(GameRegisterNearMissEvent());  // a tap of this frame
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    EXPECT_TRUE(Endless()->HasCrashed());
    EXPECT_EQ(Endless()->HowEnded(), eHowEnded::crashed);
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);  // online: the one continue is offered
    EXPECT_EQ(Endless()->DamageTaken(), 4);
}

TEST_F(RaceTest, ARaceEndsOnceAndImpactsAfterTheEndChangeNothing) {
    // Offline the race goes straight to gameover, without the continue offer that an online wreck
    // gets.
    SetOffline(true);
    BeginEndless();
    DriveToGame();
    // Half a step is left on the clock, so the next step is sure to run it out: 1/120 s against a
    // step of 1/60 s.
    EndlessFields().CountdownTimer = STEP / 2.0f;
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::gameover);
    EXPECT_EQ(Endless()->HowEnded(), eHowEnded::outOfTime);
    EXPECT_EQ(Controller::GetVehicleHP(), 0);  // drained; the feed sees the drop next frame
    const size_t rows = Endless()->Scores().size();
    EXPECT_EQ(rows, 8u);

    Step();  // the drop arrives as an impact after the end
    EXPECT_FALSE(Endless()->HasCrashed());
    EXPECT_EQ(Endless()->HowEnded(), eHowEnded::outOfTime);
    EXPECT_EQ(Endless()->DamageTaken(), 4);
    const float timer = Endless()->GameOverTimer();
    EXPECT_NEAR(timer, STEP, 1e-5f);  // the ending frame itself ran in the game phase

    // The phase is already gameover, so this end must be turned away. Accepting it could restart
    // the timer or add the 8 score rows a second time.
    EventProcessor::TriggerEvent(GameEndEvent());  // a second ending, as a quit in the same frame would be
    EXPECT_EQ(Endless()->GameOverTimer(), timer);
    EXPECT_EQ(Endless()->Scores().size(), rows);
    EXPECT_TRUE(Logged(errors, "Ignoring the end of a race in phase gameover"));
    PumpBackend();
    EXPECT_TRUE(Endless()->AreRewardsReceived());
}

struct LeaveCase {
    const char* name;
    bool quit;
    int frames;  // to leave the game-over phase
};

class LeaveTest : public RaceTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, GameOverLastsTheDelayThenLeavesOnce) {
    int results = 0;
    int home = 0;
    EndlessScreens::Instance().openResults = [&results] { ++results; };
    EndlessScreens::Instance().returnHome = [&home] { ++home; };
    SetOffline(true);
    BeginEndless();
    DriveToGame();
    if (GetParam().quit) {
        RaceLink::Instance().endSessionAsQuit();
    } else {
        Controller::AdjustHealth(-Controller::GetVehicleHP());
    }
    int frames = 0;
    // A crash stops the loop by reaching the results phase, a quit by removing the session, and
    // 400 frames bound a race that does neither. Endless() has to be tested first, since after a
    // quit there is no session to ask for its phase.
    while (Endless() && Endless()->GamePhase() != eGamePhase::results && frames < 400) {
        Step();
        ++frames;
    }
    // Three more steps give a repeated leave the chance to show up in the two counters.
    Steps(3);
    EXPECT_NEAR(frames, GetParam().frames, 2);
    EXPECT_EQ(results, GetParam().quit ? 0 : 1);
    EXPECT_EQ(home, GetParam().quit ? 1 : 0);
    EXPECT_EQ(Endless() == nullptr, GetParam().quit);  // a quit ends its session inside the feed's raise
}

// With 60 steps to the second, the crash leaves after 3.5 s and the quit after 1 s. The lambda
// makes the name field the test's suffix, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Endings, LeaveTest,
                         testing::Values(LeaveCase{"Crash", false, 210}, LeaveCase{"Quit", true, 60}),
                         [](const auto& zInfo) { return std::string(zInfo.param.name); });

TEST_F(RaceTest, PausingIsRefusedOutsideTheIntroAndGameAndTheOfferBeginsUnpaused) {
    BeginEndless();
    DriveToGame();
    EventProcessor::TriggerEvent(GameTogglePauseEvent());
    EXPECT_TRUE(Endless()->Paused());
    const double time = Endless()->GameTime();
    Steps(10);
    EXPECT_EQ(Endless()->GameTime(), time);

    // The step runs while the race is paused, yet the wreck must still be handled, and the offer
    // it opens has to clear the pause.
    Controller::AdjustHealth(-Controller::GetVehicleHP());  // a wreck that lands with the pause
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    EXPECT_FALSE(Endless()->Paused());
    // This counter hides the fixture's log of the same name. The braces below end the listener
    // right after the toggle, so just the messages of that one request are counted.
    int errors = 0;
    {
        // A player can press pause in that frame: the refusal is expected, not a fault to report.
        const platform::LogListener listener(
            [&](platform::eLogLevel zLevel, std::string_view) { errors += zLevel == platform::eLogLevel::error; });
        EventProcessor::TriggerEvent(GameTogglePauseEvent());
    }
    EXPECT_FALSE(Endless()->Paused());
    EXPECT_EQ(errors, 0);
    Steps(10);
    EXPECT_GT(Endless()->ContinueTimer(), 0.0f);
}

TEST_F(RaceTest, NearMissesChainOnTheWallClock) {
    platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29)));
    BeginEndless();
    DriveToGame();
    // No step runs between the events, so the simulated clock alone separates them. The chain
    // grows 1, 2, 3 over gaps of 1.5 s and falls back to 1 after 2.5 s, and each miss adds its
    // place in the chain: 1 + 2 + 3 + 1 = 7.
    for (int gap : {0, 1500, 1500, 2500}) {
        platform::Clock::Advance(std::chrono::milliseconds(gap));
        EventProcessor::TriggerEvent(GameRegisterNearMissEvent());
    }
    EXPECT_EQ(Endless()->NearMisses(), 1 + 2 + 3 + 1);
    EXPECT_EQ(Endless()->NearMissesChainCount(), 1);
    // The simulated time is shared by the whole process, so it has to be handed back before
    // another test runs.
    platform::Clock::UseSystemClock();
}

TEST_F(RaceTest, OpeningTheEndOfRaceCrateTwiceIsRefused) {
    int shown = 0;
    GameSessionControllerBase::s_showOpenCratePopup = [&shown](CratesGameData::eCrate) { ++shown; };
    BeginEndless();
    Rules().OpenCrate(CratesGameData::eCrate::regular);
    Rules().OpenCrate(CratesGameData::eCrate::regular);
    // The hook is static and its lambda refers to a local of this test, so it must be cleared
    // before the function returns.
    GameSessionControllerBase::s_showOpenCratePopup = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Logged(errors, "Trying to open crate at end of the game which has already been opened"));
}

}  // namespace
}  // namespace Tessarine::Game::test
