/*
 * Checks the screens around a race: the challenge list, choosing from it, the Classic token offer,
 * the clock target during play, and the skipping of the results reveal. Tests put progress into
 * the shared user data or the current session, then build a mode state or trigger an event, and
 * read the outcome from that state, the session, the alerts or the error log. Because the user
 * data, sessions, clock and screen hooks are shared, the order matters: a session has to begin
 * before a choice can land in it, and data goes in before the state that reads it is built.
 */
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_prerace/challenge_mode.h"
#include "game/race/challenge_select/challenge_select_mode.h"
#include "game/race/classic_prerace/classic_mode.h"
#include "game/race/classic_session.h"
#include "game/race/race_results/race_results_mode.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

class RaceScreensTest : public RaceTest {
protected:
    // Feeds the stages in through the same call that takes a progress reply, as stage numbers cast
    // from eStage. The rest of the reply keeps its defaults, so call it before any progress a test
    // wants to set by other means.
    static void PlayedStages(IntArray zStages) {
        ProgressCallbackData progress;
        progress.endlessStagesPlayed = std::move(zStages);
        MetaData::Instance().User().Progress().Edit().SetDataFromCallback(std::move(progress));
    }
    // Gives the first challenge of that type in the stage's catalogue order, or null when the
    // stage has none, so callers assert the result before they dereference it.
    static std::shared_ptr<ChallengeGameData> ChallengeOf(eStage zStage, eChallengeType zType) {
        for (const auto& challenge : GameData::Instance().Challenges.GetChallengesForStage(zStage)) {
            if (challenge->ChallengeType() == zType) return challenge;
        }
        return nullptr;
    }
};

// Clock targets are milliseconds: 125004 is 2 minutes, 5 seconds and 4 milliseconds, shown as
// 02:05.004 with each part zero-padded. Other targets are plain counts with a thousands separator,
// and 0 still prints a digit.
TEST_F(RaceScreensTest, AMedalTargetShowsAClockTargetAsATimeAndAnyOtherAsANumber) {
    struct Case {
        int target;
        bool asTime;
        const char* shown;
    };
    for (const Case& row : {Case{30500, true, "00:30.500"}, Case{125004, true, "02:05.004"},
                            Case{12500, false, "12,500"}, Case{0, false, "0"}}) {
        ChallengeMedalTargetView view;
        // The view is made bare here, so its label has to be attached before BeforeFirstRefresh,
        // which writes the text into it.
        view.m_scoreLabel = &platform::Node::Create("Target").Add<platform::ui::Text>();
        view.BeforeFirstRefresh(row.target, row.asTime);
        EXPECT_EQ(view.m_scoreLabel.Get()->GetText(), row.shown) << row.target << (row.asTime ? " as a time" : "");
    }
}

// Driving City and Marina opens the groups at positions 0 and 2 of the challenge order and leaves
// the other six locked. The names are compared with ChallengeOrder itself, but the lock flags are
// written out by position, so reordering the stages means updating them.
TEST_F(RaceScreensTest, TheListFollowsTheChallengeOrderAndGreysStagesNotDriven) {
    PlayedStages({static_cast<int>(eStage::City), static_cast<int>(eStage::Marina)});
    const ChallengeSelectModeState list(std::make_shared<ChallengeSelectModeParams>());
    std::vector<std::string> names;
    std::vector<bool> locked;
    for (const ChallengeGroupState& group : list.Groups()) {
        names.push_back(group.Name);
        locked.push_back(group.GroupLocked);
        // Items carry their own lock flag, which has to agree with their group's.
        for (const ChallengeItemState& item : group.Challenges) EXPECT_EQ(item.m_locked, group.GroupLocked);
    }
    std::vector<std::string> expected;
    for (const eStage stage : StageGameData::ChallengeOrder)
        expected.push_back(GameDataHelper::GetStageDisplayName(stage));
    EXPECT_EQ(names, expected);  // no limited-time group before Classic is open
    EXPECT_EQ(locked, (std::vector<bool>{false, true, false, true, true, true, true, true}));
    ASSERT_EQ(list.Groups()[0].Challenges.size(), 3u);
    EXPECT_EQ(list.Groups()[0].Challenges[0].m_challengeMedal, eChallengeMedals::none);  // never played
}

TEST_F(RaceScreensTest, ALockedChallengeOnlySaysHowToOpenItAndAnOpenOneIsChosen) {
    Settle();  // the list takes taps once the screens have stopped changing
    PlayedStages({static_cast<int>(eStage::City)});
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
    // Casino is missing from the played stages, so its challenge is locked, while City's is open.
    const auto locked = ChallengeOf(eStage::Casino, eChallengeType::Survival);
    const auto open = ChallengeOf(eStage::City, eChallengeType::Collection);
    ASSERT_TRUE(locked && open);

    // The locked tap goes first, while the session has no challenge yet; after the open one, an
    // empty UID could no longer show that the tap was turned down.
    EventProcessor::TriggerEvent(SelectChallengeEvent(locked->ChallengeUID()));
    EXPECT_TRUE(ChallengeSessionHelper::ObtainSessionState()->ChallengeUID().empty());
    EXPECT_TRUE(StateManager::Common().Alerts().HasActiveAlerts());

    EventProcessor::TriggerEvent(SelectChallengeEvent(open->ChallengeUID()));
    EXPECT_EQ(ChallengeSessionHelper::ObtainSessionState()->ChallengeUID(), open->ChallengeUID());
    // Compares addresses: the session points at the catalogue's own challenge object, not at a
    // copy of it.
    EXPECT_EQ(ChallengeSessionHelper::ObtainSessionState()->ChallengeData(), open.get());
}

TEST_F(RaceScreensTest, OnceClassicIsOpenItsWeekendChallengesLeadTheListAndArePlayableUndriven) {
    using std::chrono::year;
    // The weekend's window is set when the catalogue is read: here on the Wednesday before.
    platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(year(2026) / 12 / 23)) + std::chrono::hours(12));
    // Passes the simulated clock's own time as the server's, so the two agree. This comes after
    // the clock is set and before the catalogue is loaded, which fixes the weekend window.
    Utils::StoreServerTimeDifference(platform::Clock::UtcMilliseconds());
    GameData::Instance().Challenges.Load();
    Settle();
    PlayedStages({static_cast<int>(eStage::City)});  // the Classic road itself never driven
    // Classic needs more than the City drive: the car is added as well, and the assertion below
    // confirms that the mode is open before the list is examined.
    MetaData::Instance().User().Garage().Edit().AddVehicle(VehicleCallbackData{.ID = "Car1", .StarUpgrades = 1});
    ASSERT_TRUE(MetaData::Instance().User().IsClassicModeUnlocked());
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
    const struct {
        std::chrono::sys_days day;
        bool limited;
    } cases[] = {{year(2026) / 12 / 26, true}, {year(2026) / 12 / 27, true}, {year(2026) / 12 / 30, false}};
    // Saturday the 26th and Sunday the 27th fall inside the window, and Wednesday the 30th falls
    // after it. The catalogue isn't loaded again between days, so the change comes from the clock
    // alone, with a new list built for each day.
    for (const auto& c : cases) {
        platform::Clock::Simulate(platform::DateTime(c.day) + std::chrono::hours(12));
        const ChallengeSelectModeState list(std::make_shared<ChallengeSelectModeParams>());
        ASSERT_FALSE(list.Groups().empty());
        const ChallengeGroupState& first = list.Groups().front();
        // The limited-time group is added to the stage groups and replaces none of them: nine
        // groups at the weekend, eight on the Wednesday.
        EXPECT_EQ(list.Groups().size(), StageGameData::ChallengeOrder.size() + (c.limited ? 1 : 0));
        if (!c.limited) {
            EXPECT_EQ(first.Name, GameDataHelper::GetStageDisplayName(eStage::City));
            continue;
        }
        EXPECT_EQ(first.Name, Localization::Screen_ChallengeSelect_LimitedTimeEvent_Title.Str);
        EXPECT_FALSE(first.GroupLocked);
        ASSERT_FALSE(first.Challenges.empty());
        for (const ChallengeItemState& item : first.Challenges) {
            EXPECT_EQ(item.m_stageID, eStage::Classic);
            EXPECT_TRUE(item.m_isLimitedTimeEvent);
            EXPECT_FALSE(item.m_locked);
        }
        const std::string chosen = first.Challenges.front().m_challengeUID;
        EventProcessor::TriggerEvent(SelectChallengeEvent(chosen));
        EXPECT_EQ(ChallengeSessionHelper::ObtainSessionState()->ChallengeUID(), chosen);
        EXPECT_FALSE(StateManager::Common().Alerts().HasActiveAlerts());
    }
    // Undoes the server time and the simulated clock, which are static and would otherwise outlast
    // this test.
    Utils::ResetServerTime();
    platform::Clock::UseSystemClock();
}

TEST_F(RaceScreensTest, AChallengeTappedWhileTheListIsBeingLeftIsNotChosen) {
    PlayedStages({static_cast<int>(eStage::City)});
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
    // City has been driven, so this challenge is open and its lock can't be the reason the tap is
    // ignored.
    const auto open = ChallengeOf(eStage::City, eChallengeType::Collection);
    ASSERT_TRUE(open);
    // One screen is being left for another, as when the player presses back on the list or it is still coming in,
    // and a tap on the list arrives.
    Settle();
    Go(eMode::Garage);
    // Triggered directly and not waited for, so the change to Home is still running when the tap
    // arrives; the assertion below makes sure of that.
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<Tessarine::test::TestParams>(eMode::Home, 0)));
    ASSERT_TRUE(Game().Transitions().IsTransitioning());
    // Empties the log of whatever the mode changes wrote, so the last check sees just the lines
    // caused by the tap.
    errors.Take();

    EventProcessor::TriggerEvent(SelectChallengeEvent(open->ChallengeUID()));
    EXPECT_TRUE(ChallengeSessionHelper::ObtainSessionState()->ChallengeUID().empty());
    EXPECT_EQ(errors.Take(), std::vector<std::string>{});  // no request refused in the log
}

// Each press moves the reveal on by one stage: the first sets Skipped, the second sets
// RewardSkipped, and a third leaves both as they are. The one state object is passed for both
// arguments, so the two flags are read from the same place.
TEST_F(RaceScreensTest, SkipSkipsTheCountUpThenTheTilesThenNothing) {
    ClassicResultsModeState state(std::make_shared<ClassicResultsModeParams>());
    struct Press {
        bool skipped, rewardSkipped;
    };
    for (const Press expected : {Press{true, false}, Press{true, true}, Press{true, true}}) {
        SkipResultsAnimation(state, state);
        EXPECT_EQ(state.Skipped(), expected.skipped);
        EXPECT_EQ(state.RewardSkipped(), expected.rewardSkipped);
    }
    // A count-up already complete leaves the first press to the tiles.
    ClassicResultsModeState done(std::make_shared<ClassicResultsModeParams>());
    done.SetScoreAnimationProgress(1.0f);
    done.SetScoreAnimationComplete(true);
    SkipResultsAnimation(done, done);
    EXPECT_FALSE(done.Skipped());
    EXPECT_TRUE(done.RewardSkipped());
}

TEST_F(RaceScreensTest, ChallengeResultsLeaveOutTheGoldTileAndSkipTheCountUpWithoutAMedal) {
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
    auto& session = *ChallengeSessionHelper::ObtainSessionState();
    session.Writable().m_scores = {{0, "TIME", 60000, true}};
    session.Writable().m_rewards = {{0, RewardsGameData::eRewards::cash, 1000},
                                    {1, RewardsGameData::eRewards::gold, 5}};
    session.Writable().m_areRewardsReceived = true;
    for (const eChallengeMedals medal : {eChallengeMedals::none, eChallengeMedals::gold}) {
        // The medal goes into the session before the state is built. Without a medal the new state
        // already reports Skipped, with no press needed; with gold the count-up is left to run.
        session.WritableChallenge().m_eventMedal = medal;
        const ChallengeResultsModeState state(std::make_shared<ChallengeResultsModeParams>());
        EXPECT_EQ(state.Skipped(), medal == eChallengeMedals::none);
        EXPECT_FLOAT_EQ(state.ScoreAnimationDuration(), 1.0f);
        // Two rewards are in the session, yet the duration is that of the single cash tile.
        EXPECT_FLOAT_EQ(state.RewardAnimationDuration(), 1.0f);  // the gold is claimed, not shown
    }
}

TEST_F(RaceScreensTest, WithoutATokenDriveOffersTokensInsteadOfRacing) {
    std::vector<bool> offers;
    // Replaces the screen hook with a recorder, so each offer is noted by its exit flag: true when
    // Drive finds no token, false when tokens are asked for by event.
    RaceModeScreens::Instance().openClassicTokens = [&](bool zExitToGame) { offers.push_back(zExitToGame); };
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Classic));
    MetaData::Instance().User().ClassicTokens.Balance = 0;
    ClassicModeController controller;
    controller.Drive();
    EXPECT_EQ(offers, std::vector<bool>{true});
    EXPECT_EQ(ClassicSessionHelper::ObtainSessionState()->GamePhase(), eGamePhase::setup);  // nothing registered
    EventProcessor::TriggerEvent(GetClassicTokensEvent());
    EXPECT_EQ(offers, (std::vector<bool>{true, false}));
    // The hook captures the local vector by reference, so it must be cleared before the test
    // returns, or a later call would write to a dead object.
    RaceModeScreens::Instance() = RaceModeScreens{};
}

TEST_F(RaceScreensTest, TheClockTargetStepsDownFromGoldAndEachStepRestartsItsAnimation) {
    const auto challenge = ChallengeOf(eStage::City, eChallengeType::BeatTheClock);
    ASSERT_TRUE(challenge);
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
    EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(challenge->ChallengeUID()));
    auto& session = *ChallengeSessionHelper::ObtainSessionState();
    ChallengePlayModeState screen(std::make_shared<ChallengePlayModeParams>());
    // Targets run from bronze at 0 to gold at 2, with the times getting shorter. Each limit is
    // inclusive: at exactly t[2] gold still stands, and one millisecond later the target is
    // silver.
    const IntArray& t = challenge->Targets();
    struct Step {
        int ms;
        eChallengeMedals target;
        bool changed;
    };
    // The stored target starts at bronze, so the first update with gold in reach reports a change.
    for (const Step& step :
         {Step{1000, eChallengeMedals::gold, true}, Step{t[2], eChallengeMedals::gold, false},
          Step{t[2] + 1, eChallengeMedals::silver, true}, Step{t[1] + 1, eChallengeMedals::bronze, true},
          Step{t[0] + 5000, eChallengeMedals::bronze, false}}) {
        // The session holds seconds while the screen reports whole milliseconds. The round trip
        // must be exact, because losing one millisecond would put t[2] + 1 back on gold.
        session.Writable().m_gameTime = step.ms / 1000.0;
        screen.UpdateScore();
        EXPECT_EQ(screen.BaseScore(), step.ms);
        EXPECT_EQ(screen.TargetMedal(), step.target) << step.ms;
        EXPECT_EQ(screen.TargetMedalChanged(), step.changed) << step.ms;
    }
}

}  // namespace
}  // namespace Tessarine::Game::test
