// The car-unlock popup: confirms unlocking a locked car with its blueprints or with gold, and sends the unlock.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "game/garage/garage_model.h"
#include "game/garage/popup_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;

// The fields are const and the state holds the params through a pointer to const, so the car and
// the currency can't change while the popup is open.
struct VehicleUnlockPopupParams final : PopupParams {
    VehicleUnlockPopupParams(eVehicle zVehicle, bool zUseGold)
        : PopupParams(ePopupTypes::vehicleUnlock, true), VehicleID(zVehicle), UseGold(zUseGold) {}
    const eVehicle VehicleID;
    const bool UseGold;  // else its blueprints
};

class VehicleUnlockPopupState final : public PopupState<ePopupTypes::vehicleUnlock, VehicleUnlockPopupParams> {
public:
    explicit VehicleUnlockPopupState(std::shared_ptr<const VehicleUnlockPopupParams> zParams);
    // The values from here on are filled in by the constructor; these defaults stand when there
    // are no params.
    eVehicle VehicleID = eVehicle::none;
    std::string VehicleName;
    bool UseGold = false;
    // UseGold tells which unit this is.
    int Cost = 0;  // gold, or blueprints
};

class VehicleUnlockPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::vehicleUnlock; }
    static void UnlockVehicle(eVehicle zVehicleID, bool zUseGold);
    // Static, so its plain address can serve as the request's callback and no controller has to be
    // alive for the reply.
    static void OnUnlockComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
};

// Declared ahead because the processor's handler names the event, while the event's base is in
// turn built on the processor.
struct VehicleUnlockPopupUnlockEvent;

class VehicleUnlockPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(VehicleUnlockPopupUnlockEvent& zEvent);
};

using VehicleUnlockPopupEventBase = EventArea<PopupsEventBase, VehicleUnlockPopupEventProcessor>;

// Holds car and currency by value, so the handler never goes back to the popup's state.
struct VehicleUnlockPopupUnlockEvent final : UserInput<VehicleUnlockPopupUnlockEvent, VehicleUnlockPopupEventBase> {
    VehicleUnlockPopupUnlockEvent(eVehicle zVehicle, bool zUseGold) : VehicleID(zVehicle), UseGold(zUseGold) {}
    eVehicle VehicleID;
    bool UseGold;
};

class VehicleUnlockPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::vehicleUnlock; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}

    // BeforeFirstFrame tests each of these references before use and skips a part that isn't set.
    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<GaragePopups::PopIn> m_popIn;
    platform::Ref<platform::ui::Text> m_message;
    platform::Ref<CurrencyView> m_costView;
};

class VehicleUnlockPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zClose, platform::ui::Button* zUnlock);
    // The press handlers are static and keep nothing: they name the popup by its type.
    static void OnClosePressed();
    static void OnUnlockPressed();
};

VehicleUnlockPopup& BuildVehicleUnlockPopup();

}  // namespace Tessarine
