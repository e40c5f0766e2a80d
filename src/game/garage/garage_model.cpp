/*
 * Fills the garage screen's state with snapshots built from the static game data and the player's
 * data, so that views read plain values instead of querying either source. VehicleChanged picks
 * the car and resets the previews to what it wears; UpdateVehicle then rebuilds the unlock,
 * customisation and upgrade records for that car, so the two belong in that order. The update
 * methods replace whole records rather than patching them, so a change in the player's data
 * reaches a record at the next matching update. Crates and inventory are built without regard to
 * the displayed car.
 */
#include "game/garage/garage_model.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/services/ui_atlas.h"
#include "platform/core/log.h"

namespace Tessarine {

namespace {
using Game::GameData;
using Game::GameDataHelper;
using Game::MetaData;
using Game::Notifications;

// Walked when previews are reset and when the item lists are rebuilt. Only the four real kinds may
// stand here: ListFor sends an unknown kind to the smoke list, so a fifth entry would overwrite
// the smokes.
constexpr std::array<eCustomisation, 4> UPDATE_ORDER = {eCustomisation::Rim, eCustomisation::Lighting,
                                                        eCustomisation::Decal, eCustomisation::Smoke};
// Each kind is checked independently of the others in DeselectInvalidCustomisation, so a kind
// dropped from here would keep the preview of a locked item.
constexpr std::array<eCustomisation, 4> DESELECT_ORDER = {eCustomisation::Decal, eCustomisation::Lighting,
                                                          eCustomisation::Rim, eCustomisation::Smoke};
// Fixes the order of the records in m_vehicleUpgrades. Star is not in it because its record has
// another type and is built separately.
constexpr std::array<eCarUpgrade, 4> PROPERTY_ORDER = {eCarUpgrade::Engine, eCarUpgrade::Nitrous, eCarUpgrade::Tires,
                                                       eCarUpgrade::Weight};
// Both ends belong to the range. InventoryItemState compares raw enum values, so the car
// blueprints must stay consecutive in eRewards with no other reward between them.
constexpr int FIRST_CAR_BLUEPRINT = static_cast<int>(eRewards::blueprint2);
constexpr int LAST_CAR_BLUEPRINT = static_cast<int>(eRewards::blueprint8);

Game::UserData& User() { return MetaData::Instance().User(); }
// Points into the player's garage and may be null, so callers test the result before reading from
// it.
Game::VehicleData* Record(eVehicle zVehicle) { return User().Garage().GetVehicle(zVehicle); }

// Without a record, or for a kind outside the four, the answer is 0. That is also a real variant
// index, so a caller that must tell the two apart has to test the record itself.
int EquippedOf(const Game::VehicleData* zRecord, eCustomisation zKind) {
    if (!zRecord) return 0;
    switch (zKind) {
        case eCustomisation::Decal: return zRecord->Decal;
        case eCustomisation::Rim: return zRecord->Rim;
        case eCustomisation::Lighting: return zRecord->Lighting;
        case eCustomisation::Smoke: return zRecord->Smoke;
        default: return 0;
    }
}

// The result points into the vehicle data instead of copying it, and is indexed by variant. Null
// means an unknown car or kind, and UpdateCustomization then works with empty names.
const Game::StringArray* AssetNames(eVehicle zVehicle, eCustomisation zKind) {
    const auto car = GameData::Instance().Vehicles.GetVehicle(zVehicle);
    if (!car) return nullptr;
    switch (zKind) {
        case eCustomisation::Decal: return &car->Decals();
        case eCustomisation::Rim: return &car->Rims();
        case eCustomisation::Lighting: return &car->Lights();
        case eCustomisation::Smoke: return &car->Smokes();
        default: return nullptr;
    }
}

// Turns the runtime kind into the matching compile-time type. Anything that is not decal, rim or
// lighting becomes a smoke record, so pass only the four kinds.
std::shared_ptr<const CustomItemStateBase> MakeItemState(eCustomisation zKind, eVehicle zVehicle, int zVariant,
                                                         bool zSelected, const std::string& zAssetName) {
    switch (zKind) {
        case eCustomisation::Decal: return std::make_shared<DecalsItemState>(zVehicle, zVariant, zSelected, zAssetName);
        case eCustomisation::Rim: return std::make_shared<RimsItemState>(zVehicle, zVariant, zSelected, zAssetName);
        case eCustomisation::Lighting:
            return std::make_shared<LightingsItemState>(zVehicle, zVariant, zSelected, zAssetName);
        default: return std::make_shared<SmokesItemState>(zVehicle, zVariant, zSelected, zAssetName);
    }
}

// Null for a car missing from the game data, which makes both upgrade models stop early.
std::shared_ptr<const Game::UpgradeGameData> UpgradeTable(eVehicle zVehicle) {
    const auto car = GameData::Instance().Vehicles.GetVehicle(zVehicle);
    return car ? car->Upgrades() : nullptr;
}
}  // namespace

// The garage state reads DisplayVehicleID in its constructor only, so another car has to be set
// here before that state is created.
GarageModeParams::GarageModeParams() : ModeParams(eMode::Garage), DisplayVehicleID(User().GetCurrentVehicle()) {}

// Copies the live state back into the parameters, because a state built from them later starts
// where they say. When the garage is not the current mode the earlier values stay, but IsBack is
// still set.
void GarageModeParams::SyncBeforeStack() {
    ModeParams::SyncBeforeStack();
    if (const GarageModeState* state = CurrentGarageState()) {
        Customization = state->CurrentCustomization();
        Layout = state->CurrentLayout();
        // Taken from the unlock record, so this is the car of the last UpdateVehicle, not of a
        // display index set since then.
        DisplayVehicleID = state->GetVehicleUnlockState().VehicleID;
    }
    IsBack = true;
}

// Joins the catalogue's figures with the player's own. Everything is read once, so after a
// purchase or a change of equipment the record is out of date until UpdateCustomization makes a
// new one.
CustomItemStateBase::CustomItemStateBase(eCustomisation zKind, eVehicle zVehicle, int zVariant, bool zSelected,
                                         const std::string& zAssetName)
    : ItemID(zVariant), CustomType(zKind), Selected(zSelected) {
    const auto& catalogue = GameData::Instance().Customisations;
    IconSprite = {Atlas::UIAtlas::eAtlases::CustomizationAtlas, zAssetName};
    BlueprintNeeded = catalogue.GetBlueprintsRequired(zKind, zVariant);
    const Game::VehicleData* record = Record(zVehicle);
    BlueprintOwned = record ? record->GetNumCustomBlueprints(zKind, zVariant) : 0;
    // With 3 blueprints needed and 2 owned this is false. A variant that needs 0 is available even
    // on a car without a record.
    Available = BlueprintOwned >= BlueprintNeeded;
    Owned = User().IsCustomisationUnlocked(zVehicle, zKind, zVariant);
    Cost = catalogue.GetCashCost(zKind, zVariant);
    // The record is tested first because EquippedOf gives 0 for a null one, which would mark
    // variant 0 as equipped on a car the player has no record of.
    Equipped = record && EquippedOf(record, zKind) == zVariant;
}

// The IDs and the name are set before the lookups, so they are filled even when the car has no
// record or upgrade table; the other fields then keep their header defaults.
VehicleUpgradeState::VehicleUpgradeState(eVehicle zVehicle, eCarUpgrade zUpgrade)
    : VehicleID(zVehicle), UpgradeID(zUpgrade), Name(GameDataHelper::GetUpgradeStringForUpgradeID(zUpgrade)) {
    const Game::VehicleData* record = Record(zVehicle);
    const auto table = UpgradeTable(zVehicle);
    if (!record || !table) return;
    IsVehicleUnlocked = record->IsUnlocked;
    const int stars = record->GetStarLevel();
    Level = record->GetNumCompletedUpgrades(zUpgrade);
    // The maximum and both costs are looked up with the current star level, so they have to be
    // read again once a star is gained. Level 3 with MaxLevel 3 counts as full, 2 of 3 does not.
    MaxLevel = table->GetMaxUpgradesAvailable(zUpgrade, stars);
    IsMaxLevel = MaxLevel == Level;
    IsUpgrading = record->IsBeingUpgraded(zUpgrade);
    UpgradeEndDate = record->GetUpgradeEndDate(zUpgrade);
    CurrentParts = User().GetNumOwnedUpgradeParts(zUpgrade);
    PartsCost = table->GetUpgradePartsCost(zUpgrade, stars);
    CashCost = table->GetUpgradeCashCost(zUpgrade, stars);
    IsVehicleStarUpgrading = record->IsBeingUpgraded(eCarUpgrade::Star);
    // A development trace of how far the upgrades of this kind take the car; listeners hear it, the error log not.
    platform::Log::Info(
        fmt::format("{} QUALITY: {}", platform::EnumName(zUpgrade), record->GetEffectiveUpgrades01(zUpgrade)));
}

// Parts come from the snapshot while cash is read now, so new cash counts at once but new parts
// need a rebuild. With 5 parts against a cost of 4 and 100 cash against 200, the answer is false,
// or true if cash is ignored and the level is below the maximum.
bool VehicleUpgradeState::CanUpgrade(bool zIgnoreCash) const {
    return CurrentParts >= PartsCost && (zIgnoreCash || User().Cash.Balance >= CashCost) && !IsMaxLevel;
}

// The balances are copied before the early return, so they are filled even for a car without a
// record or table.
VehicleStarUpgradeState::VehicleStarUpgradeState(eVehicle zVehicle, eCarUpgrade zUpgrade)
    : VehicleID(zVehicle), UpgradeID(zUpgrade) {
    CurrentCash = User().Cash.Balance;
    CurrentGold = User().Gold.Balance;
    const Game::VehicleData* record = Record(zVehicle);
    const auto table = UpgradeTable(zVehicle);
    if (!record || !table) return;
    const int stars = record->GetStarLevel();
    Level = stars;
    // One above the current level even at the maximum; IsMaxLevel tells whether there is such a
    // level to reach.
    NextLevel = stars + 1;
    IsMaxLevel = stars == table->GetMaxUpgradesAvailable(zUpgrade, stars);
    IsUpgrading = record->IsBeingUpgraded(zUpgrade);
    UpgradeEndDate = record->GetUpgradeEndDate(zUpgrade);
    CurrentUpgrades = record->GetNumUpgradesForCurrentStarLevel();
    UpgradeRequirement = table->GetRequiredUpgradesToIncreaseStarLevel(stars);
    CashCost = table->GetUpgradeCashCost(zUpgrade, stars);
    // Converted from the cash price, so it has to be computed after CashCost.
    GoldCost = Game::UpgradeGameData::GoldForCash(CashCost);
}

// Only the cash condition can be waived. With 8 of 10 required upgrades the answer is false
// whatever the cash, and gold is not compared at all.
bool VehicleStarUpgradeState::CanUpgrade(bool zIgnoreCash) const {
    if (CurrentUpgrades < UpgradeRequirement) return false;
    if (CurrentCash < CashCost && !zIgnoreCash) return false;
    return !IsMaxLevel;
}

// The two lookups are independent: a car without a blueprint entry keeps both costs at 0, and one
// without a player record shows 0 blueprints owned.
VehicleUnlockState::VehicleUnlockState(eVehicle zVehicle) : VehicleID(zVehicle) {
    if (const Game::BlueprintGameData* entry = GameData::Instance().Blueprints.GetBlueprintGameData(zVehicle)) {
        BlueprintsCost = entry->GetRequiredBlueprintsToUnlock();
        GoldCost = entry->GetRequiredGoldToUnlock();
    }
    if (const Game::VehicleData* record = Record(zVehicle)) CurrentBlueprints = record->Blueprints;
}

CrateButtonState::CrateButtonState(eCrate zCrate)
    : CrateID(zCrate), Name(GameDataHelper::GetCrateName(zCrate)), Sprite(GameDataHelper::GetCrateSprite(zCrate)) {
    const Game::InventoryData& inventory = User().Inventory();
    Cost = GameData::Instance().BuyPrices.GetCratesGoldPrice(zCrate);
    Quantity = inventory.GetTotalCratesOwned(zCrate);
    // Only these two crates have a free timer. For the others IsFreeReady stays false and
    // NextFreeDate keeps its default, so look at CanHaveFree before using either.
    CanHaveFree = zCrate == eCrate::regular || zCrate == eCrate::special;
    if (CanHaveFree) {
        IsFreeReady = inventory.IsFreeCrateReady(zCrate);
        NextFreeDate = inventory.GetNextFreeCrateDate(zCrate);
    }
}

InventoryItemState::InventoryItemState(eRewards zReward)
    : RewardID(zReward),
      Icon(GameDataHelper::GetRewardSprite(zReward)),
      Quantity(GameDataHelper::GetInventoryQuantity(zReward)),
      RarityBackground(GameDataHelper::GetBackgroundForRarity(GameDataHelper::GetItemRarity(zReward, 1))) {
    const int value = static_cast<int>(zReward);
    // A car's blueprints leave the inventory once the car is unlocked. A car without a record
    // counts as locked, so its blueprints stay listed.
    if (value >= FIRST_CAR_BLUEPRINT && value <= LAST_CAR_BLUEPRINT) {
        IsLargeIcon = true;
        const Game::VehicleData* record = Record(GameDataHelper::GetVehicleIDfromRewardID(zReward));
        AddToList = !record || !record->IsUnlocked;
    }
}

// Parameters are read through Params() because zParams has already been moved into the base.
// Without any, the garage opens on the upgrade layout, with no customisation tab and the player's
// current car.
GarageModeState::GarageModeState(ModeParamsPtr zParams)
    : ModeState(std::move(zParams)),
      m_currentLayout(Params() ? Params()->Layout : GarageMode::eLayout::Upgrade),
      m_currentCustomization(Params() ? Params()->Customization : eCustomisation::None) {
    const eVehicle shown = Params() ? Params()->DisplayVehicleID : User().GetCurrentVehicle();
    m_displayVehicleIndex = GameDataHelper::GetVehicleDisplayIndex(shown);
    // Has to come before the updates, which read the car and the previews it sets. It also means
    // that a newly built state starts from the equipped items.
    VehicleChanged(m_displayVehicleIndex);
    UpdateVehicle();
    UpdateUpgrades();
    UpdateCustomization();
    UpdateCrates();
    UpdateInventory();
}

int GarageModeState::SelectedID(eCustomisation zKind) const {
    switch (zKind) {
        case eCustomisation::Decal: return m_selectedDecalID;
        case eCustomisation::Rim: return m_selectedRimID;
        case eCustomisation::Lighting: return m_selectedLightingID;
        case eCustomisation::Smoke: return m_selectedSmokeID;
        default: return 0;
    }
}

void GarageModeState::SetSelectedID(eCustomisation zKind, int zVariant) {
    switch (zKind) {
        case eCustomisation::Decal: m_selectedDecalID = zVariant; break;
        case eCustomisation::Rim: m_selectedRimID = zVariant; break;
        case eCustomisation::Lighting: m_selectedLightingID = zVariant; break;
        case eCustomisation::Smoke: m_selectedSmokeID = zVariant; break;
        default: break;
    }
}

CustomItemList& GarageModeState::ListFor(eCustomisation zKind) {
    switch (zKind) {
        case eCustomisation::Decal: return m_decalsStates;
        case eCustomisation::Rim: return m_rimsStates;
        case eCustomisation::Lighting: return m_lightingsStates;
        default: return m_smokesStates;
    }
}

// The returned pointer is owned by the list, so it must not be kept across UpdateCustomization,
// which clears that list. zWhat only serves the log line.
const CustomItemStateBase* GarageModeState::Find(const CustomItemList& zList, int zID, const char* zWhat) const {
    for (const auto& item : zList) {
        if (item->ItemID == zID) return item.get();
    }
    ConsoleOut::LogError("Couldn't find {} with ID {}", zWhat, zID);
    return nullptr;
}

const CustomItemStateBase* GarageModeState::GetRimState(int zID) const { return Find(m_rimsStates, zID, "rim"); }
const CustomItemStateBase* GarageModeState::GetDecalState(int zID) const { return Find(m_decalsStates, zID, "decal"); }
const CustomItemStateBase* GarageModeState::GetLightingState(int zID) const {
    return Find(m_lightingsStates, zID, "lighting");
}
const CustomItemStateBase* GarageModeState::GetSmokeState(int zID) const { return Find(m_smokesStates, zID, "smoke"); }

// Looks up the previewed variant of the open tab. With no tab open it logs an error, so ask only
// while one of the four kinds is current.
const CustomItemStateBase* GarageModeState::GetOnScreenCustomisationItemState() const {
    switch (m_currentCustomization) {
        case eCustomisation::Decal: return GetDecalState(m_selectedDecalID);
        case eCustomisation::Rim: return GetRimState(m_selectedRimID);
        case eCustomisation::Lighting: return GetLightingState(m_selectedLightingID);
        case eCustomisation::Smoke: return GetSmokeState(m_selectedSmokeID);
        default:
            ConsoleOut::LogError("No item state for customisation type {}", m_currentCustomization);
            return nullptr;
    }
}

// Shares ownership, so unlike the item getters the result survives the next UpdateUpgrades, though
// with its old figures. Asking for Star fails, since that record is not in this list.
std::shared_ptr<const VehicleUpgradeState> GarageModeState::GetVehicleUpgradeState(eCarUpgrade zKind) const {
    for (const auto& upgrade : m_vehicleUpgrades) {
        if (upgrade->UpgradeID == zKind) return upgrade;
    }
    ConsoleOut::LogError("Failed to find vehicle upgrade state for upgrade {}", zKind);
    return nullptr;
}

void GarageModeState::ClearCurrentCustomNotification() {
    const int tab = static_cast<int>(m_currentCustomization);
    // The tab is judged by its raw value, so only kinds numbered 0 to 3 get through and None must
    // lie outside them.
    if (tab < 0 || tab > 3) return;
    // The stored notification has to go as well as the flag below, because UpdateCustomization
    // reloads the flag from the store and would bring the pin back.
    MetaData::Instance().Notification().ClearNotification(m_vehicleID, m_currentCustomization);
    switch (m_currentCustomization) {
        case eCustomisation::Decal: m_hasDecalNotification = false; break;
        case eCustomisation::Rim: m_hasRimNotification = false; break;
        case eCustomisation::Lighting: m_hasLightingNotification = false; break;
        default: m_hasSmokeNotification = false; break;
    }
}

// Resets the previews to the car's equipped variants, or to 0 without a record, but rebuilds
// nothing. The lists and records still describe the previous car until UpdateVehicle runs.
void GarageModeState::VehicleChanged(int zDisplayIndex) {
    m_displayVehicleIndex = zDisplayIndex;
    m_vehicleID = GameDataHelper::GetVehicleForDisplayIndex(zDisplayIndex);
    const Game::VehicleData* record = Record(m_vehicleID);
    for (eCustomisation kind : UPDATE_ORDER) SetSelectedID(kind, EquippedOf(record, kind));
}

void GarageModeState::UpdateVehicle() {
    const Game::VehicleData* record = Record(m_vehicleID);
    m_isVehicleUnlocked = record && record->IsUnlocked;
    m_vehicleUnlockState = std::make_shared<VehicleUnlockState>(m_vehicleID);
    UpdateCustomization();
    UpdateUpgrades();
}

void GarageModeState::UpdateCustomization() {
    const Notifications& pins = MetaData::Instance().Notification();
    m_hasCustomizationNotifications = pins.IsNotificationActive(Notifications::eType::CosmeticToUnlock);
    const auto& catalogue = GameData::Instance().Customisations;
    for (eCustomisation kind : UPDATE_ORDER) {
        CustomItemList& list = ListFor(kind);
        list.clear();
        const Game::StringArray* names = AssetNames(m_vehicleID, kind);
        const int selected = SelectedID(kind);
        for (int i = 0; i < catalogue.GetNumVariants(kind); ++i) {
            // The catalogue decides how many variants exist and the car only names them. With 5
            // variants and 3 names, variants 3 and 4 get an empty name instead of a read past the
            // end.
            const std::string name = names && i < static_cast<int>(names->size()) ? (*names)[i] : std::string();
            // The loop index becomes the ItemID, so position and ID agree in each list.
            list.push_back(MakeItemState(kind, m_vehicleID, i, i == selected, name));
        }
        const bool pin = pins.IsNotificationActive(m_vehicleID, kind);
        switch (kind) {
            case eCustomisation::Decal: m_hasDecalNotification = pin; break;
            case eCustomisation::Rim: m_hasRimNotification = pin; break;
            case eCustomisation::Lighting: m_hasLightingNotification = pin; break;
            default: m_hasSmokeNotification = pin; break;
        }
    }
}

void GarageModeState::UpdateUpgrades() {
    m_vehicleUpgrades.clear();
    const Notifications& pins = MetaData::Instance().Notification();
    // One active type out of the three is enough, and none of the checks is tied to the displayed
    // car.
    m_hasUpgradeNotifications = pins.IsNotificationActive(Notifications::eType::CarToUnlock) ||
                                pins.IsNotificationActive(Notifications::eType::UpgradeCar) ||
                                pins.IsNotificationActive(Notifications::eType::LevelUpCar);
    // The car comes from the display index, not from m_vehicleID as in UpdateCustomization. The
    // two agree after VehicleChanged, but SetDisplayVehicleIndex moves the index alone.
    const eVehicle car = GameDataHelper::GetVehicleForDisplayIndex(m_displayVehicleIndex);
    for (eCarUpgrade kind : PROPERTY_ORDER)
        m_vehicleUpgrades.push_back(std::make_shared<VehicleUpgradeState>(car, kind));
    m_vehicleStarUpgrade = std::make_shared<VehicleStarUpgradeState>(car, eCarUpgrade::Star);
}

void GarageModeState::UpdateCrates() {
    m_crateButtonsState.clear();
    m_hasCratesNotifications =
        MetaData::Instance().Notification().IsNotificationActive(Notifications::eType::SupplyCrate);
    // Relies on eCrate running from 0 without gaps, with number standing just after the last
    // crate.
    for (int k = 0; k < static_cast<int>(eCrate::number); ++k) {
        m_crateButtonsState.push_back(std::make_shared<CrateButtonState>(static_cast<eCrate>(k)));
    }
}

void GarageModeState::UpdateInventory() {
    m_inventoryStates.clear();
    for (eRewards reward : GameDataHelper::InventoryDisplayOrder) {
        auto item = std::make_shared<InventoryItemState>(reward);
        // The item has already decided in its constructor whether it is shown; the remaining ones
        // keep the display order.
        if (item->AddToList) m_inventoryStates.push_back(std::move(item));
    }
}

// Puts back each preview the player has not unlocked for this car. With locked rim 3 previewed and
// rim 1 equipped, the selection returns to 1 and the lists are rebuilt; an unlocked preview is
// left alone.
void GarageModeState::DeselectInvalidCustomisation() {
    const Game::VehicleData* record = Record(m_vehicleID);
    bool changed = false;
    for (eCustomisation kind : DESELECT_ORDER) {
        if (User().IsCustomisationUnlocked(m_vehicleID, kind, SelectedID(kind))) continue;
        const int equipped = EquippedOf(record, kind);
        // Compared before the ID is overwritten, as afterwards both would match and the rebuild
        // that moves the Selected marks would be skipped.
        changed = changed || SelectedID(kind) != equipped;
        SetSelectedID(kind, equipped);
    }
    if (changed) UpdateCustomization();
}

const GarageModeState* CurrentGarageState() {
    return dynamic_cast<const GarageModeState*>(StateManager::Common().Modes().CurrentState());
}

}  // namespace Tessarine
