/*
 * Drives endless races through the fixture and checks the session state after setup, wrecks, the
 * continue offer, boosts, checkpoints and forks. BeginEndless leaves a race in its intro; tests
 * that need the game phase then call DriveToGame. Damage goes into Controller and reaches the
 * session on the next Step, which runs one simulation step and then hands the feed 1/60 s. Player
 * choices go in as events through EventProcessor. Endless() looks the session up on each call, so
 * the long driving loops test it before using it.
 */
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

TEST_F(RaceTest, TheHealthBoostAddsTwoHitPointsAndCountsAsUsed) {
    BeginEndless(eStage::City, BoostGameData::eBoost::health);
    // A race without this boost has 4 hit points here, so 4 + 2 = 6. Session, vehicle state and
    // simulation must agree; the simulation gets its number from BeginEndless, which passes
    // MaxHitPoints to InitHealth.
    EXPECT_EQ(Endless()->VehicleMaxHPInMode(), 6);
    EXPECT_EQ(Endless()->VehicleState()->VehicleMaxHPInMode(), 6);
    EXPECT_EQ(Controller::GetVehicleHP(), 6);
    // The health boost is spent by the setup itself. Nitrous, in a later test, stays unused until
    // EndlessUseBoostEvent.
    EXPECT_TRUE(Endless()->UsedBoost());
    EXPECT_EQ(Endless()->VehicleState()->VehicleStarLevel(), 1);  // a car the player does not own
}

TEST_F(RaceTest, FastTravelSetsTheStartAndTheLastStageShowsNoDistance) {
    struct Case {
        eStage stage;
        float countdown;
        bool infinite;
    };
    for (const Case& c : {Case{eStage::City, 80.0f, false}, Case{eStage::Desert, 135.0f, false},
                          Case{eStage::NeonHighway, 180.0f, true}}) {
        BeginEndless(c.stage);
        // The chosen start is the list's only entry: the stages skipped by fast travel do not
        // count as played.
        EXPECT_EQ(Endless()->StagesPlayed(), std::vector<eStage>{c.stage});
        EXPECT_FLOAT_EQ(Endless()->CountdownTimeleft(), c.countdown);
        EXPECT_EQ(Endless()->ShowInfinite(), c.infinite) << platform::EnumName(c.stage);
        // Ends this race so that the next case begins a new session.
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));
    }
}

TEST_F(RaceTest, OneContinueResetsTheCountdownAndTheNextWreckEndsTheRace) {
    BeginEndless();
    DriveToGame();
    Rules().Continue();  // not on offer yet
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::game);
    EXPECT_THAT(errors.Lines(),
                testing::Contains(testing::HasSubstr("Trying to continue game in wrong session phase")));

    // Takes exactly the hit points that are left, 4 - 4 = 0. The phase changes only in the Step
    // that follows.
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    const float left = Endless()->CountdownTimeleft();
    Steps(30);
    EXPECT_NEAR(Endless()->ContinueTimer(), 31 * STEP, 1e-4f);  // the wreck's own frame counts
    EXPECT_EQ(Endless()->CountdownTimeleft(), left);            // the countdown stands still during the offer

    // Read before the continue event, so that the countdown can be compared with it afterwards.
    // The next line sets only a lower bound: the time left at the wreck plus the bonus.
    const float reset = Rules().GetResetCountdownTime();
    EXPECT_GE(reset, left + EndlessSessionController::COUNTDOWN_CONTINUE_BONUS_ADDITIONAL_TIME);
    EventProcessor::TriggerEvent(EndlessContinueEvent(EndlessContinueEvent::eContinueType::advert));
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::game);
    EXPECT_TRUE(Endless()->UsedContinue());
    EXPECT_NEAR(Endless()->CountdownTimeleft(), reset, 1e-3f);
    EXPECT_EQ(Controller::GetVehicleHP(), 4);  // restored
    // The simulation's hit points are restored by the event itself. These steps let the feed run,
    // to show that the session holds the same 4 and does not count a new wreck.
    Steps(5);
    EXPECT_EQ(Endless()->VehicleHP(), 4);
    EXPECT_EQ(Endless()->HowEnded(), eHowEnded::crashed);  // kept from the first ending

    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::gameover);  // no second offer
}

TEST_F(RaceTest, OfflineAWreckEndsTheRaceWithoutAnOffer) {
    // Set before the race begins, so setup, drive and wreck all happen offline.
    SetOffline(true);
    BeginEndless();
    DriveToGame();
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::gameover);
    // The scores are there right after the wreck's step, with no PumpBackend call.
    EXPECT_FALSE(Endless()->Scores().empty());
}

TEST_F(RaceTest, ADeclinedOfferLeavesSoonAndALateRewardReplyFindsNoRace) {
    BeginEndless();
    DriveToGame();
    Steps(60);
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    EventProcessor::TriggerEvent(GameEndEvent());  // declined
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::gameover);
    // No Step runs between the decline and this check, so the timer still shows its full starting
    // value.
    EXPECT_FLOAT_EQ(Endless()->GameOverTimer(), GameSessionStateBase::GAMEOVER_END_DELAY);
    EXPECT_FALSE(Endless()->AreRewardsReceived());  // online: the reply comes later

    // The order matters: the first race must end and the second begin before the backend is
    // pumped, so that the old reply arrives while another race is current.
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));
    BeginEndless();
    PumpBackend();
    EXPECT_FALSE(Endless()->AreRewardsReceived());  // the old race's reply is not this one's
}

TEST_F(RaceTest, TheBoostFiresOnceFromThePlayScreen) {
    BeginEndless(eStage::City, BoostGameData::eBoost::nitrous);
    EXPECT_FALSE(Endless()->UsedBoost());
    DriveToGame();
    // Sent in the game phase. No Step follows, so both checks below see what the event did by
    // itself.
    EventProcessor::TriggerEvent(EndlessUseBoostEvent());
    EXPECT_TRUE(Endless()->UsedBoost());
    EXPECT_TRUE(Controller::IsBoostActive());
}

TEST_F(RaceTest, ACheckpointGivesHitPointsAndTheLeftRoutesTimeAndTheForkJoinsTheStages) {
    BeginEndless();
    DriveToGame();
    // Leaves 4 - 1 = 3 hit points, so the checkpoint's gift has something to restore. It must come
    // before damage is switched off below.
    Controller::AdjustHealth(-1);
    Step();
    ASSERT_EQ(Endless()->VehicleHP(), 3);
    constexpr float PLENTY = 10000.0f;  // seconds: neither the countdown nor the traffic is what this drive is about
    EndlessFields().CountdownTimer = PLENTY;
    Controller::SetAllowDamage(false);
    platform::Input::Feed::PointerDown({270.0f, 700.0f});  // a finger held still: full throttle, straight on
    int steps = 0;
    // Holds the countdown as it was before the latest step; when the loop ends, that is the value
    // just before the fork's frame.
    float before = PLENTY;
    // The limit of 30000 steps is 500 seconds of racing; it keeps a drive that finds no fork from
    // running forever.
    while (Endless() && !Endless()->LastFrameWasSplit() && steps < 30000) {
        before = Endless()->CountdownTimeleft();
        platform::Input::Feed::BeginFrame();
        Step();
        ++steps;
    }
    ASSERT_TRUE(Endless() && Endless()->LastFrameWasSplit())
        << "no fork after " << steps << " steps, phase " << platform::EnumName(Endless()->GamePhase()) << " hp "
        << Controller::GetVehicleHP() << " tail " << Controller::GetSplineInfo().TailM << " section "
        << Controller::GetCurrentPlayerSection().Stage << " end " << Controller::GetCurrentPlayerSection().EndM;
    const eStage left = Endless()->LeftStage();
    EXPECT_NE(left, eStage::none);
    // The fork's frame costs one STEP and adds the left stage's duration, before either route is
    // taken. The tolerance is wide because floats near 10000 lie about 0.001 apart.
    EXPECT_NEAR(Endless()->CountdownTimeleft(), before - STEP + StageGameData::GetStageTimeDuration(left), 0.01f);
    EXPECT_TRUE(Endless()->HasGameMessage());
    EXPECT_EQ(Endless()->GameMessageType(), GameMessageTypes::eMessageType::pulse);
    Step();
    // The gift is up to 2 points, capped at the maximum: 3 + 2 = 5, but with a maximum of 4 the
    // result is 4. It shows one Step after the fork, when the feed has read it back.
    EXPECT_EQ(Endless()->VehicleHP(), std::min(5, Controller::GetVehicleMaxHP()));
    // Restored points are taken off the damage: with 4 hit points, 1 - (4 - 3) = 0.
    EXPECT_EQ(Endless()->DamageTaken(), 1 - (Endless()->VehicleHP() - 3));

    // The step count runs on from the first loop, so 40000 limits both drives together. The second
    // stage is listed once a route is taken, not at the fork.
    while (Endless() && Endless()->StagesPlayed().size() < 2 && steps < 40000) {
        platform::Input::Feed::BeginFrame();
        Step();
        ++steps;
    }
    ASSERT_EQ(Endless()->StagesPlayed().size(), 2u);
    EXPECT_TRUE(Endless()->InSplitRoute());
    const eStage taken = Endless()->SplitChoice() == EndlessSessionState::eSplitChoice::left ? Endless()->LeftStage()
                                                                                             : Endless()->RightStage();
    EXPECT_EQ(Endless()->StagesPlayed()[1], taken);
    EXPECT_NE(Endless()->ChoiceTime(), platform::DateTime::min());
    // The input feed is static and outlives this test, so the finger is lifted and a frame begun
    // to leave no touch behind.
    platform::Input::Feed::PointerUp();
    platform::Input::Feed::BeginFrame();
}

TEST_F(RaceTest, DrivingIntoTheLastStageShowsNoDistance) {
    BeginEndless(eStage::Rural);
    DriveToGame();
    EndlessFields().CountdownTimer = 10000.0f;
    Controller::SetAllowDamage(false);
    platform::Input::Feed::PointerDown({270.0f, 700.0f});
    int steps = 0;
    // Dereferences the session, so callers must test Endless() first, as the loop and the
    // assertion below do.
    const auto inLastStage = [] { return Endless()->CurrentStage() == eStage::NeonHighway; };
    while (Endless() && !inLastStage() && steps < 40000) {
        // Infinity may show early on the fork's frame and inside the split route; on plain road
        // before the last stage it must not.
        EXPECT_FALSE(Endless()->ShowInfinite() && !Endless()->LastFrameWasSplit() && !Endless()->InSplitRoute())
            << "infinity shown on " << platform::EnumName(Endless()->CurrentStage());
        platform::Input::Feed::BeginFrame();
        Step();
        ++steps;
    }
    ASSERT_TRUE(Endless() && inLastStage()) << "the last stage not reached after " << steps << " steps";
    // Checks the sign one second (60 steps) into the last stage, not on the frame of entry.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(Endless()->ShowInfinite()) << Endless()->DistToCheckpointRound() << " ft shown";
    platform::Input::Feed::PointerUp();
    platform::Input::Feed::BeginFrame();
}

}  // namespace
}  // namespace Tessarine::Game::test
