/*
 * Keeps the in-race pop-ups and their points, eases the bonus number, counts up the results rows,
 * and paces the results screen. On that screen ResultsMonitor::Update reads the current state,
 * asks ResultsPacing::Step for the next progress and hands it back through RaiseResultsUpdate. The
 * score phase must complete before the reward phase starts. ScoresTally keeps its own row
 * progress, fed by its caller.
 */
#include "game/race/score_tally.h"

#include <algorithm>
#include <cmath>

#include "game/data/user_data.h"
#include "game/framework/navigation/navigation.h"
#include "game/race/game_sessions.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {
namespace {

// The result is not clamped, so progress can pass 1: 0.99 plus 0.04 s of a 2 s duration gives
// 1.01.
float Advance(float zProgress, float zDeltaTime, float zDuration) {
    // A screen with no time for its tally shows it whole.
    return zDuration > 0.0f ? zProgress + zDeltaTime / zDuration : ResultsPacing::SKIPPED_PROGRESS;
}

bool IsWholeCrate(RewardsGameData::eRewards zType) {
    using R = RewardsGameData::eRewards;
    return zType == R::crate0 || zType == R::crate1 || zType == R::crate2 || zType == R::crate3 || zType == R::crate4;
}

}  // namespace

// SetValue also restarts the pop-up's rest timer, so steady growth keeps it alive. If 5 arrives
// while 30 is live, it shows 35; after a full second of rest, 5 opens a new pop-up while the old
// one plays out.
void ScoreBonusList::AddGrowth(ScoreHelper::eScoreType zType, int zAmount) {
    if (zAmount <= 0) return;
    if (const int active = GetActiveStateIndex(zType); active >= 0) {
        ScoreBonusState& state = m_states[active];
        state.Edit().SetValue(state.Value() + zAmount);
        return;
    }
    m_states.emplace_back(zType, zAmount);
}

int ScoreBonusList::GetActiveStateIndex(ScoreHelper::eScoreType zType) const {
    for (int i = 0; i < std::ssize(m_states); ++i) {
        if (m_states[i].ScoreType() == zType && m_states[i].CanBeUpdated()) return i;
    }
    return -1;
}

// Pop-ups dropped here give no points; a screen that collects them must call UpdateBonusStates
// instead.
void ScoreBonusList::Update(float zDeltaTime) {
    for (ScoreBonusState& state : m_states) state.Edit().Update(zDeltaTime);
    std::erase_if(m_states, [](const ScoreBonusState& zState) { return zState.IsExpired(); });
}

// Expired pop-ups leave before the others age, so one that expires during this call stays listed
// and pays on the next. Each is tested once and erased in the same pass, so it cannot pay twice.
int ScoreBonusList::UpdateBonusStates(float zDeltaTime) {
    int banked = 0;
    std::erase_if(m_states, [&banked](const ScoreBonusState& zState) {
        if (!zState.IsExpired()) return false;
        banked += zState.GetScore();
        return true;
    });
    for (ScoreBonusState& state : m_states) state.Edit().Update(zDeltaTime);
    return banked;
}

// Each step starts from the number now shown, not from where the ease began. From 100 to 200 in
// steps of 0.25 s it shows 125, 162, 190, then 200. A shown value of 0 jumps straight to the
// target.
int BonusScoreEase::Refresh(int zBonus, float zDeltaTime) {
    if (zBonus != m_lastBonusScore) m_bonusScoreTimer = 0.0f;
    if (m_bonusScore != zBonus) m_bonusScoreTimer += zDeltaTime;
    if (m_bonusScore == 0) {
        m_bonusScore = zBonus;
    } else {
        const float t = std::clamp(m_bonusScoreTimer / EASE_TIME, 0.0f, 1.0f);
        const auto from = static_cast<float>(m_bonusScore);
        m_bonusScore = static_cast<int>(std::floor(from + (static_cast<float>(zBonus) - from) * t));
    }
    m_lastBonusScore = zBonus;
    return m_bonusScore;
}

void ScoresTally::BeforeFirstRefresh(const std::vector<ScoreEntryState>& zScores) {
    m_rows.clear();
    for (const ScoreEntryState& entry : zScores) m_rows.push_back({.bonusScore = entry.Score});
    m_currentIndex = 0;
    m_displayScore = 0;
}

// Each call walks the rows from the start, passes the finished ones and stops at the first
// unfinished one. A row's first visit only marks it played; its progress moves from the next call
// on.
void ScoresTally::RefreshView(bool zSkipped, float zProgressStep) {
    int sumBefore = 0;
    for (m_currentIndex = 0; m_currentIndex < static_cast<int>(m_rows.size()); ++m_currentIndex) {
        Row& row = m_rows[static_cast<size_t>(m_currentIndex)];
        if (zSkipped && !row.skipped) {
            row = {
                .bonusScore = row.bonusScore, .played = true, .skipped = true, .introComplete = true, .progress = 1.0f};
        }
        if (!row.introComplete) {
            if (row.played) {
                row.progress = std::min(1.0f, row.progress + zProgressStep);
                row.introComplete = row.progress >= 1.0f;
            }
            row.played = true;
            if (!row.skipped) break;  // one row at a time
        }
        // The last row stays out of the sum because the current row is added below, scaled by its
        // progress. With rows of 100 and 50 and the second halfway, the display is 100 + 25 = 125.
        if (m_currentIndex + 1 < static_cast<int>(m_rows.size())) sumBefore += row.bonusScore;
    }
    // Once all rows are finished the loop ends one past the last, so the index is pulled back.
    // With no rows this gives -1, which the next block resets.
    m_currentIndex = std::min(m_currentIndex, static_cast<int>(m_rows.size()) - 1);
    if (m_rows.empty()) {
        m_currentIndex = 0;
        m_displayScore = 0;
        return;
    }
    const Row& current = m_rows[static_cast<size_t>(m_currentIndex)];
    m_displayScore =
        static_cast<int>(static_cast<float>(sumBefore) + static_cast<float>(current.bonusScore) * current.progress);
}

bool ScoresTally::AnimationComplete() const {
    return m_rows.empty() || (m_currentIndex == static_cast<int>(m_rows.size()) - 1 && m_rows.back().introComplete);
}

// Rows worth 0 points, and rows not yet started or already full, do not count as counting up.
bool ScoresTally::IsCountingUp() const {
    if (m_rows.empty()) return false;
    const Row& current = m_rows[static_cast<size_t>(m_currentIndex)];
    return current.progress > 0.0f && current.progress < 1.0f && current.bonusScore > 0;
}

bool ScoresTally::ShowsNewEndlessHighscore(const GameSessionStateBase& zSession) {
    return zSession.HighscoreBefore() < MetaData::Instance().User().GetEndlessHighScore();
}

// Only computes values; the caller passes them on. Until the score phase is complete, the step
// carries a reward progress of 0.
ResultsPacing ResultsPacing::Step(const IGameResultsModeState& zState, float zDeltaTime) {
    ResultsPacing step;
    const float storedScore = zState.ScoreAnimationProgress();
    step.scoreProgress =
        zState.Skipped() ? SKIPPED_PROGRESS : Advance(storedScore, zDeltaTime, zState.ScoreAnimationDuration());
    // Judged on the stored progress, so each phase completes one frame after it reaches the end.
    step.scoreComplete = zState.ScoreAnimationComplete() || storedScore >= 1.0f;
    if (!step.scoreComplete) return step;
    const float storedReward = zState.RewardAnimationProgress();
    step.rewardProgress =
        zState.RewardSkipped() ? SKIPPED_PROGRESS : Advance(storedReward, zDeltaTime, zState.RewardAnimationDuration());
    step.rewardComplete = zState.RewardAnimationComplete();
    // The hint is asked for only while the state does not yet report the rewards complete, so it
    // is not repeated once that flag is stored.
    if (!step.rewardComplete && storedReward >= 1.0f) {
        step.showFirstCrateHint = true;
        step.rewardComplete = true;
    }
    return step;
}

bool ResultsMonitor::IsActive() {
    const NavigationState& navigation = StateManager::Common().Transitions();
    if (navigation.IsTransitioning()) return false;
    const eMode mode = navigation.CurrentModeID();
    return mode == eMode::EndlessResults || mode == eMode::ClassicResults || mode == eMode::ChallengeResults;
}

void ResultsMonitor::Update() {
    const GameSessionStateBase* session = GameSessions::Instance().CurrentSession();
    auto* results = dynamic_cast<IGameResultsModeState*>(StateManager::Common().Modes().CurrentState());
    // Nothing advances before the rewards arrive, so even a skip takes effect only after that.
    if (!session || !results || !session->AreRewardsReceived()) return;
    const ResultsPacing step = ResultsPacing::Step(*results, platform::Time::Delta());
    if (step.showFirstCrateHint) {
        const auto& rewards = session->Rewards();
        const bool crate =
            std::ranges::any_of(rewards, [](const RewardItemState& zReward) { return IsWholeCrate(zReward.Type); });
        // Working on copies lets a callback replace or clear the static hooks without destroying
        // the function that is running.
        const auto canShow = s_canShowFirstCrateHint;
        const auto show = s_showFirstCrateHint;
        if (crate && canShow && show && canShow()) show();
    }
    results->RaiseResultsUpdate(step.scoreProgress, step.scoreComplete, step.rewardProgress, step.rewardComplete);
}

}  // namespace Tessarine::Game
