#include "game/race/endless_results/results_mode.h"

#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/login/login_mode.h"
#include "game/framework/startup/startup_modes.h"
#include "game/framework/title/korvane_controller.h"
#include "game/framework/title/korvane_state.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/race/endless_session.h"
#include "game/race/game_sessions.h"
#include "game/services/audio.h"

namespace Tessarine {

namespace {
using Game::GameSessions;

bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

EndlessResultsModeController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<EndlessResultsModeController>(eMode::EndlessResults) : nullptr;
}

// Home through the loading screen for the front-end stage, the navigation stack cleared.
void GoHome() {
    const auto home = LoginLinks::Instance().homeParams;
    ModeParamsPtr params = home ? home() : std::make_shared<ModeParams>(eMode::Home);
    auto loading = std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::move(params));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(loading), eNavStackAction::CLEAR));
}
}  // namespace

float CurrentScoreAnimationDuration() {
    const Game::GameSessionStateBase* session = GameSessions::Instance().CurrentSession();
    return session ? static_cast<float>(session->Scores().size()) : 0.0f;
}

float CurrentRewardAnimationDuration() {
    const Game::GameSessionStateBase* session = GameSessions::Instance().CurrentSession();
    return session ? static_cast<float>(session->Rewards().size()) : 0.0f;
}

void SkipResultsAnimation(IWritableGameResultModeState& zWritable, const Game::IGameResultsModeState& zState) {
    if (!zState.Skipped() && !zState.ScoreAnimationComplete()) {
        zWritable.SetSkipped(true);
    } else if (!zState.RewardSkipped() && !zState.RewardAnimationComplete()) {
        zWritable.SetRewardSkipped(true);
    }
}

void EndlessResultsModeState::RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                                                 bool zRewardComplete) {
    EventProcessor::TriggerEvent(
        EndlessResultsUpdateEvent(zScoreProgress, zScoreComplete, zRewardProgress, zRewardComplete));
}

// Controller and processor

void EndlessResultsModeController::UpdateResults(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                                                 bool zRewardComplete) {
    EndlessResultsModeState* state = State();
    if (!state) return;
    state->SetScoreAnimationProgress(zScoreProgress);
    state->SetScoreAnimationComplete(zScoreComplete);
    state->SetRewardAnimationProgress(zRewardProgress);
    state->SetRewardAnimationComplete(zRewardComplete);
}

void EndlessResultsModeController::SkipAnimation() {
    if (EndlessResultsModeState* state = State()) SkipResultsAnimation(*state, *state);
}

void EndlessResultsModeEventProcessor::HandleEvent(EndlessResultsUpdateEvent& zEvent) {
    if (EndlessResultsModeController* controller = FindController()) {
        controller->UpdateResults(zEvent.ScoreProgress, zEvent.ScoreComplete, zEvent.RewardProgress,
                                  zEvent.RewardComplete);
    }
}

void EndlessResultsModeEventProcessor::HandleEvent(EndlessSkipResultsEvent&) {
    if (EndlessResultsModeController* controller = FindController()) controller->SkipAnimation();
}

void EndlessResultsModeEventProcessor::HandleEvent(EndlessQuitResultsEvent&) {
    Audio::GoToNewMenuScreen();
    EventProcessor::TriggerEvent(Game::SessionEndEvent(Game::eSession::Endless));
    GoHome();
}

void EndlessResultsModeInputs::Bind(platform::ui::Button* zQuit, platform::ui::Button* zOpenCrate,
                                    platform::ui::Button* zSkip) {
    m_quitButton = zQuit;
    m_openCrateButton = zOpenCrate;
    m_skipButton = zSkip;
    if (zQuit) zQuit->SetOnClick([] { EventProcessor::TriggerUserInputEvent(EndlessQuitResultsEvent()); });
    if (zSkip) zSkip->SetOnClick([] { EventProcessor::TriggerUserInputEvent(EndlessSkipResultsEvent()); });
    if (zOpenCrate) {
        zOpenCrate->SetOnClick([] {
            const Game::EndlessSessionState* session = Game::EndlessSessionHelper::ObtainSessionState();
            if (!session) return;
            EventProcessor::TriggerUserInputEvent(Game::GameOpenCrateEvent(session->NextCrateType()));
        });
    }
}

// Score rows

void ScoreEntryView::BeforeFirstRefresh(const Game::ScoreEntryState& zEntry) {
    m_bonusScore = zEntry.Score;
    if (platform::ui::Text* name = m_nameLabel.Get()) name->SetText(zEntry.Name);
    if (platform::ui::Text* value = m_scoreValueLabel.Get()) {
        value->SetText(zEntry.UseTimeFormat ? Game::GameDataHelper::FormatScoreToChallengeTargetTime(zEntry.Score)
                                            : Extensions::ToNumberString(zEntry.Score));
    }
    m_played = false;
    m_skipped = false;
    m_isUpdating = false;
    m_isIntroComplete = false;
    m_progress = 0.0f;
    if (platform::anim::Animator* animator = m_introAnimation.Get()) animator->speed = 0.0f;
    SetShown(m_container, false);
}

void ScoreEntryView::RefreshView(const Game::ScoresTally::Row& zRow) {
    if (zRow.skipped && !m_skipped) {
        m_played = m_skipped = m_isIntroComplete = true;
        m_isUpdating = false;
        m_progress = 1.0f;
        SetShown(m_container, false);
        Play(RevealStates::INTRO, 1.0f, 0.0f);
        return;
    }
    if (zRow.played && !m_played) {
        m_played = true;
        SetShown(m_container, true);
        Play(RevealStates::INTRO, 0.0f, 1.0f);
    }
    if (!m_played || m_isIntroComplete) return;
    m_progress = zRow.progress;
    m_isUpdating = zRow.progress > 0.0f && !zRow.introComplete;
    if (zRow.introComplete) {
        m_isIntroComplete = true;
        m_isUpdating = false;
        SetShown(m_container, false);
        Play(RevealStates::VISIBLE, 0.0f, 1.0f);
    }
}

void ScoreEntryView::Play(const char* zState, float zTime, float zSpeed) {
    platform::anim::Animator* animator = m_introAnimation.Get();
    if (!animator) return;
    animator->speed = zSpeed;
    animator->Play(zState, zTime);
    animator->Sample();
}

void ScoresView::BeforeFirstRefresh(const std::vector<Game::ScoreEntryState>& zScores) {
    AfterLastRefresh();
    m_tally.BeforeFirstRefresh(zScores);
    SetShown(m_highscoreObject, false);
    for (const Game::ScoreEntryState& entry : zScores) {
        platform::Node& node =
            Utils::InstantiateTemplateAtIdentity(m_scoreViewTemplate, "ScoreEntry", m_scoreContainer.Get());
        ScoreEntryView* row = node.Get<ScoreEntryView>();
        if (!row) {
            ConsoleOut::LogError("The score row template has no row view");
            node.DestroyNow();
            continue;
        }
        row->BeforeFirstRefresh(entry);
        m_scoreViews.emplace_back(row);
    }
    if (platform::ui::Text* total = m_totalScore.Get()) total->SetText(Extensions::ToNumberString(0));
}

void ScoresView::RefreshView(bool zSkipped, float zDeltaTime) {
    m_tally.RefreshView(zSkipped, zDeltaTime / ROW_COUNT_SECONDS);
    const auto& rows = m_tally.Rows();
    for (size_t i = 0; i < rows.size() && i < m_scoreViews.size(); ++i) {
        if (ScoreEntryView* row = m_scoreViews[i].Get()) row->RefreshView(rows[i]);
    }
    if (platform::ui::Text* total = m_totalScore.Get()) total->SetText(Extensions::ToNumberString(DisplayScore()));
    if (!AnimationComplete() || rows.empty()) return;
    const Game::GameSessionStateBase* session = GameSessions::Instance().CurrentSession();
    if (session && Game::ScoresTally::ShowsNewEndlessHighscore(*session)) {
        SetShown(m_highscoreObject, true);
        if (platform::anim::Animator* blink = m_highscoreAnimation.Get()) blink->Play("Blink");
    }
}

void ScoresView::AfterLastRefresh() {
    for (const auto& view : m_scoreViews) {
        if (ScoreEntryView* row = view.Get()) row->GetNode().Destroy();
    }
    m_scoreViews.clear();
    m_tally.AfterLastRefresh();
}

// The screen

void EndlessResultsMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const Game::EndlessSessionState* session = Game::EndlessSessionHelper::ObtainSessionState();
    if (ScoresView* scores = m_scoresView.Get()) {
        scores->BeforeFirstRefresh(session ? session->Scores() : std::vector<Game::ScoreEntryState>{});
    }
    if (RewardsView* rewards = m_rewardsView.Get(); rewards && session) {
        rewards->BeforeFirstRefresh(*session, SortOrder() + 1);
    }
    if (UIAnimationController* slide = m_slideIconAnimation.Get()) slide->Initialise();
    SetShown(m_resultPanel, false);
    SetShown(m_quitButton, false);
    SetShown(m_openButton, false);
    SetShown(m_skipButton, true);
    m_playingScoreSoundLoop = false;
}

void EndlessResultsMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const auto* state = dynamic_cast<const EndlessResultsModeState*>(StateManager::Common().Modes().CurrentState());
    const Game::EndlessSessionState* session = Game::EndlessSessionHelper::ObtainSessionState();
    if (!state || !session) return;

    if (UIAnimationController* slide = m_slideIconAnimation.Get()) {
        if (state->Skipped()) slide->UpdateProportion(1.0f);
        if (slide->IsComplete()) {
            SetShown(m_resultPanel, true);
        } else {
            SetShown(m_resultPanel, false);
            slide->UpdateTime(zDT);
        }
    } else {
        SetShown(m_resultPanel, true);
    }

    ScoresView* scores = m_scoresView.Get();
    const bool counting = scores && scores->IsCountingUp();
    if (counting && !m_playingScoreSoundLoop) {
        Audio::StartScoreLoop();
        m_playingScoreSoundLoop = true;
    } else if (!counting && m_playingScoreSoundLoop) {
        Audio::StopScoreLoop();
        m_playingScoreSoundLoop = false;
    }
    if (scores) scores->RefreshView(state->Skipped(), zDT);
    const bool scoreIntroComplete = !scores || scores->AnimationComplete();
    if (RewardsView* rewards = m_rewardsView.Get()) {
        rewards->RefreshView(*session, scoreIntroComplete, state->RewardSkipped(), zDT);
    }

    const bool openShown =
        state->RewardAnimationComplete() && session->HasFreeCrate() && !session->OpenedCrate() && !IsOffline();
    SetShown(m_openButton, openShown);
    SetShown(m_quitButton, state->ScoreAnimationComplete() && state->RewardAnimationComplete() && !openShown);
    const bool skippable = (!state->ScoreAnimationComplete() && !state->Skipped()) ||
                           (!state->RewardAnimationComplete() && !state->RewardSkipped());
    SetShown(m_skipButton, skippable);
}

void EndlessResultsMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    Audio::StopScoreLoop();
    m_playingScoreSoundLoop = false;
    if (ScoresView* scores = m_scoresView.Get()) scores->AfterLastRefresh();
    if (RewardsView* rewards = m_rewardsView.Get()) rewards->AfterLastRefresh();
}

// Wiring

void RegisterEndlessResultsState() {
    ModeStateFactory::Register(eMode::EndlessResults, &ModeStateFactory::Create<EndlessResultsModeState>);
}

void AddEndlessResultsController(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<EndlessResultsModeController>();
}

void AddEndlessResultsProcessor(ModeEventProcessor& zModes) { zModes.AddChild<EndlessResultsModeEventProcessor>(); }

void WireEndlessResults() {
    Game::EndlessScreens& screens = Game::EndlessScreens::Instance();
    screens.openResults = [] {
        EventProcessor::TriggerEvent(
            ChangeModeEvent(std::make_shared<EndlessResultsModeParams>(), eNavStackAction::CLEAR));
    };
    // The crate a race earns opens where it was won: one of it, not bought.
    Game::GameSessionControllerBase::s_showOpenCratePopup = [](Game::CratesGameData::eCrate zCrate) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(zCrate, 1, false)));
    };
}

}  // namespace Tessarine
