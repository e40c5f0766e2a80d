// The garage's write side: its events, the processor that routes them, the controller that alone writes the garage
// state, the monitors that watch it each frame, and its way to the store.
#pragma once

#include "game/data/game_data_helper.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/controllers.h"
#include "game/garage/garage_model.h"
#include "game/shell/overlays/top_bar.h"

namespace Tessarine {

using eOnBoarding = Game::OnBoardingTypes::eOnBoarding;
using eCurrency = Game::GameDataTypes::eCurrency;

// How the garage reaches the store: through the top bar's link, which the store sets.
struct GarageLinks {
    // Stacks the store focused on cash or gold, or on nothing; without the link, logs and does nothing.
    static void OpenStore(TopBarLinks::eStoreFocus zFocus);
    // The front end's crate popups: opening one of zOwned, and buying one. The title wiring fills them; unset,
    // nothing opens.
    static inline std::function<void(eCrate zCrate, int zOwned)> openCrate;
    static inline std::function<void(eCrate zCrate)> buyCrate;
};

class GarageModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Garage; }
    void OnBack() override {}
    // Null unless the garage is the current mode.
    GarageModeState* GarageState() const { return dynamic_cast<GarageModeState*>(State()); }
    IWritableGarageModeState* WritableState() const { return GarageState(); }

    void ChangeLayout(GarageMode::eLayout zLayout);
    void ChangeCustomization(eCustomisation zKind, bool zClearNotif);
    void NextVehicle() { CycleVehicle(Game::GameDataHelper::NextDirection); }
    void PreviousVehicle() { CycleVehicle(Game::GameDataHelper::PreviousDirection); }
    void RefreshVehicle(bool zAfterPurchase);
    void RefreshInventory();
    void UnlockVehicle(eVehicle zVehicle, bool zUseGold);
    static void OnDeclineModeGoldPressed() {}
    static void OnGoToStorePressed();
    static void OnDismissedBlueprintsPressed() {}
    void OpenCrate(eCrate zCrate);
    void BuyCrate(eCrate zCrate);
    void SelectCustomItem(eCustomisation zKind, int zVariant);
    void EquipCustomItem(eCustomisation zKind, int zVariant);
    void BuyCustomItem(eCustomisation zKind, int zVariant);

    // The run's garage controller, or null before the title made it.
    static GarageModeController* Find();

private:
    void CycleVehicle(int zDirection);
};

struct GarageModeChangeLayoutEvent;
struct GarageModeCycleVehicleEvent;
struct GarageModeChangeCustomizationEvent;
struct GarageModeChangeCustomItemEvent;
struct GarageModeUnlockVehicleEvent;
struct GarageModeOpenCrateEvent;
struct GarageModeUpgradeEvent;
struct GarageModeRefreshVehicleEvent;
struct GarageModeRefreshInventoryEvent;

class GarageModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(GarageModeChangeLayoutEvent& zEvent);
    void HandleEvent(GarageModeCycleVehicleEvent& zEvent);
    void HandleEvent(GarageModeChangeCustomizationEvent& zEvent);
    void HandleEvent(GarageModeChangeCustomItemEvent& zEvent);
    void HandleEvent(GarageModeUnlockVehicleEvent& zEvent);
    void HandleEvent(GarageModeOpenCrateEvent& zEvent);
    void HandleEvent(GarageModeUpgradeEvent& zEvent);
    void HandleEvent(GarageModeRefreshVehicleEvent& zEvent);
    void HandleEvent(GarageModeRefreshInventoryEvent& zEvent);
};

using GarageModeEventBase = EventArea<ModeEventBase, GarageModeEventProcessor>;

struct GarageModeChangeLayoutEvent final : UserInput<GarageModeChangeLayoutEvent, GarageModeEventBase> {
    explicit GarageModeChangeLayoutEvent(GarageMode::eLayout zLayout) : Layout(zLayout) {}
    GarageMode::eLayout Layout;
};

struct GarageModeCycleVehicleEvent final : UserInput<GarageModeCycleVehicleEvent, GarageModeEventBase> {
    NAMED_ENUM(eCycleDirection, next, previous);
    explicit GarageModeCycleVehicleEvent(eCycleDirection zDirection) : CycleDirection(zDirection) {}
    eCycleDirection CycleDirection;
};

struct GarageModeChangeCustomizationEvent final : UserInput<GarageModeChangeCustomizationEvent, GarageModeEventBase> {
    explicit GarageModeChangeCustomizationEvent(eCustomisation zKind) : Customization(zKind) {}
    eCustomisation Customization;
};

struct GarageModeChangeCustomItemEvent final : UserInput<GarageModeChangeCustomItemEvent, GarageModeEventBase> {
    NAMED_ENUM(eCustomizationAction, None, Select, Equip, Buy);
    GarageModeChangeCustomItemEvent(eCustomizationAction zAction, eCustomisation zKind, int zItemID)
        : Action(zAction), CustomType(zKind), ItemID(zItemID) {}
    eCustomizationAction Action;
    eCustomisation CustomType;
    int ItemID;
};

struct GarageModeUnlockVehicleEvent final : UserInput<GarageModeUnlockVehicleEvent, GarageModeEventBase> {
    GarageModeUnlockVehicleEvent(eVehicle zVehicle, bool zUseGold) : VehicleID(zVehicle), UseGold(zUseGold) {}
    eVehicle VehicleID;
    bool UseGold;
};

struct GarageModeOpenCrateEvent final : UserInput<GarageModeOpenCrateEvent, GarageModeEventBase> {
    explicit GarageModeOpenCrateEvent(eCrate zCrate) : CrateID(zCrate) {}
    eCrate CrateID;
};

// What the upgrade buttons decided: an alert (offline, at the maximum) or one of the three upgrade popups.
struct GarageModeUpgradeEvent final : UserInput<GarageModeUpgradeEvent, GarageModeEventBase> {
    explicit GarageModeUpgradeEvent(AlertParamsPtr zAlert) : AlertParams(std::move(zAlert)) {}
    explicit GarageModeUpgradeEvent(PopupParamsPtr zPopup) : PopupParams(std::move(zPopup)) {}
    AlertParamsPtr AlertParams;
    PopupParamsPtr PopupParams;
};

// Raised by the purchase popups; without a garage on screen it changes nothing.
struct GarageModeRefreshVehicleEvent final : Event<GarageModeRefreshVehicleEvent, GarageModeEventBase> {
    explicit GarageModeRefreshVehicleEvent(bool zAfterPurchase) : IsAfterPurchase(zAfterPurchase) {}
    bool IsAfterPurchase;
};

struct GarageModeRefreshInventoryEvent final : Event<GarageModeRefreshInventoryEvent, GarageModeEventBase> {};

// Completes the displayed car's timers whose end has come, and has the garage rebuilt when one did.
class GarageUpgradesMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

// The unlock, upgrade and level-up hints, each once, while the garage shows what they are about.
class GarageOnBoardingMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

// Whether the garage is shown and no screen change runs: when its monitors act.
bool IsGarageSettled();

}  // namespace Tessarine
