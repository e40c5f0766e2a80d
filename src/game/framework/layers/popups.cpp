/*
 * Opens, stacks, draws and closes popups by moving each state through REQUESTED, ON and DISMISSED
 * until it is removed. The controller adds a state to the active list; each frame the manager
 * walks that list, calls the matching view according to the phase, and raises the event for the
 * next step, which returns through the processor to the controller. Lookups go by type, so they
 * rely on one active state per type. Creators must be registered before their popups are
 * requested.
 */
#include "game/framework/layers/popups.h"

#include <algorithm>
#include <array>

#include "game/framework/back_key.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_sounds.h"

namespace Tessarine {

namespace {
// One slot for each value from 0 to test. A type numbered above test makes Register throw and
// CreatePopupState return null.
std::array<PopupsStateFactory::Creator, static_cast<size_t>(ePopupTypes::test) + 1> s_popupStateCreators{};
}

PopupStatePtr PopupsStateFactory::CreatePopupState(const PopupParamsPtr& zParams) {
    // Null params count as type none, which gives null as long as no creator is registered for
    // none.
    const ePopupTypes type = zParams ? zParams->PopupType : ePopupTypes::none;
    const auto index = static_cast<size_t>(type);
    if (index >= s_popupStateCreators.size() || !s_popupStateCreators[index]) {
        ConsoleOut::LogError("Couldn't create popup state for popup type {}", type);
        return nullptr;
    }
    // The Create helper casts the params to the class its state expects. Params of another class
    // become null there, and a state built on PopupState then ignores the back key.
    return s_popupStateCreators[index](zParams);
}

void PopupsStateFactory::Register(ePopupTypes zType, Creator zCreator) {
    s_popupStateCreators.at(static_cast<size_t>(zType)) = zCreator;
}

void PopupsStateFactory::Clear() { s_popupStateCreators.fill(nullptr); }

PopupBaseState* PopupsState::GetActiveState(ePopupTypes zType) const {
    for (const auto& state : m_activePopups) {
        if (state->PopupType() == zType) return state.get();
    }
    return nullptr;
}

PopupBaseState* PopupsState::GetTopActiveState() const {
    PopupBaseState* top = nullptr;
    for (const auto& state : m_activePopups) {
        if (!top || state->SortOrder() > top->SortOrder()) top = state.get();
    }
    return top;
}

void PopupsState::AddActivePopup(const PopupStatePtr& zState) {
    // Compares pointers, not types; ShowPopup is what refuses a second popup of the same type.
    if (std::find(m_activePopups.begin(), m_activePopups.end(), zState) != m_activePopups.end()) {
        ConsoleOut::LogError("Fail to add a state for a popup, it is already active {}", zState->PopupType());
        return;
    }
    // Raised before use, so the first popup gets MINIMUM_POPUP_SORT_ORDER + 1 and the next + 2;
    // the minimum itself means that none is open.
    ++m_currentSortOrder;
    m_activePopups.push_back(zState);
    IWritablePopupBaseState& popup = *zState;
    popup.SetRequested();
    popup.SetSortOrder(m_currentSortOrder);
}

void PopupsState::CompletePopupTransition(ePopupTypes zType) {
    PopupBaseState* state = GetActiveState(zType);
    if (!state) {
        ConsoleOut::LogError("Fail to complete active popup state {}, it isn't in the active list.", zType);
        return;
    }
    static_cast<IWritablePopupBaseState&>(*state).SetComplete();
}

// Only marks the state. It stays in the list, and its type stays unavailable to ShowPopup, until
// the manager has hidden the view and asked for the removal.
void PopupsState::DismissActivePopup(ePopupTypes zType) {
    PopupBaseState* state = GetActiveState(zType);
    if (!state) {
        ConsoleOut::LogError("Fail to dismiss active popup state {}, it isn't in the active list.", zType);
        return;
    }
    static_cast<IWritablePopupBaseState&>(*state).SetDismissed();
}

void PopupsState::RemoveActivePopup(ePopupTypes zType) {
    auto found = std::find_if(m_activePopups.begin(), m_activePopups.end(),
                              [zType](const PopupStatePtr& zState) { return zState->PopupType() == zType; });
    if (found == m_activePopups.end()) {
        ConsoleOut::LogError("Fail to remove active popup state, it was already removed {}", zType);
        return;
    }
    m_activePopups.erase(found);
    // Recomputed from the popups left. With orders +1, +2 and +3 above the minimum, removing +3
    // makes +2 the top, while removing +2 leaves +3 on top and the next popup gets +4. An empty
    // list goes back to the minimum.
    m_currentSortOrder = MINIMUM_POPUP_SORT_ORDER;
    for (const auto& state : m_activePopups) m_currentSortOrder = std::max(m_currentSortOrder, state->SortOrder());
}

void PopupsController::ShowPopup(const PopupParamsPtr& zPopupToShow) {
    if (!zPopupToShow || !State().IsPopupAvailable(zPopupToShow->PopupType)) return;
    // A type without a state class would leave an invisible popup blocking input: drop the request instead.
    if (PopupStatePtr state = PopupsStateFactory::CreatePopupState(zPopupToShow)) WritableState().AddActivePopup(state);
}

// Dismissing leaves the list's length alone, so the walk is steady; the views are hidden at the
// next UpdateManual. It bypasses the event, so no closing sound plays.
void PopupsController::Restart() {
    const auto& active = State().ActivePopups();
    for (size_t i = 0; i < active.size(); ++i) DismissPopup(active[i]->PopupType());
}

void PopupsEventProcessor::HandleEvent(ShowPopupEvent& zEvent) {
    GameController::Instance->Popups().ShowPopup(zEvent.Params);
}

void PopupsEventProcessor::HandleEvent(ChangePopupPhaseEvent& zEvent) {
    PopupsController& controller = GameController::Instance->Popups();
    if (zEvent.ToPhase == ePopupPhase::ON) {
        controller.CompletePopupTransition(zEvent.PopupType);
    } else if (zEvent.ToPhase == ePopupPhase::DISMISSED) {
        UiSounds::ClosePopup();
        controller.DismissPopup(zEvent.PopupType);
    } else {
        // REQUESTED ends here too: a popup enters that phase through AddActivePopup, not by event.
        ConsoleOut::LogError("Trying to change to unsupported phase {}", zEvent.ToPhase);
    }
}

void PopupsEventProcessor::HandleEvent(RemovePopupEvent& zEvent) {
    GameController::Instance->Popups().RemovePopup(zEvent.PopupType);
}

void PopupBase::Initialise() {
    m_popupCanvas = GetNode().Find("Canvas");
    if (platform::Node* canvas = m_popupCanvas.Get()) CanvasSetup::Bind(*canvas, CanvasSetup::eLook::dimmed);
    // Runs OnHide before InitManual, so an override of OnHide must not depend on anything
    // InitManual sets up.
    Hide();
    InitManual();
}

void PopupBase::Show(const PopupBaseState& zState) {
    // Content is filled in and the sort order set while the canvas is still hidden; OnShow runs
    // once it is active.
    BeforeFirstFrame(zState);
    if (platform::Node* canvas = m_popupCanvas.Get()) {
        CanvasSetup::SetupCanvasSortOrder(*canvas, zState.SortOrder());
        canvas->SetActive(true);
    }
    OnShow();
}

void PopupBase::Hide() {
    if (platform::Node* canvas = m_popupCanvas.Get()) canvas->SetActive(false);
    OnHide();
}

// Tells whether the popup is drawn, not whether it is open: an open popup covered by another gives
// false.
bool PopupBase::IsPopupActive() const {
    const platform::Node* canvas = m_popupCanvas.Get();
    return canvas && canvas->IsActive();
}

void PopupBase::UpdatePopup(const PopupBaseState& zState) {
    // Only the top popup is drawn while several are open.
    if (platform::Node* canvas = m_popupCanvas.Get()) {
        // The current sort order is the highest among the active popups, so exactly the popup
        // holding it matches. A covered one is drawn again once those above it are removed.
        canvas->SetActive(zState.SortOrder() == StateManager::Common().Popups().CurrentSortOrder());
    }
    // One press acts once, and never while a reply is awaited: the reply would meet a closed popup.
    if (zState.DismissOnOutsideTap() && BackKey::PressedThisFrame() && !StateManager::Common().IsWaitingForNetwork()) {
        EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(zState.PopupType(), ePopupPhase::DISMISSED));
    }
}

void PopupsManager::StartManual() {
    for (PopupBase* popup : Utils::FindObjectsOfType<PopupBase>()) {
        if (platform::Node* root = m_rootTransform.Get()) popup->GetNode().SetParent(root);
        m_popups.emplace_back(popup);
        popup->Initialise();
    }
}

PopupBase* PopupsManager::GetPopup(ePopupTypes zType) const {
    for (const auto& popup : m_popups) {
        if (popup && popup->PopupType() == zType) return popup.Get();
    }
    return nullptr;
}

void PopupsManager::UpdateManual(float, float) {
    // By index over the live list: the events raised here remove entries as the walk goes.
    const auto& active = StateManager::Common().Popups().ActivePopups();
    for (size_t i = 0; i < active.size(); ++i) {
        // A copy of the shared pointer, since the events below may drop the list's own reference
        // while the state is still in use.
        const PopupStatePtr state = active[i];
        PopupBase* view = GetPopup(state->PopupType());
        if (!view) {
            // Kept open, it would block input with nothing drawn.
            ConsoleOut::LogError("Failed to find popup of type: {}", state->PopupType());
            EventProcessor::TriggerEvent(RemovePopupEvent(state->PopupType()));
            // For [A, B, C] with B removed at i = 1, C now sits at 1: i drops to 0 and the loop's
            // increment returns to C. At i = 0 the unsigned index wraps round and the increment
            // brings it back to 0. If the entry is still in the list, i stays as it is.
            if (i < active.size() && active[i] != state) --i;
            continue;
        }
        switch (state->Phase()) {
            case ePopupPhase::REQUESTED:
                view->Show(*state);
                // Raised after Show, so UpdatePopup first runs for this popup on a later frame.
                EventProcessor::TriggerEvent(ChangePopupPhaseEvent(state->PopupType(), ePopupPhase::ON));
                break;
            case ePopupPhase::ON: view->UpdatePopup(*state); break;
            case ePopupPhase::DISMISSED:
                // Popups beneath come earlier in the list and were already visited this frame, so
                // the next one down is drawn again from the following frame.
                view->Hide();
                EventProcessor::TriggerEvent(RemovePopupEvent(state->PopupType()));
                // The list shrank under the walk; the next entry now sits at this index.
                if (i < active.size() && active[i] != state) --i;
                break;
            default: ConsoleOut::LogError("Unsupported popup phase: {}", state->Phase()); break;
        }
    }
}

}  // namespace Tessarine
