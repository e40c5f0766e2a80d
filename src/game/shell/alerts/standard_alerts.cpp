/*
 * Gives the standard alerts their behaviour: filling labels from the alert's state, reacting to
 * buttons and the back key, and closing. The layout's builders call Bind, which stores the labels
 * and attaches the handlers. A handler that needs the state looks it up by the alert's ID, copies
 * the callback, dismisses the alert and then runs the copy. The retry alert takes its callbacks
 * from a shared object instead, and the spinner closes from its update. The state classes are
 * registered by kind at the end, and must agree with the template arguments of the views.
 */
#include "game/shell/alerts/standard_alerts.h"

#include "game/framework/back_key.h"

#include "game/framework/core/console_out.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

// The cast gives null both when no state is found for the ID and when the state is of another
// class. Either case is logged, and callers must check for null before they use the result.
template <eAlertType Type, class State>
const State* StandardAlert<Type, State>::GetState() const {
    const auto* state = dynamic_cast<const State*>(StateManager::Common().Alerts().GetStateForAlert(UniqueID));
    if (!state) ConsoleOut::LogError("Fail to find state for alert of type {} and ID {}", Type, UniqueID);
    return state;
}

namespace {
// An unset callback is skipped, so an alert may be opened without one. The type is a template
// parameter because the advert callback takes a result and the others take nothing.
template <class F, class... Args>
void RunIfSet(const F& zCallback, Args... zArgs) {
    const F callback = zCallback;  // a copy: the callback may close what holds it
    if (callback) callback(zArgs...);
}

void SetLabel(const platform::Ref<platform::ui::Text>& zLabel, const std::string& zText) {
    if (platform::ui::Text* label = zLabel.Get()) label->SetText(zText);
}
}  // namespace

// Works on the state it is handed, with no lookup by ID. A state of another class leaves the
// labels as the layout built them.
void SimpleAlert::BeforeFirstFrame(const AlertBaseState& zState) {
    const auto* state = dynamic_cast<const SimpleAlertState*>(&zState);
    if (!state) return;
    SetLabel(m_titleLabel, state->Params().Title);
    SetLabel(m_messageLabel, state->Params().Message);
    SetLabel(m_buttonLabel, state->Params().ButtonString);
}

void SimpleAlert::UpdateAlert(const AlertBaseState& zState) {
    const GameStateBase& game = StateManager::Common();
    // Only the alert with the top sort order is drawn: with alerts at 1 and 2 the top is 2, so the
    // canvas of the first is switched off until the second has gone.
    if (platform::Node* canvas = Canvas()) canvas->SetActive(zState.SortOrder() == game.Alerts().GetTopSortOrder());
    if (BackKey::PressedThisFrame() && !game.IsWaitingForNetwork()) {
        const auto* state = dynamic_cast<const SimpleAlertState*>(&zState);
        // On this path the callback travels inside the event and is not run here, unlike the
        // button's path, which dismisses and then calls it directly. The back key does nothing
        // while the game waits for the network.
        EventProcessor::TriggerUserInputEvent(ChangeAlertPhaseEvent(zState.UniqueID(), eAlertPhase::DISMISSED,
                                                                    state ? state->Params().Callback : nullptr));
    }
}

void SimpleAlert::Bind(platform::ui::Text* zTitle, platform::ui::Text* zMessage, platform::ui::Text* zButtonLabel,
                       platform::ui::Button* zDismiss, platform::ui::Button* zDismissEdge) {
    m_titleLabel = zTitle;
    m_messageLabel = zMessage;
    m_buttonLabel = zButtonLabel;
    BindButton(zDismiss, &SimpleAlert::OnDismissPressed);
    BindButton(zDismissEdge, &SimpleAlert::OnDismissPressed);
}

void SimpleAlert::OnDismissPressed() {
    const SimpleAlertState* state = GetState();
    if (!state) return;
    // Copied before Dismiss, because the state that holds it may go with the alert. Do not read
    // the state after that call.
    const AlertCallback callback = state->Params().Callback;
    Dismiss();
    RunIfSet(callback);
}

// Filled on show through GetState, since OnShow is not handed a state; SimpleAlert does the same
// work in BeforeFirstFrame.
void DualChoiceAlert::OnShow() {
    const DualChoiceAlertState* state = GetState();
    if (!state) return;
    SetLabel(m_title, state->Params().TitleString);
    SetLabel(m_message, state->Params().MessageString);
    SetLabel(m_leftButton, state->Params().LeftButtonString);
    SetLabel(m_rightButton, state->Params().RightButtonString);
}

void DualChoiceAlert::Bind(platform::ui::Text* zTitle, platform::ui::Text* zMessage, platform::ui::Text* zLeftLabel,
                           platform::ui::Text* zRightLabel, platform::ui::Button* zLeft, platform::ui::Button* zRight) {
    m_title = zTitle;
    m_message = zMessage;
    m_leftButton = zLeftLabel;
    m_rightButton = zRightLabel;
    BindButton(zLeft, &DualChoiceAlert::OnLeftPressed);
    BindButton(zRight, &DualChoiceAlert::OnRightPressed);
}

// The same order as in SimpleAlert: copy this side's callback, dismiss, then run it. If the state
// is gone, the press does nothing and the alert is not dismissed from here.
void DualChoiceAlert::OnLeftPressed() {
    const DualChoiceAlertState* state = GetState();
    if (!state) return;
    const AlertCallback callback = state->Params().LeftButtonCallback;
    Dismiss();
    RunIfSet(callback);
}

void DualChoiceAlert::OnRightPressed() {
    const DualChoiceAlertState* state = GetState();
    if (!state) return;
    const AlertCallback callback = state->Params().RightButtonCallback;
    Dismiss();
    RunIfSet(callback);
}

// Checked on each update. A state of another class also leads to Dismiss, so the spinner does not
// stay up with no queue to watch.
void NetworkSpinnerAlert::UpdateAlert(const AlertBaseState& zState) {
    const auto* state = dynamic_cast<const NetworkSpinnerAlertState*>(&zState);
    if (state && NetworkQueues::IsQueueWaitingForResponse(state->Params().WaitingQueueName)) return;
    Dismiss();
}

void NetworkRetryOfflineAlert::UpdateAlert(const AlertBaseState& zState) {
    // The layer's stacking, without its back key.
    if (platform::Node* canvas = Canvas()) {
        canvas->SetActive(zState.SortOrder() == StateManager::Common().Alerts().GetTopSortOrder());
    }
}

void NetworkRetryOfflineAlert::Bind(platform::ui::Button* zRetry, platform::ui::Button* zCancel) {
    BindButton(zRetry, &NetworkRetryOfflineAlert::OnRetryPressed);
    BindButton(zCancel, &NetworkRetryOfflineAlert::OnCancelPressed);
}

// The action sits in a shared object and not in the alert's state, so it can still be read after
// Dismiss and needs no GetState check.
void NetworkRetryOfflineAlert::OnRetryPressed() {
    Dismiss();
    RunIfSet(NetworkRetryActions::Instance().retry);
}

void NetworkRetryOfflineAlert::OnCancelPressed() {
    Dismiss();
    RunIfSet(NetworkRetryActions::Instance().cancel);
}

void NetworkRestartAlert::Bind(platform::ui::Button* zRestart) {
    // Set directly because the handler is static: BindButton accepts member functions only, and
    // this one needs nothing from the alert.
    if (zRestart) zRestart->SetOnClick(&NetworkRestartAlert::OnRestartPressed);
}

void NetworkRestartAlert::OnRestartPressed() { EventProcessor::TriggerUserInputEvent(RestartGameEvent()); }

void FakeWatchAdAlert::Bind(platform::ui::Button* zFailure, platform::ui::Button* zSuccess) {
    BindButton(zFailure, &FakeWatchAdAlert::OnFailurePressed);
    BindButton(zSuccess, &FakeWatchAdAlert::OnSuccessPressed);
}

// Both buttons end here and differ only in the result they pass on to the callback.
void FakeWatchAdAlert::Report(eAdvertResult zResult) {
    const FakeWatchAdState* state = GetState();
    if (!state) return;
    const AdvertCallback callback = state->Params().Callback;
    Dismiss();
    RunIfSet(callback, zResult);
}

// Each kind is paired with the state class its view names as a template argument. With a different
// class here, the cast in GetState would fail and the alert's buttons would find no state.
void RegisterStandardAlertStates() {
    AlertsStateFactory::Register(eAlertType::simple, &AlertsStateFactory::Create<SimpleAlertState>);
    AlertsStateFactory::Register(eAlertType::dual_choice, &AlertsStateFactory::Create<DualChoiceAlertState>);
    AlertsStateFactory::Register(eAlertType::network_spinner, &AlertsStateFactory::Create<NetworkSpinnerAlertState>);
    AlertsStateFactory::Register(eAlertType::network_retry_offline,
                                 &AlertsStateFactory::Create<NetworkRetryOfflineAlertState>);
    AlertsStateFactory::Register(eAlertType::network_restart, &AlertsStateFactory::Create<NetworkRestartAlertState>);
    AlertsStateFactory::Register(eAlertType::fake_advert, &AlertsStateFactory::Create<FakeWatchAdState>);
}

// GetState is defined in this source file and not in the header, so these lines provide it to code
// elsewhere that uses it. A new kind of alert needs a line of its own.
template class StandardAlert<eAlertType::simple, SimpleAlertState>;
template class StandardAlert<eAlertType::dual_choice, DualChoiceAlertState>;
template class StandardAlert<eAlertType::network_spinner, NetworkSpinnerAlertState>;
template class StandardAlert<eAlertType::network_retry_offline, NetworkRetryOfflineAlertState>;
template class StandardAlert<eAlertType::network_restart, NetworkRestartAlertState>;
template class StandardAlert<eAlertType::fake_advert, FakeWatchAdState>;

}  // namespace Tessarine
