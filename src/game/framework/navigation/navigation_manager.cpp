/*
 * Runs the visible side of screen changes: each mode's canvas, fader and timelines, and the
 * manager that advances the transition every frame. The manager reads the navigation phase, raises
 * begin, update and complete events, and then updates the current screen, which reads back the
 * state those events wrote. This depends on events being handled before TriggerEvent returns, as
 * the phase is read again right after. ModeBase itself does not change the navigation state; it
 * poses its timeline from the progress and flags in the mode state.
 */
#include "game/framework/navigation/navigation_manager.h"

#include <algorithm>

#include "game/framework/anim/timeline.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

void ModeBase::CreateManual() {
    platform::Node* root = Root();
    m_rootCanvas = root ? root->Find("Canvas") : nullptr;
    if (platform::Node* canvas = m_rootCanvas.Get()) {
        CanvasSetup::Bind(*canvas, CanvasSetup::eLook::plain);
        CanvasSetup::SetupCanvasSortOrder(*canvas, MODE_SORT_ORDER);
        m_rootPanel = canvas->Find("Panel");
        if (platform::Node* panel = m_rootPanel.Get()) m_rootPanelFader = &panel->GetOrAdd<platform::ui::CanvasGroup>();
        // The canvas is active while its timelines are collected; PostCreate switches it off
        // again.
        canvas->SetActive(true);
        m_transitions.clear();
        for (UIAnimationController* timeline : canvas->GetAllInChildren<UIAnimationController>()) {
            m_transitions.emplace_back(timeline);
        }
    }
    // Also reached when the canvas was not found, as the list is then empty unless it was filled
    // earlier.
    if (m_transitions.empty()) ConsoleOut::LogError("Failed to find transitions for mode {}", getMode());
}

// Leaves the screen hidden until the first frame of its in phase shows it.
void ModeBase::PostCreate() {
    SetFaderAlpha(0.0f);
    SetCanvasActive(false);
}

float ModeBase::FaderAlpha() const {
    const platform::ui::CanvasGroup* fader = m_rootPanelFader.Get();
    return fader ? fader->Alpha() : 0.0f;
}

void ModeBase::SetFaderAlpha(float zAlpha) {
    if (platform::ui::CanvasGroup* fader = m_rootPanelFader.Get()) fader->SetAlpha(zAlpha);
}

int ModeBase::SortOrder() const {
    const platform::Node* canvas = m_rootCanvas.Get();
    return canvas ? CanvasSetup::SortOrder(*canvas) : MODE_SORT_ORDER;
}

void ModeBase::SetCanvasActive(bool zActive) {
    if (platform::Node* canvas = m_rootCanvas.Get()) canvas->SetActive(zActive);
}

// Normal updates wait until the navigation is idle and the screen is fully in; during a change the
// screen just animates. A COMPLETE phase still counts as a change, so the last pose is drawn
// before play starts.
void ModeBase::UpdateManual(float zRealDT, float zDT) {
    const GameStateBase& game = StateManager::Common();
    const ModeStateBase* state = game.Modes().CurrentState();
    if (!state) return;
    if (game.Transitions().TransitionPhase() != eModeTransProgressPhase::NONE) {
        Transition(*state);
    } else if (state->TransitionPhase() == eTransitionPhase::IN) {
        UpdateWhenFullyActive(zRealDT, zDT);
    }
}

void ModeBase::Transition(const ModeStateBase& zModeState) {
    switch (zModeState.TransitionPhase()) {
        case eTransitionPhase::TRANSITIONING_IN:
        // The done step arrives with the phase already at IN, so it must share this branch or the
        // timeline would miss its final pose.
        case eTransitionPhase::IN:
            if (zModeState.TransitionFirstFrame()) {
                // The canvas is shown before the first pose is applied below.
                SetCanvasActive(true);
                SetFaderAlpha(1.0f);
            }
            TimelineStep(zModeState, eAnimationType::Default_In);
            break;
        case eTransitionPhase::TRANSITIONING_OUT:
        case eTransitionPhase::OUT:
            // The last pose is applied before the canvas goes dark, the reverse of the order on
            // the way in.
            TimelineStep(zModeState, eAnimationType::Default_Out);
            if (zModeState.TransitionDone()) {
                SetCanvasActive(false);
                SetFaderAlpha(0.0f);
            }
            break;
        default: break;
    }
}

UIAnimationController* ModeBase::FindTimeline(eAnimationType zType) const {
    UIAnimationController* found = nullptr;
    for (const auto& timeline : m_transitions) {
        if (timeline && timeline->AnimationType() == zType) found = timeline.Get();  // the last one counts
    }
    return found;
}

// The timeline is looked up on the first frame and kept for the rest of the phase. If none is
// found, the error is logged that once and the later frames do nothing.
void ModeBase::TimelineStep(const ModeStateBase& zModeState, eAnimationType zType) {
    if (zModeState.TransitionFirstFrame()) {
        m_currentTransition = FindTimeline(zType);
        if (UIAnimationController* timeline = m_currentTransition.Get()) {
            timeline->Initialise();
        } else {
            ConsoleOut::LogError("Couldn't find animation {} for mode {}", zType, getMode());
        }
    }
    UIAnimationController* timeline = m_currentTransition.Get();
    if (!timeline) return;
    timeline->UpdateProportion(zModeState.TransitionProgress());
    // Makes the timeline finish exactly at its end, whatever progress came with the done step.
    if (zModeState.TransitionDone()) timeline->UpdateProportion(1.0f);
}

// A missing timeline gives 0, which OnTransitionUpdate treats as an animation that reaches its end
// in one update.
float ModeBase::GetAnimationDuration(eAnimationType zType) const {
    if (UIAnimationController* timeline = FindTimeline(zType)) return timeline->GetAdjustedDuration();
    ConsoleOut::LogError("Couldn't find animation {} duration for mode {}", zType, getMode());
    return 0.0f;
}

void NavigationManager::CreateManual() {
    for (ModeBase* mode : Utils::FindObjectsOfType<ModeBase>()) {
        mode->CreateManual();
        mode->PostCreate();
        mode->Reset();
        const int index = mode->ModeIndex();
        // When two modes report the same index, the later one found takes the slot. One with an
        // index out of range is still created and parented, but GetMode cannot return it.
        if (index >= 0 && index < MODE_COUNT) m_modes[index] = mode;
        if (platform::Node* root = mode->Root(); root && m_screensContainer) root->SetParent(m_screensContainer.Get());
    }
}

void NavigationManager::StartManual() {
    for (const auto& mode : m_modes) {
        if (mode) mode->StartManual();
    }
}

ModeBase* NavigationManager::GetMode(eMode zModeID) const {
    const int index = ToInt(zModeID);
    if (index < 0 || index >= MODE_COUNT) {
        ConsoleOut::LogError("Trying to get mode {} which shouldn't be requested.", zModeID);
        return nullptr;
    }
    return m_modes[index].Get();
}

// The lookup is repeated only when the navigation's current ID has changed. A complete event can
// change that ID in the middle of a frame, so a pointer fetched before it may be the outgoing
// screen's.
ModeBase* NavigationManager::CurrentMode() {
    const eMode current = StateManager::Common().Transitions().CurrentModeID();
    if (current != m_currentModeID) {
        m_currentModeID = current;
        m_currentMode = current == eMode::NONE ? nullptr : GetMode(current);
    }
    return m_currentMode.Get();
}

void NavigationManager::FixedStepManual() {
    if (ModeBase* mode = CurrentMode()) mode->FixedStepManual();
}

void NavigationManager::PostUpdateManual() {
    if (ModeBase* mode = CurrentMode()) mode->PostUpdateManual();
}

void NavigationManager::FinalRender() {
    if (ModeBase* mode = CurrentMode()) mode->FinalRender();
}

// The navigation moves first, so the screen update below sees this frame's progress and flags.
// After an in phase, the complete event sets the phase to NONE and the screen gets its first
// normal update in the same frame.
void NavigationManager::UpdateManual(float zRealDt, float zDt) {
    switch (StateManager::Common().Transitions().TransitionPhase()) {
        case eModeTransProgressPhase::REQUESTED: BeginModeTransition(); break;
        case eModeTransProgressPhase::TRANSITION_IN:
        case eModeTransProgressPhase::TRANSITION_OUT: OnTransitionUpdate(zRealDt, zDt); break;
        case eModeTransProgressPhase::COMPLETE: EventProcessor::TriggerEvent(ModeTransitionCompleteEvent()); break;
        default: break;
    }
    if (ModeBase* mode = CurrentMode()) mode->UpdateManual(zRealDt, zDt);
}

void NavigationManager::BeginModeTransition() {
    const NavigationState& navigation = StateManager::Common().Transitions();
    ModeBase* mode = CurrentMode();
    if (!mode) {
        ConsoleOut::LogError("Failed to find mode for ID {}", navigation.CurrentModeID());
        return;
    }
    const float duration = mode->GetAnimationDuration(navigation.CurrentModeAnimationType());
    eModeTransProgressPhase phase = eModeTransProgressPhase::TRANSITION_OUT;
    // No wanted mode means that the current one is arriving, so it gets BeforeFirstUpdate ahead of
    // its first animation frame. Otherwise the current screen has to leave first.
    if (navigation.WantedModeID() == eMode::NONE) {
        mode->BeforeFirstUpdate();
        phase = eModeTransProgressPhase::TRANSITION_IN;
    }
    EventProcessor::TriggerEvent(ModeTransitionBeginEvent(phase, duration));
}

void NavigationManager::OnTransitionUpdate(float zRealDt, float zDt) {
    const NavigationState& navigation = StateManager::Common().Transitions();
    // Caps the step at one target frame, so a long hitch, such as one while a screen loads, slows
    // the animation instead of skipping part of it.
    const float step = std::min(1.0f / TARGET_FRAME_RATE, zRealDt);
    const float before = navigation.TransitionProgress();
    const float duration = navigation.TransitionDuration();
    // A step of 0.01 s in a 0.5 s transition adds 0.02. A duration of zero or less goes straight
    // to 1, which also avoids the division.
    const float progress = std::clamp(duration <= 0.0f ? 1.0f : before + step / duration, 0.0f, 1.0f);
    // Done one update after the progress reached 1, so the last frame of the animation is shown.
    const bool done = before >= 1.0f;
    EventProcessor::TriggerEvent(ModeTransitionUpdateEvent(progress, false, done));
    // Goes on only when an out phase has just ended. An in phase leaves its COMPLETE for the next
    // frame's UpdateManual.
    if (navigation.TransitionPhase() != eModeTransProgressPhase::COMPLETE || navigation.WantedModeID() == eMode::NONE) {
        return;
    }
    // The outgoing screen's last frame and the incoming screen's first fall in this same frame.
    if (ModeBase* outgoing = CurrentMode()) {
        // The caller's own update will reach the incoming screen, so the outgoing one must get its
        // done step here, or its canvas would stay on.
        outgoing->UpdateManual(zRealDt, zDt);
        outgoing->AfterLastUpdate();
    }
    EventProcessor::TriggerEvent(ModeTransitionCompleteEvent());
    // The complete event has swapped the modes, so this begins the in phase of the new screen, and
    // the caller then updates it at progress 0.
    BeginModeTransition();
}

}  // namespace Tessarine
