// The garage screen's model: its entry parameters, its state and the snapshot records the garage views read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/game_data.h"
#include "game/data/notifications.h"
#include "game/framework/navigation/navigation.h"
#include "game/services/ui_sprite.h"
#include "platform/core/clock.h"

namespace Tessarine {

namespace GarageMode {
// The pages of the garage screen. Fresh parameters start on Upgrade, and so does a state created
// without parameters.
NAMED_ENUM(eLayout, None, Upgrade, Customise, Crates, Inventory);
}

using eVehicle = Game::VehicleTypes::eVehicle;
using eCustomisation = Game::GameDataTypes::eCustomisation;
using eCarUpgrade = Game::UpgradeGameData::eCarUpgrade;
using eCrate = Game::CratesGameData::eCrate;
using eRewards = Game::RewardsGameData::eRewards;

// Carries the player's place from one garage state to the next: the state reads it when
// constructed and SyncBeforeStack writes it back. Changing the layout or tab here does not affect
// a state that is already running.
struct GarageModeParams final : ModeParams {
    GarageModeParams();
    // Keeps the car, layout and tab for the way back; previews are not kept.
    void SyncBeforeStack() override;

    eVehicle DisplayVehicleID = eVehicle::none;  // the player's current car unless set
    eCustomisation Customization = eCustomisation::None;
    GarageMode::eLayout Layout = GarageMode::eLayout::Upgrade;
    // False in fresh parameters and true once SyncBeforeStack has run, so it tells a return to the
    // garage from a first entry.
    bool IsBack = false;
};

// One variant of one kind of customisation (decal, rim, lighting or smoke), for the displayed car.
struct CustomItemStateBase {
    // Makes the type polymorphic, so code holding a base pointer from a list can still find out
    // the concrete kind.
    virtual ~CustomItemStateBase() = default;
    // The variant's index in the catalogue and also its position in the list, counted from 0.
    int ItemID = 0;
    eCustomisation CustomType = eCustomisation::None;
    Atlas::UISpriteDetails IconSprite;
    // Blueprints alone decide this; it says nothing of whether the item is owned or can be paid
    // for.
    bool Available = false;
    int BlueprintNeeded = 0;
    int BlueprintOwned = 0;
    bool Owned = false;
    int Cost = 0;           // cash
    bool Selected = false;  // previewed on the car
    // What the car wears in the player's data. While rim 1 is worn and rim 3 previewed, Equipped
    // is true on record 1 and Selected on record 3.
    bool Equipped = false;

protected:
    // Protected, so a record can only be made through a derived type, which keeps CustomType in
    // step with the concrete type.
    CustomItemStateBase(eCustomisation zKind, eVehicle zVehicle, int zVariant, bool zSelected,
                        const std::string& zAssetName);
};

// The four kinds differ only in the kind they record.
template <eCustomisation Kind>
struct CustomItemState final : CustomItemStateBase {
    CustomItemState(eVehicle zVehicle, int zVariant, bool zSelected, const std::string& zAssetName)
        : CustomItemStateBase(Kind, zVehicle, zVariant, zSelected, zAssetName) {}
};
using DecalsItemState = CustomItemState<eCustomisation::Decal>;
using RimsItemState = CustomItemState<eCustomisation::Rim>;
using LightingsItemState = CustomItemState<eCustomisation::Lighting>;
using SmokesItemState = CustomItemState<eCustomisation::Smoke>;

using CustomItemList = std::vector<std::shared_ptr<const CustomItemStateBase>>;

// One property upgrade of one car as it stood when built. It is shared as const, so a change of
// level, parts or timer calls for a new one from UpdateUpgrades.
class VehicleUpgradeState {
public:
    VehicleUpgradeState(eVehicle zVehicle, eCarUpgrade zUpgrade);
    // Parts enough, cash enough (read live) unless ignored, and not at the maximum; timers are not looked at.
    bool CanUpgrade(bool zIgnoreCash) const;

    eVehicle VehicleID;
    eCarUpgrade UpgradeID;
    std::string Name;
    int Level = 0;  // completed at the current star level
    // The limit at the car's current star level, not over all stars.
    int MaxLevel = 0;
    int CurrentParts = 0;
    int PartsCost = 0;
    int CashCost = 0;
    bool IsMaxLevel = false;
    // Also false when the player has no record of the car, or the car has no upgrade table.
    bool IsVehicleUnlocked = false;
    // Concerns this kind alone, whereas IsVehicleStarUpgrading concerns the star upgrade of the
    // whole car.
    bool IsUpgrading = false;
    platform::DateTime UpgradeEndDate;  // device clock
    bool IsVehicleStarUpgrading = false;
    int VehicleUpgradeSkipCost = 0;
};

// The star upgrade of one car, with its own copies of the cash and gold balances. After a balance
// changes, CanUpgrade goes on judging by the old one until UpdateUpgrades builds a new record.
class VehicleStarUpgradeState {
public:
    VehicleStarUpgradeState(eVehicle zVehicle, eCarUpgrade zUpgrade);
    // On the snapshot's balances; the timer is not looked at.
    bool CanUpgrade(bool zIgnoreCash) const;

    eVehicle VehicleID;
    eCarUpgrade UpgradeID;
    // NextLevel is one above this at any time; the defaults 0 and 1 already keep to that.
    int Level = 0;
    int NextLevel = 1;
    int CurrentUpgrades = 0;
    // The number CurrentUpgrades has to reach at this star level. Equal is enough: 10 of 10
    // passes, 9 of 10 does not.
    int UpgradeRequirement = 0;
    int CurrentCash = 0;
    int CashCost = 0;
    int CurrentGold = 0;
    int GoldCost = 0;
    bool IsMaxLevel = false;
    bool IsUpgrading = false;
    platform::DateTime UpgradeEndDate;
};

// The price of a car in blueprints and in gold. It is built for unlocked cars too, so whether the
// price still matters is told by IsVehicleUnlocked on the state.
struct VehicleUnlockState {
    explicit VehicleUnlockState(eVehicle zVehicle);
    eVehicle VehicleID;
    int CurrentBlueprints = 0;
    int BlueprintsCost = 0;
    int GoldCost = 0;
};

// Shared as non-const, unlike the other records, because IsFreeReady is written from outside.
// UpdateCrates replaces the objects, so a write to one held from before no longer reaches the
// state.
struct CrateButtonState {
    explicit CrateButtonState(eCrate zCrate);
    eCrate CrateID;
    int Quantity = 0;
    int Cost = 0;  // gold
    bool CanHaveFree = false;
    bool IsFreeReady = false;  // the crate button sets it when its countdown ends
    platform::DateTime NextFreeDate;
    std::string Name;
    Atlas::UISpriteDetails Sprite;
};

struct InventoryItemState {
    explicit InventoryItemState(eRewards zReward);
    eRewards RewardID;
    Atlas::UISpriteDetails Icon;
    int Quantity = 0;
    // Set for car blueprints only, by the same range test that decides AddToList.
    bool IsLargeIcon = false;
    Atlas::UISpriteDetails RarityBackground;
    // UpdateInventory drops a record where this is false, so it is true for those in the finished
    // list.
    bool AddToList = true;
};

using VehicleUpgradeList = std::vector<std::shared_ptr<const VehicleUpgradeState>>;
using CrateButtonList = std::vector<std::shared_ptr<CrateButtonState>>;
using InventoryList = std::vector<std::shared_ptr<const InventoryItemState>>;

// What the garage controller alone may change.
class IWritableGarageModeState {
public:
    virtual int DisplayVehicleIndex() const = 0;
    // Moves the index and nothing else. To change the displayed car with its previews, use
    // VehicleChanged.
    virtual void SetDisplayVehicleIndex(int zIndex) = 0;
    virtual GarageMode::eLayout CurrentLayout() const = 0;
    virtual void SetCurrentLayout(GarageMode::eLayout zLayout) = 0;
    virtual eCustomisation CurrentCustomization() const = 0;
    // Needs no rebuild, since UpdateCustomization fills the lists of all four kinds whichever tab
    // is open.
    virtual void SetCurrentCustomization(eCustomisation zKind) = 0;
    virtual int SelectedID(eCustomisation zKind) const = 0;
    // A kind outside the four sets nothing.
    virtual void SetSelectedID(eCustomisation zKind, int zVariant) = 0;
    virtual void VehicleChanged(int zDisplayIndex) = 0;
    // Runs UpdateCustomization and UpdateUpgrades as well, so neither has to be called after it.
    virtual void UpdateVehicle() = 0;
    virtual void UpdateUpgrades() = 0;
    virtual void UpdateCustomization() = 0;
    virtual void UpdateCrates() = 0;
    virtual void UpdateInventory() = 0;
    virtual void DeselectInvalidCustomisation() = 0;

protected:
    // Protected and not virtual, so the state cannot be deleted through this interface; it is
    // destroyed by whoever owns it as a mode state.
    ~IWritableGarageModeState() = default;
};

// Views read it through the const getters, and changes come in through the writing interface. The
// plain setters refresh no records, so a change that affects them is complete only when the
// matching update has run.
class GarageModeState final : public ModeState<eMode::Garage, GarageModeParams>, public IWritableGarageModeState {
public:
    explicit GarageModeState(ModeParamsPtr zParams);

    int DisplayVehicleIndex() const override { return m_displayVehicleIndex; }
    // The car last chosen by VehicleChanged, which may differ from the one at DisplayVehicleIndex
    // after a bare index change.
    eVehicle VehicleID() const { return m_vehicleID; }
    bool IsVehicleUnlocked() const { return m_isVehicleUnlocked; }
    GarageMode::eLayout CurrentLayout() const override { return m_currentLayout; }
    eCustomisation CurrentCustomization() const override { return m_currentCustomization; }
    int SelectedID(eCustomisation zKind) const override;
    int SelectedRimID() const { return m_selectedRimID; }
    int SelectedDecalID() const { return m_selectedDecalID; }
    int SelectedLightingID() const { return m_selectedLightingID; }
    int SelectedSmokeID() const { return m_selectedSmokeID; }
    // The list getters return the member itself, which the updates clear and refill. The reference
    // stays good across a rebuild, but iterators and raw item pointers do not.
    const CustomItemList& RimsStates() const { return m_rimsStates; }
    const CustomItemList& LightingStates() const { return m_lightingsStates; }
    const CustomItemList& DecalsStates() const { return m_decalsStates; }
    const CustomItemList& SmokesStates() const { return m_smokesStates; }
    bool HasRimNotification() const { return m_hasRimNotification; }
    bool HasLightingNotification() const { return m_hasLightingNotification; }
    bool HasDecalNotification() const { return m_hasDecalNotification; }
    bool HasSmokeNotification() const { return m_hasSmokeNotification; }
    const InventoryList& InventoryStates() const { return m_inventoryStates; }
    const CrateButtonList& CratesStates() const { return m_crateButtonsState; }
    const VehicleUpgradeList& VehicleUpgrades() const { return m_vehicleUpgrades; }
    // Shared, so that a popup opened from it keeps its copy through the garage's rebuilds.
    const std::shared_ptr<const VehicleStarUpgradeState>& VehicleStarUpgrade() const { return m_vehicleStarUpgrade; }
    // Dereferenced without a test because the constructor has already run UpdateVehicle. Each
    // later UpdateVehicle replaces the record, so do not hold the reference past one.
    const VehicleUnlockState& GetVehicleUnlockState() const { return *m_vehicleUnlockState; }
    bool HasCustomizationNotification() const { return m_hasCustomizationNotifications; }
    bool HasCratesNotification() const { return m_hasCratesNotifications; }
    bool HasUpgradeNotification() const { return m_hasUpgradeNotifications; }

    // The record whose ItemID matches, first in list order; else logged and null.
    const CustomItemStateBase* GetRimState(int zID) const;
    const CustomItemStateBase* GetDecalState(int zID) const;
    const CustomItemStateBase* GetLightingState(int zID) const;
    const CustomItemStateBase* GetSmokeState(int zID) const;
    const CustomItemStateBase* GetOnScreenCustomisationItemState() const;
    std::shared_ptr<const VehicleUpgradeState> GetVehicleUpgradeState(eCarUpgrade zKind) const;
    // Clears the open tab's pin for the displayed car. HasCustomizationNotification keeps its
    // value until the next UpdateCustomization.
    void ClearCurrentCustomNotification();

    void SetDisplayVehicleIndex(int zIndex) override { m_displayVehicleIndex = zIndex; }
    void SetCurrentLayout(GarageMode::eLayout zLayout) override { m_currentLayout = zLayout; }
    void SetCurrentCustomization(eCustomisation zKind) override { m_currentCustomization = zKind; }
    void SetSelectedID(eCustomisation zKind, int zVariant) override;
    void VehicleChanged(int zDisplayIndex) override;
    void UpdateVehicle() override;
    void UpdateUpgrades() override;
    void UpdateCustomization() override;
    void UpdateCrates() override;
    void UpdateInventory() override;
    void DeselectInvalidCustomisation() override;

private:
    CustomItemList& ListFor(eCustomisation zKind);
    const CustomItemStateBase* Find(const CustomItemList& zList, int zID, const char* zWhat) const;

    // Position in the display order, from which VehicleChanged derives m_vehicleID.
    int m_displayVehicleIndex = 0;
    eVehicle m_vehicleID = eVehicle::none;
    bool m_isVehicleUnlocked = false;
    GarageMode::eLayout m_currentLayout;
    eCustomisation m_currentCustomization;
    // The four previewed variants, which start as the equipped ones. Setting one leaves the
    // Selected marks in the lists as they were until UpdateCustomization.
    int m_selectedRimID = 0;
    int m_selectedDecalID = 0;
    int m_selectedLightingID = 0;
    int m_selectedSmokeID = 0;
    CustomItemList m_rimsStates;
    bool m_hasRimNotification = false;
    CustomItemList m_lightingsStates;
    bool m_hasLightingNotification = false;
    CustomItemList m_decalsStates;
    bool m_hasDecalNotification = false;
    CustomItemList m_smokesStates;
    bool m_hasSmokeNotification = false;
    // Read from a notification type of its own, not summed up from the four flags above, so it can
    // be set while they are all clear.
    bool m_hasCustomizationNotifications = false;
    InventoryList m_inventoryStates;
    CrateButtonList m_crateButtonsState;
    bool m_hasCratesNotifications = false;
    VehicleUpgradeList m_vehicleUpgrades;
    std::shared_ptr<const VehicleStarUpgradeState> m_vehicleStarUpgrade;
    std::shared_ptr<const VehicleUnlockState> m_vehicleUnlockState;
    bool m_hasUpgradeNotifications = false;
};

// The garage's read-only state when it is the current mode, else null.
const GarageModeState* CurrentGarageState();

}  // namespace Tessarine
