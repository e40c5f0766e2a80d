/*
 * Checks the arithmetic behind the bonus pop-ups and the results screen without starting a game.
 * The helpers are handed their frame time as an argument, so the tests choose lengths that make
 * the sums easy to follow. The pacing is a static step that reads a results state and returns the
 * next values, and a fake plays the screen that stores them. The tallies and the easing carry
 * their own progress, so there the sequence of calls is what is tested.
 */
#include <gmock/gmock.h>

#include "game/race/score_tally.h"

namespace Tessarine::Game {
namespace {

using T = ScoreHelper::eScoreType;

TEST(ScoreBonusListTest, GrowthFeedsOnePopUpUntilItRestsForASecond) {
    ScoreBonusList list;
    for (int frame = 0; frame < 30; ++frame) {  // half a second of steady drifting
        list.AddGrowth(T::DriftDistance, 2);
        list.Update(1.0f / 60.0f);
    }
    ASSERT_EQ(list.States().size(), 1u);
    EXPECT_EQ(list.States()[0].Value(), 60);
    list.AddGrowth(T::NearMisses, 1);  // another quantity has its own
    EXPECT_EQ(list.States().size(), 2u);

    list.Update(1.05f);  // rested: the drift pop-up can no longer grow, and fades
    // Drift growth after the rest opens a third entry instead of adding to the 60 in the first.
    list.AddGrowth(T::DriftDistance, 5);
    ASSERT_EQ(list.States().size(), 3u);
    EXPECT_FALSE(list.States()[0].CanBeUpdated());
    EXPECT_EQ(list.States()[2].Value(), 5);
    list.Update(0.2f);  // 1.25 s since the first's last growth: gone
    // Both old entries are gone, the near-miss one having rested 1.05 + 0.2 = 1.25 s. The new
    // drift entry has aged 0.2 s and so moves from index 2 to 0.
    ASSERT_EQ(list.States().size(), 1u);
    EXPECT_EQ(list.States()[0].Value(), 5);
}

struct FakeResults final : IGameResultsModeState {
    bool Skipped() const override { return skipped; }
    bool RewardSkipped() const override { return rewardSkipped; }
    float ScoreAnimationProgress() const override { return score; }
    bool ScoreAnimationComplete() const override { return scoreComplete; }
    float ScoreAnimationDuration() const override { return scoreDuration; }
    float RewardAnimationProgress() const override { return reward; }
    bool RewardAnimationComplete() const override { return rewardComplete; }
    float RewardAnimationDuration() const override { return rewardDuration; }
    void RaiseResultsUpdate(float zScore, bool zScoreComplete, float zReward, bool zRewardComplete) override {
        score = zScore;
        scoreComplete = zScoreComplete;
        reward = zReward;
        rewardComplete = zRewardComplete;
    }
    bool skipped = false, rewardSkipped = false, scoreComplete = false, rewardComplete = false;
    float score = 0.0f, reward = 0.0f, scoreDuration = 1.0f, rewardDuration = 1.0f;
};

// Frames until both phases are complete, feeding each step back as the results screen's update event does.
int FramesToFinish(FakeResults& zResults, float zFrame, bool* zHint = nullptr) {
    // Each round reads what the round before stored. The hint flag is set but never cleared, so
    // the caller starts it at false, and 1000 frames without an end give -1.
    for (int frame = 1; frame <= 1000; ++frame) {
        const ResultsPacing step = ResultsPacing::Step(zResults, zFrame);
        if (zHint && step.showFirstCrateHint) *zHint = true;
        zResults.RaiseResultsUpdate(step.scoreProgress, step.scoreComplete, step.rewardProgress, step.rewardComplete);
        if (zResults.rewardComplete) return frame;
    }
    return -1;
}

TEST(ResultsPacingTest, EachPhaseEndsOneFrameAfterItsProgressIsFull) {
    struct Case {
        const char* name;
        float scoreDuration, rewardDuration;
        bool skipped;
        int frames;
    };
    // The 9 frames work out as follows: the score fills by 0.25 in frames 1 to 4 and completes in
    // frame 5, where the rewards start; they are full in frame 8 and complete in frame 9. With
    // nothing to wait for, the score is full in frame 1 and complete in frame 2, and the rewards
    // complete in frame 3.
    for (const Case& c :
         {Case{"one second each at 0.25 s frames", 1.0f, 1.0f, false, 9},
          Case{"durations of 0 show everything at once", 0.0f, 0.0f, false, 3}, Case{"skipped", 1.0f, 0.0f, true, 3}}) {
        FakeResults results;
        results.scoreDuration = c.scoreDuration;
        results.rewardDuration = c.rewardDuration;
        results.skipped = c.skipped;
        bool hint = false;
        EXPECT_EQ(FramesToFinish(results, 0.25f, &hint), c.frames) << c.name;
        EXPECT_TRUE(hint) << c.name;  // the rewards completing by their own progress may show the crate hint
    }
}

TEST(ResultsPacingTest, RewardsWaitForTheScore) {
    FakeResults results;
    const ResultsPacing first = ResultsPacing::Step(results, 0.5f);
    EXPECT_FLOAT_EQ(first.scoreProgress, 0.5f);
    EXPECT_FALSE(first.scoreComplete);
    EXPECT_EQ(first.rewardProgress, 0.0f);
    results.scoreComplete = true;  // the screen's own tally finished
    // Rewards that are complete before the step did not finish by their own progress, so the step
    // must not ask for the crate hint.
    results.rewardComplete = true;
    const ResultsPacing done = ResultsPacing::Step(results, 0.5f);
    EXPECT_TRUE(done.rewardComplete);
    EXPECT_FALSE(done.showFirstCrateHint);
}

}  // namespace
}  // namespace Tessarine::Game

namespace Tessarine::Game {
namespace {

std::vector<ScoreEntryState> Rows(std::initializer_list<int> zScores) {
    std::vector<ScoreEntryState> rows;
    // The size is read before the row is added, so the indices run 0, 1, 2.
    for (const int score : zScores) rows.push_back({static_cast<int>(rows.size()), "", score, false});
    return rows;
}

// With frames of 0.5 s a row takes three calls: start, half, full. The nine calls here are
// therefore three per row, and the row worth 0 takes its turn like the others.
TEST(ScoresTallyTest, RowsCountUpOneAtATimeIntoTheTotal) {
    ScoresTally tally;
    tally.BeforeFirstRefresh(Rows({100, 0, 40}));
    tally.RefreshView(false, 0.5f);  // the first row starts: shown, nothing counted yet
    EXPECT_EQ(tally.DisplayScore(), 0);
    tally.RefreshView(false, 0.5f);
    EXPECT_EQ(tally.DisplayScore(), 50);
    EXPECT_TRUE(tally.IsCountingUp());
    tally.RefreshView(false, 0.5f);  // the first row complete
    EXPECT_EQ(tally.DisplayScore(), 100);
    tally.RefreshView(false, 0.5f);  // the empty one starts on the next frame
    EXPECT_EQ(tally.CurrentIndex(), 1);
    EXPECT_EQ(tally.DisplayScore(), 100);
    tally.RefreshView(false, 0.5f);
    EXPECT_FALSE(tally.IsCountingUp());  // nothing to count in a row of 0
    for (int frame = 0; frame < 3; ++frame) tally.RefreshView(false, 0.5f);
    EXPECT_FALSE(tally.AnimationComplete());
    tally.RefreshView(false, 0.5f);
    EXPECT_TRUE(tally.AnimationComplete());
    EXPECT_EQ(tally.DisplayScore(), 140);
}

TEST(ScoresTallyTest, SkippingShowsTheWholeSumInTheSameFrame) {
    ScoresTally tally;
    tally.BeforeFirstRefresh(Rows({100, 25, 40}));
    tally.RefreshView(false, 0.3f);
    // The first row has started but counted nothing, and the skip must still bring in 100 + 25 +
    // 40 = 165 in this one call.
    tally.RefreshView(true, 0.3f);
    EXPECT_TRUE(tally.AnimationComplete());
    EXPECT_EQ(tally.DisplayScore(), 165);
    for (const auto& row : tally.Rows()) EXPECT_TRUE(row.skipped);

    ScoresTally empty;
    empty.BeforeFirstRefresh({});
    empty.RefreshView(false, 0.3f);
    EXPECT_TRUE(empty.AnimationComplete());
    EXPECT_EQ(empty.DisplayScore(), 0);
}

}  // namespace
}  // namespace Tessarine::Game

namespace Tessarine::Game {
namespace {

TEST(BonusScoreEaseTest, TheFirstBonusShowsAtOnceAndLaterOnesLandWithinASecond) {
    BonusScoreEase ease;
    EXPECT_EQ(ease.Refresh(250, 0.1f), 250);
    int shown = ease.Refresh(1250, 0.1f);
    EXPECT_GT(shown, 250);
    EXPECT_LT(shown, 1250);
    // Together with the call above these are ten frames of 0.1 s, a full second, by which time the
    // climb of 1000 has to land exactly on its target.
    for (int frame = 0; frame < 9; ++frame) shown = ease.Refresh(1250, 0.1f);
    EXPECT_EQ(shown, 1250);
}

}  // namespace
}  // namespace Tessarine::Game
