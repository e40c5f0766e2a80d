/*
 * Takes each alert from request to removal, with the phase in its state deciding what happens
 * next. ShowAlertEvent has the factory build a state, which joins the active list as REQUESTED.
 * UpdateManual walks that list: it builds and shows a view for a requested alert, updates one that
 * is ON and removes one that is DISMISSED. A dismissal therefore only marks the state, and the
 * view goes when the walk reaches it. States and views sit in separate lists, matched by unique
 * id.
 */
#include "game/framework/layers/alerts.h"

#include <algorithm>
#include <array>

#include "game/framework/back_key.h"
#include "game/framework/core/console_out.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/state/controllers.h"
#include "game/framework/ui_sounds.h"

namespace Tessarine {

namespace {
std::array<AlertsStateFactory::Creator, static_cast<size_t>(eAlertType::fake_advert) + 1> s_alertStateCreators{};
}

AlertParams::AlertParams() : AlertID(AlertBase::GetUniqueID()) {}

// Null params count as type none. A type beyond the table, an empty slot and a creator that
// rejects the params' class all end in the same log and a null result.
AlertStatePtr AlertsStateFactory::CreateAlertState(const AlertParamsPtr& zParams) {
    const eAlertType type = zParams ? zParams->AlertType() : eAlertType::none;
    const auto index = static_cast<size_t>(type);
    AlertStatePtr state;
    if (index < s_alertStateCreators.size() && s_alertStateCreators[index])
        state = s_alertStateCreators[index](zParams);
    if (!state) ConsoleOut::LogError("Couldn't create alert state for alert type {}", type);
    return state;
}

void AlertsStateFactory::Register(eAlertType zType, Creator zCreator) {
    s_alertStateCreators.at(static_cast<size_t>(zType)) = zCreator;
}

void AlertsStateFactory::Clear() { s_alertStateCreators.fill(nullptr); }

int AlertsState::GetTopSortOrder() const {
    int top = m_currentSortOrder;
    for (const auto& state : m_activeAlerts) top = std::max(top, state->SortOrder());
    return top;
}

AlertBaseState* AlertsState::GetStateForAlert(int zAlertID) const {
    for (const auto& state : m_activeAlerts) {
        if (state->UniqueID() == zAlertID) return state.get();
    }
    ConsoleOut::LogError("Failed to retrieve alert state for ID {}", zAlertID);
    return nullptr;
}

bool AlertsState::IsShowingAlertOfType(eAlertType zType) const {
    return std::any_of(m_activeAlerts.begin(), m_activeAlerts.end(),
                       [zType](const AlertStatePtr& zState) { return zState->AlertType() == zType; });
}

void AlertsState::AddActiveAlert(const AlertStatePtr& zState) {
    // Raised before use, so the first alert gets the minimum + 1 and each newer one sorts above
    // those still open.
    ++m_currentSortOrder;
    m_activeAlerts.push_back(zState);
    IWritableAlertBaseState& alert = *zState;
    alert.SetRequested();
    alert.SetSortOrder(m_currentSortOrder);
}

void AlertsState::CompleteAlertTransition(int zAlertID) {
    AlertBaseState* state = GetStateForAlert(zAlertID);
    if (!state) {
        ConsoleOut::LogError("Fail to complete transition for alert {} which doesn't exist anymore", zAlertID);
        return;
    }
    static_cast<IWritableAlertBaseState&>(*state).SetComplete();
}

void AlertsState::DismissActiveAlert(int zAlertID) {
    AlertBaseState* state = GetStateForAlert(zAlertID);
    if (!state) {
        ConsoleOut::LogError("Fail to dismiss alert {} which doesn't exist anymore", zAlertID);
        return;
    }
    static_cast<IWritableAlertBaseState&>(*state).SetDismissed();
}

void AlertsState::RemoveActiveAlert(int zAlertID) {
    if (!GetStateForAlert(zAlertID)) {
        ConsoleOut::LogError("Fail to remove active alert state, it was already removed {}", zAlertID);
        return;
    }
    std::erase_if(m_activeAlerts, [zAlertID](const AlertStatePtr& zState) { return zState->UniqueID() == zAlertID; });
    // Counting down would let the next alert tie with one still open, and both would take input.
    m_currentSortOrder = MINIMUM_ALERT_SORT_ORDER;
    // With alerts at minimum + 1, + 2 and + 3, removing + 2 leaves the counter at + 3 and the next
    // alert gets + 4. An empty list leaves the minimum.
    for (const auto& state : m_activeAlerts) m_currentSortOrder = std::max(m_currentSortOrder, state->SortOrder());
}

void AlertsController::ShowAlert(const AlertParamsPtr& zAlertToShow) {
    if (AlertStatePtr state = AlertsStateFactory::CreateAlertState(zAlertToShow)) WritableState().AddActiveAlert(state);
}

void AlertsController::DismissAlertsOfType(eAlertType zType) {
    const auto& active = State().ActiveAlerts();
    // Dismissing changes a phase and not the list, so the indexes hold during the walk.
    for (size_t i = 0; i < active.size(); ++i) {
        if (active[i]->AlertType() == zType) DismissAlert(active[i]->UniqueID());
    }
}

void AlertsController::Restart() {
    const auto& active = State().ActiveAlerts();
    for (size_t i = 0; i < active.size(); ++i) DismissAlert(active[i]->UniqueID());
}

void AlertsEventProcessor::HandleEvent(ShowAlertEvent& zEvent) {
    GameController::Instance->Alerts().ShowAlert(zEvent.Params);
}

void AlertsEventProcessor::HandleEvent(ChangeAlertPhaseEvent& zEvent) {
    AlertsController& controller = GameController::Instance->Alerts();
    // What follows a dismissal happens once, with the alert still open: a late press finds it gone.
    const AlertBaseState* alert = StateManager::Common().Alerts().GetStateForAlert(zEvent.AlertID);
    // Read before the change below, since DismissAlert sets DISMISSED and every dismissal would
    // then look late.
    const bool open = alert && alert->Phase() != eAlertPhase::DISMISSED;
    if (zEvent.ToPhase == eAlertPhase::DISMISSED) {
        controller.DismissAlert(zEvent.AlertID);
        if (!open) return;
    } else if (zEvent.ToPhase == eAlertPhase::ON) {
        controller.CompleteAlertTransition(zEvent.AlertID);
    } else {
        ConsoleOut::LogError("Trying to change to unsupported alert phase {}", zEvent.ToPhase);
        return;
    }
    if (const std::function<void()> then = zEvent.Then) then();  // a copy: it may raise events of its own
}

void AlertsEventProcessor::HandleEvent(RemoveAlertEvent& zEvent) {
    GameController::Instance->Alerts().RemoveAlert(zEvent.AlertID);
}

// Must run before Show, which uses the canvas found here. Without a child named Canvas the alert
// still works through its phases, but the dimming and sorting steps are skipped.
void AlertBase::Initialise(int zUniqueID) {
    UniqueID = zUniqueID;
    m_alertCanvas = GetNode().Find("Canvas");
    if (platform::Node* canvas = m_alertCanvas.Get()) CanvasSetup::Bind(*canvas, CanvasSetup::eLook::dimmed);
    Hide();
}

void AlertBase::Show(const AlertBaseState& zState) {
    // The view is filled and sorted while its node is still inactive, so it never appears half
    // prepared.
    BeforeFirstFrame(zState);
    if (platform::Node* canvas = m_alertCanvas.Get()) CanvasSetup::SetupCanvasSortOrder(*canvas, zState.SortOrder());
    GetNode().SetActive(true);
    OnShow();
}

void AlertBase::UpdateAlert(const AlertBaseState& zState) {
    const GameStateBase& game = StateManager::Common();
    if (platform::Node* canvas = m_alertCanvas.Get()) {
        // Switches off the canvas child and not the alert's own node; a covered alert gets its
        // canvas back once those above it are removed.
        canvas->SetActive(zState.SortOrder() == game.Alerts().GetTopSortOrder());
    }
    // One press closes one alert; none while a reply is awaited, or the reply would find its alert gone.
    if (BackKey::PressedThisFrame() && !game.IsWaitingForNetwork()) {
        // Should several alerts see the press, the slot keeps the last event raised, which is the
        // newest alert's, as the walk follows the order added.
        EventProcessor::TriggerUserInputEvent(ChangeAlertPhaseEvent(zState.UniqueID(), eAlertPhase::DISMISSED));
    }
}

// Takes effect at once, unlike the back key, but only on the phase: the view still exists when
// this returns, so a button can go on to run its callback.
void AlertBase::Dismiss() const {
    EventProcessor::TriggerEvent(ChangeAlertPhaseEvent(UniqueID, eAlertPhase::DISMISSED));
}

void AlertsManager::RegisterTemplate(eAlertType zType, platform::Template zTemplate) {
    m_alertsTemplates.push_back({zType, std::move(zTemplate)});
}

const AlertsManager::AlertTemplate* AlertsManager::GetAlertTemplate(eAlertType zType) const {
    for (const auto& entry : m_alertsTemplates) {
        if (entry.type == zType) return &entry;
    }
    ConsoleOut::LogError("Failed to find alert prefab of type: {}", zType);
    return nullptr;
}

AlertBase* AlertsManager::FindActiveView(int zAlertID) const {
    for (const auto& view : m_activeAlerts) {
        if (view && view->UniqueID == zAlertID) return view.Get();
    }
    ConsoleOut::LogError("Failed to find active alert prefab with ID {}", zAlertID);
    return nullptr;
}

void AlertsManager::Create(const AlertBaseState& zState) {
    const AlertTemplate* entry = GetAlertTemplate(zState.AlertType());
    AlertBase* view = nullptr;
    if (entry) {
        platform::Node& copy =
            platform::Node::Instantiate(entry->build, fmt::format("Alert_{}", zState.UniqueID()), m_activeRoot.Get());
        view = copy.Get<AlertBase>();
        // A copy without an AlertBase would otherwise stay under the active root with nothing to
        // remove it.
        if (!view) copy.DestroyNow();
    }
    if (!view) {
        // Nothing to draw: drop the alert rather than leave an invisible one holding input.
        EventProcessor::TriggerEvent(RemoveAlertEvent(zState.UniqueID()));
        return;
    }
    UiSounds::AlertMessage();
    view->Initialise(zState.UniqueID());
    view->Show(zState);
    m_activeAlerts.emplace_back(view);
    // Left at REQUESTED, the alert would get a second view on the next walk.
    EventProcessor::TriggerEvent(ChangeAlertPhaseEvent(zState.UniqueID(), eAlertPhase::ON));
}

void AlertsManager::Remove(const AlertBaseState& zState) {
    UiSounds::ClosePopup();
    const int id = zState.UniqueID();
    AlertBase* view = FindActiveView(id);
    if (view) {
        view->Hide();
        // Unlisted before the event and destroyed after it, so FindActiveView can't return a dying
        // view to whatever the event runs.
        std::erase_if(m_activeAlerts, [view](const platform::Ref<AlertBase>& zView) { return zView.Get() == view; });
    }
    // Sent even when no view was found, or an alert dismissed before it was drawn would come back
    // here on every walk.
    EventProcessor::TriggerEvent(RemoveAlertEvent(id));
    if (view) view->GetNode().DestroyNow();
}

void AlertsManager::UpdateManual(float, float) {
    const auto& active = StateManager::Common().Alerts().ActiveAlerts();
    // Goes by index because handlers can add or remove entries, which would invalidate iterators.
    // If B of A, B, C is removed, C moves to index 1, i steps back to 0 and ++i reaches C. At
    // index 0 the step back wraps, and ++i returns to 0.
    for (size_t i = 0; i < active.size(); ++i) {
        // This copy keeps the state alive once it has left the list, as Create and Remove hold
        // only a reference.
        const AlertStatePtr state = active[i];
        switch (state->Phase()) {
            case eAlertPhase::REQUESTED: Create(*state); break;
            case eAlertPhase::ON:
                if (AlertBase* view = FindActiveView(state->UniqueID())) view->UpdateAlert(*state);
                break;
            case eAlertPhase::DISMISSED: Remove(*state); break;
            default: ConsoleOut::LogError("Unsupported alert phase: {}", state->Phase()); break;
        }
        // Removal shrinks the list under the walk; the next entry then sits at this index.
        if (i < active.size() && active[i] != state) --i;
    }
}

}  // namespace Tessarine
