/*
 * Takes one custom-item purchase from its parameters to a finished request. The state works out
 * title, price and picture once, when it is built, and the view copies them to its widgets before
 * the first frame. A press on buy raises an event carrying the state's three ids; the processor
 * checks the player's cash and then either offers the store or has the controller send the
 * request. The completion callback lowers the waiting flag raised before sending, closes the popup
 * and refreshes the garage.
 */
#include "game/garage/custom_item/custom_item_popup.h"

#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/garage/garage_controller.h"
#include "game/garage/popup_parts.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using L = Localization;

// A kind without its own title gives an empty string, which the state stores as it is.
std::string TitleFor(eCustomisation zKind) {
    switch (zKind) {
        case eCustomisation::Decal: return std::string(L::Popup_BuyCustomItemTitle_Decal.Str);
        case eCustomisation::Rim: return std::string(L::Popup_BuyCustomItemTitle_Rim.Str);
        case eCustomisation::Lighting: return std::string(L::Popup_BuyCustomItemTitle_Lighting.Str);
        case eCustomisation::Smoke: return std::string(L::Popup_BuyCustomItemTitle_Smoke.Str);
        default: return {};
    }
}

// Looks up the item's name in the car's list for that kind, with the item id as the index. An
// unknown car, another kind or an id out of range gives an empty name.
std::string AssetName(eVehicle zVehicle, eCustomisation zKind, int zItemID) {
    const auto car = Game::GameData::Instance().Vehicles.GetVehicle(zVehicle);
    if (!car) return {};
    const Game::StringArray* names = nullptr;
    switch (zKind) {
        case eCustomisation::Decal: names = &car->Decals(); break;
        case eCustomisation::Rim: names = &car->Rims(); break;
        case eCustomisation::Lighting: names = &car->Lights(); break;
        case eCustomisation::Smoke: names = &car->Smokes(); break;
        default: return {};
    }
    // The early return in the default case means names is set by here. With five names, ids 0 to 4
    // are found, while -1 and 5 give an empty string.
    return zItemID >= 0 && zItemID < static_cast<int>(names->size()) ? (*names)[zItemID] : std::string();
}
}  // namespace

PurchaseCustomItemPopupState::PurchaseCustomItemPopupState(std::shared_ptr<const PurchaseCustomItemPopupParams> zParams)
    : PopupState(std::move(zParams)) {
    // The argument has been moved into the base by now, so the parameters are read through
    // Params(). Without them the members keep their defaults from the class.
    if (!Params()) return;
    VehicleID = Params()->VehicleID;
    CustomType = Params()->CustomType;
    ItemID = Params()->ItemID;
    // Title, cost and sprite are derived from the three ids just copied, so those assignments must
    // come first.
    Title = TitleFor(CustomType);
    Cost = Game::GameData::Instance().Customisations.GetCashCost(CustomType, ItemID);
    Sprite = {Atlas::UIAtlas::eAtlases::CustomizationAtlas, AssetName(VehicleID, CustomType, ItemID)};
}

const PurchaseCustomItemPopupState* PurchaseCustomItemPopupController::State() const {
    return GaragePopups::ActiveState<PurchaseCustomItemPopupState>(PopupType());
}

void PurchaseCustomItemPopupController::BuyCustomItem(eVehicle zVehicleID, eCustomisation zCustomType, int zItemID) {
    // Raised before the request goes out: were the callback to run inside TriggerEvent, raising it
    // afterwards would leave the game waiting with nothing to lower it.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    BuyCustomisationMetaEvent purchase(zVehicleID, zCustomType, zItemID);
    // The callback is a static method, so it does not depend on a particular controller object
    // when the answer arrives.
    purchase.SetCallbackMethod(&OnBuyComplete);
    EventProcessor::TriggerEvent(purchase);
}

void PurchaseCustomItemPopupController::OnBuyComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    // Success or not, the popup closes and the garage shows what the player owns now.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    GaragePopups::DismissIfOpen(ePopupTypes::purchaseCustomItem);
    GaragePopups::RefreshGarage(false);
}

void PurchaseCustomItemPopupEventProcessor::HandleEvent(PurchaseCustomItemPopupBuyEvent& zEvent) {
    // The price is looked up again from the event's kind and item instead of being taken from the
    // popup's state.
    const int price = Game::GameData::Instance().Customisations.GetCashCost(zEvent.CustomType, zEvent.ItemID);
    // A balance equal to the price is enough: at a price of 500, 500 goes on to the purchase and
    // 499 brings up the alert. The popup is left open behind the alert.
    if (Game::MetaData::Instance().User().Cash.Balance < price) {
        EventProcessor::TriggerEvent(ShowAlertEvent(
            GameAlertHelper::GetNotEnoughCashAlert(&OnNotEnoughCashDismissed, &OnNotEnoughCashGoToStore)));
        return;
    }
    PurchaseCustomItemPopupController::BuyCustomItem(zEvent.VehicleID, zEvent.CustomType, zEvent.ItemID);
}

void PurchaseCustomItemPopupEventProcessor::OnNotEnoughCashGoToStore() {
    // Closes the popup before the store is stacked, so it is not left open over a garage the
    // player has just left.
    GaragePopups::DismissIfOpen(ePopupTypes::purchaseCustomItem);
    GarageLinks::OpenStore(TopBarLinks::eStoreFocus::Cash);
}

void PurchaseCustomItemPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    // Restarted ahead of the state check, so the animation runs even when the state is of another
    // type and the texts stay as they were.
    if (auto* popIn = m_popIn.Get()) popIn->Restart();
    const auto* state = dynamic_cast<const PurchaseCustomItemPopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_title.Get()) title->SetText(state->Title);
    if (auto* icon = m_customItemIcon.Get()) icon->SetSprite(state->Sprite);
    if (auto* cost = m_costView.Get()) cost->Set(eCurrency::Cash, state->Cost);
}

void PurchaseCustomItemPopupInputs::Bind(platform::ui::Button* zDismiss, platform::ui::Button* zBuy) {
    // The handlers are static and find the popup by its type, so the buttons keep no pointer to
    // this component. A null button is skipped.
    if (zDismiss) zDismiss->SetOnClick(&OnDismissPressed);
    if (zBuy) zBuy->SetOnClick(&OnBuyPressed);
}

void PurchaseCustomItemPopupInputs::OnDismissPressed() {
    EventProcessor::TriggerUserInputEvent(
        ChangePopupPhaseEvent(ePopupTypes::purchaseCustomItem, ePopupPhase::DISMISSED));
}

void PurchaseCustomItemPopupInputs::OnBuyPressed() {
    // The state is looked up at the moment of the press; if this popup is no longer active, the
    // press does nothing.
    const auto* state = GaragePopups::ActiveState<PurchaseCustomItemPopupState>(ePopupTypes::purchaseCustomItem);
    if (state) {
        EventProcessor::TriggerUserInputEvent(
            PurchaseCustomItemPopupBuyEvent(state->VehicleID, state->CustomType, state->ItemID));
    }
}

}  // namespace Tessarine
