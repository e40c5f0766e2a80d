#include "game/race/classic_play/classic_play_mode.h"

#include "game/framework/core/utils.h"
#include "game/framework/state/controllers.h"
#include "game/framework/title/korvane_controller.h"
#include "game/race/game_sessions.h"
#include "game/race/race_screen_kit.h"
#include "game/services/audio.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {

using eGamePhase = GameSessionStateBase::eGamePhase;

void ClassicPlayModeState::UpdateScore() {
    const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState();
    if (!session) return;
    const int travel = session->TravelDistanceFeet();
    if (travel > m_lastTravel) {
        m_baseScore += ScoreHelper::GetScore(ScoreHelper::eScoreType::TravelDistance, travel - m_lastTravel);
        m_lastTravel = travel;
    }
    m_bonusStates.Update(platform::Time::Delta());
}

void ClassicPlayModeController::UpdateDisplayScore() {
    if (ClassicPlayModeState* state = PlayState()) state->UpdateScore();
}

void ClassicPlayModeEventProcessor::HandleEvent(ClassicPlayUpdateScoreEvent&) {
    if (auto* controller = ModeControllerOf<ClassicPlayModeController>(eMode::ClassicPlay))
        controller->UpdateDisplayScore();
}

void ClassicPlayModeEventProcessor::HandleEvent(ClassicContineToResultsEvent&) {
    RaceModeScreens::Open(std::make_shared<ClassicResultsModeParams>());
}

void ClassicPlayMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    m_messageTimer = 0.0f;
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) RefreshPanels(*session);
    if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(MusicManager::Track::Classic, false);
}

void ClassicPlayMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    m_messageTimer += zDT;
    if (const ClassicSessionState* session = ClassicSessionHelper::ObtainSessionState()) RefreshPanels(*session);
}

void ClassicPlayMode::RefreshPanels(const ClassicSessionState& zSession) {
    const eGamePhase phase = zSession.GamePhase();
    const bool ending = phase == eGamePhase::gameover || phase == eGamePhase::continue_game;
    const bool early = zSession.GameOverTimer() <= GameSessionStateBase::GAMEOVER_END_DELAY;
    // Game panel
    SetShown(m_gameContainer, phase == eGamePhase::game || phase == eGamePhase::continue_game);
    SetText(m_distanceLabel, Extensions::ToNumberString(static_cast<int64_t>(zSession.TravelDistance())));
    SetText(m_driftLabel, Extensions::ToNumberString(static_cast<int64_t>(zSession.DriftDistance())));
    // Game-over panel
    SetShown(m_gameOverContainer, phase == eGamePhase::gameover && !early);
    // Info panel: the score and the one heart
    SetShown(m_infoContainer, phase == eGamePhase::game || (ending && early));
    const ClassicPlayModeState* state =
        dynamic_cast<const ClassicPlayModeState*>(StateManager::Common().Modes().CurrentState());
    if (state) {
        const std::string score = Extensions::ToNumberString(state->BaseScore() + state->BonusScore());
        SetText(m_scoreLabel, score);
        SetText(m_gameOverScore, score);
    }
    SetShown(m_heartFull, zSession.VehicleHP() > 0);
    SetShown(m_heartEmpty, zSession.VehicleHP() <= 0);
    // Message panel: a message shows once and is cleared
    if (zSession.HasGameMessage()) {
        SetText(m_messageLabel, zSession.GameMessage());
        m_messageTimer = 0.0f;
        EventProcessor::TriggerEvent(GameMessageEvent(false, GameMessageTypes::eMessageType::none, ""));
    }
    SetShown(m_messageLabel, m_messageTimer < MESSAGE_SECONDS);
}

}  // namespace Tessarine::Game
