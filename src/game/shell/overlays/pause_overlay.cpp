/*
 * Pauses a race from its pause button and resumes or quits it from the menu. A press plays its
 * cues and raises an event; for a toggle, the event processor has the controller flip the menu
 * flag and the engine's pause, then passes the toggle on to the session. Refresh reads that flag
 * back and sets the nodes to match. The RaceLink callbacks used here may be unset, so each is
 * tested before its call.
 */
#include "game/shell/overlays/pause_overlay.h"

#include "game/framework/core/console_out.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_sounds.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/overlays/race_link.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

RaceLink& RaceLink::Instance() {
    static RaceLink s_link;
    return s_link;
}

PauseOverlayController& PauseController() {
    static PauseOverlayController s_controller;
    return s_controller;
}

PauseOverlayState::PauseOverlayState()
    : m_inOnboarding(StateManager::Common().Modes().IsCurrentMode(eMode::OnBoardingPlay)),
      m_inClassic(StateManager::Common().Modes().IsCurrentMode(eMode::ClassicPlay)) {}

PauseOverlayState* PauseOverlayController::State() const {
    // The cast passes a null on, so callers test one result whether the overlay is inactive or its
    // state is of another type.
    return dynamic_cast<PauseOverlayState*>(
        StateManager::Common().Overlays().GetActiveOverlayState(eOverlayType::Pause));
}

bool PauseOverlayController::TogglePause() {
    PauseOverlayState* state = State();
    if (!state) return false;
    state->Edit().InMenu(!state->InMenu());
    // The flag has already been flipped, so the engine gets the new value: true when the menu has
    // just opened.
    if (const auto& pause = RaceLink::Instance().pauseEngine) pause(state->InMenu());
    return state->InMenu();
}

void PauseOverlayEventProcessor::HandleEvent(PauseOverlayTogglePauseEvent&) {
    // TogglePause also returns false when there is no state, which would read as a resume below,
    // so that case is ruled out first.
    if (!PauseController().State()) return;
    const bool inMenu = PauseController().TogglePause();
    const RaceLink::eSession kind = RaceLink::ActiveSessionType();
    // The menu and the engine have switched by now; with no session kind, only the session's own
    // toggle is left out.
    if (kind == RaceLink::eSession::None) {
        ConsoleOut::LogError("{} Session {} Not Handled", inMenu ? "Pause" : "Resume", kind);
        return;
    }
    if (const auto toggle = RaceLink::Instance().toggleSessionPause) toggle();
}

void PauseOverlayEventProcessor::HandleEvent(PauseOverlayQuitEvent&) {
    EventProcessor::TriggerEvent(
        ShowAlertEvent(GameAlertHelper::GetConfirmQuitAlert(&OnCancelPressed, &OnQuitPressed)));
}

// Runs once the quit alert is confirmed. With the menu open, the toggle closes it and lets the
// engine run again before the session is ended.
void PauseOverlayEventProcessor::OnQuitPressed() {
    PauseController().TogglePause();
    UiSounds::Play(&IUiSounds::UnPauseMusic);
    if (RaceLink::ActiveSessionType() == RaceLink::eSession::None) return;
    if (const auto end = RaceLink::Instance().endSessionAsQuit) end();
}

bool PauseOverlay::IsVisible() {
    const ModesStateHolder& modes = StateManager::Common().Modes();
    const bool raceScreen = modes.IsCurrentMode(eMode::EndlessPlay) || modes.IsCurrentMode(eMode::ClassicPlay) ||
                            modes.IsCurrentMode(eMode::ChallengePlay) || modes.IsCurrentMode(eMode::OnBoardingPlay);
    if (!raceScreen || !RaceLink::HasCurrentSession()) return false;
    const RaceLink::eGamePhase phase = RaceLink::CurrentPhase();
    // That leaves setup, intro and game. An unset phase callback reads as setup and so counts as
    // visible.
    return phase != RaceLink::eGamePhase::continue_game && phase != RaceLink::eGamePhase::results &&
           phase != RaceLink::eGamePhase::gameover;
}

void PauseOverlay::Refresh(bool zForce) {
    const PauseOverlayState* state = PauseController().State();
    if (!state) return;
    const auto show = [zForce](const platform::Ref<platform::Node>& zNode, bool zShown) {
        platform::Node* node = zNode.Get();
        // Without force, a node is touched only when its state differs.
        if (node && (zForce || node->IsActive() != zShown)) node->SetActive(zShown);
    };
    show(m_pauseButton, !state->InMenu() && !state->InOnBoarding());
    show(m_pauseMenu, state->InMenu());
    for (const auto& visual : m_normalVisuals) show(visual, !state->InClassic());
    for (const auto& visual : m_classicVisuals) show(visual, state->InClassic());
    const bool canQuit = !StateManager::Common().Modes().IsCurrentMode(eMode::OnBoardingPlay);
    platform::Node* quit = m_quitButton.Get();
    // Taken before the quit button is switched, since afterwards its state would match canQuit and
    // an unforced refresh would never move the resume button.
    const bool quitChanges = quit && (zForce || quit->IsActive() != canQuit);
    show(m_quitButton, canQuit);
    if (platform::Node* resume = m_resumeButton.Get(); resume && quitChanges) {
        theme::PlaceInRow(*resume, canQuit ? 1 : 0, canQuit ? 2 : 1);
    }
}

void PauseOverlayInputs::Bind(platform::ui::Button* zPause, platform::ui::Button* zResume,
                              platform::ui::Button* zQuit) {
    if (zPause) zPause->SetOnClick(&OnPausePressed);
    if (zResume) zResume->SetOnClick(&OnResumePressed);
    if (zQuit) zQuit->SetOnClick(&OnQuitPressed);
}

void PauseOverlayInputs::OnPausePressed() {
    UiSounds::Play(&IUiSounds::Pausing);
    UiSounds::Play(&IUiSounds::PauseMusic);
    UiSounds::Play(&IUiSounds::PauseEngineSound, IUiSounds::PAUSE_REASON_MENU);
    EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
}

void PauseOverlayInputs::OnResumePressed() {
    UiSounds::Play(&IUiSounds::Resume);
    UiSounds::Play(&IUiSounds::UnPauseMusic);
    UiSounds::Play(&IUiSounds::UnPauseEngineSound, IUiSounds::PAUSE_REASON_MENU);
    EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
}

void PauseOverlayInputs::OnQuitPressed() {
    UiSounds::Play(&IUiSounds::Quit);
    EventProcessor::TriggerUserInputEvent(PauseOverlayQuitEvent());
}

}  // namespace Tessarine
