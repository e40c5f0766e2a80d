#include "game/race/race_results/race_results_mode.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/title/korvane_state.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_session.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"

namespace Tessarine::Game {

using eChallengeMedals = ChallengeGameData::eChallengeMedals;
using eRewards = RewardsGameData::eRewards;

namespace {
constexpr float ROW_SECONDS = GameSessionStateBase::SCORE_ANIMATION_DURATION;  // one score row's count-up
constexpr float SLIDE_SECONDS = 0.35f;                                         // the result panel sliding in
constexpr float SLIDE_DISTANCE = 120.0f;                                       // canvas units it rises while it does

bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

float ScoreRows(const GameSessionStateBase* zSession) {
    return zSession ? static_cast<float>(zSession->Scores().size()) : 0.0f;
}

template <class C>
C* Results(eMode zMode) {
    return ModeControllerOf<C>(zMode);
}

std::string ScoreText(int zValue, bool zAsTime) {
    return zAsTime ? GameDataHelper::FormatScoreToChallengeTargetTime(zValue) : Extensions::ToNumberString(zValue);
}
}  // namespace

ClassicResultsModeState::ClassicResultsModeState(ModeParamsPtr zParams)
    : RaceResultsModeState(std::move(zParams), false, ScoreRows(ClassicSessionHelper::ObtainSessionState()),
                           ClassicSessionHelper::ObtainSessionState()
                               ? static_cast<float>(ClassicSessionHelper::ObtainSessionState()->Rewards().size())
                               : 0.0f) {
    const InventoryData& inventory = MetaData::Instance().User().Inventory();
    CrateShards = inventory.GetCrateProgress(GameDataTypes::eRaceType::Classic);
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) {
        CrateType = session->NextCrateType();
    }
}

void ClassicResultsModeState::RaiseResultsUpdate(float zScore, bool zScoreComplete, float zReward,
                                                 bool zRewardComplete) {
    EventProcessor::TriggerEvent(ClassicResultsUpdateEvent({zScore, zScoreComplete, zReward, zRewardComplete}));
}

namespace {
float ChallengeTiles(const ChallengeSessionState* zSession) {
    if (!zSession) return 0.0f;
    const float tiles = static_cast<float>(zSession->Rewards().size());
    return zSession->HasGoldReward() ? tiles - 1.0f : tiles;
}
}  // namespace

ChallengeResultsModeState::ChallengeResultsModeState(ModeParamsPtr zParams)
    : RaceResultsModeState(std::move(zParams),
                           !ChallengeSessionHelper::ObtainSessionState() ||
                               ChallengeSessionHelper::ObtainSessionState()->EventMedal() == eChallengeMedals::none,
                           ScoreRows(ChallengeSessionHelper::ObtainSessionState()),
                           ChallengeTiles(ChallengeSessionHelper::ObtainSessionState())) {}

void ChallengeResultsModeState::RaiseResultsUpdate(float zScore, bool zScoreComplete, float zReward,
                                                   bool zRewardComplete) {
    EventProcessor::TriggerEvent(ChallengeResultsUpdateEvent({zScore, zScoreComplete, zReward, zRewardComplete}));
}

void SkipResultsAnimation(IGameResultsModeState& zRead, IWritableGameResultModeState& zWrite) {
    if (!zRead.Skipped() && !zRead.ScoreAnimationComplete()) {
        zWrite.SetSkipped(true);
    } else if (!zRead.RewardSkipped() && !zRead.RewardAnimationComplete()) {
        zWrite.SetRewardSkipped(true);
    }
}

void ClassicResultsModeEventProcessor::HandleEvent(ClassicResultsUpdateEvent& zEvent) {
    const ResultsProgress& p = zEvent.Progress;
    if (auto* controller = Results<ClassicResultsModeController>(eMode::ClassicResults)) {
        controller->UpdateResults(p.scoreProgress, p.scoreComplete, p.rewardProgress, p.rewardComplete);
    }
}

void ClassicResultsModeEventProcessor::HandleEvent(ClassicSkipResultsEvent&) {
    if (auto* controller = Results<ClassicResultsModeController>(eMode::ClassicResults)) controller->SkipAnimation();
}

void ClassicResultsModeEventProcessor::HandleEvent(ClassicQuitResultsEvent&) {
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Classic));
    RaceModeScreens::ReturnHome();
}

void ChallengeResultsModeEventProcessor::HandleEvent(ChallengeResultsUpdateEvent& zEvent) {
    const ResultsProgress& p = zEvent.Progress;
    if (auto* controller = Results<ChallengeResultsModeController>(eMode::ChallengeResults)) {
        controller->UpdateResults(p.scoreProgress, p.scoreComplete, p.rewardProgress, p.rewardComplete);
    }
}

void ChallengeResultsModeEventProcessor::HandleEvent(ChallengeSkipResultsEvent&) {
    if (auto* controller = Results<ChallengeResultsModeController>(eMode::ChallengeResults)) {
        controller->SkipAnimation();
    }
}

void ChallengeResultsModeEventProcessor::HandleEvent(ChallengeQuitResultsEvent&) {
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));
    RaceModeScreens::ReturnHome();
}

void RaceResultsMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    TearDown();
    const GameSessionStateBase* session = Session();
    m_tally.BeforeFirstRefresh(session ? session->Scores() : std::vector<ScoreEntryState>{});
    if (platform::Node* container = m_scoreContainer.Get(); container && session && m_scoreRowTemplate) {
        for (const ScoreEntryState& entry : session->Scores()) {
            ScoreRowView& row = m_scoreRowTemplate(*container);
            row.GetNode().SetName("ScoreEntry");
            row.m_asTime = entry.UseTimeFormat;
            SetText(row.m_name, entry.Name);
            row.GetNode().SetActive(false);
            m_scoreViews.emplace_back(&row);
        }
    }
    SetShown(m_highscoreObject, false);
    SetShown(m_medalIcon, false);
    SetShown(m_offlineContainer, false);
    SetShown(m_rewardTitle, false);
    SetShown(m_waitingObj, !session || !session->AreRewardsReceived());
    if (session && session->AreRewardsReceived()) CreateTiles(*session);
    m_slideTime = 0.0f;
    if (platform::Node* panel = m_resultPanel.Get()) m_panelRest = platform::ui::RectOf(*panel).AnchoredPosition();
    SetShown(m_resultPanel, false);
    SetShown(m_quitButton, false);
    SetShown(m_claimButton, false);
    SetShown(m_skipButton, true);
    m_playingScoreSoundLoop = false;
}

void RaceResultsMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const GameSessionStateBase* session = Session();
    const auto* state = dynamic_cast<const IGameResultsModeState*>(StateManager::Common().Modes().CurrentState());
    if (!session || !state) return;
    if (state->Skipped()) m_slideTime = SLIDE_SECONDS;
    m_slideTime = std::min(SLIDE_SECONDS, m_slideTime + zDT);
    SetShown(m_resultPanel, m_slideTime >= SLIDE_SECONDS);
    if (platform::Node* panel = m_resultPanel.Get()) {
        // Slides up into place as it shows.
        const float left = 1.0f - m_slideTime / SLIDE_SECONDS;
        platform::ui::RectOf(*panel).SetAnchoredPosition({m_panelRest.x, m_panelRest.y - SLIDE_DISTANCE * left * left});
    }

    // The count-up waits for the reward reply, as the pacing does.
    const bool counting = session->AreRewardsReceived();
    RefreshScores(state->Skipped(), counting ? zDT : 0.0f);
    const bool scoresDone = m_tally.AnimationComplete();
    const bool countingUp = [&] {
        if (m_tally.Rows().empty()) return false;
        const ScoresTally::Row& row = m_tally.Rows()[static_cast<size_t>(m_tally.CurrentIndex())];
        return row.progress > 0.0f && row.progress < 1.0f && m_tally.DisplayScore() > 0;
    }();
    if (countingUp && !m_playingScoreSoundLoop) {
        Audio::StartScoreLoop();
        m_playingScoreSoundLoop = true;
    } else if (!countingUp && m_playingScoreSoundLoop) {
        Audio::StopScoreLoop();
        m_playingScoreSoundLoop = false;
    }
    const eChallengeMedals medal = Medal();
    SetShown(m_medalIcon, medal != eChallengeMedals::none);
    if (medal != eChallengeMedals::none) SetSprite(m_medalIcon, GameDataHelper::GetMedalSprite(medal));
    if (scoresDone && !m_tally.Rows().empty() && HasNewHighscore(*session)) SetShown(m_highscoreObject, true);

    RefreshRewards(*session, scoresDone, state->RewardSkipped(), zDT);

    const bool claim =
        state->RewardAnimationComplete() && ShowsClaim(*session) && !session->OpenedCrate() && !IsOffline();
    SetShown(m_claimButton, claim);
    SetShown(m_quitButton, state->ScoreAnimationComplete() && state->RewardAnimationComplete() && !claim);
    SetShown(m_skipButton, (!state->RewardAnimationComplete() && !state->RewardSkipped()) ||
                               (!state->ScoreAnimationComplete() && !state->Skipped()));
}

void RaceResultsMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    Audio::StopScoreLoop();
    m_playingScoreSoundLoop = false;
    TearDown();
}

void RaceResultsMode::RefreshScores(bool zSkipped, float zDT) {
    m_tally.RefreshView(zSkipped, zDT / ROW_SECONDS);
    const auto& rows = m_tally.Rows();
    for (size_t i = 0; i < rows.size() && i < m_scoreViews.size(); ++i) {
        ScoreRowView* view = m_scoreViews[i].Get();
        if (!view) continue;
        view->GetNode().SetActive(rows[i].played);
        const float progress = rows[i].introComplete ? 1.0f : rows[i].progress;
        SetText(view->m_value,
                ScoreText(static_cast<int>(static_cast<float>(rows[i].bonusScore) * progress), view->m_asTime));
    }
    SetText(m_totalScore, ScoreText(m_tally.DisplayScore(), TotalAsTime()));
}

void RaceResultsMode::CreateTiles(const GameSessionStateBase& zSession) {
    m_areRewardsGenerated = true;
    platform::Node* container = m_rewardContainer.Get();
    if (!container || !m_rewardTileTemplate) return;
    for (const RewardItemState& reward : zSession.Rewards()) {
        if (!ShowsTile(reward)) continue;
        RewardTileView& tile = m_rewardTileTemplate(*container);
        tile.GetNode().SetName("RewardItem");
        tile.m_reward = reward;
        SetSprite(tile.m_icon, GameDataHelper::GetRewardSprite(reward.Type));
        SetText(tile.m_quantity, Extensions::ToNumberString(reward.Quantity));
        tile.GetNode().SetActive(false);
        m_rewardViews.emplace_back(&tile);
    }
}

bool RaceResultsMode::RefreshRewards(const GameSessionStateBase& zSession, bool zScoreComplete, bool zRewardSkipped,
                                     float zDT) {
    if (zSession.AreRewardsReceived()) SetShown(m_waitingObj, false);
    if (!zSession.AreRewardsReceived()) return false;
    if (IsOffline()) {
        SetShown(m_offlineContainer, zScoreComplete);
        SetShown(m_rewardTitle, false);
        return false;
    }
    if (!m_areRewardsGenerated) CreateTiles(zSession);
    bool allShown = true;
    bool advanced = false;
    for (const auto& ref : m_rewardViews) {
        RewardTileView* tile = ref.Get();
        if (!tile) continue;
        if (zRewardSkipped) tile->m_introTime = RewardTileView::INTRO_SECONDS;
        if (!tile->IntroComplete() && zScoreComplete && !advanced) {
            tile->m_introTime += zDT;  // one tile at a time
            advanced = true;
        }
        const bool started = tile->m_introTime > 0.0f;
        tile->GetNode().SetActive(started);
        if (started) {
            const float t = std::min(1.0f, tile->m_introTime / RewardTileView::INTRO_SECONDS);
            tile->GetNode().SetLocalScale(platform::Vec3(0.6f + 0.4f * t));
            // The balance on the top bar follows the tile that pays it.
            if (tile->m_reward.Type == eRewards::cash)
                EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
            if (tile->m_reward.Type == eRewards::gold)
                EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(false, true));
        }
        allShown = allShown && tile->IntroComplete();
    }
    SetShown(m_offlineContainer, false);
    SetShown(m_rewardTitle, zScoreComplete && !m_rewardViews.empty());
    return allShown;
}

void RaceResultsMode::TearDown() {
    for (const auto& row : m_scoreViews) {
        if (ScoreRowView* view = row.Get()) view->GetNode().DestroyNow();
    }
    for (const auto& tile : m_rewardViews) {
        if (RewardTileView* view = tile.Get()) view->GetNode().DestroyNow();
    }
    m_scoreViews.clear();
    m_rewardViews.clear();
    m_tally.AfterLastRefresh();
    m_areRewardsGenerated = false;
}

const GameSessionStateBase* ClassicResultsMode::Session() const { return ClassicSessionHelper::ObtainSessionState(); }

bool ClassicResultsMode::HasNewHighscore(const GameSessionStateBase& zSession) const {
    return zSession.HighscoreBefore() < MetaData::Instance().User().GetClassicHighScore();
}

const GameSessionStateBase* ChallengeResultsMode::Session() const {
    return ChallengeSessionHelper::ObtainSessionState();
}

bool ChallengeResultsMode::TotalAsTime() const {
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    return session && session->ChallengeData() && session->ChallengeData()->TargetFormatAsTime();
}

bool ChallengeResultsMode::HasNewHighscore(const GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const ChallengeSessionState*>(&zSession);
    if (!session || !session->ChallengeData()) return false;
    const auto type = session->ChallengeType();
    const int now = MetaData::Instance().User().GetChallengeHighScore(type, session->ChallengeData()->StageID());
    return ScoreHelper::HasBeatenChallengeHighscore(type, now, session->HighscoreBefore());
}

eChallengeMedals ChallengeResultsMode::Medal() const {
    const ChallengeSessionState* session = ChallengeSessionHelper::ObtainSessionState();
    return session ? session->EventMedal() : eChallengeMedals::none;
}

bool ChallengeResultsMode::ShowsClaim(const GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const ChallengeSessionState*>(&zSession);
    return session && session->HasGoldReward();
}

bool ChallengeResultsMode::ShowsTile(const RewardItemState& zTile) const { return zTile.Type != eRewards::gold; }

}  // namespace Tessarine::Game
