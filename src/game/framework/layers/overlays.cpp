/*
 * Maps each mode to its overlays and keeps their states and views in step. Events pass through the
 * processor to the controller: enabling builds a state through the factory and sets it to
 * TransitionIn, and disabling drops that state. Every frame the manager looks up each view's state
 * and lets the view play its incoming animation; when that ends, it raises an event that moves the
 * state to In. Creators must be registered before their overlays are enabled, and StartManual must
 * run before UpdateManual has views to walk.
 */
#include "game/framework/layers/overlays.h"

#include <algorithm>
#include <array>

#include "game/framework/anim/timeline.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

using enum eOverlayType;

const OverlayList OverlaysHelper::EmptyList{};
const OverlayList OverlaysHelper::JustCommonTopBar{CommonTopBar};
const OverlayList OverlaysHelper::TopBarLeaderboard{CommonTopBar, Leaderboards};
const OverlayList OverlaysHelper::JustPause{Pause};
const OverlayList OverlaysHelper::PauseTopBar{Pause, CommonTopBar};

const OverlayList& OverlaysHelper::GetListOfOverlaysForMode(eMode zModeID) {
    switch (zModeID) {
        case eMode::NONE:
        case eMode::Boot:
        case eMode::Login:
        case eMode::Loading:
        case eMode::Test: return EmptyList;
        case eMode::Home:
        case eMode::Garage:
        case eMode::ChallengeSelect:
        case eMode::Settings:
        case eMode::Store:
        case eMode::EndlessResults:
        case eMode::ClassicResults:
        case eMode::ChallengeResults: return JustCommonTopBar;
        case eMode::Endless:
        case eMode::Classic:
        case eMode::Challenge: return TopBarLeaderboard;
        case eMode::EndlessPlay: return PauseTopBar;
        case eMode::ClassicPlay:
        case eMode::ChallengePlay:
        case eMode::OnBoardingPlay: return JustPause;
        default: ConsoleOut::LogError("Requesting overlays for non-supported mode {}", zModeID); return EmptyList;
    }
}

// Returns the whole list, including overlays already on screen; EnableOverlays skips those, so
// they keep their state.
OverlayList OverlaysHelper::GetOverlaysToShowBetweenModes(eMode zToModeID) {
    return GetListOfOverlaysForMode(zToModeID);
}

// From Endless {CommonTopBar, Leaderboards} to EndlessPlay {Pause, CommonTopBar} the result is
// {Leaderboards}: the top bar is in both lists and stays.
OverlayList OverlaysHelper::GetOverlaysToHideBetweenModes(eMode zFromModeID, eMode zToModeID) {
    const OverlayList& to = GetListOfOverlaysForMode(zToModeID);
    OverlayList hide;
    for (eOverlayType type : GetListOfOverlaysForMode(zFromModeID)) {
        if (std::find(to.begin(), to.end(), type) == to.end()) hide.push_back(type);
    }
    return hide;
}

namespace {
// Indexed by the numeric value of the overlay type; an empty slot is null. Register throws
// std::out_of_range for a value of 4 or more, while CreateOverlayState logs it and returns null.
std::array<OverlayStateFactory::Creator, 4> s_overlayStateCreators{};
}

OverlayStatePtr OverlayStateFactory::CreateOverlayState(eOverlayType zType) {
    const auto index = static_cast<size_t>(zType);
    if (index >= s_overlayStateCreators.size() || !s_overlayStateCreators[index]) {
        ConsoleOut::LogError("Trying to create State for overlay {} not supported.", zType);
        return nullptr;
    }
    return s_overlayStateCreators[index]();
}

void OverlayStateFactory::Register(eOverlayType zType, Creator zCreator) {
    s_overlayStateCreators.at(static_cast<size_t>(zType)) = zCreator;
}

void OverlayStateFactory::Clear() { s_overlayStateCreators.fill(nullptr); }

bool OverlaysState::IsOverlayActive(eOverlayType zType) const {
    return std::find(m_activeOverlays.begin(), m_activeOverlays.end(), zType) != m_activeOverlays.end();
}

OverlayStateBase* OverlaysState::GetActiveOverlayState(eOverlayType zType) const {
    switch (zType) {
        case CommonTopBar: return CommonTopBarState();
        case Pause: return PauseState();
        case Leaderboards: return LeaderboardOverlayState();
        default: ConsoleOut::LogError("Active Overlay {} not supported", zType); return nullptr;
    }
}

// A null value releases the slot. The result tells AddOverlay whether the type has a slot at all.
bool OverlaysState::SetOverlayState(eOverlayType zType, OverlayStatePtr zValue) {
    switch (zType) {
        case CommonTopBar: m_commonTopBarState = std::move(zValue); return true;
        case Pause: m_pauseState = std::move(zValue); return true;
        case Leaderboards: m_leaderboardOverlayState = std::move(zValue); return true;
        default: ConsoleOut::LogError("Set Overlay {} not supported", zType); return false;
    }
}

// The state must not be null, and its type must not be active yet: EnableOverlays checks both. The
// type is listed only after its slot is filled, so the list and the slots agree.
void OverlaysState::AddOverlay(const OverlayStatePtr& zState) {
    if (SetOverlayState(zState->OverlayType(), zState)) m_activeOverlays.push_back(zState->OverlayType());
}

// This may destroy the state, so a raw pointer taken earlier from GetActiveOverlayState must not
// be used afterwards.
void OverlaysState::RemoveOverlay(eOverlayType zType) {
    std::erase(m_activeOverlays, zType);
    SetOverlayState(zType, nullptr);
}

void OverlaysController::EnableOverlays(const OverlayList& zOverlays) {
    for (eOverlayType type : zOverlays) {
        // An active overlay keeps its state and phase, so its incoming animation does not play
        // again on a mode change.
        if (State().IsOverlayActive(type)) continue;
        OverlayStatePtr state = OverlayStateFactory::CreateOverlayState(type);
        if (!state) continue;
        const eOverlayPhase phase = state->OverlayPhase();
        // A newly built state is at None and so starts its transition here. A state that a creator
        // hands over already in TransitionIn or In keeps its phase.
        if (phase == eOverlayPhase::None || phase == eOverlayPhase::TransitionOut || phase == eOverlayPhase::Out) {
            // The write face is a private base; the cast compiles because OverlaysController is a
            // friend of OverlayStateBase.
            static_cast<IWritableOverlayStateBase&>(*state).OverlayPhase(eOverlayPhase::TransitionIn);
        }
        WritableState().AddOverlay(state);
    }
}

void OverlaysController::DisableOverlays(const OverlayList& zOverlays) {
    for (eOverlayType type : zOverlays) {
        if (State().IsOverlayActive(type)) WritableState().RemoveOverlay(type);
    }
}

// A supported overlay that is not enabled is passed over silently, so a phase event that arrives
// after its overlay was dropped does nothing.
void OverlaysController::ChangeOverlayPhase(eOverlayType zType, eOverlayPhase zPhase) {
    if (OverlayStateBase* state = State().GetActiveOverlayState(zType)) {
        static_cast<IWritableOverlayStateBase&>(*state).OverlayPhase(zPhase);
    }
}

// Uses the permanent currencies object, not the top bar's overlay state, so the numbers are
// refreshed even while the top bar is disabled. Does nothing until that object has been set.
void OverlaysController::RefreshTopBarCurrencies(bool zRefreshCash, bool zRefreshGold) {
    if (ICommonTopBarCurrencies* currencies = State().CommonTopBarStatePermanent()) {
        currencies->RefreshDisplayCurrency(zRefreshCash, zRefreshGold);
    }
}

void OverlaysEventProcessor::HandleEvent(ChangeOverlaysActivityEvent& zEvent) {
    OverlaysController& controller = GameController::Instance->Overlays();
    switch (zEvent.Activity) {
        case ChangeOverlaysActivityEvent::eActivity::Enable: controller.EnableOverlays(zEvent.OverlayTypes); break;
        case ChangeOverlaysActivityEvent::eActivity::Disable: controller.DisableOverlays(zEvent.OverlayTypes); break;
        default: ConsoleOut::LogError("Trying to perform non-implemented action on overlays"); break;
    }
}

void OverlaysEventProcessor::HandleEvent(ChangeOverlayPhaseEvent& zEvent) {
    GameController::Instance->Overlays().ChangeOverlayPhase(zEvent.OverlayType, zEvent.Phase);
}

void OverlaysEventProcessor::HandleEvent(RefreshTopBarDisplayEvent& zEvent) {
    GameController::Instance->Overlays().RefreshTopBarCurrencies(zEvent.RefreshCash, zEvent.RefreshGold);
}

void OverlayBase::CreateManual() {
    m_animations.clear();
    for (UIAnimationController* animation : GetNode().GetAllInChildren<UIAnimationController>()) {
        m_animations.emplace_back(animation);
    }
    // The view starts hidden and with no phase seen, so the first TransitionIn counts as a change
    // and starts the animation.
    m_lastPhase = eOverlayPhase::None;
    SetActive(false);
    m_overlayCanvas = GetNode().Find("Canvas");
    if (platform::Node* canvas = m_overlayCanvas.Get()) {
        CanvasSetup::Bind(*canvas, CanvasSetup::eLook::plain);
        // The order depends on the type alone, so setting it once is enough; popups get theirs at
        // each Show.
        CanvasSetup::SetupCanvasSortOrder(*canvas, OverlaysHelper::GetSortOrderForOverlay(OverlayType()));
    }
}

UIAnimationController* OverlayBase::GetAnimation(eAnimationType zType) const {
    for (const auto& animation : m_animations) {
        if (animation && animation->AnimationType() == zType) return animation.Get();
    }
    ConsoleOut::LogError("Failed to find animation type {} for overlay {}", zType, OverlayType());
    return nullptr;
}

// Compares the state's phase with the one seen last frame to find the start of a transition. It
// reports the end through IsTransitionComplete, which UpdateManual reads right after the call; the
// phase itself is not written here.
void OverlayBase::UpdateOverlay(const OverlayStateBase& zState, float zDt) {
    const eOverlayPhase phase = zState.OverlayPhase();
    if (phase == eOverlayPhase::TransitionIn) {
        if (m_lastPhase != eOverlayPhase::TransitionIn) {
            // The view prepares its content before it becomes active.
            BeforeFirstRefresh();
            SetActive(true);
            IsTransitionComplete = false;
            m_currentAnimation = GetAnimation(eAnimationType::Default_In);
            if (UIAnimationController* animation = m_currentAnimation.Get()) animation->Initialise();
        }
        if (UIAnimationController* animation = m_currentAnimation.Get()) {
            animation->UpdateTime(zDt);
            IsTransitionComplete = animation->IsComplete();
            // With the animation let go, another frame still in TransitionIn takes the branch
            // below and reports completion again, until the phase moves to In.
            if (IsTransitionComplete) m_currentAnimation = nullptr;
        } else {
            IsTransitionComplete = true;  // nothing to play
        }
    } else if (phase == eOverlayPhase::In) {
        // Without this reset the manager would raise the In event on every later frame.
        IsTransitionComplete = false;
    }
    RefreshView();
    // Must come last: the test for a new transition above needs the previous frame's phase.
    m_lastPhase = phase;
}

void OverlayBase::ForgetPhase() {
    m_lastPhase = eOverlayPhase::None;
    m_currentAnimation = nullptr;
    IsTransitionComplete = false;
}

// Collects the views once; a view created later is not updated, and a second call would list each
// view twice.
void OverlaysManager::StartManual() {
    for (OverlayBase* overlay : Utils::FindObjectsOfType<OverlayBase>()) {
        overlay->CreateManual();
        if (platform::Node* root = m_root.Get()) overlay->GetNode().SetParent(root);
        m_overlays.emplace_back(overlay);
    }
}

void OverlaysManager::UpdateManual(float, float zDt) {
    const OverlaysState& overlays = StateManager::Common().Overlays();
    for (size_t i = 0; i < m_overlays.size(); ++i) {
        OverlayBase* view = m_overlays[i].Get();
        if (!view) continue;
        // Null both for a disabled overlay and for a type without a slot; the latter also logs an
        // error on each frame.
        const OverlayStateBase* state = overlays.GetActiveOverlayState(view->OverlayType());
        bool shown = false;
        if (!state) {
            // Dropped, perhaps mid-animation: a stale phase would skip the next incoming animation.
            view->ForgetPhase();
        } else if (view->IsVisible()) {
            // Skipped while IsVisible is false, so a running animation stops there and goes on
            // from the same point once the view is visible again.
            view->UpdateOverlay(*state, zDt);
            if (view->IsTransitionComplete) {
                EventProcessor::TriggerEvent(ChangeOverlayPhaseEvent(view->OverlayType(), eOverlayPhase::In));
            }
            shown = true;
        }
        // Also brings back a view that was hidden by IsVisible during the In phase, since
        // UpdateOverlay activates it only at the start of a transition.
        if (view->IsActive() != shown) view->SetActive(shown);
    }
}

}  // namespace Tessarine
