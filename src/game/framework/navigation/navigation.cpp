/*
 * Moves the game from one screen mode to another as a state machine over the shared navigation
 * state. A change runs REQUESTED, TRANSITION_OUT, COMPLETE for the screen being left, then
 * REQUESTED, TRANSITION_IN, COMPLETE for the wanted one, and ends at NONE; the very first request
 * has no screen to leave and goes straight to the second half. Events enter through the processor
 * at the end, the navigation controller applies them, and the current mode's controller copies
 * each step into that mode's state for the view to read. A mode's creator must be registered
 * before the mode is requested.
 */
#include "game/framework/navigation/navigation.h"

#include <algorithm>
#include <array>

#include "game/framework/core/console_out.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/stages/atlas_events.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_sounds.h"
#include "platform/core/log.h"

namespace Tessarine {

namespace {
// Indexed by mode number. The braces set each entry to null, which stands for "not registered".
std::array<ModeStateFactory::Creator, MODE_COUNT> s_modeStateCreators{};
}

std::shared_ptr<ModeStateBase> ModeStateFactory::CreateModeState(const ModeParamsPtr& zParams) {
    // Missing params count as mode NONE, so null takes the same checked path as a bad mode number.
    // The range test has to come before the lookup, because operator[] does not check its index.
    const eMode mode = zParams ? zParams->ModeID() : eMode::NONE;
    const int index = ToInt(mode);
    if (index < 0 || index >= MODE_COUNT || !s_modeStateCreators[index]) {
        ConsoleOut::LogError("Trying to create State for mode {} not supported.", mode);
        return nullptr;
    }
    return s_modeStateCreators[index](zParams);
}

// A mode outside the table makes at() throw, a negative one included, since it turns into a huge
// unsigned index. Registering a mode twice keeps the later creator.
void ModeStateFactory::Register(eMode zMode, Creator zCreator) { s_modeStateCreators.at(ToInt(zMode)) = zCreator; }

bool ModeStateFactory::IsRegistered(eMode zMode) {
    const int index = ToInt(zMode);
    return index >= 0 && index < MODE_COUNT && s_modeStateCreators[index];
}

void ModeStateFactory::Clear() { s_modeStateCreators.fill(nullptr); }

ModeParamsPtr NavigationState::PopNavigationStack() {
    if (m_navigationStack.empty()) {
        ConsoleOut::LogError("Trying to move up empty navigation stack, what are you trying to do?");
        return nullptr;
    }
    // The pointer is moved out before its slot is removed, so the caller takes over the stack's
    // share of the params.
    ModeParamsPtr top = std::move(m_navigationStack.back());
    m_navigationStack.pop_back();
    return top;
}

// Translates the navigation's phase into the screen's own. The done step already writes the
// settled value, IN or OUT, so a view sees IN together with the last animation step, not one frame
// later.
void ModeController::Transition(eModeTransProgressPhase zDirection, float zProgress, bool zFirstFrame, bool zDone) {
    ModeStateBase* state = State();
    if (!state) return;
    if (zDirection == eModeTransProgressPhase::TRANSITION_OUT) {
        state->Edit().TransitionPhase(zDone ? eTransitionPhase::OUT : eTransitionPhase::TRANSITIONING_OUT);
    } else if (zDirection == eModeTransProgressPhase::TRANSITION_IN) {
        state->Edit().TransitionPhase(zDone ? eTransitionPhase::IN : eTransitionPhase::TRANSITIONING_IN);
    } else {
        ConsoleOut::LogError("Updating mode transition with invalid transition direction {}", zDirection);
    }
    state->Edit().TransitionProgress(zProgress);
    state->Edit().TransitionFirstFrame(zFirstFrame);
    state->Edit().TransitionDone(zDone);
}

// Settles a state that is still in a running phase. After a done step the phase is already IN or
// OUT, and neither test matches.
void ModeController::EndTransition() {
    ModeStateBase* state = State();
    if (!state) return;
    if (state->m_transitionPhase == eTransitionPhase::TRANSITIONING_IN)
        state->Edit().TransitionPhase(eTransitionPhase::IN);
    if (state->m_transitionPhase == eTransitionPhase::TRANSITIONING_OUT) {
        state->Edit().TransitionPhase(eTransitionPhase::OUT);
    }
}

void NavigationController::RequestMode(ModeParamsPtr zParams, eNavStackAction zStackAction, eAnimationType,
                                       eAnimationType zNextIntro) {
    NavigationState& state = State();
    const eMode requested = zParams ? zParams->ModeID() : eMode::NONE;
    // Any phase but NONE refuses the request, including REQUESTED and COMPLETE, so a change in
    // progress keeps its wanted mode.
    if (state.m_transitionPhase != eModeTransProgressPhase::NONE) {
        ConsoleOut::LogError(
            "Trying to start transition to {} when there is another one from {} to {} already in progress", requested,
            state.m_currentModeID, state.m_wantedModeID);
        return;
    }
    if (!zParams) {
        ConsoleOut::LogError("Trying to start transition to {} without params", requested);
        return;
    }
    // A screen whose state this build lacks would leave the game on a blank screen: stay where we are.
    if (!ModeStateFactory::IsRegistered(requested)) {
        // Warns once per mode, however often the request is repeated. Numbers past the table share
        // the extra last slot, and negative ones share slot 0.
        static std::array<bool, MODE_COUNT + 1> s_reported{};
        bool& reported = s_reported[std::clamp(ToInt(requested), 0, MODE_COUNT)];
        if (!std::exchange(reported, true)) {
            platform::Log::Warning(
                fmt::format("Mode {} is not part of this build yet; its requests are dropped", requested));
        }
        return;
    }
    // With nothing on screen, the request becomes the current mode at once and the wanted mode
    // stays NONE, which later selects the in phase. The params must be set before the state is
    // created, because the state is built from them.
    if (state.m_currentModeID == eMode::NONE) {
        state.Edit().CurrentModeParams(zParams);
        state.Edit().CurrentModeID(requested);
        state.Edit().CurrentModeAnimationType(zNextIntro);
        state.Edit().TransitionPhase(eModeTransProgressPhase::REQUESTED);
        CreateCurrentModeState();
        // Traced through the manager's update: 2 plus any step is clamped to 1, and a previous
        // value of at least 1 counts as done, so the first update already ends the phase.
        state.Edit().TransitionProgress(2.0f);
    } else {
        // The current mode stays in place while it animates out; EndTransition moves the wanted
        // values over afterwards.
        state.Edit().WantedModeParams(zParams);
        state.Edit().WantedModeID(requested);
        state.Edit().WantedModeAnimationType(zNextIntro);
        state.Edit().TransitionPhase(eModeTransProgressPhase::REQUESTED);
        state.Edit().TransitionProgress(0.0f);
    }
    // Comes after all the early returns, so a dropped request leaves the back stack as it was.
    PerformStackAction(zStackAction);
}

void NavigationController::PerformStackAction(eNavStackAction zStackAction) {
    NavigationState& state = State();
    if (zStackAction == eNavStackAction::STACK) {
        // When a screen is being left, the current params are still that screen's, as the new ones
        // wait in the wanted slot. They are synced first, so the stack entry holds what the screen
        // needs when it is returned to.
        state.m_currentModeParams->SyncBeforeStack();
        state.PushNavigationStack(state.m_currentModeParams);
    } else if (zStackAction == eNavStackAction::CLEAR) {
        state.ClearNavigationStack();
    }
}

void NavigationController::CreateCurrentModeState() {
    StateManager::Common().RegisterNewModeState(ModeStateFactory::CreateModeState(State().m_currentModeParams));
}

// The entry is popped before the change is requested, and the event uses the default stack action,
// NONE, so the screen being left is not pushed in turn. From a stack of A, B with C showing, one
// call asks for B and leaves A. On an empty stack the controller still gets OnBack, but no change
// follows.
void NavigationController::Back() {
    if (ModeController* controller = GetCurrentModeController()) controller->OnBack();
    ModeParamsPtr previous = GetPreviousModeParams();
    if (!previous) return;
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(previous)));
}

void NavigationController::TransitionBegin(eModeTransProgressPhase zPhase, float zDuration) {
    NavigationState& state = State();
    state.Edit().TransitionPhase(zPhase);
    state.Edit().TransitionDuration(zDuration);
    if (state.m_currentModeID == eMode::NONE) {
        ConsoleOut::LogError("Trying to begin transition on empty current mode {}", state.m_currentModeID);
        return;
    }
    // Leaving compares both modes to choose which overlays to hide. By the time the in phase
    // begins, the current ID is already the new screen's, so its overlays and atlases are the ones
    // asked for.
    if (zPhase == eModeTransProgressPhase::TRANSITION_OUT) {
        EnsureOverlaysHidden(state.m_currentModeID, state.m_wantedModeID);
    } else if (zPhase == eModeTransProgressPhase::TRANSITION_IN) {
        EnsureOverlaysShown(state.m_currentModeID);
        EnsureAtlasLoaded(state.m_currentModeID);
    }
    // This opening step, at progress 0, is the one that carries the first-frame flag; the
    // manager's later updates pass false.
    if (ModeController* controller = GetCurrentModeController()) controller->Transition(zPhase, 0.0f, true, false);
}

void NavigationController::TransitionUpdate(float zProgress, bool zFirstFrame, bool zDone) {
    NavigationState& state = State();
    if (state.m_currentModeID == eMode::NONE) {
        ConsoleOut::LogError("Error in transition update, current mode is {}", state.m_currentModeID);
    } else if (ModeController* controller = GetCurrentModeController()) {
        // Runs before the phase can become COMPLETE below. The mode controller accepts just the in
        // and out directions and would log an error for COMPLETE.
        controller->Transition(state.m_transitionPhase, zProgress, zFirstFrame, zDone);
    }
    state.Edit().TransitionProgress(zProgress);
    const bool running = state.m_transitionPhase == eModeTransProgressPhase::TRANSITION_IN ||
                         state.m_transitionPhase == eModeTransProgressPhase::TRANSITION_OUT;
    if (running && zDone) state.Edit().TransitionPhase(eModeTransProgressPhase::COMPLETE);
}

// Runs twice in a full change: after the out phase, where it swaps in the wanted mode, and after
// the in phase, where it goes back to idle. The wanted mode tells the two apart.
void NavigationController::EndTransition() {
    NavigationState& state = State();
    if (state.m_transitionPhase != eModeTransProgressPhase::COMPLETE) {
        ConsoleOut::LogError("Trying to complete a transition in wrong phase: {}", state.m_transitionPhase);
        return;
    }
    // Has to precede the swap, while the current ID and the current mode state still belong to the
    // screen that has just finished.
    if (ModeController* controller = GetCurrentModeController()) controller->EndTransition();
    if (state.m_wantedModeID == eMode::NONE) {
        state.Edit().TransitionPhase(eModeTransProgressPhase::NONE);
        OnTransitionComplete();
        return;
    }
    // Needs both IDs, so it must be raised before the current one is overwritten.
    EnsureAtlasUnloaded(state.m_currentModeID, state.m_wantedModeID);
    state.Edit().CurrentModeParams(state.m_wantedModeParams);
    state.Edit().CurrentModeID(state.m_wantedModeID);
    CreateCurrentModeState();
    // Clearing the wanted mode makes the next begin choose the in phase; if it stayed set, the new
    // screen would animate out.
    state.Edit().WantedModeParams(nullptr);
    state.Edit().WantedModeID(eMode::NONE);
    // The out phase left the progress at 1, which would count as done in the in phase's first
    // update.
    state.Edit().TransitionProgress(0.0f);
    state.Edit().TransitionPhase(eModeTransProgressPhase::REQUESTED);
}

// Follows the current ID, so during an out phase this is the controller of the screen being left.
ModeController* NavigationController::GetCurrentModeController() const {
    return GameController::Instance->Modes().GetModeController(State().m_currentModeID);
}

void NavigationController::EnsureOverlaysShown(eMode zToModeID) {
    EventProcessor::TriggerEvent(ChangeOverlaysActivityEvent(ChangeOverlaysActivityEvent::eActivity::Enable,
                                                             OverlaysHelper::GetOverlaysToShowBetweenModes(zToModeID)));
}

void NavigationController::EnsureOverlaysHidden(eMode zFromModeID, eMode zToModeID) {
    EventProcessor::TriggerEvent(
        ChangeOverlaysActivityEvent(ChangeOverlaysActivityEvent::eActivity::Disable,
                                    OverlaysHelper::GetOverlaysToHideBetweenModes(zFromModeID, zToModeID)));
}

void NavigationController::EnsureAtlasLoaded(eMode zToModeID) {
    EventProcessor::TriggerEvent(LoadAtlasesEvent(AtlasHelper::GetAtlasForMode(zToModeID)));
}

void NavigationController::EnsureAtlasUnloaded(eMode zFromModeID, eMode zToModeID) {
    EventProcessor::TriggerEvent(UnloadAtlasesEvent(AtlasHelper::GetAtlasToUnloadBetweenModes(zFromModeID, zToModeID)));
}

void NavigationEventProcessor::HandleEvent(ChangeModeEvent& zEvent) {
    GameController::Instance->Navigation().RequestMode(zEvent.Params, zEvent.StackAction, eAnimationType::None,
                                                       zEvent.WantedModeIntro);
}

void NavigationEventProcessor::HandleEvent(BackEvent&) {
    // Mid-transition the back stack and the screens are in flux; a press then would pop without a mode change.
    if (StateManager::Common().Transitions().IsTransitioning()) return;
    UiSounds::GoBack();
    GameController::Instance->Navigation().Back();
}

void NavigationEventProcessor::HandleEvent(ModeTransitionBeginEvent& zEvent) {
    GameController::Instance->Navigation().TransitionBegin(zEvent.TransitionPhase, zEvent.Duration);
}

void NavigationEventProcessor::HandleEvent(ModeTransitionUpdateEvent& zEvent) {
    GameController::Instance->Navigation().TransitionUpdate(zEvent.Progress, zEvent.FirstFrame, zEvent.Done);
}

void NavigationEventProcessor::HandleEvent(ModeTransitionCompleteEvent&) {
    GameController::Instance->Navigation().EndTransition();
}

}  // namespace Tessarine
