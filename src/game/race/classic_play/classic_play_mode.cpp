/*
 * Keeps the score of a Classic race and repaints its screen from the running session. Scoring is
 * driven by an event, which goes from the processor to the controller and on to the mode state.
 * Painting is driven by the mode's own updates, which read that state together with the session.
 * The session is reached through const pointers here, so a shown message is cleared by raising an
 * event, not by writing to the session.
 */
#include "game/race/classic_play/classic_play_mode.h"

#include "game/framework/anim/timeline.h"
#include "game/framework/core/utils.h"
#include "game/framework/state/controllers.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/game_sessions.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {

using eGamePhase = GameSessionStateBase::eGamePhase;

// Scores only distance beyond the furthest seen so far, so a repeated or smaller reading adds no
// points. With m_lastTravel at 100 and travel at 130, 30 feet go to the helper and m_lastTravel
// becomes 130.
void ClassicPlayModeState::UpdateScore() {
    const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState();
    if (!session) return;
    const int travel = session->TravelDistanceFeet();
    if (travel > m_lastTravel) {
        m_baseScore += ScoreHelper::GetScore(ScoreHelper::eScoreType::TravelDistance, travel - m_lastTravel);
        m_lastTravel = travel;
    }
    // Stands outside the distance test because the bonus list moves on with time, even while the
    // car gains no ground.
    m_bonusStates.Update(platform::Time::Delta());
}

void ClassicPlayModeController::UpdateDisplayScore() {
    if (ClassicPlayModeState* state = PlayState()) state->UpdateScore();
}

void ClassicPlayModeEventProcessor::HandleEvent(ClassicPlayUpdateScoreEvent&) {
    // The lookup can give null, in which case the event is dropped.
    if (auto* controller = ModeControllerOf<ClassicPlayModeController>(eMode::ClassicPlay))
        controller->UpdateDisplayScore();
}

void ClassicPlayModeEventProcessor::HandleEvent(ClassicContineToResultsEvent&) {
    RaceModeScreens::Open(std::make_shared<ClassicResultsModeParams>());
}

void ClassicPlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    if (UIAnimationController* animation = m_gameOverPanel.m_gameOverAnimation.Get()) animation->Initialise();
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) {
        if (HealthPanelClassic* hearts = m_infoView.m_healthPanel.Get()) {
            // The maximum is handed over only here; later refreshes pass the current health alone.
            hearts->BeforeFirstRefresh(session->VehicleHealth(), session->VehicleMaxHPInMode());
        }
        // Fills the labels and picks the visible panels before the first active update, with no
        // time elapsed.
        RefreshPanels(*session, 0.0f);
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Classic, false);
}

void ClassicPlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) {
        if (HealthPanelClassic* hearts = m_infoView.m_healthPanel.Get()) hearts->RefreshView(session->VehicleHealth());
        RefreshPanels(*session, zDT);
    }
}

void ClassicPlayMode::RefreshPanels(const ClassicSessionState& zSession, float zDeltaTime) {
    const eGamePhase phase = zSession.GamePhase();
    const bool ending = phase == eGamePhase::gameover || phase == eGamePhase::continue_game;
    // The limit counts as early. While early, a game over still shows the info panel; after that
    // the card replaces it. In continue_game the info panel goes at the same moment, but the game
    // panel stays.
    const bool early = zSession.GameOverTimer() <= GameSessionStateBase::GAMEOVER_END_DELAY;
    // Game panel
    SetShown(m_gamePanel.m_container, phase == eGamePhase::game || phase == eGamePhase::continue_game);
    SetText(m_gamePanel.m_distanceLabel, Extensions::ToNumberString(static_cast<int64_t>(zSession.TravelDistance())));
    SetText(m_gamePanel.m_driftLabel, Extensions::ToNumberString(static_cast<int64_t>(zSession.DriftDistance())));
    // Game-over panel
    const bool over = phase == eGamePhase::gameover && !early;
    SetShown(m_gameOverPanel.m_container, over);
    UIAnimationController* animation = m_gameOverPanel.m_gameOverAnimation.Get();
    // The animation is stepped by hand until it completes. The lower bound on the step keeps it
    // moving even when zDT is 0.
    if (over && animation && !animation->IsComplete()) {
        animation->UpdateTime(std::max(zDeltaTime, GameSessionControllerBase::MIN_FRAME_TIME));
    }
    // Info panel: the score and the heart
    SetShown(m_infoView.m_container, phase == eGamePhase::game || (ending && early));
    const ClassicPlayModeState* state =
        dynamic_cast<const ClassicPlayModeState*>(StateManager::Common().Modes().CurrentState());
    // When the current mode state is of another type the cast gives null, and both score labels
    // keep their last text.
    if (state) {
        const std::string score = Extensions::ToNumberString(state->BaseScore() + state->BonusScore());
        SetText(m_infoView.m_scoreLabel, score);
        SetText(m_gameOverPanel.m_gameOverScore, score);
    }
    // Message panel: a message is taken once, and its animation alone shows and hides it
    if (zSession.HasGameMessage()) {
        SetText(m_messagePanel.m_messageLabel, zSession.GameMessage());
        if (platform::anim::Animator* animator = m_messagePanel.m_animator.Get()) {
            switch (zSession.GameMessageType()) {
                case GameMessageTypes::eMessageType::delayPulse:
                    animator->Play(EndlessGameMessagePanelView::DELAY_PULSE_STATE, 0.0f);
                    break;
                case GameMessageTypes::eMessageType::pulse:
                    animator->Play(EndlessGameMessagePanelView::PULSE_STATE, 0.0f);
                    break;
                case GameMessageTypes::eMessageType::simple:
                    animator->Play(EndlessGameMessagePanelView::SIMPLE_STATE, 0.0f);
                    break;
                default: break;
            }
        }
        // Raised last, once the text and type have been read, to put an empty message in place of
        // the shown one; otherwise the next refresh would start its animation again. It is outside
        // the animator test, so a message is used up even when there is nothing to animate.
        EventProcessor::TriggerEvent(GameMessageEvent(false, GameMessageTypes::eMessageType::none, ""));
    }
}

}  // namespace Tessarine::Game
