// The twin popups of the upgrade layout: one level of a property upgrade for cash, and the next star level for cash
// or gold. Each checks the live price and balance and sends the purchase.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "game/garage/garage_model.h"
#include "game/garage/popup_parts.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;

// Property upgrade

// A copy of the garage's record: the garage rebuilds its own under the open popup.
struct VehiclePropertyUpgradePopupParams final : PopupParams {
    // Taken by value and moved in, so the caller's record and this one are separate from here on.
    explicit VehiclePropertyUpgradePopupParams(VehicleUpgradeState zState)
        : PopupParams(ePopupTypes::vehiclePropertyUpgrade, true), UpgradeState(std::move(zState)) {}
    const Tessarine::VehicleUpgradeState UpgradeState;
};

// A flat copy of the figures, made once in the constructor. It serves display and names the
// upgrade to buy; the price that counts is read again when the purchase event is handled.
class VehiclePropertyUpgradePopupState final
    : public PopupState<ePopupTypes::vehiclePropertyUpgrade, VehiclePropertyUpgradePopupParams> {
public:
    explicit VehiclePropertyUpgradePopupState(std::shared_ptr<const VehiclePropertyUpgradePopupParams> zParams);
    eCarUpgrade UpgradeID = eCarUpgrade::None;
    std::string Title;
    int Level = 0;
    // Level + 1, which the defaults keep to as well.
    int NextLevel = 1;
    int MaxLevel = 0;
    // Clamped, and 1 when the upgrade costs no parts.
    float PartsProgressValue = 0.0f;  // 0..1
    // Owned and needed amounts, not clamped, so the first may exceed the second.
    std::string PartsProgressString;
    int CashCost = 0;
    bool CanUpgrade = false;
};

class VehiclePropertyUpgradePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::vehiclePropertyUpgrade; }
    // Can be null, when this popup has no active state.
    const VehiclePropertyUpgradePopupState* State() const;
    static void PurchaseUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID, bool zPayGold);
    // Static, so that SendPurchase can take it as a plain function pointer; it may run after the
    // popup has closed, which is why closing goes through DismissIfOpen.
    static void OnBuyUpgradeComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    static void DismissPopup() { GaragePopups::DismissIfOpen(ePopupTypes::vehiclePropertyUpgrade); }
};

// Declared ahead to break a circle: the processor handles the event, and the event's base names
// the processor.
struct UpgradeVehiclePropertyEvent;

class VehiclePropertyUpgradePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(UpgradeVehiclePropertyEvent& zEvent);
    // The alert takes one function for each of its two choices. Declining needs no action, as the
    // upgrade popup was never closed.
    static void OnPurchaseDeclined() {}
    static void OnGoToStore();
};

using VehiclePropertyUpgradePopupEventBase = EventArea<PopupsEventBase, VehiclePropertyUpgradePopupEventProcessor>;

// Names the car, which the popup's state doesn't hold: the press handler adds it from the garage.
struct UpgradeVehiclePropertyEvent final
    : UserInput<UpgradeVehiclePropertyEvent, VehiclePropertyUpgradePopupEventBase> {
    UpgradeVehiclePropertyEvent(eVehicle zVehicle, eCarUpgrade zUpgrade, bool zPayGold)
        : VehicleID(zVehicle), UpgradeID(zUpgrade), PayGold(zPayGold) {}
    eVehicle VehicleID;
    eCarUpgrade UpgradeID;
    bool PayGold;
};

// Fills its parts once in BeforeFirstFrame; after that only the pulse of the next level's fill
// changes from frame to frame.
class VehiclePropertyUpgradePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::vehiclePropertyUpgrade; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}
    void UpdatePopup(const PopupBaseState& zState) override;
    // 0 at the start of a cycle, 1 halfway, 0 again at its end.
    float GetCycleProgress() const;
    // Gives m_startColor at 0 and m_endColor at 1, so over a full cycle the colour goes out and
    // comes back without a jump.
    platform::Color GetPulseColor(float zProgress) const;
    // Advances the pulse by zSeconds of scaled time.
    void AdvancePulse(float zSeconds);

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<GaragePopups::PopIn> m_popIn;
    platform::Ref<Atlas::UISprite> m_iconSprite;
    platform::Ref<platform::ui::Slider> m_nextLevelSlider;
    // The fill of the next level's slider, held separately because the pulse recolours it without
    // touching the slider's value.
    platform::Ref<platform::ui::Image> m_nextLevelForegroundImage;
    platform::Ref<platform::ui::Slider> m_currentLevelSlider;
    platform::Ref<CurrencyView> m_costView;
    // Start and end differ in alpha alone, so the fill fades in and out without changing hue.
    platform::Color m_startColor{1.0f, 1.0f, 1.0f, 0.3f};
    platform::Color m_endColor{1.0f, 1.0f, 1.0f, 0.7f};
    // Set back to 0 at each opening.
    float m_timer = 0.0f;          // seconds
    // Must not be 0, as GetCycleProgress divides by it.
    float m_cycleDuration = 1.0f;  // seconds
};

// Ties the buttons to static handlers and keeps no data; each press looks up the popup and garage
// states as they are at that moment.
class VehiclePropertyUpgradePopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss, platform::ui::Button* zUpgrade);
    static void OnDismissPressed();
    static void OnUpgradePressed();
};

// Star upgrade

struct VehicleStarUpgradePopupParams final : PopupParams {
    // Copied for the popup's own use, as in the property params above.
    explicit VehicleStarUpgradePopupParams(VehicleStarUpgradeState zState)
        : PopupParams(ePopupTypes::vehicleStarUpgrade, true), VehicleStarState(std::move(zState)) {}
    const VehicleStarUpgradeState VehicleStarState;
};

// Holds both currencies side by side, since the choice between cash and gold isn't made until a
// button is pressed.
class VehicleStarUpgradePopupState final
    : public PopupState<ePopupTypes::vehicleStarUpgrade, VehicleStarUpgradePopupParams> {
public:
    explicit VehicleStarUpgradePopupState(std::shared_ptr<const VehicleStarUpgradePopupParams> zParams);
    std::string Title;
    int Level = 0;  // the star level the purchase reaches
    int CurrentUpgrades = 0;
    int UpgradeCost = 0;  // property upgrades needed
    int CurrentCash = 0;
    int CashCost = 0;
    int CurrentGold = 0;
    int GoldCost = 0;
};

// Differs from the property controller in what follows a success; sending and the handling of
// failures are shared.
class VehicleStarUpgradePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::vehicleStarUpgrade; }
    static void PurchaseUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID, bool zPayGold);
    static void OnBuyUpgradeComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
};

// Needed ahead of the processor for the same circular reason as the property event.
struct UpgradeVehicleStarEvent;

class VehicleStarUpgradePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(UpgradeVehicleStarEvent& zEvent);
    // Serves as the declining choice of both the cash and the gold alert.
    static void OnStay() {}
    static void OnGoToStore();
};

using VehicleStarUpgradePopupEventBase = EventArea<PopupsEventBase, VehicleStarUpgradePopupEventProcessor>;

// PayGold decides three things in the handler: the price, the balance it is held against and the
// alert shown when that falls short.
struct UpgradeVehicleStarEvent final : UserInput<UpgradeVehicleStarEvent, VehicleStarUpgradePopupEventBase> {
    UpgradeVehicleStarEvent(eVehicle zVehicle, eCarUpgrade zUpgrade, bool zPayGold)
        : VehicleID(zVehicle), UpgradeID(zUpgrade), PayGold(zPayGold) {}
    eVehicle VehicleID;
    eCarUpgrade UpgradeID;
    bool PayGold;
};

class VehicleStarUpgradePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::vehicleStarUpgrade; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<GaragePopups::PopIn> m_popIn;
    // Set from the state's Level, so it shows the stars to be gained, not those the car has now.
    platform::Ref<StarLevelView> m_starLevelView;
    platform::Ref<CurrencyView> m_cashCostView;
    platform::Ref<CurrencyView> m_goldCostView;
};

class VehicleStarUpgradePopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss, platform::ui::Button* zCash, platform::ui::Button* zGold);
    static void OnDismissPressed();
    static void OnUpgradeCashPressed() { Press(false); }
    static void OnUpgradeGoldPressed() { Press(true); }

private:
    // Both purchase buttons end here and differ in the currency alone.
    static void Press(bool zPayGold);
};

// Each builder returns the view it added to the new popup's root node; the node tree keeps it, not
// the caller.
VehiclePropertyUpgradePopup& BuildVehiclePropertyUpgradePopup();
VehicleStarUpgradePopup& BuildVehicleStarUpgradePopup();

}  // namespace Tessarine
