/*
 * Drives the two start-up screens from state that is read afresh on each update. BootMode compares
 * the phase's age with its duration and raises an event; the event processor finds the controller,
 * which writes the phase and so restarts its clock. Once the phase is LEAVE, the screen waits for
 * the stage layer before it asks for Login. LoadingStageMonitor does the same kind of waiting for
 * the Loading screen: it requests a stage, watches for it to become current and loaded, then opens
 * the mode named in the state.
 */
#include "game/shell/startup/startup_modes.h"

#include "game/framework/app/app_root.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/state/korvane_state.h"

namespace Tessarine {

using eBootPhase = BootModeState::eBootPhase;
using eStages = StagesState::eStages;
using eStagePhase = StagesState::eStagePhase;

void BootModeController::ChangePhase(eBootPhase zPhase) {
    if (BootModeState* state = BootState()) state->Edit().BootPhase(zPhase);
}

void BootModeController::Skip() {
    BootModeState* state = BootState();
    // A skip in any other phase is dropped, so a second skip during LEAVE does not restart that
    // phase's clock.
    if (state && state->BootPhase() == eBootPhase::TESSARINE_LOGO) state->Edit().BootPhase(eBootPhase::LEAVE);
}

void BootModeEventProcessor::HandleEvent(ChangeBootPhaseEvent& zEvent) {
    auto* controller =
        dynamic_cast<BootModeController*>(GameController::Instance->Modes().GetModeController(eMode::Boot));
    // The cast gives null when Boot has no controller of this type, and the event is then ignored.
    if (!controller) return;
    if (zEvent.Skip) {
        controller->Skip();
    } else {
        controller->ChangePhase(zEvent.Phase);
    }
}

void BootMode::ShowLogos(const BootModeState& zState) {
    // On LEAVE the logos stay as they were, so the picture holds while the stage is still loading.
    if (zState.BootPhase() == eBootPhase::LEAVE) return;
    if (platform::Node* logo = m_vantorLogo.Get()) logo->SetActive(false);
    if (platform::Node* logo = m_tessarineLogo.Get()) logo->SetActive(true);
}

void BootMode::Transition(const ModeStateBase& zModeState) {
    ModeBase::Transition(zModeState);
    const auto* state = dynamic_cast<const BootModeState*>(&zModeState);
    // Sets the logos on the first frame of the way in, because UpdateWhenFullyActive has not yet
    // had a chance to.
    if (state && zModeState.TransitionFirstFrame() &&
        zModeState.TransitionPhase() == eTransitionPhase::TRANSITIONING_IN) {
        ShowLogos(*state);
    }
}

void BootMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const auto* state = dynamic_cast<const BootModeState*>(StateManager::Common().Modes().CurrentState());
    if (!state) return;
    ShowLogos(*state);
    const float elapsed = state->GetTimeElapsed();
    const StagesState& stages = StateManager::Common().Stages();
    const bool loaded = stages.StagePhase() == eStagePhase::loaded;
    switch (state->BootPhase()) {
        case eBootPhase::VANTOR_LOGO:
            // The comparison is strict, so with a duration of 0 the phase ends on the first update
            // that sees the clock past its start.
            if (elapsed > VANTOR_LOGO_DURATION) {
                EventProcessor::TriggerEvent(ChangeBootPhaseEvent(eBootPhase::TESSARINE_LOGO, false));
            }
            break;
        case eBootPhase::TESSARINE_LOGO:
            if (elapsed > TESSARINE_LOGO_DURATION) {
                EventProcessor::TriggerEvent(ChangeBootPhaseEvent(eBootPhase::LEAVE, false));
            }
            break;
        case eBootPhase::LEAVE: {
            // The stage can be current before it has finished loading, so both conditions are
            // needed.
            const bool booted = stages.CurrentStage() == eStages::boot && loaded;
            // A restart comes back here with the front-end scene already loaded.
            const bool rebooted = KorvaneStateManager::GameInstance && KorvaneStateManager::Game().IsRebooting() &&
                                  stages.CurrentStage() == eStages::frontend && loaded;
            // LEAVE has no time limit: this is tested on each update until one of the two cases
            // holds.
            if (booted || rebooted) EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoginModeParams>()));
            break;
        }
    }
    if (platform::ui::Text* label = m_versionLabel.Get()) {
        const GameManagerObject* root = GameManagerObject::Instance;
        // The label is rewritten on each active update; without a root object both figures are
        // blank.
        label->SetText(fmt::format("Version: {0} - Build No: {1}", root ? root->VersionNumber() : "",
                                   root ? root->BuildNumber() : ""));
    }
}

void BootModeInputs::Bind(platform::ui::Button* zSkip, platform::ui::Button* zLogin, platform::ui::Button* zGoToGame,
                          platform::ui::Button* zDebug) {
    m_skipButton = zSkip;
    m_loginButton = zLogin;
    m_goToGameButton = zGoToGame;
    m_debugButton = zDebug;
    if (zSkip) zSkip->SetOnClick([] {});
    if (zLogin) {
        zLogin->SetOnClick([] { EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoginModeParams>())); });
        // The handler is bound although the button is hidden, so switching the node on is enough
        // to use it.
        zLogin->SetNodeActive(false);
    }
    if (zGoToGame) {
        zGoToGame->SetOnClick(&OnGoToGamePressed);
        zGoToGame->SetNodeActive(false);
    }
    if (zDebug) {
        zDebug->SetOnClick([] {
            EventProcessor::TriggerUserInputEvent(
                ChangeModeEvent(std::make_shared<TestModeParams>(), eNavStackAction::CLEAR));
        });
        zDebug->SetNodeActive(false);
    }
}

void BootModeInputs::OnGoToGamePressed() {
    const StagesState& stages = StateManager::Common().Stages();
    if (stages.CurrentStage() != eStages::play && stages.StagePhase() == eStagePhase::loaded) {
        TitleHooks::Call(&TitleHooks::goToGame);
    }
}

bool LoadingStageMonitor::IsActive() {
    const GameStateBase& game = StateManager::Common();
    // Waiting out the transition keeps a quick stage load from asking for the next mode while
    // Loading is still coming in.
    return !game.Transitions().IsTransitioning() && game.Modes().IsCurrentMode(eMode::Loading);
}

void LoadingStageMonitor::Update() {
    const GameStateBase& game = StateManager::Common();
    const auto* state = dynamic_cast<const LoadingModeState*>(game.Modes().CurrentState());
    if (!state || state->StageToLoad == eStages::none) return;
    const StagesState& stages = game.Stages();
    // A request on record blocks everything below. Going from frontend to play, the first pass
    // raises the request, later passes stop here while it is pending, and the mode change waits
    // until play is current and loaded.
    if (stages.RequestedStage() != eStages::none) return;
    if (stages.CurrentStage() == state->StageToLoad) {
        // With no ModeOnExit this monitor leaves the Loading screen up, and whoever opened it must
        // move on.
        if (stages.StagePhase() == eStagePhase::loaded && state->ModeOnExit) {
            EventProcessor::TriggerEvent(ChangeModeEvent(state->ModeOnExit, eNavStackAction::CLEAR));
        }
        return;
    }
    EventProcessor::TriggerEvent(StageRequestEvent(state->StageToLoad, false));
}

}  // namespace Tessarine
