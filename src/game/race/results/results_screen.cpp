/*
 * Drives the results screen from the end of a race to the way home. The screen fills its views
 * once, then on each active frame reads the mode state's flags and passes them down: the score
 * list advances its tally and hands each tally row to the matching row view, and the rewards
 * follow. The views write no mode state; the skip flags are set by the skip function here, while
 * progress and completion are read back from the state. Leaving the screen stops the sound and
 * clears both lists.
 */
#include "game/race/results/results_screen.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/challenge_session.h"
#include "game/race/game_sessions.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/startup/startup_modes.h"

namespace Tessarine {

namespace {
using eChallengeMedals = Game::ChallengeGameData::eChallengeMedals;

// The instance is tested first, so Game() is not reached without one; with no instance the answer
// is not offline.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

using Game::SetShown;
}  // namespace

ResultsStart ResultsStart::Of(const Game::GameSessionStateBase* zSession) {
    // Without a session both durations stay 0 and nothing starts skipped.
    if (!zSession) return {};
    constexpr float EACH = Game::GameSessionStateBase::SCORE_ANIMATION_DURATION;
    // Four score rows and two rewards give durations of 4 * EACH and 2 * EACH; an empty list gives
    // 0.
    return {.scoreDuration = EACH * static_cast<float>(zSession->Scores().size()),
            .rewardDuration = EACH * static_cast<float>(zSession->Rewards().size())};
}

// One call takes at most one step. The first press during the count-up sets only the score flag; a
// second press finds it set and moves on to the rewards, even if the count-up is not yet reported
// complete. If the count-up finished by itself, the first press already skips the reveal.
void SkipResultsAnimation(IWritableGameResultModeState& zWritable, const Game::IGameResultsModeState& zState) {
    if (!zState.Skipped() && !zState.ScoreAnimationComplete()) {
        zWritable.SetSkipped(true);
    } else if (!zState.RewardSkipped() && !zState.RewardAnimationComplete()) {
        zWritable.SetRewardSkipped(true);
    }
}

void QuitResults(Game::eSession zSession, bool zWithSound) {
    if (zWithSound) Audio::GoToNewMenuScreen();
    EventProcessor::TriggerEvent(Game::SessionEndEvent(zSession));
    const auto home = LoginLinks::Instance().homeParams;
    // Without a registered home factory, plain parameters for the Home mode are used, so the
    // loading screen has a destination either way.
    ModeParamsPtr params = home ? home() : std::make_shared<ModeParams>(eMode::Home);
    auto loading = std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::move(params));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(loading), eNavStackAction::CLEAR));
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
    // Speed 0 holds the intro still until the tally reaches this row.
    if (platform::anim::Animator* animator = m_introAnimation.Get()) animator->speed = 0.0f;
    SetShown(m_container, false);
}

void ScoreEntryView::RefreshView(const Game::ScoresTally::Row& zRow) {
    // Taken once, since m_skipped latches. Marking the intro complete as well makes later
    // refreshes return early, so the row stays frozen at time 1 of the intro with its glow hidden.
    if (zRow.skipped && !m_skipped) {
        m_played = m_skipped = m_isIntroComplete = true;
        m_isUpdating = false;
        m_progress = 1.0f;
        SetShown(m_container, false);
        Play(RevealStates::INTRO, 1.0f, 0.0f);
        return;
    }
    // Starts the intro once and falls through, so the row also takes over its progress in the same
    // refresh.
    if (zRow.played && !m_played) {
        m_played = true;
        SetShown(m_container, true);
        Play(RevealStates::INTRO, 0.0f, 1.0f);
    }
    if (!m_played || m_isIntroComplete) return;
    m_progress = zRow.progress;
    // Progress 0.4 with the intro unfinished counts as updating; progress 0, or a finished intro,
    // does not.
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

// The score list

void ScoresView::BeforeFirstRefresh(const std::vector<Game::ScoreEntryState>& zScores) {
    // Clears what an earlier run left, so a second call does not double the rows. It also resets
    // the tally, so it has to come before the tally is given the new entries.
    AfterLastRefresh();
    m_tally.BeforeFirstRefresh(zScores);
    SetShown(m_highscoreObject, false);
    if (Atlas::UISprite* medal = m_medalIcon.Get()) medal->SetNodeActive(false);
    for (const Game::ScoreEntryState& entry : zScores) {
        ScoreEntryView* row =
            Utils::InstantiateViewAtIdentity<ScoreEntryView>(m_scoreViewTemplate, "ScoreEntry", m_scoreContainer.Get());
        if (!row) continue;
        row->BeforeFirstRefresh(entry);
        m_scoreViews.emplace_back(row);
    }
    if (platform::ui::Text* total = m_totalScore.Get()) total->SetText(Extensions::ToNumberString(0));
}

void ScoresView::RefreshView(bool zSkipped, float zDeltaTime) {
    // The tally takes its step as a share of one row: a frame of 0.07 s over 0.7 s advances it by
    // 0.1.
    m_tally.RefreshView(zSkipped, zDeltaTime / ROW_COUNT_SECONDS);
    const auto& rows = m_tally.Rows();
    // Tally rows and row views are paired by index, and the loop ends at the shorter list.
    for (size_t i = 0; i < rows.size() && i < m_scoreViews.size(); ++i) {
        if (ScoreEntryView* row = m_scoreViews[i].Get()) row->RefreshView(rows[i]);
    }
    const Game::GameSessionStateBase* session = Game::GameSessions::Instance().CurrentSession();
    if (platform::ui::Text* total = m_totalScore.Get()) {
        const int shown = DisplayScore();
        // With no session the total is still written, as a plain number.
        total->SetText(session && TotalAsTime(*session) ? Game::GameDataHelper::FormatScoreToChallengeTargetTime(shown)
                                                        : Extensions::ToNumberString(shown));
    }
    if (Atlas::UISprite* icon = m_medalIcon.Get(); icon && session) {
        const eChallengeMedals medal = Medal(*session);
        icon->SetNodeActive(medal != eChallengeMedals::none);
        if (medal != eChallengeMedals::none) icon->SetSprite(Game::GameDataHelper::GetMedalSprite(medal));
    }
    // The badge waits for the whole count-up. An empty score list does not show it, even if the
    // tally reports itself complete.
    if (!AnimationComplete() || rows.empty() || !session || !HasNewHighscore(*session)) return;
    SetShown(m_highscoreObject, true);
    if (platform::anim::Animator* blink = m_highscoreAnimation.Get()) blink->Play("Blink");
}

// By default the tally decides. With m_countsWhileTotal set, the current row must be strictly
// between 0 and 1 and the shown total above 0: progress 0.5 is silent at a total of 0 but counts
// at 500, whatever that row is worth. The empty test has to precede the indexing.
bool ScoresView::IsCountingUp() const {
    if (!m_countsWhileTotal) return m_tally.IsCountingUp();
    const auto& rows = m_tally.Rows();
    if (rows.empty()) return false;
    const float progress = rows[static_cast<size_t>(m_tally.CurrentIndex())].progress;
    return progress > 0.0f && progress < 1.0f && m_tally.DisplayScore() > 0;
}

// Destroys the row nodes before dropping the references to them. It runs both before a fill and
// when the screen closes, so it must cope with an empty list.
void ScoresView::AfterLastRefresh() {
    for (const auto& view : m_scoreViews) {
        if (ScoreEntryView* row = view.Get()) row->GetNode().Destroy();
    }
    m_scoreViews.clear();
    m_tally.AfterLastRefresh();
}

bool ScoresView::HasNewHighscore(const Game::GameSessionStateBase& zSession) const {
    return Game::ScoresTally::ShowsNewEndlessHighscore(zSession);
}

// Compares the best from before the race with the stored one, strictly: 900 before and 900 now is
// no new best, 950 now is.
bool ClassicScoresView::HasNewHighscore(const Game::GameSessionStateBase& zSession) const {
    return zSession.HighscoreBefore() < Game::MetaData::Instance().User().GetClassicHighScore();
}

bool ChallengeScoresView::HasNewHighscore(const Game::GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const Game::ChallengeSessionState*>(&zSession);
    // Another kind of session, or a challenge without data, has no stage to look up and so no new
    // best.
    if (!session || !session->ChallengeData()) return false;
    const auto type = session->ChallengeType();
    const int now = Game::MetaData::Instance().User().GetChallengeHighScore(type, session->ChallengeData()->StageID());
    const int before = session->HighscoreBefore();
    // 0 is no best yet: a first time on the clock is a new best too, although it is not below 0.
    return (before == 0 && now > 0) || Game::ScoreHelper::HasBeatenChallengeHighscore(type, now, before);
}

bool ChallengeScoresView::TotalAsTime(const Game::GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const Game::ChallengeSessionState*>(&zSession);
    return session && session->ChallengeData() && session->ChallengeData()->TargetFormatAsTime();
}

eChallengeMedals ChallengeScoresView::Medal(const Game::GameSessionStateBase& zSession) const {
    const auto* session = dynamic_cast<const Game::ChallengeSessionState*>(&zSession);
    return session ? session->EventMedal() : eChallengeMedals::none;
}

// The screen

void GameResultsMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    const Game::GameSessionStateBase* session = Session();
    if (ScoresView* scores = m_scoresView.Get()) {
        // Without a session the list is filled with no entries, which still resets the total,
        // badge and medal.
        scores->BeforeFirstRefresh(session ? session->Scores() : std::vector<Game::ScoreEntryState>{});
    }
    if (RewardsView* rewards = m_rewardsView.Get(); rewards && session) {
        rewards->BeforeFirstRefresh(*session, SortOrder() + 1);
    }
    if (UIAnimationController* slide = m_slideIconAnimation.Get()) slide->Initialise();
    SetShown(m_resultPanel, false);
    SetShown(m_quitButton, false);
    SetShown(m_offerButton, false);
    SetShown(m_skipButton, true);
    m_playingScoreSoundLoop = false;
}

void GameResultsMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    // If the current mode state is not a results state, or the session is gone, the frame leaves
    // views, sound and buttons as they are.
    const auto* state = dynamic_cast<const Game::IGameResultsModeState*>(StateManager::Common().Modes().CurrentState());
    const Game::GameSessionStateBase* session = Session();
    if (!state || !session) return;

    if (UIAnimationController* slide = m_slideIconAnimation.Get()) {
        // Skipping the count-up also sends the banner slide to its end, ahead of the completeness
        // test, so the panel need not wait for the slide to play out.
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
    // Read before the list is refreshed below, so the sound follows the count as the previous
    // frame left it. The member flag lets the loop start and stop only on a change, not on every
    // frame.
    const bool counting = scores && scores->IsCountingUp();
    if (counting && !m_playingScoreSoundLoop) {
        Audio::StartScoreLoop();
        m_playingScoreSoundLoop = true;
    } else if (!counting && m_playingScoreSoundLoop) {
        Audio::StopScoreLoop();
        m_playingScoreSoundLoop = false;
    }
    // The rows wait for the reward reply, as the pacing does: until then only the wait for it moves.
    if (scores && session->AreRewardsReceived()) scores->RefreshView(state->Skipped(), zDT);
    // A screen without a score list counts as finished here, so the rewards are not held back by
    // it.
    const bool scoreIntroComplete = !scores || scores->AnimationComplete();
    if (RewardsView* rewards = m_rewardsView.Get()) {
        rewards->RefreshView(*session, scoreIntroComplete, state->RewardSkipped(), zDT);
    }

    // The offer appears only after the reveal, and goes once the crate is opened or while the game
    // is offline. Continue is tied to its absence, so the two are not shown together and an
    // offline player still gets a way out.
    const bool offer = state->RewardAnimationComplete() && Offers(*session) && !session->OpenedCrate() && !IsOffline();
    SetShown(m_offerButton, offer);
    SetShown(m_quitButton, state->ScoreAnimationComplete() && state->RewardAnimationComplete() && !offer);
    // Each half covers one stage that is neither complete nor skipped. With the count-up skipped
    // and the reveal pending the button stays; with both skipped it goes, even before completion
    // is reported.
    const bool skippable = (!state->ScoreAnimationComplete() && !state->Skipped()) ||
                           (!state->RewardAnimationComplete() && !state->RewardSkipped());
    SetShown(m_skipButton, skippable);
}

void GameResultsMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    // Stops the loop whatever the flag says, since the screen can close in the middle of the
    // count-up.
    Audio::StopScoreLoop();
    m_playingScoreSoundLoop = false;
    if (ScoresView* scores = m_scoresView.Get()) scores->AfterLastRefresh();
    if (RewardsView* rewards = m_rewardsView.Get()) rewards->AfterLastRefresh();
}

}  // namespace Tessarine
