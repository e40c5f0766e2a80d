/*
 * Drives Classic and Challenge races through their session events and the vehicle controller, then
 * checks how each race ends and what medal, score and rewards follow. The helpers build on each
 * other: a session begins, the setup event puts the car on its stage in the intro, and ToGame
 * steps on until the race itself runs. From there a test usually writes a distance or a clock
 * straight into the session, or takes hit points from the car, and lets the next step draw the
 * conclusion. One test also puts a recording transport in front of the backend service to read the
 * time that a reward request carries.
 */
#include <regex>

#include "game/data/game_data.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/classic_session.h"
#include "game/race/score_helper.h"
#include "game/services/audio.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

// Sessions, controller and backend are reached through singletons, so a test that runs several
// races in a loop ends each session before it begins the next. An ASSERT inside a helper returns
// from that helper alone; the calling test goes on to its next line.
class RaceModesTest : public RaceTest {
protected:
    // Begun, set up and on the road of its stage, still in the intro.
    void BeginRace(eSession zKind, eStage zStage) {
        // This event takes the session out of its setup phase. The lines below depend on the play
        // session it leaves behind, and the last assertion checks that the race now stands in the
        // intro.
        EventProcessor::TriggerEvent(
            GameCompleteSetupEvent(VehicleTypes::eVehicle::Car1, zStage, BoostGameData::eBoost::none));
        ASSERT_TRUE(KVEngine::PlayStageControl::Session());
        ASSERT_TRUE(KVEngine::PlayStageControl::BuildStageList(*KVEngine::PlayStageControl::Session()));
        const KVEngine::IRaceStageSession& stage = *KVEngine::PlayStageControl::Session();
        // The controller gets the car as the stage session worked it out, with the upgrades
        // already applied. The four upgrade values are passed by position, so their order in the
        // array has to match the parameters of SetPlayerVehicleStats.
        Controller::SetPlayerVehicleModel(stage.CarModel());
        const auto upgrades = stage.EffectiveUpgrades();
        Controller::SetPlayerVehicleStats(upgrades[0], upgrades[1], upgrades[2], upgrades[3]);
        Controller::StartAutoTrans(Controller::eMode::Play);
        // Health starts from the stage's maximum and not from the mode's own rule. That is why a
        // Classic race still reads 2 hit points here and drops to 1 only once the game phase runs.
        Controller::InitHealth(stage.MaxHitPoints());
        ASSERT_EQ(GameSessions::Instance().Session(zKind)->GamePhase(), eGamePhase::intro);
    }
    void BeginClassic() {
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Classic));
        BeginRace(eSession::Classic, eStage::City);
    }
    // Returns the first challenge of that type on the stage, or null when the stage has none;
    // BeginChallenge turns the null into a test failure.
    std::shared_ptr<ChallengeGameData> ChallengeOf(eChallengeType zType, eStage zStage = eStage::City) {
        for (const auto& challenge : GameData::Instance().Challenges.GetChallengesForStage(zStage)) {
            if (challenge->ChallengeType() == zType) return challenge;
        }
        return nullptr;
    }
    // The challenge has to be selected after its session begins and before the setup event. The
    // stage comes from the challenge itself, so setup and challenge can't disagree about the road.
    void BeginChallenge(eChallengeType zType) {
        const auto challenge = ChallengeOf(zType);
        ASSERT_TRUE(challenge);
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
        EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(challenge->ChallengeUID()));
        BeginRace(eSession::Challenge, challenge->StageID());
    }
    // The limit of 1200 steps makes an intro that doesn't end fail at the assertion below instead
    // of hanging the test run.
    void ToGame() {
        const GameSessionStateBase* race = GameSessions::Instance().CurrentSession();
        for (int i = 0; i < 1200 && race && race->GamePhase() == eGamePhase::intro; ++i) Step();
        ASSERT_EQ(GameSessions::Instance().CurrentSession()->GamePhase(), eGamePhase::game);
        Step();  // the feed learns the hit points on its first game frame
    }
    // These look the session up anew at each call and give null once it has ended, which the quit
    // test relies on. A pointer or reference taken from them shouldn't be used past a
    // SessionEndEvent.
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
    EXPECT_FLOAT_EQ(Classic()->VehicleHealth(), 0.5f);  // half of the mode's one heart

    // An impact alone costs nothing: with one hit point left, any damage from it would end the
    // race within these ten steps.
    EventProcessor::TriggerEvent(GameRegisterImpactEvent(eImpactType::harmless));
    Steps(10);
    EXPECT_EQ(Classic()->GamePhase(), eGamePhase::game);

    // One point is the whole health of the mode, so the next step has to find the car wrecked and
    // end the race as crashed.
    Controller::AdjustHealth(-1);
    Step();
    EXPECT_EQ(Classic()->GamePhase(), eGamePhase::gameover);
    EXPECT_EQ(Classic()->HowEnded(), eHowEnded::crashed);
    Step();
    EXPECT_FLOAT_EQ(Classic()->VehicleHealth(), 0.0f) << "the wreck's heart shows empty";
    ASSERT_EQ(Classic()->Scores().size(), 1u);  // the distance alone
    EXPECT_EQ(Classic()->Scores()[0].Score, ScoreHelper::GetTravelScore(Classic()->TravelDistanceFeet()));
}

TEST_F(RaceModesTest, ClassicQuitInTheIntroSkipsTheRewardsAndGoesHome) {
    int wentHome = 0;
    // The hook is replaced by a counter, so the test can show that leaving the results goes home
    // exactly once.
    EndlessScreens::Instance().returnHome = [&] { ++wentHome; };
    BeginClassic();
    // The race is still in the intro, so there is nothing to reward. The rewards count as received
    // with an empty list, and the results have no reply to wait for.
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
    // Targets run from bronze at index 0 to gold at index 2. A clock time equal to target 2 is
    // gold, one longer is silver, and one longer than target 0 is nothing. The crashed row beats
    // gold by 1000 and still gets none, because that race was not finished. Survival and
    // Collection keep their medals although they end by a crash or by the time limit.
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
        // The ending is written directly instead of being driven, because the medal depends on it
        // as well as on the total.
        Challenge()->Writable().m_howEnded = c.how;
        const auto& targets = Challenge()->ChallengeData()->Targets();
        // Worse is longer for a time and shorter for a distance or a count.
        const int worse = c.type == eChallengeType::BeatTheClock ? c.offset : -c.offset;
        // With an offset of 1 a clock total is the target plus 1, while a survival total is the
        // target minus 1. Both are just short of the medal.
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
    // Takes whatever health is left, so the wreck doesn't depend on how many points the stage gave
    // the car.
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
    // Targets are in feet and the session keeps metres, hence the division. The 10 extra feet keep
    // the distance above bronze after the conversion and rounding; the medal check below also
    // needs silver to be further off than that.
    Challenge()->Writable().m_travelDistance = (bronze + 10) / GameSessionStateBase::METRES_TO_FEET;
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    // The crash is what stops a survival race, yet with bronze already reached this same step has
    // to record it as completed and send the reward request.
    Step();
    EXPECT_EQ(Challenge()->HowEnded(), eHowEnded::completed);
    EXPECT_EQ(Challenge()->EventMedal(), eChallengeMedals::bronze);
    EXPECT_FALSE(Challenge()->AreRewardsReceived());  // the request is on its way
}

TEST_F(RaceModesTest, ACollectionRaceEndsOnItsTimeLimitWithTheLimitAsItsTime) {
    // The first pass collects nothing and the second just enough for bronze, so the same time
    // limit gives outOfTime once and outOfTimeCompleted once.
    for (const bool reachBronze : {false, true}) {
        BeginChallenge(eChallengeType::Collection);
        ToGame();
        const ChallengeGameData& challenge = *Challenge()->ChallengeData();
        ASSERT_TRUE(challenge.HasTimeLimit());
        if (reachBronze) {
            const int each = ScoreHelper::GetCollectScore(1);
            // Rounds up to whole pick-ups. If one were worth 100 and bronze stood at 250, (250 +
            // 99) / 100 gives 3, whereas plain division would stop at 2 and miss the medal.
            const int needed = (challenge.Targets()[0] + each - 1) / each;
            for (int i = 0; i < needed; ++i) EventProcessor::TriggerEvent(ChallengeSessionCollectEvent());
        }
        // The limit is in milliseconds and the game clock in seconds. Starting a hundredth of a
        // second short lets the two steps below run the clock out.
        Challenge()->Writable().m_gameTime = challenge.TimeLimitMilliseconds() / 1000.0 - 0.01;
        Steps(2);
        EXPECT_EQ(Challenge()->GamePhase(), eGamePhase::gameover);
        EXPECT_EQ(Challenge()->HowEnded(), reachBronze ? eHowEnded::outOfTimeCompleted : eHowEnded::outOfTime);
        // The time is the limit cut to whole seconds: a limit of 40500 would read as 40000. The
        // integer division has to come before the multiplication.
        EXPECT_EQ(Challenge()->GameTimeMilliseconds(), challenge.TimeLimitMilliseconds() / 1000 * 1000);
        // The flag asks for the final score, which adds the time component after the pick-ups.
        // With false, as during the race, the pick-ups stand alone.
        const ScoreHelper::Score score = ScoreHelper::GetScoreForSession(*Challenge(), true);
        ASSERT_EQ(score.ScoreComponents.size(), 2u);
        EXPECT_EQ(score.ScoreComponents[1].Value, 0);  // no time remaining
        EXPECT_EQ(ScoreHelper::GetScoreForSession(*Challenge(), false).ScoreComponents.size(), 1u)
            << "while racing only the pick-ups count";
        EXPECT_EQ(Challenge()->EventMedal(), reachBronze ? eChallengeMedals::bronze : eChallengeMedals::none);
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));
    }
}

// The service's view of the race: every reward request's time field, as sent.
class SentTimes final : public platform::BackendTransport {
public:
    // Only a reference is kept, so the service has to outlive this transport.
    explicit SentTimes(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override {
        // The optional backslash before the closing quote lets the field match both as plain JSON
        // and inside JSON that was itself packed into a string. Both m_time": 41000 and m_time\":
        // 41000 give 41000, and a minus sign is kept.
        static const std::regex TIME(R"re(m_time\\?"\s*:\s*(-?\d+))re");
        // The match results point into the searched string, so it needs a named copy that lives
        // until the number is read.
        const std::string request(zRequest);
        // Takes the first time field of a request. Requests without one leave no entry, so the
        // size of the list counts the requests that carried a time.
        if (std::smatch found; std::regex_search(request, found, TIME)) times.push_back(std::stoi(found[1].str()));
        return m_service.Handle(zRequest);
    }
    std::vector<int> times;

private:
    cloud::Service& m_service;
};

TEST_F(RaceModesTest, TheLineReachedInTheFrameTheTimeRunsOutIsAFinishAndSendsTheTimeTaken) {
    auto sent = std::make_shared<SentTimes>(*m_service);
    // The recorder goes in before the race begins and passes each request on to the real service,
    // so the race gets its usual replies.
    platform::BackendClient::Instance().SetTransport(sent);
    BeginChallenge(eChallengeType::Collection);
    ToGame();
    const ChallengeGameData& challenge = *Challenge()->ChallengeData();
    ASSERT_TRUE(challenge.HasTimeLimit());
    const double almostOut = challenge.TimeLimitMilliseconds() / 1000.0 - 0.001;  // seconds
    // A collision on the way could otherwise end the race before the line comes near.
    Controller::SetAllowDamage(false);
    platform::Input::Feed::PointerDown({270.0f, 700.0f});  // a finger held still: full throttle, straight on
    // Drive with the clock held back until the line is less than one more frame away.
    float feetLeft = 1e9f;
    // Zero means that no frame has been measured yet, just as 1e9 above means that no distance has
    // been read. Both guards keep the first pass from producing a false frame length.
    float lastFrameFeet = 0.0f;
    for (int i = 0; i < 60000 && Challenge()->GamePhase() == eGamePhase::game; ++i) {
        // Stops when less than half of the last frame's travel remains. If the last frame covered
        // 2 feet, the loop leaves with under 1 foot to go, so the next frame surely crosses the
        // line even if the speed varies a little.
        if (lastFrameFeet > 0.0f && feetLeft < lastFrameFeet * 0.5f) break;
        // Holding the clock at zero keeps the time limit out of play while the car drives up to
        // the line.
        Challenge()->Writable().m_gameTime = 0.0;
        platform::Input::Feed::BeginFrame();
        Step();
        if (feetLeft < 1e9f) lastFrameFeet = feetLeft - Challenge()->DistToFinishLine();
        feetLeft = Challenge()->DistToFinishLine();
    }
    ASSERT_EQ(Challenge()->GamePhase(), eGamePhase::game) << "the line came too soon to measure a frame";
    // With a thousandth of a second left, the single step below both uses up the time and crosses
    // the line, which is the tie this test is about.
    Challenge()->Writable().m_gameTime = almostOut;
    platform::Input::Feed::BeginFrame();
    Step();
    // Checks from the road position that the line really was crossed, so that a pass below can't
    // come from the clock alone.
    ASSERT_GE(Controller::GetSplineInfo().TailM, Controller::GetSectionInfo(0).EndM) << "the line was not reached";
    EXPECT_EQ(Challenge()->HowEnded(), eHowEnded::completed);
    EXPECT_TRUE(Challenge()->ShowGoal());
    EXPECT_GT(Challenge()->GameTimeMilliseconds(), challenge.TimeLimitMilliseconds() - 100);  // not cut to the limit
    PumpBackend();
    ASSERT_EQ(sent->times.size(), 1u);
    EXPECT_EQ(sent->times[0], Challenge()->GameTimeMilliseconds());  // the time taken, not the little left
}

// A Classic race never asks for the app rating; a challenge asks for it on a new best that wins gold.
TEST_F(RaceModesTest, OnlyAGoldBestInAChallengeAsksForTheAppRating) {
    struct Case {
        eSession kind;
        int targetIndex;  // of the survival targets the distance reaches; Classic drives far past any best
        bool asks;
    };
    // The silver distance is driven before the gold one, so the last race also goes beyond the
    // challenge result before it and can count as a new best.
    const Case cases[] = {
        {eSession::Classic, 2, false},
        {eSession::Challenge, 1, false},
        {eSession::Challenge, 2, true},
    };
    for (const Case& c : cases) {
        // The request flag belongs to the user and outlives a race, so each case has to clear it
        // first.
        User().CancelAppRater();
        int feet = 40'000;
        if (c.kind == eSession::Classic) {
            BeginClassic();
        } else {
            BeginChallenge(eChallengeType::Survival);
            feet = Challenge()->ChallengeData()->Targets()[static_cast<size_t>(c.targetIndex)] + 10;
        }
        ToGame();
        // Works through the base class so that both kinds share the lines below. The pointer is
        // good until the SessionEndEvent at the end of the pass.
        GameSessionStateBase* race = GameSessions::Instance().Session(c.kind);
        race->Writable().m_travelDistance = feet / GameSessionStateBase::METRES_TO_FEET;
        Controller::AdjustHealth(-Controller::GetVehicleHP());
        Step();
        ASSERT_EQ(race->GamePhase(), eGamePhase::gameover);
        EXPECT_EQ(User().IsAppRaterRequested, c.asks) << platform::EnumName(c.kind) << " " << c.targetIndex;
        // Lets the backend answer before the session goes, so no reply is left over for the next
        // case.
        PumpBackend();
        EventProcessor::TriggerEvent(SessionEndEvent(c.kind));
    }
}

TEST_F(RaceModesTest, TheLastFiveSecondsOfACollectionRaceBeepOnceEach) {
    platform::Node& sound = platform::Node::Create("Sound");
    sound.Add<AudioManager>();  // no cue has a clip, so each one played is logged
    BeginChallenge(eChallengeType::Collection);
    ToGame();
    Controller::SetAllowDamage(false);
    const int limit = Challenge()->ChallengeData()->TimeLimitMilliseconds();
    // Starting six seconds from the end leaves a second in which no beep is due, so one that came
    // too early would show up in the count.
    Challenge()->Writable().m_gameTime = (limit - 6000) / 1000.0;
    ::test::ErrorLog played;
    std::vector<int> beepsAt;  // milliseconds left
    for (int i = 0; i < 1000 && Challenge()->GamePhase() == eGamePhase::game; ++i) {
        const size_t before = played.Lines().size();
        Step();
        // Any new log line in a step counts as one beep. The step that ends the race is left out,
        // since its lines may belong to the ending.
        if (Challenge()->GamePhase() == eGamePhase::game && played.Lines().size() > before) {
            beepsAt.push_back(limit - Challenge()->GameTimeMilliseconds());
        }
    }
    ASSERT_EQ(beepsAt.size(), 5u);
    for (size_t i = 0; i < beepsAt.size(); ++i) {
        // The marks are 5000, 4000, 3000, 2000 and 1000 milliseconds. A beep passes at its mark or
        // less than 40 below it: 4990 is accepted for the first one, 4960 is not.
        const int mark = 5000 - 1000 * static_cast<int>(i);
        EXPECT_LE(beepsAt[i], mark) << i;
        EXPECT_GT(beepsAt[i], mark - 40) << i << ": in the frame the mark is crossed";
    }
    sound.DestroyNow();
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
    // The wreck has already closed the count, so this pick-up is dropped and the total stays at 2.
    KVEngine::PlayStageControl::Session()->RaiseCollect();
    EXPECT_EQ(Challenge()->CollectedItems(), 2);
}

TEST_F(RaceModesTest, TheDeveloperKeyHandsAChallengeOnePickUpPerPressAFrameLater) {
    BeginChallenge(eChallengeType::Collection);
    ToGame();
    // The key press goes into the feed before BeginFrame, which makes it part of the input that
    // Step then reads.
    const auto feedFrame = [this](bool zPressed) {
        if (zPressed) platform::Input::Feed::DeveloperKey();
        platform::Input::Feed::BeginFrame();
        Step();
    };
    feedFrame(true);
    EXPECT_EQ(Challenge()->CollectedItems(), 0) << "it waits in the input slot";
    // Frame delivers the waiting input event, and only then does the session count the pick-up.
    Frame();
    EXPECT_EQ(Challenge()->CollectedItems(), 1);
    feedFrame(false);
    Frame();
    EXPECT_EQ(Challenge()->CollectedItems(), 1) << "a press counts once";
}

TEST_F(RaceModesTest, OnlyThePlayScreenOfTheRaceRunsItsClock) {
    BeginClassic();
    ToGame();
    Settle();
    Go(eMode::ClassicPlay);
    // Each play screen carries a clock beside its screen, and every one of them stays built.
    platform::Node& screens = platform::Node::Create("PlayScreens");
    // Both play screens are live at once while the mode is ClassicPlay. If the challenge's clock
    // ran as well, one frame would add its delta twice and miss the tolerance below.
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
