/*
 * Turns the game's enum values into what the screens show: sprites, localized texts, tints,
 * rarities and owned quantities. Much of it is table look-up by enum value or by distance from the
 * first member of a range, so the tables and the enums must keep the same order. Blueprint rewards
 * are first mapped to a vehicle, and that vehicle then gives the icon or the owned count. Tints
 * come from the loaded GameData and quantities from the current user in MetaData, so both must be
 * filled before those answers mean anything. A value without an entry gets a placeholder or a
 * neutral default instead of an exception.
 */
#include "game/data/game_data_helper.h"

#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/services/atlas_sprites.h"
#include "game/services/localization.h"
#include "platform/core/text.h"

namespace Tessarine::Game {

namespace {

using eAtlases = Atlas::UIAtlas::eAtlases;
using Sprite = GameDataHelper::Sprite;
using eVehicle = VehicleTypes::eVehicle;
using eStage = StageGameData::eStage;
using eRewards = RewardsGameData::eRewards;
using eCrate = CratesGameData::eCrate;
using eBoost = BoostGameData::eBoost;
using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eStoreItem = StoreGameData::eStoreItem;
using eCurrency = GameDataTypes::eCurrency;
using eItemRarity = GameDataTypes::eItemRarity;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;
using Icon = Atlas::IconAtlas::eSprites;

// Picks the atlas from the sprite enum's type at compile time, so a caller cannot pair a sprite
// with the wrong atlas. A sprite enum from a further atlas needs its own line here before SpriteOf
// can be used with it.
template <class E>
constexpr eAtlases AtlasOf() {
    if constexpr (std::is_same_v<E, Atlas::BoostAtlas::eSprites>) return eAtlases::BoostAtlas;
    if constexpr (std::is_same_v<E, Atlas::CrateAtlas::eSprites>) return eAtlases::CrateAtlas;
    if constexpr (std::is_same_v<E, Atlas::IconAtlas::eSprites>) return eAtlases::IconAtlas;
    if constexpr (std::is_same_v<E, Atlas::LayoutAtlas::eSprites>) return eAtlases::LayoutAtlas;
    if constexpr (std::is_same_v<E, Atlas::StageAtlas::eSprites>) return eAtlases::StageAtlas;
    if constexpr (std::is_same_v<E, Atlas::StoreAtlas::eSprites>) return eAtlases::StoreAtlas;
}

// The sprite's name is its atlas member's, so a sprite the atlas lacks does not compile.
template <class E>
Sprite SpriteOf(E zSprite) {
    // The name is taken from the enum member itself, so renaming a member also changes the sprite
    // that is asked for.
    return Sprite{AtlasOf<E>(), platform::EnumName(zSprite)};
}

// Copies the entry's text as it stands at the time of the call, so a string already handed out
// does not follow later changes to the entry.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
// Used for placeholder texts, where the member's name is wanted in lower case.
std::string Lower(auto zValue) { return platform::ToLower(platform::EnumName(zValue)); }

// Rewards whose kind follows another table in order: crates, blueprints.
int Offset(eRewards zReward, eRewards zFirst) { return static_cast<int>(zReward) - static_cast<int>(zFirst); }
// Both ends are included. The test compares enum values, so the members between zFirst and zLast
// must be consecutive and belong to the same kind; a foreign member placed among them would be
// taken for a crate or a blueprint.
bool InRange(eRewards zReward, eRewards zFirst, eRewards zLast) { return zReward >= zFirst && zReward <= zLast; }

// Indexed by the eCrate value or by the reward's distance from crate0, so this table, OPEN_CRATES,
// CRATE_NAMES and CRATE_DESCS must share one order. For example crate3 has offset 3 and gives the
// monster crate in all four.
const std::array<Atlas::CrateAtlas::eSprites, 5> CLOSED_CRATES = {
    Atlas::CrateAtlas::eSprites::icon_crate_regular_closed, Atlas::CrateAtlas::eSprites::icon_crate_special_closed,
    Atlas::CrateAtlas::eSprites::icon_crate_epic_closed, Atlas::CrateAtlas::eSprites::icon_crate_monster_closed,
    Atlas::CrateAtlas::eSprites::icon_crate_legendary_closed};
const std::array<Atlas::CrateAtlas::eSprites, 5> OPEN_CRATES = {
    Atlas::CrateAtlas::eSprites::icon_crate_regular_open, Atlas::CrateAtlas::eSprites::icon_crate_special_open,
    Atlas::CrateAtlas::eSprites::icon_crate_epic_open, Atlas::CrateAtlas::eSprites::icon_crate_monster_open,
    Atlas::CrateAtlas::eSprites::icon_crate_legendary_open};
// Holds pointers rather than texts, so the entry is read when a name is asked for and not when
// this table is built.
const std::array<const LocString*, 5> CRATE_NAMES = {
    &Localization::Crate_Regular_Name, &Localization::Crate_Special_Name, &Localization::Crate_Epic_Name,
    &Localization::Crate_Monster_Name, &Localization::Crate_Legendary_Name};
const std::array<const LocString*, 5> CRATE_DESCS = {
    &Localization::Crate_Regular_Desc, &Localization::Crate_Special_Desc, &Localization::Crate_Epic_Desc,
    &Localization::Crate_Monster_Desc, &Localization::Crate_Legendary_Desc};
// Starts at blueprint2, so the index is the distance from that member and not the number in the
// name: blueprint5 has offset 3 and finds Reward_Blueprint5. BLUEPRINT_DESCS must keep the same
// order.
const std::array<const LocString*, 7> BLUEPRINT_NAMES = {
    &Localization::Reward_Blueprint2, &Localization::Reward_Blueprint3, &Localization::Reward_Blueprint4,
    &Localization::Reward_Blueprint5, &Localization::Reward_Blueprint6, &Localization::Reward_Blueprint7,
    &Localization::Reward_Blueprint8};
const std::array<const LocString*, 7> BLUEPRINT_DESCS = {
    &Localization::Reward_Blueprint2_Desc, &Localization::Reward_Blueprint3_Desc, &Localization::Reward_Blueprint4_Desc,
    &Localization::Reward_Blueprint5_Desc, &Localization::Reward_Blueprint6_Desc, &Localization::Reward_Blueprint7_Desc,
    &Localization::Reward_Blueprint8_Desc};

// Name and description entries of the rewards that have no table above.
struct RewardTexts {
    // The search key; the first row with the requested kind wins, so a kind should have one row
    // only.
    eRewards reward;
    const LocString* name;
    const LocString* description;
};
// Searched by kind, so the order of the rows is free. The size must match the number of rows: a
// spare slot would hold null text pointers under the enum's zero value.
const std::array<RewardTexts, 14> REWARD_TEXTS = {{
    {eRewards::cash, &Localization::Cash_Name, &Localization::Cash_Desc},
    {eRewards::gold, &Localization::Gold_Name, &Localization::Gold_Desc},
    {eRewards::classicEntryToken, &Localization::Reward_Classic_Entry_Token,
     &Localization::Reward_Classic_Entry_Token_Desc},
    {eRewards::fastTravelToken, &Localization::Reward_Fast_Travel_Token, &Localization::Reward_Fast_Travel_Token_Desc},
    {eRewards::nitrous, &Localization::Reward_Nitrous, &Localization::Reward_Nitrous_Desc},
    {eRewards::shield, &Localization::Reward_Shield, &Localization::Reward_Shield_Desc},
    {eRewards::repellent, &Localization::Reward_Repellent, &Localization::Reward_Repellent_Desc},
    {eRewards::health, &Localization::Reward_Health, &Localization::Reward_Health_Desc},
    {eRewards::nitrousParts, &Localization::Reward_Nitrous_Parts, &Localization::Reward_Nitrous_Parts_Desc},
    {eRewards::engineParts, &Localization::Reward_Engine_Parts, &Localization::Reward_Engine_Parts_Desc},
    {eRewards::weightParts, &Localization::Reward_Weight_Parts, &Localization::Reward_Weight_Parts_Desc},
    {eRewards::tiresParts, &Localization::Reward_Tires_Parts, &Localization::Reward_Tires_Parts_Desc},
    {eRewards::customDecal, &Localization::Reward_Custom_Decal, &Localization::Reward_Custom_Decal_Desc},
    {eRewards::customLights, &Localization::Reward_Custom_Lights, &Localization::Reward_Custom_Lights_Desc},
}};

// The reward's name or description entry; null for the kinds that have none.
const LocString* RewardText(eRewards zReward, bool zDescription) {
    // The ranges are tested first because their texts come from the indexed tables; the remaining
    // kinds are matched one by one below.
    if (InRange(zReward, eRewards::crate0, eRewards::crate4)) {
        return (zDescription ? CRATE_DESCS : CRATE_NAMES)[Offset(zReward, eRewards::crate0)];
    }
    if (InRange(zReward, eRewards::blueprint2, eRewards::blueprint8)) {
        return (zDescription ? BLUEPRINT_DESCS : BLUEPRINT_NAMES)[Offset(zReward, eRewards::blueprint2)];
    }
    if (zReward == eRewards::customTires) {
        return zDescription ? &Localization::Reward_Custom_Tires_Desc : &Localization::Reward_Custom_Tires;
    }
    if (zReward == eRewards::customRims) {
        return zDescription ? &Localization::Reward_Custom_Rims_Desc : &Localization::Reward_Custom_Rims;
    }
    for (const RewardTexts& texts : REWARD_TEXTS) {
        if (texts.reward == zReward) return zDescription ? texts.description : texts.name;
    }
    // Null is not logged here; RewardTextOrPlaceholder reports it and supplies a substitute.
    return nullptr;
}

std::string RewardTextOrPlaceholder(eRewards zReward, bool zDescription) {
    // A kind without an entry is logged and answered with its own enum name in lower case, so
    // callers get a string to show in either case.
    if (const LocString* entry = RewardText(zReward, zDescription)) return Text(*entry);
    ConsoleOut::LogError("UNEXPECTED STRING REQUEST: {}", zReward);
    return Lower(zReward);
}

}  // namespace

// Cars

int GameDataHelper::GetVehicleDisplayIndex(eVehicle zVehicleID) {
    // Finds the vehicle's position in VehicleDisplayOrder by linear search. A vehicle that is not
    // listed is logged and gives 0, which is also the position of the first listed one, so the
    // result alone does not tell the two cases apart.
    for (size_t i = 0; i < VehicleDisplayOrder.size(); ++i) {
        if (VehicleDisplayOrder[i] == zVehicleID) return static_cast<int>(i);
    }
    ConsoleOut::LogError("Couldn't find display index for vehicle {}", zVehicleID);
    return 0;
}

int GameDataHelper::GetCurrentVehicleDisplayIndex() {
    const eVehicle current = MetaData::Instance().User().GetCurrentVehicle();
    // Having no current vehicle is a normal case: it gives the first position without the error
    // that GetVehicleDisplayIndex would log.
    return current == eVehicle::none ? 0 : GetVehicleDisplayIndex(current);
}

eVehicle GameDataHelper::GetVehicleForDisplayIndex(int zIndex) {
    // The reverse of GetVehicleDisplayIndex for listed vehicles. An index outside the list gives
    // none, not the first vehicle, so callers have to be ready for none.
    if (zIndex >= 0 && zIndex < static_cast<int>(VehicleDisplayOrder.size())) return VehicleDisplayOrder[zIndex];
    ConsoleOut::LogError("Couldn't find vehicle ID for display index {}", zIndex);
    return eVehicle::none;
}

int GameDataHelper::CycleVehicleDisplayIndex(int zCurrentIndex, int zCycleDirection) {
    const int count = static_cast<int>(VehicleDisplayOrder.size());
    const int index = zCurrentIndex + zCycleDirection;
    // Stepping past an end lands on the opposite end, whatever the size of the step. With 8
    // vehicles, index 7 and direction 1 give 0, and index 0 and direction -1 give 7; index 7 and
    // direction 2 also give 0, since the excess is not carried over.
    if (index >= count) return 0;
    return index < 0 ? count - 1 : index;
}

eVehicle GameDataHelper::GetVehicleIDFromName(std::string_view zName) {
    return platform::ParseEnumOrNone<eVehicle>(zName);
}

std::string GameDataHelper::GetVehicleDisplayNameFromID(eVehicle zVehicleID) {
    using eModel = VehicleTypes::eVehicleModel;
    // The name depends on the model only, so vehicles that share a model share a name. The default
    // covers every model without a case, so a new model shows the American Ferrigno name until it
    // gets a case of its own.
    switch (VehicleTypes::GetModelForVehicleID(zVehicleID)) {
        case eModel::BuckRogairer: return Text(Localization::Vehicle_Name_BuckRogairer);
        case eModel::Lamberani: return Text(Localization::Vehicle_Name_Lamberani);
        case eModel::Lemons: return Text(Localization::Vehicle_Name_Lemons);
        case eModel::MUSCLECAR_GT: return Text(Localization::Vehicle_Name_MuscleCarGT);
        case eModel::Panthertura: return Text(Localization::Vehicle_Name_Panthertura);
        case eModel::Snakehipster: return Text(Localization::Vehicle_Name_Snakehipster);
        case eModel::Vetaweta: return Text(Localization::Vehicle_Name_Vetaweta);
        default: return Text(Localization::Vehicle_Name_AmericanFerrigno);
    }
}

Sprite GameDataHelper::GetBlueprintSpriteForVehicleID(eVehicle zVehicleID) {
    // Vehicle values count from 1 here and icons from 0, so value 2 becomes index 1. Value 0
    // becomes -1 and, like a value above NUM_VEHICLES, gets the placeholder.
    const int index = static_cast<int>(zVehicleID) - 1;
    if (index < 0 || index >= VehicleTypes::NUM_VEHICLES) {
        return {eAtlases::IconAtlas, "error_blueprint_" + platform::EnumName(zVehicleID)};
    }
    // The icon is reached by adding to icon_blueprint_car1, so the blueprint icons must stay
    // consecutive in the icon atlas and in vehicle order. The compiler checks only the first of
    // them by name.
    return SpriteOf(static_cast<Icon>(static_cast<int>(Icon::icon_blueprint_car1) + index));
}

eVehicle GameDataHelper::GetVehicleIDfromRewardID(eRewards zReward) {
    if (InRange(zReward, eRewards::blueprint2, eRewards::blueprint8)) {
        // Both enums advance together from blueprint2 and Car2: blueprint5 has offset 3 and gives
        // the vehicle three after Car2. Inserting a member into one run without the other would
        // shift the pairs behind it.
        return static_cast<eVehicle>(static_cast<int>(eVehicle::Car2) + Offset(zReward, eRewards::blueprint2));
    }
    ConsoleOut::LogError("Couldn't find VehicleID for Reward ID{}", zReward);
    return eVehicle::none;
}

namespace {
using TintList = const std::vector<platform::Color>& (VehicleGameData::*)() const;

// Shared look-up for lights and smoke. The caller passes the accessor of the wanted list as a
// member function pointer, so both kinds get the same checks; zKind only names the kind in the
// log.
platform::Color TintOf(eVehicle zVehicleID, int zIndex, TintList zList, std::string_view zKind) {
    const auto vehicle = GameData::Instance().Vehicles.GetVehicle(zVehicleID);
    if (vehicle) {
        const std::vector<platform::Color>& tints = ((*vehicle).*zList)();
        // With three tints, indices 0 to 2 are valid and 3 falls through to the log. The colour is
        // returned by value, so nothing refers to the vehicle's list after the call.
        if (zIndex >= 0 && zIndex < static_cast<int>(tints.size())) return tints[static_cast<size_t>(zIndex)];
    }
    ConsoleOut::LogError("Couldn't find {} tint {} for vehicle {}", zKind, zIndex, zVehicleID);
    // An unknown vehicle, an index out of range and an empty list all end here, so white can mean
    // a failed look-up as well as a white tint.
    return platform::WHITE;
}
}  // namespace

platform::Color GameDataHelper::GetCarLighting(eVehicle zVehicleID, int zlightingIndex) {
    return TintOf(zVehicleID, zlightingIndex, &VehicleGameData::LightsTint, "lighting");
}

platform::Color GameDataHelper::GetCarSmoke(eVehicle zVehicleID, int zSmokeIndex) {
    return TintOf(zVehicleID, zSmokeIndex, &VehicleGameData::SmokesTint, "smoke");
}

// Boosts and upgrades

Sprite GameDataHelper::GetBoostSpriteNameForID(eBoost zBoost) {
    using BoostSprite = Atlas::BoostAtlas::eSprites;
    // The numbers in the sprite names do not say which boost they show; this switch is the place
    // that ties them, with boost_3 for nitrous and boost_1 for shield. Boost rewards come through
    // here too, so a change affects both.
    switch (zBoost) {
        case eBoost::nitrous: return SpriteOf(BoostSprite::boost_3);
        case eBoost::shield: return SpriteOf(BoostSprite::boost_1);
        case eBoost::repellent: return SpriteOf(BoostSprite::boost_2);
        case eBoost::health: return SpriteOf(BoostSprite::boost_4);
        // Placeholder names are built as plain strings and so skip the compile-time check that
        // SpriteOf gives.
        default: return {eAtlases::BoostAtlas, "error_boost_" + Lower(zBoost)};
    }
}

std::string GameDataHelper::GetBoostName(eBoost zBoost) {
    switch (zBoost) {
        case eBoost::nitrous: return Text(Localization::Boost_Name_Nitrous);
        case eBoost::shield: return Text(Localization::Boost_Name_Shield);
        case eBoost::repellent: return Text(Localization::Boost_Name_Repellent);
        case eBoost::health: return Text(Localization::Boost_Name_Health);
        // Unlike the sprite placeholder, this one keeps the member's own capitals, and nothing is
        // logged.
        default: return "error_boost_name_" + platform::EnumName(zBoost);
    }
}

std::string GameDataHelper::GetUpgradeStringForUpgradeID(eCarUpgrade zUpgrade) {
    switch (zUpgrade) {
        case eCarUpgrade::Nitrous: return Text(Localization::Upgrade_Nitrous_Name);
        case eCarUpgrade::Engine: return Text(Localization::Upgrade_Engine_Name);
        case eCarUpgrade::Weight: return Text(Localization::Upgrade_Weight_Name);
        case eCarUpgrade::Tires: return Text(Localization::Upgrade_Tires_Name);
        case eCarUpgrade::Star: return Text(Localization::Upgrade_Star_Name);
        // An upgrade without a case gives a visible placeholder text, without a log entry.
        default: return "error_upgrade_" + platform::EnumName(zUpgrade);
    }
}

Sprite GameDataHelper::GetUpgradeSprite(eCarUpgrade zUpgrade) {
    switch (zUpgrade) {
        // The nitrous upgrade shares icon_allboosts with the nitrousParts reward, while
        // GetSpriteForCurrency shows icon_nitrous for the NitrousParts currency, so these switches
        // are not interchangeable.
        case eCarUpgrade::Nitrous: return SpriteOf(Icon::icon_allboosts);
        case eCarUpgrade::Engine: return SpriteOf(Icon::icon_engine);
        case eCarUpgrade::Weight: return SpriteOf(Icon::icon_weight);
        case eCarUpgrade::Tires: return SpriteOf(Icon::icon_tires);
        case eCarUpgrade::Star: return SpriteOf(Icon::icon_star);
        default: return {eAtlases::IconAtlas, "error_upgrade_" + platform::EnumName(zUpgrade)};
    }
}

// Store items

std::string GameDataHelper::GetStoreItemSpriteNameForID(eStoreItem zItem) {
    using StoreSprite = Atlas::StoreAtlas::eSprites;
    // Indexed by the eStoreItem value: 0 to 4 are cash, 5 to 9 gold and 10 to 17 bundles. Several
    // bundles share a picture, as 10, 11, 12 and 14 all show store_bundle_2, so a sprite name does
    // not identify an item.
    static constexpr std::array<StoreSprite, 18> SPRITES = {
        StoreSprite::store_cash_smallest, StoreSprite::store_cash_smaller, StoreSprite::store_cash_small,
        StoreSprite::store_cash_medium,   StoreSprite::store_cash_large,   StoreSprite::store_gold_smallest,
        StoreSprite::store_gold_smaller,  StoreSprite::store_gold_small,   StoreSprite::store_gold_medium,
        StoreSprite::store_gold_large,    StoreSprite::store_bundle_2,     StoreSprite::store_bundle_2,
        StoreSprite::store_bundle_2,      StoreSprite::store_bundle_1,     StoreSprite::store_bundle_2,
        StoreSprite::store_bundle_3,      StoreSprite::store_bundle_4,     StoreSprite::store_bundle_5};
    const int index = static_cast<int>(zItem);
    // Checked on both sides because the value is used directly as an index; a value below 0 or
    // from 18 up gets the placeholder. Only the name is returned, so the caller must know that it
    // belongs to the store atlas.
    if (index < 0 || index >= static_cast<int>(SPRITES.size())) return "error_storeitem_" + Lower(zItem);
    return platform::EnumName(SPRITES[index]);
}

std::string GameDataHelper::GetStoreItemDisplayNameForID(eStoreItem zItem) {
    // Must stay in step with SPRITES in GetStoreItemSpriteNameForID, because the same value
    // indexes both: 7 gives store_gold_small there and Screen_Store_Bundle_H999 here. A new item
    // needs an entry at the same position in each.
    static const std::array<const LocString*, 18> NAMES = {
        &Localization::Screen_Store_Bundle_S99,      &Localization::Screen_Store_Bundle_S299,
        &Localization::Screen_Store_Bundle_S999,     &Localization::Screen_Store_Bundle_S1999,
        &Localization::Screen_Store_Bundle_S9999,    &Localization::Screen_Store_Bundle_H99,
        &Localization::Screen_Store_Bundle_H299,     &Localization::Screen_Store_Bundle_H999,
        &Localization::Screen_Store_Bundle_H1999,    &Localization::Screen_Store_Bundle_H9999,
        &Localization::Screen_Store_Bundle_BSTARTER, &Localization::Screen_Store_Bundle_BVETERAN,
        &Localization::Screen_Store_Bundle_BVALUE,   &Localization::Screen_Store_Bundle_B99,
        &Localization::Screen_Store_Bundle_B999,     &Localization::Screen_Store_Bundle_B1999,
        &Localization::Screen_Store_Bundle_B4999,    &Localization::Screen_Store_Bundle_B9999};
    const int index = static_cast<int>(zItem);
    if (index < 0 || index >= static_cast<int>(NAMES.size())) return "error_storeitem_" + Lower(zItem);
    return Text(*NAMES[index]);
}

// Rewards

std::string GameDataHelper::GetRewardName(eRewards zReward) { return RewardTextOrPlaceholder(zReward, false); }

std::string GameDataHelper::GetRewardDescription(eRewards zReward) { return RewardTextOrPlaceholder(zReward, true); }

eRewards GameDataHelper::GetRewardType(std::string_view zRewardName) {
    return platform::ParseEnumOrNone<eRewards>(zRewardName);
}

Sprite GameDataHelper::GetRewardSprite(eRewards zReward) {
    // A shard has no picture of its own and borrows that of the closed regular crate.
    if (zReward == eRewards::crateShard) return SpriteOf(CLOSED_CRATES[0]);
    if (InRange(zReward, eRewards::crate0, eRewards::crate4)) {
        return SpriteOf(CLOSED_CRATES[Offset(zReward, eRewards::crate0)]);
    }
    if (InRange(zReward, eRewards::blueprint2, eRewards::blueprint8)) {
        // Goes from reward to vehicle to icon, so the picture is the one shown for that vehicle's
        // blueprint elsewhere. The range test above keeps GetVehicleIDfromRewardID from logging an
        // error.
        return GetBlueprintSpriteForVehicleID(GetVehicleIDfromRewardID(zReward));
    }
    switch (zReward) {
        case eRewards::cash: return SpriteOf(Icon::icon_cash);
        case eRewards::gold: return SpriteOf(Icon::icon_gold);
        case eRewards::classicEntryToken: return SpriteOf(Icon::icon_classic_token);
        case eRewards::fastTravelToken: return SpriteOf(Icon::icon_fast_travel);
        // Boost rewards reuse the boost's own sprite, so these come from the boost atlas while the
        // other cases of this switch use the icon atlas.
        case eRewards::nitrous: return GetBoostSpriteNameForID(eBoost::nitrous);
        case eRewards::shield: return GetBoostSpriteNameForID(eBoost::shield);
        case eRewards::repellent: return GetBoostSpriteNameForID(eBoost::repellent);
        case eRewards::health: return GetBoostSpriteNameForID(eBoost::health);
        case eRewards::nitrousParts: return SpriteOf(Icon::icon_allboosts);
        case eRewards::engineParts: return SpriteOf(Icon::icon_engine);
        case eRewards::weightParts: return SpriteOf(Icon::icon_weight);
        case eRewards::tiresParts: return SpriteOf(Icon::icon_tires);
        case eRewards::customDecal: return SpriteOf(Icon::icon_custom_decal);
        case eRewards::customLights: return SpriteOf(Icon::icon_custom_lighting);
        case eRewards::customTires: return SpriteOf(Icon::icon_custom_smoke);
        case eRewards::customRims: return SpriteOf(Icon::icon_custom_rim);
        // No atlas is known for such a reward, so none is returned along with the placeholder
        // name; callers must not assume that an atlas is set.
        default: return {eAtlases::none, "error_reward_" + platform::EnumName(zReward)};
    }
}

eItemRarity GameDataHelper::GetItemRarity(eRewards zRewardID, int zQuantity) {
    switch (zRewardID) {
        case eRewards::classicEntryToken:
        case eRewards::fastTravelToken:
            // Quantity matters for the two token kinds only: 1 or less is Common, 2 and 3 are
            // Rare, and 4 or more is UltraRare.
            return zQuantity > 3 ? eItemRarity::UltraRare : zQuantity > 1 ? eItemRarity::Rare : eItemRarity::Common;
        case eRewards::blueprint5:
        case eRewards::blueprint6:
        case eRewards::health:
        case eRewards::customLights:
        case eRewards::customTires:
        case eRewards::customRims: return eItemRarity::Rare;
        case eRewards::blueprint7:
        case eRewards::blueprint8:
        case eRewards::customDecal: return eItemRarity::UltraRare;
        // Everything not listed is Common at any quantity, including the crates, cash, gold and
        // blueprint2 to blueprint4.
        default: return eItemRarity::Common;
    }
}

Sprite GameDataHelper::GetBackgroundForRarity(eItemRarity zRarity) {
    using Layout = Atlas::LayoutAtlas::eSprites;
    switch (zRarity) {
        case eItemRarity::Rare: return SpriteOf(Layout::button_standard_small_rare);
        case eItemRarity::UltraRare: return SpriteOf(Layout::button_standard_small_ultrarare);
        // Common and any value without a case share the neutral button, so no placeholder is
        // needed here.
        default: return SpriteOf(Layout::button_standard_small_neutral);
    }
}

int GameDataHelper::GetInventoryQuantity(eRewards zReward) {
    UserData& user = MetaData::Instance().User();
    const InventoryData& inventory = user.Inventory();
    if (InRange(zReward, eRewards::crate0, eRewards::crate4)) {
        // The offset from crate0 is used as the eCrate value, so crate2 asks for the crate kind
        // with value 2. The two enums must therefore keep the same order.
        return inventory.GetNumCratesOwned(static_cast<eCrate>(Offset(zReward, eRewards::crate0)));
    }
    if (InRange(zReward, eRewards::blueprint2, eRewards::blueprint8)) {
        // Blueprints are counted on the vehicle they belong to and not in the inventory. A vehicle
        // that the garage does not return counts as 0 blueprints, without an error.
        const VehicleData* car = user.Garage().GetVehicle(GetVehicleIDfromRewardID(zReward));
        return car ? car->GetBlueprints() : 0;
    }
    switch (zReward) {
        // Currencies and tokens are balances on the user, while boosts and parts are counters in
        // the inventory.
        case eRewards::cash: return user.Cash.Balance;
        case eRewards::gold: return user.Gold.Balance;
        case eRewards::classicEntryToken: return user.ClassicTokens.Balance;
        case eRewards::fastTravelToken: return user.TravelTokens.Balance;
        case eRewards::nitrous: return inventory.GetNitrous();
        case eRewards::shield: return inventory.GetShields();
        case eRewards::repellent: return inventory.GetRepellents();
        case eRewards::health: return inventory.GetHealth();
        case eRewards::nitrousParts: return inventory.GetNitrousParts();
        case eRewards::engineParts: return inventory.GetEngineParts();
        case eRewards::weightParts: return inventory.GetWeightParts();
        case eRewards::tiresParts: return inventory.GetTiresParts();
        default: break;
    }
    // Reached by kinds that have no counter here, such as the custom items. The 0 returned looks
    // like an empty stock, so the log entry is what tells the two apart.
    ConsoleOut::LogError("Inventory quantity for reward type {} is not supported", zReward);
    return 0;
}

// Crates

std::string GameDataHelper::GetCrateName(eCrate zCrate) {
    const int kind = static_cast<int>(zCrate);
    // The value is an index into CRATE_NAMES, so anything outside 0 to 4 is turned into a
    // placeholder before the table is read.
    if (kind < 0 || kind >= static_cast<int>(CRATE_NAMES.size())) return "error_crate_" + platform::EnumName(zCrate);
    return Text(*CRATE_NAMES[kind]);
}

// Serves both the closed and the open picture; zPlaceholder is the prefix put before the crate's
// enum name when the value is out of range.
Sprite GameDataHelper::CrateSprite(eCrate zCrate, std::string_view zPlaceholder, bool zClosed) {
    const int kind = static_cast<int>(zCrate);
    // Testing against CLOSED_CRATES is enough for both tables as long as they have the same size.
    if (kind < 0 || kind >= static_cast<int>(CLOSED_CRATES.size())) {
        return {eAtlases::CrateAtlas, std::string(zPlaceholder) + platform::EnumName(zCrate)};
    }
    return SpriteOf((zClosed ? CLOSED_CRATES : OPEN_CRATES)[kind]);
}

eRewards GameDataHelper::GetRewardIDForCrateRarity(int zRarity) {
    // Accepts 0 up to the legendary value, so legendary must stay the last crate kind. A rarity of
    // 3 gives crate3, and one outside the range gives none without a log entry.
    if (zRarity < 0 || zRarity > static_cast<int>(eCrate::legendary)) return eRewards::none;
    return static_cast<eRewards>(static_cast<int>(eRewards::crate0) + zRarity);
}

// Currencies, medals and challenges

Sprite GameDataHelper::GetSpriteForCurrency(eCurrency zCurrency) {
    switch (zCurrency) {
        case eCurrency::Gold: return SpriteOf(Icon::icon_gold);
        case eCurrency::Cash: return SpriteOf(Icon::icon_cash);
        case eCurrency::NitrousParts: return SpriteOf(Icon::icon_nitrous);
        case eCurrency::EngineParts: return SpriteOf(Icon::icon_engine);
        case eCurrency::WeightParts: return SpriteOf(Icon::icon_weight);
        case eCurrency::TiresParts: return SpriteOf(Icon::icon_tires);
        case eCurrency::StarParts: return SpriteOf(Icon::icon_star);
        case eCurrency::TravelTokens: return SpriteOf(Icon::icon_fast_travel);
        case eCurrency::ClassicTokens: return SpriteOf(Icon::icon_classic_token);
        // This placeholder does not contain the currency's name, so the value has to be looked up
        // at the caller.
        default: return {eAtlases::IconAtlas, "error_currency_icon"};
    }
}

Sprite GameDataHelper::GetMedalSprite(eChallengeMedals zMedal) {
    switch (zMedal) {
        case eChallengeMedals::bronze: return SpriteOf(Icon::icon_medal_bronze);
        case eChallengeMedals::silver: return SpriteOf(Icon::icon_medal_silver);
        case eChallengeMedals::gold: return SpriteOf(Icon::icon_medal_gold);
        // The enum name goes in the middle, so a value named x gives error_medal_x_icon.
        default: return {eAtlases::IconAtlas, "error_medal_" + platform::EnumName(zMedal) + "_icon"};
    }
}

Sprite GameDataHelper::GetChallengeIcon(eChallengeType zType) {
    switch (zType) {
        case eChallengeType::BeatTheClock: return SpriteOf(Icon::icon_stopwatch);
        case eChallengeType::Survival: return SpriteOf(Icon::icon_survival);
        case eChallengeType::Collection: return SpriteOf(Icon::icon_collection);
        // An unknown type yields only a placeholder here, whereas GetChallengeDesc also logs it.
        default: return {eAtlases::IconAtlas, "error_challenge_" + platform::EnumName(zType) + "_icon"};
    }
}

std::string GameDataHelper::GetChallengeDesc(eChallengeType zType) {
    switch (zType) {
        case eChallengeType::BeatTheClock: return Text(Localization::Screen_Challenge_Desc_BeatTheClock);
        case eChallengeType::Survival: return Text(Localization::Screen_Challenge_Desc_Survival);
        case eChallengeType::Collection: return Text(Localization::Screen_Challenge_Desc_Collection);
        // Leaves the switch so that the error is logged before the placeholder text is returned.
        default: break;
    }
    ConsoleOut::LogError("Couldn't find challenge desc string for type {}", zType);
    return "error_challenge_desc_" + platform::EnumName(zType);
}

}  // namespace Tessarine::Game
