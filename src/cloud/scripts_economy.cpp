// Spending: upgrades and their skips, car unlocks, customisation, single items and supply crates.
#include <map>

#include "cloud/scripts.h"

namespace cloud {
namespace {

using game::CurrenciesCallbackData;
using eCarUpgrade = game::UpgradeGameData::eCarUpgrade;
using eCustomisation = game::GameDataTypes::eCustomisation;
using eRewards = game::RewardsGameData::eRewards;
using eCrate = game::CratesGameData::eCrate;
using game::CrateArguments;
using game::CustomisationArguments;
using game::ItemArguments;
using game::UnlockArguments;
using game::UpgradeArguments;

// Upgrade tables are in seconds and finish times in milliseconds; the 64-bit type also widens the
// product before it is added to the time.
constexpr int64_t SECOND_MS = 1000;
constexpr int FALLBACK_CASH = 500;  // a crate whose every draw was impossible

// None and Number are enumerators that parse but name no upgrade. They are rejected here because
// the result later indexes UpgradeFinishTimes.
eCarUpgrade ParseUpgrade(const std::string& zName) {
    const auto type = platform::ParseEnum<eCarUpgrade>(zName, false);
    if (!type || *type == eCarUpgrade::None || *type == eCarUpgrade::Number) Malformed("no such upgrade");
    return *type;
}

// The default case stands for Star, the one value left once ParseUpgrade has rejected None and
// Number.
int UpgradeSeconds(const game::UpgradeDeserialisedJsonData& zTable, eCarUpgrade zType, int zStarLevel) {
    const game::IntArray* seconds = nullptr;
    switch (zType) {
        case eCarUpgrade::Nitrous: seconds = &zTable.NitrousUpgradeSeconds; break;
        case eCarUpgrade::Engine: seconds = &zTable.EngineUpgradeSeconds; break;
        case eCarUpgrade::Weight: seconds = &zTable.WeightUpgradeSeconds; break;
        case eCarUpgrade::Tires: seconds = &zTable.TiresUpgradeSeconds; break;
        default: seconds = &zTable.StarUpgradeSeconds; break;
    }
    // A level past the end of the table takes no time: with three entries, level 3 gives 0 and
    // BuyUpgrade finishes the upgrade at once.
    return zStarLevel < static_cast<int>(seconds->size()) ? (*seconds)[static_cast<size_t>(zStarLevel)] : 0;
}

// Returns a reference so that the caller can subtract in place. Star must not be passed, as it
// would fall into the tires case; star parts are a currency and go through Balance and Spend.
int& OwnedParts(Player& zPlayer, eCarUpgrade zType) {
    game::CarPartsCallbackData& parts = *zPlayer.Sections().carParts;
    switch (zType) {
        case eCarUpgrade::Nitrous: return parts.NitrousParts;
        case eCarUpgrade::Engine: return parts.EngineParts;
        case eCarUpgrade::Weight: return parts.WeightParts;
        default: return parts.TiresParts;
    }
}

std::string FullRefresh(Player& zPlayer) { return platform::ToJson(zPlayer.Refresh()); }

// The currency and car sections only, for the replies that the game applies section by section.
std::string CurrencyAndCars(Player& zPlayer) {
    game::RefreshAllCallbackData reply;
    reply.currency = zPlayer.Sections().currency;
    reply.vehicles = zPlayer.Sections().vehicles;
    return platform::ToJson(reply);
}

// Checks everything first, then charges money and parts, starts the timer and writes the car back.
// Payment is in gold or cash, but parts are charged either way.
std::string BuyUpgrade(Player& zPlayer, const UpgradeArguments& zArguments) {
    const eCarUpgrade type = ParseUpgrade(zArguments.whichUpgrade);
    game::VehicleCallbackData& car = zPlayer.OwnedCar(zArguments.whichCar);
    // This is a separate copy of the car's upgrades; changes to it reach the profile through
    // StoreUpgradeState below.
    game::VehicleUpgradeState state = Player::UpgradeState(car);
    const game::UpgradeGameData* table = zPlayer.Catalogue().Upgrades(state.VehicleID);
    if (!table) Malformed("the car has no upgrade table");
    // Read once before the purchase, so that price, parts and duration all use the level the car
    // had when the upgrade was bought.
    const int star = state.GetStarLevel();
    const bool isStar = type == eCarUpgrade::Star;
    const int partsOwned = isStar ? zPlayer.Balance(&CurrenciesCallbackData::StarParts) : OwnedParts(zPlayer, type);
    // When paying gold there is no cash balance to test, so none is passed; a shortage of gold is
    // then refused by Spend.
    const std::optional<int> cash =
        zArguments.payGold ? std::nullopt : std::optional(zPlayer.Balance(&CurrenciesCallbackData::Cash));
    if (!state.CanBuyUpgrade(*table, type, zPlayer.Now(), partsOwned, cash)) Refuse("the upgrade cannot be bought now");

    if (zArguments.payGold) {
        zPlayer.Spend(&CurrenciesCallbackData::Gold, table->GetUpgradeGoldCost(type, star));
    } else {
        zPlayer.Spend(&CurrenciesCallbackData::Cash, table->GetUpgradeCashCost(type, star));
    }
    const int partsCost = table->GetUpgradePartsCost(type, star);
    if (isStar) {
        zPlayer.Spend(&CurrenciesCallbackData::StarParts, partsCost);
    } else {
        // Unlike Spend, this subtraction has no balance check of its own and depends on partsOwned
        // having been tested above.
        OwnedParts(zPlayer, type) -= partsCost;
    }
    // An upgrade of 90 seconds bought at time 1,000,000 finishes at 1,090,000.
    state.UpgradeFinishTimes[static_cast<size_t>(type)] =
        zPlayer.Now() + UpgradeSeconds(table->Data(), type, star) * SECOND_MS;
    state.CheckForFinishedUpgrades(zPlayer.Now());  // an upgrade without a timer is done at once
    Player::StoreUpgradeState(state, car);
    // The daily task counts the purchase, not the end of the timer.
    zPlayer.AddTaskProgress(Player::eDailyTask::Upgrade, 1.0f);
    return FullRefresh(zPlayer);
}

std::string AccelerateUpgrade(Player& zPlayer, const UpgradeArguments& zArguments) {
    const eCarUpgrade type = ParseUpgrade(zArguments.whichUpgrade);
    game::VehicleCallbackData& car = zPlayer.OwnedCar(zArguments.whichCar);
    game::VehicleUpgradeState state = Player::UpgradeState(car);
    // A timer that has just ended was settled before the script ran: the skip is then free.
    if (state.IsBeingUpgraded(type, zPlayer.Now())) {
        // The division drops the started second, so 59,999 ms left are priced as 59 seconds.
        const int seconds =
            static_cast<int>(state.GetUpgradeTimeRemainingMilliseconds(type, zPlayer.Now()) / SECOND_MS);
        zPlayer.Spend(&CurrenciesCallbackData::Gold,
                      game::UpgradeGameData::GetAccelerateGoldCost(
                          seconds, zPlayer.Catalogue().prices.accelerateUpgradeSparkPlugCostPerMinute));
        // Ending the timer now and then running the normal completion check finishes a skipped
        // upgrade the same way as one that ran out.
        state.UpgradeFinishTimes[static_cast<size_t>(type)] = zPlayer.Now();
        state.CheckForFinishedUpgrades(zPlayer.Now());
        Player::StoreUpgradeState(state, car);
    }
    return CurrencyAndCars(zPlayer);
}

// Uses FindCar because OwnedCar refuses the very cars this script is for.
std::string UnlockCar(Player& zPlayer, const UnlockArguments& zArguments) {
    game::VehicleCallbackData* car = zPlayer.FindCar(zArguments.whichCar);
    if (!car) Malformed("no such car");
    // Ownership is a marker value in the same field as the blueprint count, so it must be ruled
    // out before that field is compared as a count.
    if (Player::IsOwned(*car)) Refuse("the car is owned already");
    const game::BlueprintGameData* unlock = zPlayer.Catalogue().Blueprints(game::ParseExactCarID(car->ID));
    if (!unlock) Malformed("the car has no unlock record");
    if (zArguments.payHard) {
        // A price of zero or less means the car is not for sale; without this test it would be
        // handed out for nothing.
        if (unlock->GetRequiredGoldToUnlock() <= 0) Refuse("the car is not sold for gold");
        zPlayer.Spend(&CurrenciesCallbackData::Gold, unlock->GetRequiredGoldToUnlock());
    } else if (car->Blueprints < unlock->GetRequiredBlueprintsToUnlock()) {
        Refuse("not enough blueprints");
    }
    // Both routes end here. The marker replaces the count, so blueprints beyond the required
    // number are not kept, and a car bought for gold needs none.
    car->Blueprints = game::OWNED_BLUEPRINTS;
    return CurrencyAndCars(zPlayer);
}

std::string BuyCustomisation(Player& zPlayer, const CustomisationArguments& zArguments) {
    const auto kind = platform::ParseEnum<eCustomisation>(zArguments.whichCustom, false);
    if (!kind || *kind == eCustomisation::None || *kind == eCustomisation::Number) Malformed("no such customisation");
    const auto& costs = zPlayer.Catalogue().customisations;
    const int variant = zArguments.whichVariant;
    // Variant 0 cannot be bought: with 5 variants, 1 to 4 are accepted.
    if (variant < 1 || variant >= game::CustomisationRules::GetNumVariants(costs, *kind)) Malformed("no such variant");
    game::VehicleCallbackData& car = zPlayer.OwnedCar(zArguments.whichCar);
    // A reference into the car's own array, so setting the marker below changes the profile
    // directly.
    int& blueprints = CustomBlueprints(car, *kind)[static_cast<size_t>(variant)];
    if (blueprints == game::OWNED_BLUEPRINTS) Refuse("the variant is owned already");
    if (blueprints < game::CustomisationRules::GetBlueprintsRequired(costs, *kind, variant))
        Refuse("not enough blueprints");
    // The last step that can refuse; the variant is marked as owned once the cash has been taken.
    zPlayer.Spend(&CurrenciesCallbackData::Cash, game::CustomisationRules::GetCashCost(costs, *kind, variant));
    blueprints = game::OWNED_BLUEPRINTS;
    // Has to follow the marking above, because equipped looks take effect for owned variants only
    // and the new one would otherwise be ignored.
    zPlayer.ApplyEquipped(zArguments.m_updatedCustom);
    return CurrencyAndCars(zPlayer);
}

std::string BuyItem(Player& zPlayer, const ItemArguments& zArguments) {
    using Rules = game::BuyPriceRules;
    const auto& prices = zPlayer.Catalogue().prices;
    const auto reward = platform::ParseEnum<eRewards>(zArguments.item, false);
    // The same name is read as a boost too. This result is used just for the four boost rewards
    // below, whose names must therefore exist in both enums.
    const auto boost = platform::ParseEnum<game::BoostGameData::eBoost>(zArguments.item, false);
    if (!reward) Malformed("no such item");
    // Priced the way the purchase popups show it.
    if (*reward == eRewards::nitrous || *reward == eRewards::shield || *reward == eRewards::repellent ||
        *reward == eRewards::health) {
        const int price = Rules::GetBoostPrice(prices, *boost);
        if (price <= 0) Refuse("the boost is not sold");
        zPlayer.Spend(
            Rules::IsBoostSoldForGold(prices, *boost) ? &CurrenciesCallbackData::Gold : &CurrenciesCallbackData::Cash,
            price);
    } else if (*reward == eRewards::classicEntryToken || *reward == eRewards::fastTravelToken) {
        const int cash = Rules::GetCashPrice(prices, *reward);
        const int gold = Rules::GetGoldPrice(prices, *reward);
        // Cash takes precedence: gold is charged when there is no cash price. With cash 0 and gold
        // 5 the token costs 5 gold.
        if (cash > 0) {
            zPlayer.Spend(&CurrenciesCallbackData::Cash, cash);
        } else if (gold > 0) {
            zPlayer.Spend(&CurrenciesCallbackData::Gold, gold);
        } else {
            Refuse("the token is not sold");
        }
    } else if (*reward == eRewards::continueGame) {
        const int gold = Rules::GetGoldPrice(prices, *reward);
        if (gold <= 0) Refuse("continues are not sold");
        zPlayer.Spend(&CurrenciesCallbackData::Gold, gold);
    } else {
        // Names that are valid rewards but are not sold singly, such as cash, end here before
        // anything is charged.
        Malformed("that item is not sold on its own");
    }
    // Granted after the payment, so a short balance refuses before the item is handed over.
    zPlayer.Grant(*reward, 1);
    game::RefreshAllCallbackData reply;
    reply.currency = zPlayer.Sections().currency;
    reply.supplyCrates = zPlayer.Sections().supplyCrates;
    reply.oneShots = zPlayer.Sections().oneShots;
    return platform::ToJson(reply);
}

// Draws one crate's rewards from its loot table; a reward that cannot be given now is drawn again.
void OpenOne(Player& zPlayer, int zKind, std::vector<game::CrateItem>& oRewards) {
    // Bounds the redraws: a failed draw uses up a try without counting as given, so a table whose
    // rewards cannot be granted still ends.
    static constexpr int MAX_TRIES = 50;
    const LootTable& table = zPlayer.Catalogue().loot[static_cast<size_t>(zKind)];
    int total = 0;
    // Negative weights count as 0, here and in the walk below, so the roll and the walk agree on
    // the total.
    for (const LootEntry& entry : table.entries) total += std::max(entry.weight, 0);
    int given = 0;
    for (int tries = 0; given < table.draws && tries < MAX_TRIES && total > 0; ++tries) {
        // The roll is walked down the weights. With 5, 0 and 3 the total is 8: a roll of 6 passes
        // the first entry and leaves 1, passes the empty second and lands in the third. Rolls 0 to
        // 4 pick the first entry, 5 to 7 the third.
        int roll = zPlayer.Call().dice.Range(0, total);
        const LootEntry* chosen = &table.entries.front();
        for (const LootEntry& entry : table.entries) {
            if (roll < entry.weight) {
                chosen = &entry;
                break;
            }
            roll -= std::max(entry.weight, 0);
        }
        const auto reward = platform::ParseEnum<eRewards>(chosen->reward, false);
        const bool forbidden = !reward || *reward == eRewards::crateShard || *reward == eRewards::starParts ||
                               *reward == eRewards::continueGame;
        // Range leaves out its upper bound, so the 1 makes the maximum itself possible: 2 and 4
        // give 2, 3 or 4.
        const int quantity = zPlayer.Call().dice.Range(chosen->minimum, chosen->maximum + 1);
        // The order matters: forbidden also covers a name that did not parse, which must be ruled
        // out before reward is dereferenced. Grant comes last because it changes the player.
        if (forbidden || quantity <= 0 || !zPlayer.Grant(*reward, quantity)) continue;
        ++given;
        // The list is shared by all crates opened in one call, so equal rewards are merged: cash
        // draws of 200 and 300 show as one row of 500.
        const auto same = std::ranges::find(oRewards, chosen->reward, &game::CrateItem::name);
        if (same != oRewards.end()) {
            same->quantity += quantity;
        } else {
            oRewards.push_back({chosen->reward, quantity});
        }
    }
    if (given == 0) {
        // At least one reward, whatever the table and the garage hold.
        zPlayer.Grant(eRewards::cash, FALLBACK_CASH);
        // Guarantees that each opened crate leaves the list non-empty, which OpenSupplyCrate
        // relies on to tell whether it opened anything.
        oRewards.push_back({"cash", FALLBACK_CASH});
    }
    game::SupplyCrateCallbackData& crates = *zPlayer.Sections().supplyCrates;
    // The list may be absent or short in a saved profile; it is brought to five counters before
    // the kind is used as an index.
    if (!crates.opened) crates.opened.emplace(5, 0);
    if (crates.opened->size() < 5) crates.opened->resize(5, 0);
    ++(*crates.opened)[static_cast<size_t>(zKind)];
    // A crate made of shards keeps the next crate's kind until it is opened.
    if (!crates.gotFree.empty() && crates.gotFree[0] == zKind) {
        crates.gotFree[0] = -1;
        const int roll = zPlayer.Call().dice.Range(0, 10);
        // Rolls 0 to 5 give kind 0, 6 to 8 kind 1 and 9 kind 2, that is 60, 30 and 10 percent.
        if (!crates.qualityOfNext.empty()) crates.qualityOfNext[0] = roll < 6 ? 0 : roll < 9 ? 1 : 2;
    }
    zPlayer.AddTaskProgress(Player::eDailyTask::Crate, 1.0f);
}

bool TakeFreeCrate(Player& zPlayer, int zKind) {
    if (!game::CratesGameData::CanHaveFreeCrate(static_cast<eCrate>(zKind))) return false;
    game::Int64Array& next = zPlayer.Sections().supplyCrates->nextFreeCrate;
    // A kind without a stored time has no free crate, and a time equal to now is already due.
    if (static_cast<int>(next.size()) <= zKind || next[static_cast<size_t>(zKind)] > zPlayer.Now()) return false;
    // The next period runs from the moment of opening, so missed periods do not add up: a regular
    // crate due at 08:00 and taken at 11:00 returns at 23:00.
    next[static_cast<size_t>(zKind)] =
        zPlayer.Now() + (zKind == 0 ? Player::REGULAR_CRATE_PERIOD_MS : Player::SPECIAL_CRATE_PERIOD_MS);
    return true;
}

// Removes one crate from the stock and reports whether there was one, which lets the loop in
// OpenSupplyCrate stop when the count reaches 0.
bool TakeOwnedCrate(Player& zPlayer, int zKind) {
    game::IntArray& owned = zPlayer.Sections().supplyCrates->owned;
    if (static_cast<int>(owned.size()) <= zKind || owned[static_cast<size_t>(zKind)] <= 0) return false;
    --owned[static_cast<size_t>(zKind)];
    return true;
}

std::string OpenSupplyCrate(Player& zPlayer, const CrateArguments& zArguments) {
    const int kind = zArguments.whichCrate;
    // The kind is checked for every mode, even when all crates are opened and it is not used,
    // because the other modes index tables with it.
    if (kind < 0 || kind >= static_cast<int>(eCrate::number)) Malformed("no such crate");
    std::vector<game::CrateItem> rewards;
    if (zArguments.buy) {
        const int price =
            game::BuyPriceRules::GetCratesGoldPrice(zPlayer.Catalogue().prices, static_cast<eCrate>(kind));
        if (price <= 0) Refuse("that crate is not sold");
        zPlayer.Spend(&CurrenciesCallbackData::Gold, price);
        OpenOne(zPlayer, kind, rewards);
    } else if (zArguments.onlyOpenOne) {
        // Owned crates go first, so the free crate's timer is not restarted while one is still in
        // stock.
        if (!TakeOwnedCrate(zPlayer, kind) && !TakeFreeCrate(zPlayer, kind)) Refuse("no crate of that kind to open");
        OpenOne(zPlayer, kind, rewards);
    } else {
        for (int each = 0; each < static_cast<int>(eCrate::number); ++each) {
            while (TakeOwnedCrate(zPlayer, each)) OpenOne(zPlayer, each, rewards);
            // One attempt is enough, as taking the free crate moves its next time into the future.
            if (TakeFreeCrate(zPlayer, each)) OpenOne(zPlayer, each, rewards);
        }
        if (rewards.empty()) Refuse("no crate to open");
    }
    game::OpenCrateCallbackData reply;
    // Fills the refresh part of the reply through its base type, after all crates are opened so
    // that it shows the final balances; the drawn rewards are added beside it.
    static_cast<game::RefreshAllCallbackData&>(reply) = zPlayer.Refresh();
    reply.rewards = std::move(rewards);
    return platform::ToJson(reply);
}

}  // namespace

// All of these need a started profile. PlayerScript has settled finished timers before any of them
// runs, which AccelerateUpgrade counts on.
void AddEconomyScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues) {
    zService.AddScript("BuyUpgrade", PlayerScript<UpgradeArguments>(zCatalogues, BuyUpgrade));
    zService.AddScript("AccelerateUpgrade", PlayerScript<UpgradeArguments>(zCatalogues, AccelerateUpgrade));
    zService.AddScript("UnlockCar", PlayerScript<UnlockArguments>(zCatalogues, UnlockCar));
    zService.AddScript("BuyCustomisation", PlayerScript<CustomisationArguments>(zCatalogues, BuyCustomisation));
    zService.AddScript("BuyItem", PlayerScript<ItemArguments>(zCatalogues, BuyItem));
    zService.AddScript("OpenSupplyCrate", PlayerScript<CrateArguments>(zCatalogues, OpenSupplyCrate));
}

}  // namespace cloud
