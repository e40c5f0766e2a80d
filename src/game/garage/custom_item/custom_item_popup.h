// The custom-item purchase popup: buys a decal, rim, light or tyre smoke of the displayed car for cash. It closes
// when the purchase completes, whatever the outcome, and the garage rebuilds from what the player now owns.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "game/garage/garage_model.h"
#include "game/garage/popup_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// A forward declaration is enough for the Ref below; code that calls into the view, such as
// BeforeFirstFrame, includes its header.
class CurrencyView;

// The back key does not close it.
struct PurchaseCustomItemPopupParams final : PopupParams {
    PurchaseCustomItemPopupParams(eVehicle zVehicle, eCustomisation zKind, int zItemID)
        : PopupParams(ePopupTypes::purchaseCustomItem, false),
          VehicleID(zVehicle),
          CustomType(zKind),
          ItemID(zItemID) {}
    // The ids are const because the state shares these parameters through a pointer to const: one
    // popup stands for one item from opening to closing.
    const eVehicle VehicleID;
    const eCustomisation CustomType;
    const int ItemID;  // the variant within its kind
};

// What the popup shows and buys, fixed in the constructor. The view reads the title, sprite and
// cost, and the buy button reads the ids.
class PurchaseCustomItemPopupState final
    : public PopupState<ePopupTypes::purchaseCustomItem, PurchaseCustomItemPopupParams> {
public:
    explicit PurchaseCustomItemPopupState(std::shared_ptr<const PurchaseCustomItemPopupParams> zParams);
    // These defaults remain when the state is built without parameters.
    eVehicle VehicleID = eVehicle::none;
    eCustomisation CustomType = eCustomisation::None;
    int ItemID = 0;
    std::string Title;
    Atlas::UISpriteDetails Sprite;
    int Cost = 0;  // cash
};

class PurchaseCustomItemPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::purchaseCustomItem; }
    // Can be null, so callers must test the result.
    const PurchaseCustomItemPopupState* State() const;
    // Sends the request without looking at the balance; the event processor does that check first,
    // and a new caller would have to do the same.
    static void BuyCustomItem(eVehicle zVehicleID, eCustomisation zCustomType, int zItemID);
    // Runs for failed requests too and does not read the result it is given.
    static void OnBuyComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
};

// Declared ahead because the processor's handler names the event, while the event's base is built
// from the processor.
struct PurchaseCustomItemPopupBuyEvent;

class PurchaseCustomItemPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(PurchaseCustomItemPopupBuyEvent& zEvent);
    // Deliberately empty: declining the store leaves the purchase popup open for another choice.
    static void OnNotEnoughCashDismissed() {}
    static void OnNotEnoughCashGoToStore();
};

using PurchaseCustomItemPopupEventBase = EventArea<PopupsEventBase, PurchaseCustomItemPopupEventProcessor>;

// Carries the ids from the button to the processor, which therefore needs no access to the popup's
// state.
struct PurchaseCustomItemPopupBuyEvent final
    : UserInput<PurchaseCustomItemPopupBuyEvent, PurchaseCustomItemPopupEventBase> {
    PurchaseCustomItemPopupBuyEvent(eVehicle zVehicle, eCustomisation zKind, int zItemID)
        : VehicleID(zVehicle), CustomType(zKind), ItemID(zItemID) {}
    eVehicle VehicleID;
    eCustomisation CustomType;
    int ItemID;
};

class PurchaseCustomItemPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::purchaseCustomItem; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}

    // Set by BuildPurchaseCustomItemPopup. BeforeFirstFrame tests each one and skips those that
    // are unset.
    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<GaragePopups::PopIn> m_popIn;
    platform::Ref<Atlas::UISprite> m_customItemIcon;
    platform::Ref<CurrencyView> m_costView;
};

// Turns button presses into user input events and holds no data of its own.
class PurchaseCustomItemPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss, platform::ui::Button* zBuy);
    static void OnDismissPressed();
    static void OnBuyPressed();
};

// Builds the node tree and wires it, returning the view component that sits on the popup's root.
PurchaseCustomItemPopup& BuildPurchaseCustomItemPopup();

}  // namespace Tessarine
