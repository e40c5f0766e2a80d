// The Classic and Challenge results screens on the shared results screen: which rewards become tiles, how the
// reveal finishes, and each screen's own new best, medal and total.
#include <gmock/gmock.h>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_session.h"
#include "game/race/endless_results/results_mode.h"
#include "game/race/race_results/race_results_mode.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "race_fixture.h"
#include "support/canvas_boxes.h"

namespace Tessarine::Game::test {
namespace {

using eRewards = RewardsGameData::eRewards;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

class ResultsScreensTest : public RaceTest {
protected:
    // The session of zKind begun, with the reply's rewards in; Challenge races City's challenge of zType.
    GameSessionStateBase& Begin(eSession zKind, eChallengeType zType = eChallengeType::BeatTheClock) {
        EventProcessor::TriggerEvent(SessionBeginEvent(zKind));
        if (zKind == eSession::Challenge) {
            for (const auto& challenge : GameData::Instance().Challenges.GetChallengesForStage(eStage::City)) {
                if (challenge->ChallengeType() == zType)
                    EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(challenge->ChallengeUID()));
            }
        }
        GameSessionStateBase& session = *GameSessions::Instance().CurrentSession();
        session.Writable().m_rewards = {RewardItemState(0, eRewards::cash, 500), RewardItemState(1, eRewards::gold, 5),
                                        RewardItemState(2, eRewards::crateShard, 2)};
        session.Writable().m_areRewardsReceived = true;
        return session;
    }
    GameResultsMode& Screen(eSession zKind) const { return zKind == eSession::Classic ? classic : challenge; }

    // The screen at zWidth x zHeight pixels, its panel fitted to it and laid out.
    static void ShowAt(GameResultsMode& zScreen, int zWidth, int zHeight) {
        platform::ui::UiScreen::Set(zWidth, zHeight, 160.0f);
        platform::Node& fitted = *zScreen.GetNode().Parent()->Find("Canvas/Panel");
        fitted.SetActive(false);  // it fits itself to the screen as it comes back
        fitted.SetActive(true);
        platform::ui::Canvas::UpdateAllLayouts();
    }
    static std::vector<ScoreEntryState> Rows(int zCount) {
        std::vector<ScoreEntryState> rows;
        for (int i = 0; i < zCount; ++i) rows.push_back({i, fmt::format("ROW {}", i), 100 * (i + 1), false});
        return rows;
    }

    // Built once the start-up's scene loads are done, so that they stay.
    bool m_settled = (Settle(), true);
    GameResultsMode& classic = BuildClassicResultsScreen();
    GameResultsMode& challenge = BuildChallengeResultsScreen();
};

TEST_F(ResultsScreensTest, ClassicShowsEveryRewardAsATileAndChallengeLeavesTheClaimedGoldOut) {
    struct Case {
        eSession kind;
        std::vector<eRewards> tiles;
    };
    for (const Case& c : {Case{eSession::Classic, {eRewards::cash, eRewards::gold, eRewards::crateShard}},
                          Case{eSession::Challenge, {eRewards::cash, eRewards::crateShard}}}) {
        SCOPED_TRACE(platform::EnumName(c.kind));
        GameSessionStateBase& session = Begin(c.kind);
        RewardsView& rewards = *Screen(c.kind).m_rewardsView;
        rewards.BeforeFirstRefresh(session, 0);
        std::vector<eRewards> shown;
        for (const auto& tile : rewards.RewardViews()) shown.push_back(tile->RewardID());
        EXPECT_EQ(shown, c.tiles);
        RewardItemView& shard = *rewards.RewardViews().back();
        EXPECT_EQ(shard.m_rewardQuantityLabel->GetText(), "+2");
        EXPECT_EQ(shard.m_rewardIcon->m_spriteName, GameDataHelper::GetCrateSprite(session.NextCrateType()).SpriteName);

        // Revealed one at a time once the count-up is done, the title up until every tile has rested; the gold
        // that has no tile does not hold the end up.
        int frames = 0;
        for (; frames < 2000 && !rewards.RewardViews().back()->CompleteAndHidden(); ++frames) {
            rewards.RefreshView(session, true, false, Tessarine::test::FRAME);
            int revealing = 0;
            for (const auto& tile : rewards.RewardViews()) revealing += tile->Played() && !tile->IntroComplete();
            ASSERT_LE(revealing, 1) << "frame " << frames;
            EXPECT_EQ(rewards.m_rewardTitle->IsActive(), !rewards.RewardViews().back()->CompleteAndHidden())
                << "frame " << frames;
            Frame();
        }
        rewards.RefreshView(session, true, false, Tessarine::test::FRAME);
        for (const auto& tile : rewards.RewardViews()) EXPECT_TRUE(tile->CompleteAndHidden());
        EXPECT_FALSE(rewards.m_rewardTitle->IsActive()) << "every tile has rested";
        EXPECT_THAT(errors.Take(), testing::IsEmpty());
        rewards.AfterLastRefresh();
        EventProcessor::TriggerEvent(SessionEndEvent(c.kind));
    }
}

TEST_F(ResultsScreensTest, AChallengeThatAskedForNoRewardShowsNoEmptyRewardsCard) {
    struct Case {
        const char* name;
        bool received, offline;
        std::vector<RewardItemState> rewards;
        bool card, title;  // once the count-up is done
    };
    for (const Case& c : {Case{"no medal, so no reward asked", true, false, {}, false, false},
                          Case{"waiting for the reply", false, false, {}, true, false},
                          Case{"a medal's rewards", true, false, {RewardItemState(0, eRewards::cash, 500)}, true, true},
                          Case{"offline, with its notice", true, true, {}, true, false}}) {
        SCOPED_TRACE(c.name);
        GameSessionStateBase& session = Begin(eSession::Challenge);
        session.Writable().m_rewards = c.rewards;
        session.Writable().m_areRewardsReceived = c.received;
        SetOffline(c.offline);
        RewardsView& rewards = *challenge.m_rewardsView;
        rewards.BeforeFirstRefresh(session, 0);
        rewards.RefreshView(session, true, false, Tessarine::test::FRAME);
        EXPECT_EQ(rewards.GetNode().IsActive(), c.card);
        EXPECT_EQ(rewards.m_rewardTitle->IsActive(), c.title);
        rewards.AfterLastRefresh();
        SetOffline(false);
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));
    }
}

TEST_F(ResultsScreensTest, AShardTileStartsFromTheShardsHeldBeforeTheRaceOrShowsOneOnAFullBarWhenACrateWaits) {
    using eRaceType = GameDataTypes::eRaceType;
    struct Case {
        eSession kind;
        eRaceType race;
        int pendingRarity;  // -1 when no free crate waits
        int base, quantity;
    };
    for (const Case& c : {Case{eSession::Classic, eRaceType::Classic, -1, 2, 2},
                          Case{eSession::Challenge, eRaceType::Challenge, -1, 2, 2},
                          Case{eSession::Challenge, eRaceType::Challenge, 0, CratesGameData::SHARDS_PER_CRATE, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", platform::EnumName(c.kind), c.pendingRarity));
        SupplyCrateCallbackData crates;
        crates.progress = {0, 0, 0};
        crates.gotFree = {-1, -1, -1};
        crates.progress[static_cast<size_t>(c.race)] = 4;  // the reply's shards already counted in
        crates.gotFree[static_cast<size_t>(c.race)] = c.pendingRarity;
        MetaData::Instance().User().Inventory().Edit().SetSupplyCrates(crates);
        EventProcessor::TriggerEvent(SessionBeginEvent(c.kind));
        const RewardItemState shard(0, eRewards::crateShard, 2);
        EXPECT_EQ(shard.BaseValue, c.base);
        EXPECT_EQ(shard.Quantity, c.quantity);
        EventProcessor::TriggerEvent(SessionEndEvent(c.kind));
    }
}

TEST_F(ResultsScreensTest, EachScreenMarksANewBestByItsOwnRecordAndTheChallengeShowsItsMedalAndTime) {
    struct Case {
        eSession kind;
        int before, now;  // the player's best before the race, and as the reward reply left it
        bool newBest;
    };
    for (const Case& c : {Case{eSession::Classic, 2000, 2500, true}, Case{eSession::Classic, 2500, 2500, false},
                          Case{eSession::Challenge, 31000, 30500, true},  // beat the clock: lower is better
                          Case{eSession::Challenge, 30500, 30500, false},
                          Case{eSession::Challenge, 0, 30500, true}}) {  // the first time on the clock
        SCOPED_TRACE(fmt::format("{} {} {}", platform::EnumName(c.kind), c.before, c.now));
        LeaderboardCallbackData board;
        board.ID = c.kind == eSession::Classic
                       ? LeaderboardIds::GetClassicLeaderboardID()
                       : LeaderboardIds::GetChallengeLeaderboardID(eStage::City, eChallengeType::BeatTheClock);
        board.player = LeaderboardEntry{.score = c.now};
        MetaData::Instance().User().Leaderboards().Edit().SetDataFromCallback(std::vector{board});
        GameSessionStateBase& session = Begin(c.kind);
        session.Writable().m_highscoreBefore = c.before;
        session.Writable().m_scores = {{0, "TIME", 30500, true}};
        if (auto* challenge = ChallengeSessionHelper::ObtainSessionState(); challenge && c.kind == eSession::Challenge)
            challenge->WritableChallenge().m_eventMedal = eChallengeMedals::silver;
        ScoresView& scores = *Screen(c.kind).m_scoresView;
        scores.BeforeFirstRefresh(session.Scores());
        scores.RefreshView(false, 0.0f);
        EXPECT_FALSE(scores.m_highscoreObject->IsActive()) << "not before the count-up is done";
        scores.RefreshView(true, 0.0f);
        EXPECT_EQ(scores.m_highscoreObject->IsActive(), c.newBest);
        if (c.newBest) {
            EXPECT_TRUE(scores.m_highscoreAnimation->IsInState("Blink"));
        }
        if (c.kind == eSession::Challenge) {
            EXPECT_EQ(scores.m_totalScore->GetText(), GameDataHelper::FormatScoreToChallengeTargetTime(30500));
            ASSERT_TRUE(scores.m_medalIcon);
            EXPECT_TRUE(scores.m_medalIcon->GetNode().IsActive());
            EXPECT_EQ(scores.m_medalIcon->m_spriteName,
                      GameDataHelper::GetMedalSprite(eChallengeMedals::silver).SpriteName);
        } else {
            EXPECT_EQ(scores.m_totalScore->GetText(), "30,500");
        }
        scores.AfterLastRefresh();
        EventProcessor::TriggerEvent(SessionEndEvent(c.kind));
    }
}

// The new-best badge reads on its own: clear of the total's box and of the rows above it, inside the result panel, on
// each of the three screens and at a tall phone's size too.
TEST_F(ResultsScreensTest, TheNewBestBadgeStandsClearOfTheTotalAndTheRows) {
    const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    GameResultsMode& endless = BuildEndlessResultsScreen();
    for (GameResultsMode* results : {&endless, &classic, &challenge}) {
        for (const platform::Vec2& size : {platform::Vec2(540, 960), platform::Vec2(1080, 2340)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", results->GetNode().Parent()->Name(), size.x, size.y));
            platform::ui::UiScreen::Set(static_cast<int>(size.x), static_cast<int>(size.y), 160.0f);
            platform::Node& fitted = *results->GetNode().Parent()->Find("Canvas/Panel");
            fitted.SetActive(false);  // it fits itself to the screen as it comes back
            fitted.SetActive(true);
            platform::Node& panel = *results->m_resultPanel.Get();
            const platform::Node* badge = panel.FindDescendant("NewHighscore");
            const platform::Node* total = panel.FindDescendant("Total");
            const platform::Node* rows = panel.FindDescendant("Rows");
            ASSERT_TRUE(badge && total && rows);
            platform::ui::Canvas::UpdateAllLayouts();
            const platform::ui::Rect shown = ::test::OnCanvas(*badge);
            EXPECT_TRUE(::test::Apart(shown, ::test::OnCanvas(*total))) << "over the total";
            EXPECT_TRUE(::test::Apart(shown, ::test::OnCanvas(*rows))) << "over the rows";
            const platform::ui::Rect card = ::test::OnCanvas(panel);
            EXPECT_GE(shown.min.y, card.min.y - 0.5f);
            EXPECT_LE(shown.max.y, card.max.y + 0.5f);
        }
    }
    platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), dpi);
}

// The result panel is as tall as the rows that the race gave it: under the last row there is no wider band than the
// panel keeps above the first before the new-best badge's line, and the rewards card follows the panel's foot.
TEST_F(ResultsScreensTest, TheResultPanelIsAsTallAsTheRowsItHolds) {
    const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    GameResultsMode& endless = BuildEndlessResultsScreen();
    struct Case {
        GameResultsMode* results;
        int rows;
    };
    for (const Case& c :
         {Case{&endless, 8}, Case{&endless, 9}, Case{&classic, 1}, Case{&challenge, 1}, Case{&challenge, 2}}) {
        SCOPED_TRACE(fmt::format("{} with {} rows", c.results->GetNode().Parent()->Name(), c.rows));
        ScoresView& scores = *c.results->m_scoresView;
        scores.BeforeFirstRefresh(Rows(c.rows));
        ShowAt(*c.results, 540, 960);
        ASSERT_EQ(static_cast<int>(scores.ScoreViews().size()), c.rows);
        const platform::ui::Rect panel = ::test::OnCanvas(*c.results->m_resultPanel);
        const platform::ui::Rect first = ::test::OnCanvas(scores.ScoreViews().front()->GetNode());
        const platform::ui::Rect last = ::test::OnCanvas(scores.ScoreViews().back()->GetNode());
        const platform::ui::Rect badge = ::test::OnCanvas(*scores.m_highscoreObject);
        const float above = panel.max.y - first.max.y;
        EXPECT_GT(above, 0.0f);
        EXPECT_GE(last.min.y, badge.max.y) << "the badge's line runs into the rows";
        EXPECT_LE(last.min.y - badge.max.y, above + 0.5f) << "an empty band under the rows";
        const platform::ui::Rect rewards = ::test::OnCanvas(c.results->m_rewardsView->GetNode());
        EXPECT_LE(rewards.max.y, panel.min.y + 0.5f) << "the rewards card runs into the panel";
        EXPECT_LE(panel.min.y - rewards.max.y, above + 0.5f) << "the rewards card stands off the panel";
        scores.AfterLastRefresh();
        Frame();  // the rows go at the end of the frame
    }
    platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), dpi);
}

// The taller band that a phone taller than 9:16 adds is shared out down each results screen: no gap between the
// banner, the result panel, the rewards card and the button at the foot grows by more than half of it, and nothing
// runs onto the button.
TEST_F(ResultsScreensTest, ATallScreensExtraHeightIsSharedOutOnEveryResultsScreen) {
    const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    GameResultsMode& endless = BuildEndlessResultsScreen();
    // The widest gap down the screen, in the panel's own units, and the panel's height.
    const auto widestGap = [](GameResultsMode& zResults, int zWidth, int zHeight) {
        ShowAt(zResults, zWidth, zHeight);
        const platform::Node& panel = *zResults.GetNode().Parent()->Find("Canvas/Panel");
        const platform::ui::RectTransform& frame = platform::ui::RectOf(const_cast<platform::Node&>(panel));
        const float scale = frame.LocalToCanvas({0.0f, 1.0f}).y - frame.LocalToCanvas({0.0f, 0.0f}).y;
        std::vector<platform::ui::Rect> column;
        for (const platform::Node* node : {panel.Find("Banner"), zResults.m_resultPanel.Get(),
                                           &zResults.m_rewardsView->GetNode(), zResults.m_quitButton.Get()}) {
            column.push_back(::test::OnCanvas(*node));
        }
        float widest = 0.0f;
        for (size_t i = 1; i < column.size(); ++i) {
            const float gap = (column[i - 1].min.y - column[i].max.y) / scale;
            EXPECT_GE(gap, -0.5f) << "card " << i << " runs into the one above";
            widest = std::max(widest, gap);
        }
        return std::pair{widest, frame.Size().y};
    };
    struct Case {
        GameResultsMode* results;
        int rows;
    };
    for (const Case& c : {Case{&endless, 9}, Case{&classic, 1}, Case{&challenge, 2}}) {
        SCOPED_TRACE(c.results->GetNode().Parent()->Name());
        ScoresView& scores = *c.results->m_scoresView;
        scores.BeforeFirstRefresh(Rows(c.rows));
        const auto [usual, usualHeight] = widestGap(*c.results, 540, 960);
        const auto [tall, tallHeight] = widestGap(*c.results, 1080, 2340);
        const float extra = tallHeight - usualHeight;
        ASSERT_GT(extra, 300.0f);
        EXPECT_LE(tall - usual, extra * 0.5f) << "a gap of " << tall << " where 9:16 has " << usual;
        scores.AfterLastRefresh();
        Frame();  // the rows go at the end of the frame
    }
    platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), dpi);
}

}  // namespace
}  // namespace Tessarine::Game::test
