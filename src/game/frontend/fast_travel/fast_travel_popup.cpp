/*
 * Asks the player to confirm travel to a stage and hands a yes to the selectEndlessStage link. The
 * stage in the opening parameters is copied into the popup's state; the message prints it, and the
 * confirm button sends it on in an event. The event processor calls the link and then dismisses
 * the popup, while refusing or closing dismisses it without selecting anything. The functions at
 * the end give the framework the state, processor and controller.
 */
#include "game/frontend/fast_travel/fast_travel_popup.h"

#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/purchase/dialog_parts.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"

namespace Tessarine {

namespace {
using L = Localization;
constexpr float CARD_HEIGHT = 900.0f;

// Null when no such popup is active, or when the active state is of another type.
const ConfirmFastTravelPopupState* ActiveState() {
    return dynamic_cast<const ConfirmFastTravelPopupState*>(
        StateManager::Common().Popups().GetActiveState(ePopupTypes::confirmFastTravel));
}
}  // namespace

// Created on first use, so the link can be filled at any time without depending on the order of
// static initialisation.
FastTravelLinks& FastTravelLinks::Instance() {
    static FastTravelLinks s_links;
    return s_links;
}

// Null parameters give stage none. StageName is looked up from StageID, so StageID must stay
// declared before it; the parameters are copied to the base, not moved, because they are read
// again afterwards.
ConfirmFastTravelPopupState::ConfirmFastTravelPopupState(std::shared_ptr<const ConfirmFastTravelPopupParams> zParams)
    : PopupState(zParams),
      StageID(zParams ? zParams->StageID : eStage::none),
      StageName(Game::GameDataHelper::GetStageDisplayName(StageID)),
      Cost(FAST_TRAVEL_COST) {}

const ConfirmFastTravelPopupState* ConfirmFastTravelPopupController::State() const { return ActiveState(); }

void ConfirmFastTravelPopupEventProcessor::HandleEvent(ConfirmFastTravelPopupConfirmStageEvent& zEvent) {
    Audio::MakePurchase();
    // A copy, so the call isn't disturbed if the link is replaced while it runs.
    const auto select = FastTravelLinks::Instance().selectEndlessStage;
    if (StateManager::Common().Modes().IsCurrentMode(eMode::Endless) && select) {
        select(zEvent.StageID);
    } else {
        ConsoleOut::LogError("Expected to update endless mode state, but it isn't on screen");
    }
    // Looked up only after the selection has run, and separately from it: a failed selection still
    // closes the popup, and a popup already gone is logged instead of dismissed.
    if (!ActiveState()) {
        ConsoleOut::LogError("Expected to dismiss confirm fast travel popup, but it wasn't currently visible");
        return;
    }
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::confirmFastTravel, ePopupPhase::DISMISSED));
}

void ConfirmFastTravelPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const ConfirmFastTravelPopupState*>(&zState);
    if (platform::ui::Text* message = m_message.Get(); message && state) {
        message->SetText(
            L::Format(L::Popup_ConfirmFastTravel_Message_Format, state->StageName, std::to_string(state->Cost)));
    }
}

void ConfirmFastTravelPopupInputs::Bind(platform::ui::Button* zConfirm, platform::ui::Button* zRefuse,
                                        platform::ui::Button* zDismiss) {
    // The type is read from the popup component on the same node, so that component must be added
    // before Bind runs. Otherwise the type stays none and the presses would address no real popup.
    if (const auto* popup = GetNode().Get<PopupBase>()) m_popupType = popup->PopupType();
    // The three buttons are used without a null test, so each must exist.
    zConfirm->SetOnClick([this] { OnConfirmPressed(); });
    zRefuse->SetOnClick([this] { OnDismissPressed(); });
    zDismiss->SetOnClick([this] { OnDismissPressed(); });
}

void ConfirmFastTravelPopupInputs::OnConfirmPressed() {
    Audio::ClosePopup();
    // The stage comes from the active state, not from the view; once that state is gone, a press
    // only makes the sound.
    if (const auto* state = dynamic_cast<const ConfirmFastTravelPopupState*>(
            StateManager::Common().Popups().GetActiveState(m_popupType))) {
        // Nothing is dismissed here: the event's handler does that after the selection.
        EventProcessor::TriggerUserInputEvent(ConfirmFastTravelPopupConfirmStageEvent(state->StageID));
    }
}

void ConfirmFastTravelPopupInputs::OnDismissPressed() {
    Audio::ClosePopup();
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(m_popupType, ePopupPhase::DISMISSED));
}

ConfirmFastTravelPopup& BuildConfirmFastTravelPopup() {
    using namespace theme;
    platform::Node& root = platform::Node::Create("ConfirmFastTravelPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, std::string(L::Popup_ConfirmFastTravel_Title.Str), CARD_HEIGHT);
    Icon(Placed(card.body, "Token", {0.5f, 1.0f}, {180.0f, 180.0f}), "icon_fast_travel");
    auto& message =
        Label(Placed(card.body, "Message", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, 220.0f}), "", eType::body);
    ButtonParts refuse = RowButton(card, "Refuse", std::string(L::Button_Cancel.Str), eButton::neutral, 0, 2);
    ButtonParts confirm = RowButton(card, "Confirm", std::string(L::Button_Ok.Str), eButton::accent, 1, 2);
    auto& dismiss = CloseButton(card);
    // Added before the inputs component, whose Bind looks for it on this node.
    auto& popup = root.Add<ConfirmFastTravelPopup>();
    popup.m_message = &message;
    root.Add<ConfirmFastTravelPopupInputs>().Bind(&confirm.button, &refuse.button, &dismiss);
    return popup;
}

void RegisterConfirmFastTravelPopupState() {
    PopupsStateFactory::Register(ePopupTypes::confirmFastTravel,
                                 &PopupsStateFactory::Create<ConfirmFastTravelPopupState>);
}

void AddConfirmFastTravelPopupProcessor(PopupsEventProcessor& zPopups) {
    zPopups.AddChild<ConfirmFastTravelPopupEventProcessor>();
}

void AddConfirmFastTravelPopupController(KorvanePopupsControllerHolder& zHolder) {
    zHolder.AddController(std::make_unique<ConfirmFastTravelPopupController>());
}

}  // namespace Tessarine
