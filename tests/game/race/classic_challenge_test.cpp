#include "game/data/game_data.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/classic_session.h"
#include "game/race/score_helper.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

class RaceModesTest : public RaceTest {
protected:
    // Begun, set up and on the road of its stage, still in the intro.
    void BeginRace(eSession zKind, eStage zStage) {
        EventProcessor::TriggerEvent(
            GameCompleteSetupEvent(VehicleTypes::eVehicle::Car1, zStage, BoostGameData::eBoost::none));
        ASSERT_TRUE(KVEngine::PlayStageControl::Session());
        ASSERT_TRUE(KVEngine::PlayStageControl::BuildStageList(*KVEngine::PlayStageControl::Session()));
        const KVEngine::IRaceStageSession& stage = *KVEngine::PlayStageControl::Session();
        Controller::SetPlayerVehicleModel(stage.CarModel());
        const auto upgrades = stage.EffectiveUpgrades();
        Controller::SetPlayerVehicleStats(upgrades[0], upgrades[1], upgrades[2], upgrades[3]);
        Controller::StartAutoTrans(Controller::eMode::Play);
        Controller::InitHealth(stage.MaxHitPoints());
        ASSERT_EQ(GameSessions::Instance().Session(zKind)->GamePhase(), eGamePhase::intro);
    }
    void BeginClassic() {
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Classic));
        BeginRace(eSession::Classic, eStage::City);
    }
    std::shared_ptr<ChallengeGameData> ChallengeOf(eChallengeType zType, eStage zStage = eStage::City) {
        for (const auto& challenge : GameData::Instance().Challenges.GetChallengesForStage(zStage)) {
            if (challenge->ChallengeType() == zType) return challenge;
        }
        return nullptr;
    }
    void BeginChallenge(eChallengeType zType) {
        const auto challenge = ChallengeOf(zType);
        ASSERT_TRUE(challenge);
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
        EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(challenge->ChallengeUID()));
        BeginRace(eSession::Challenge, challenge->StageID());
    }
    void ToGame() {
        const GameSessionStateBase* race = GameSessions::Instance().CurrentSession();
        for (int i = 0; i < 1200 && race && race->GamePhase() == eGamePhase::intro; ++i) Step();
        ASSERT_EQ(GameSessions::Instance().CurrentSession()->GamePhase(), eGamePhase::game);
        Step();  // the feed learns the hit points on its first game frame
    }
    static ClassicSessionState* Classic() { return ClassicSessionHelper::ObtainSessionState(); }
    static ChallengeSessionState* Challenge() { return ChallengeSessionHelper::ObtainSessionState(); }
    static ChallengeSessionController& ChallengeRules() { return *ChallengeSessionHelper::Controller(); }
};

TEST_F(RaceModesTest, ClassicRunsOnOneHitPointSoTheFirstDamageEndsIt) {
    BeginClassic();
    EXPECT_EQ(Controller::GetVehicleHP(), 2);  // the stage gives the car both points of the mode
    ToGame();
    EXPECT_EQ(Controller::GetVehicleHP(), 1);
    EXPECT_EQ(Classic()->VehicleHP(), 1);

    EventProcessor::TriggerEvent(GameRegisterImpactEvent(eImpactType::harmless));
    Steps(10);
    EXPECT_EQ(Classic()->GamePhase(), eGamePhase::game);

    Controller::AdjustHealth(-1);
    Step();
    EXPECT_EQ(Classic()->GamePhase(), eGamePhase::gameover);
    EXPECT_EQ(Classic()->HowEnded(), eHowEnded::crashed);
    ASSERT_EQ(Classic()->Scores().size(), 1u);  // the distance alone
    EXPECT_EQ(Classic()->Scores()[0].Score, ScoreHelper::GetTravelScore(Classic()->TravelDistanceFeet()));
}

TEST_F(RaceModesTest, ClassicQuitInTheIntroSkipsTheRewardsAndGoesHome) {
    int wentHome = 0;
    EndlessScreens::Instance().returnHome = [&] { ++wentHome; };
    BeginClassic();
    RaceLink::Instance().endSessionAsQuit();
    EXPECT_EQ(Classic()->GamePhase(), eGamePhase::gameover);
    EXPECT_TRUE(Classic()->AreRewardsReceived());
    EXPECT_TRUE(Classic()->Rewards().empty());
    EventProcessor::TriggerEvent(GameContinueToResultsEvent());
    EXPECT_FALSE(Classic());  // the session has ended
    EXPECT_EQ(wentHome, 1);
}

// A challenge's medal against its targets, and the rule that a beat-the-clock time counts only when finished.
TEST_F(RaceModesTest, MedalsFollowTheTargetsAndAnUnfinishedClockRaceEarnsNone) {
    struct Case {
        eChallengeType type;
        eHowEnded how;
        int targetIndex;  // the total is the target itself, or one past it towards worse with -offset
        int offset;
        eChallengeMedals medal;
    };
    const Case cases[] = {
        {eChallengeType::BeatTheClock, eHowEnded::completed, 2, 0, eChallengeMedals::gold},
        {eChallengeType::BeatTheClock, eHowEnded::completed, 2, 1, eChallengeMedals::silver},
        {eChallengeType::BeatTheClock, eHowEnded::completed, 0, 1, eChallengeMedals::none},
        {eChallengeType::BeatTheClock, eHowEnded::crashed, 2, -1000, eChallengeMedals::none},
        {eChallengeType::BeatTheClock, eHowEnded::outOfTime, 2, 0, eChallengeMedals::none},
        {eChallengeType::Survival, eHowEnded::crashed, 0, 0, eChallengeMedals::bronze},
        {eChallengeType::Survival, eHowEnded::crashed, 1, 1, eChallengeMedals::bronze},
        {eChallengeType::Collection, eHowEnded::outOfTime, 2, 0, eChallengeMedals::gold},
    };
    for (const Case& c : cases) {
        BeginChallenge(c.type);
        Challenge()->Writable().m_howEnded = c.how;
        const auto& targets = Challenge()->ChallengeData()->Targets();
        // Worse is longer for a time and shorter for a distance or a count.
        const int worse = c.type == eChallengeType::BeatTheClock ? c.offset : -c.offset;
        const int total = targets[static_cast<size_t>(c.targetIndex)] + worse;
        EXPECT_EQ(Challenge()->MedalForTotal(total), c.medal)
            << platform::EnumName(c.type) << " " << platform::EnumName(c.how) << " " << total;
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));
    }
}

TEST_F(RaceModesTest, AnEarlyCrashAgainstTheClockIsNotRewarded) {
    BeginChallenge(eChallengeType::BeatTheClock);
    ToGame();
    Steps(30);
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    EXPECT_EQ(Challenge()->GamePhase(), eGamePhase::gameover);
    EXPECT_EQ(Challenge()->HowEnded(), eHowEnded::crashed);
    EXPECT_EQ(Challenge()->EventMedal(), eChallengeMedals::none);
    EXPECT_TRUE(Challenge()->AreRewardsReceived());  // no request was sent, so nothing is awaited
    EXPECT_TRUE(Challenge()->Rewards().empty());
}

TEST_F(RaceModesTest, SurvivalPastBronzeCountsAsCompletedAndIsRewarded) {
    BeginChallenge(eChallengeType::Survival);
    ToGame();
    const int bronze = Challenge()->ChallengeData()->Targets()[0];
    Challenge()->Writable().m_travelDistance = (bronze + 10) / GameSessionStateBase::METRES_TO_FEET;
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    EXPECT_EQ(Challenge()->HowEnded(), eHowEnded::completed);
    EXPECT_EQ(Challenge()->EventMedal(), eChallengeMedals::bronze);
    EXPECT_FALSE(Challenge()->AreRewardsReceived());  // the request is on its way
}

TEST_F(RaceModesTest, ACollectionRaceEndsOnItsTimeLimitWithTheLimitAsItsTime) {
    for (const bool reachBronze : {false, true}) {
        BeginChallenge(eChallengeType::Collection);
        ToGame();
        const ChallengeGameData& challenge = *Challenge()->ChallengeData();
        ASSERT_TRUE(challenge.HasTimeLimit());
        if (reachBronze) {
            const int each = ScoreHelper::GetCollectScore(1);
            const int needed = (challenge.Targets()[0] + each - 1) / each;
            for (int i = 0; i < needed; ++i) EventProcessor::TriggerEvent(ChallengeSessionCollectEvent());
        }
        Challenge()->Writable().m_gameTime = challenge.TimeLimitMilliseconds() / 1000.0 - 0.01;
        Steps(2);
        EXPECT_EQ(Challenge()->GamePhase(), eGamePhase::gameover);
        EXPECT_EQ(Challenge()->HowEnded(), reachBronze ? eHowEnded::outOfTimeCompleted : eHowEnded::outOfTime);
        EXPECT_EQ(Challenge()->GameTimeMilliseconds(), challenge.TimeLimitMilliseconds() / 1000 * 1000);
        const ScoreHelper::Score score = ScoreHelper::GetScoreForSession(*Challenge(), true);
        ASSERT_EQ(score.ScoreComponents.size(), 2u);
        EXPECT_EQ(score.ScoreComponents[1].Value, 0);  // no time remaining
        EXPECT_EQ(ScoreHelper::GetScoreForSession(*Challenge(), false).ScoreComponents.size(), 1u)
            << "while racing only the pick-ups count";
        EXPECT_EQ(Challenge()->EventMedal(), reachBronze ? eChallengeMedals::bronze : eChallengeMedals::none);
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));
    }
}

TEST_F(RaceModesTest, PickUpsCountOnlyWhileTheCarDrivesOn) {
    BeginChallenge(eChallengeType::Collection);
    EventProcessor::TriggerEvent(ChallengeSessionCollectEvent());  // intro
    EXPECT_EQ(Challenge()->CollectedItems(), 0);
    ToGame();
    // Two in one frame both count: the road raises them straight to the session.
    KVEngine::PlayStageControl::Session()->RaiseCollect();
    KVEngine::PlayStageControl::Session()->RaiseCollect();
    EXPECT_EQ(Challenge()->CollectedItems(), 2);
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    KVEngine::PlayStageControl::Session()->RaiseCollect();
    EXPECT_EQ(Challenge()->CollectedItems(), 2);
}

TEST_F(RaceModesTest, OnlyThePlayScreenOfTheRaceRunsItsClock) {
    BeginClassic();
    ToGame();
    Settle();
    Go(eMode::ClassicPlay);
    // Each play screen carries a clock beside its screen, and every one of them stays built.
    platform::Node& screens = platform::Node::Create("PlayScreens");
    platform::Node& classic = screens.AddChild("Classic");
    classic.Add<ClassicPlayMode>();
    classic.Add<EndlessPlayDebugView>();
    platform::Node& challenge = screens.AddChild("Challenge");
    challenge.Add<ChallengePlayMode>();
    challenge.Add<EndlessPlayDebugView>();
    const double before = Classic()->GameTime();
    Frame();
    EXPECT_NEAR(Classic()->GameTime() - before, platform::Time::Delta(), 1e-6);
    screens.DestroyNow();
}

}  // namespace
}  // namespace Tessarine::Game::test
