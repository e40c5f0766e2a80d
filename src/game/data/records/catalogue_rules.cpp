/*
 * Computes prices, upgrade limits, stage properties, challenge schedules and medals from data
 * tables that the caller passes in or that a record object holds. The usual path picks a field or
 * array by an enum kind, then indexes it by star level, variant or row; an index outside the table
 * gives a fallback value instead of a read past its end. Stage positions in ChallengeOrder tie the
 * challenge code together, since they select both the row of medal targets and the number in a
 * leaderboard id. Building the challenge list turns each table row into three objects, which
 * afterwards judge scores and dates from their own copies. The functions share no mutable state,
 * so they can be called in any order.
 */
#include "game/data/records/catalogue_rules.h"

#include <cmath>
#include <set>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Tessarine::Game {

using platform::Log;
using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eRewards = RewardsGameData::eRewards;
using eStage = StageGameData::eStage;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

namespace {

constexpr int CHALLENGE_UID_RANGE = 999999;  // ids 000000 to 999998
constexpr int MEDAL_COUNT = 3;

}  // namespace

// The mapping is written out case by case, so a new vehicle needs its own line here; until then it
// is logged and gets the model None.
VehicleTypes::eVehicleModel VehicleTypes::GetModelForVehicleID(eVehicle zVehicleID) {
    switch (zVehicleID) {
        case eVehicle::Car1: return eVehicleModel::Lemons;
        case eVehicle::Car2: return eVehicleModel::BuckRogairer;
        case eVehicle::Car3: return eVehicleModel::Lamberani;
        case eVehicle::Car4: return eVehicleModel::AmericanFerrigno;
        case eVehicle::Car5: return eVehicleModel::MUSCLECAR_GT;
        case eVehicle::Car6: return eVehicleModel::Panthertura;
        case eVehicle::Car7: return eVehicleModel::Snakehipster;
        case eVehicle::Car8: return eVehicleModel::Vetaweta;
        default: break;
    }
    Log::Error(fmt::format("Couldn't find car model for vehicle {}", zVehicleID));
    return eVehicleModel::None;
}

// A failed parse is not logged here. Both record constructors call this, so a record with a
// misspelt or differently cased id is still built, and its CarID() is none.
VehicleTypes::eVehicle ParseExactCarID(const std::string& zID) {
    return platform::ParseEnum<VehicleTypes::eVehicle>(zID, false).value_or(VehicleTypes::eVehicle::none);
}

// Upgrades

UpgradeGameData::UpgradeGameData(UpgradeDeserialisedJsonData zData)
    : m_data(std::move(zData)), m_carID(ParseExactCarID(m_data.ID)) {}

// Negative levels are tested before the cast-free indexing, and an empty array gives 0 for every
// level. The part, cost and limit getters below all lean on this, so a 0 from them can mean either
// a zero in the table or a level that the table doesn't have.
int UpgradeGameData::At(const IntArray& zArray, int zStarLevel) {
    return zStarLevel >= 0 && zStarLevel < static_cast<int>(zArray.size()) ? zArray[zStarLevel] : 0;
}

// Doesn't go through At, because its fallback is -1: a caller can tell a level without an entry
// from an entry of 0.
int UpgradeGameData::GetRequiredUpgradesToIncreaseStarLevel(int zStarLevel) const {
    if (zStarLevel < 0 || zStarLevel >= static_cast<int>(m_data.UpgradesRequired.size())) return -1;
    return m_data.UpgradesRequired[zStarLevel];
}

int UpgradeGameData::GetMaxUpgradesAvailable(eCarUpgrade zType, int zStarLevel) const {
    switch (zType) {
        case eCarUpgrade::Nitrous: return At(m_data.NitrousUpgradesAvailable, zStarLevel);
        case eCarUpgrade::Engine: return At(m_data.EngineUpgradesAvailable, zStarLevel);
        case eCarUpgrade::Weight: return At(m_data.WeightUpgradesAvailable, zStarLevel);
        case eCarUpgrade::Tires: return At(m_data.TiresUpgradesAvailable, zStarLevel);
        // The star limit is the same constant at each star level, so zStarLevel isn't range
        // checked for this kind.
        case eCarUpgrade::Star: return MAX_STAR_UPGRADES;
        default: return 0;
    }
}

int UpgradeGameData::GetUpgradePartsCost(eCarUpgrade zType, int zStarLevel) const {
    switch (zType) {
        case eCarUpgrade::Nitrous: return At(m_data.NitrousPartsRequired, zStarLevel);
        case eCarUpgrade::Engine: return At(m_data.EnginePartsRequired, zStarLevel);
        case eCarUpgrade::Weight: return At(m_data.WeightPartsRequired, zStarLevel);
        case eCarUpgrade::Tires: return At(m_data.TiresPartsRequired, zStarLevel);
        case eCarUpgrade::Star: return At(m_data.StarPartsRequired, zStarLevel);
        default: return 0;
    }
}

int UpgradeGameData::GetUpgradeCashCost(eCarUpgrade zType, int zStarLevel) const {
    switch (zType) {
        case eCarUpgrade::Nitrous: return At(m_data.NitrousCost, zStarLevel);
        case eCarUpgrade::Engine: return At(m_data.EngineCost, zStarLevel);
        case eCarUpgrade::Weight: return At(m_data.WeightCost, zStarLevel);
        case eCarUpgrade::Tires: return At(m_data.TiresCost, zStarLevel);
        case eCarUpgrade::Star: return At(m_data.StarCost, zStarLevel);
        default: return 0;
    }
}

// The gold price is derived from the cash table, so there is no second table to keep in step. A
// cash cost of 1000 gives 1000 / 120 = 8 gold, and a level outside the table gives 0.
int UpgradeGameData::GetUpgradeGoldCost(eCarUpgrade zType, int zStarLevel) const {
    return GoldForCash(GetUpgradeCashCost(zType, zStarLevel));
}

int UpgradeGameData::GetAccelerateGoldCost(int zSecondsRemaining, float zGoldPerMinute) {
    // Adding 59 before the integer division rounds up to whole minutes: 60 seconds give 119 / 60 =
    // 1, and 61 seconds give 120 / 60 = 2.
    const int minutes = (zSecondsRemaining + 59) / 60;
    // The cast drops the fraction, so minutes round up but gold rounds down. With 300 seconds left
    // at 0.5 gold a minute, 5 minutes cost 2.5, which becomes 2.
    const int cost = static_cast<int>(static_cast<float>(minutes) * zGoldPerMinute);
    // Applied last, so that it also covers zero seconds left and products below 1.
    return std::max(cost, 1);
}

// The id is read from m_data because zData has already been moved from. This depends on m_data
// being declared before m_carID in the class, as members are initialised in declaration order;
// UpgradeGameData relies on the same order.
BlueprintGameData::BlueprintGameData(BlueprintDeserialisedJsonData zData)
    : m_data(std::move(zData)), m_carID(ParseExactCarID(m_data.ID)) {}

// Prices

eRewards BuyPriceRules::RewardForBoost(BoostGameData::eBoost zBoost) {
    switch (zBoost) {
        case BoostGameData::eBoost::nitrous: return eRewards::nitrous;
        case BoostGameData::eBoost::shield: return eRewards::shield;
        case BoostGameData::eBoost::repellent: return eRewards::repellent;
        case BoostGameData::eBoost::health: return eRewards::health;
        default: return eRewards::none;
    }
}

int BuyPriceRules::GetCashPrice(const BuyPricesDeserialisedJsonData& zPrices, eRewards zReward) {
    switch (zReward) {
        case eRewards::nitrous: return zPrices.nitrousSoftCost;
        case eRewards::shield: return zPrices.shieldSoftCost;
        case eRewards::repellent: return zPrices.repellentSoftCost;
        case eRewards::health: return zPrices.healthSoftCost;
        case eRewards::classicEntryToken: return zPrices.classicEntryTokenSoftCost;
        case eRewards::fastTravelToken: return zPrices.fastTravelTokenSoftCost;
        default: break;
    }
    Log::Error(fmt::format("{} HAS NO CASH PRICE.", zReward));
    return 0;
}

// Unlike GetCashPrice, an unlisted kind gives 0 without a log. IsBoostSoldForGold reads that 0 as
// "not sold for gold", so 0 is an ordinary answer here.
int BuyPriceRules::GetGoldPrice(const BuyPricesDeserialisedJsonData& zPrices, eRewards zReward) {
    switch (zReward) {
        case eRewards::crate0: return zPrices.crate0HardCost;
        case eRewards::crate1: return zPrices.crate1HardCost;
        case eRewards::crate2: return zPrices.crate2HardCost;
        case eRewards::crate3: return zPrices.crate3HardCost;
        case eRewards::crate4: return zPrices.crate4HardCost;
        case eRewards::classicEntryToken: return zPrices.classicEntryTokenHardCost;
        case eRewards::fastTravelToken: return zPrices.fastTravelTokenHardCost;
        case eRewards::nitrous: return zPrices.nitrousHardCost;
        case eRewards::shield: return zPrices.shieldHardCost;
        case eRewards::repellent: return zPrices.repellentHardCost;
        case eRewards::health: return zPrices.healthHardCost;
        case eRewards::continueGame: return zPrices.continueHardCost;
        default: return 0;
    }
}

int BuyPriceRules::GetCratesGoldPrice(const BuyPricesDeserialisedJsonData& zPrices, CratesGameData::eCrate zCrate) {
    const int kind = static_cast<int>(zCrate);
    // The check must come before the cast below: a crate outside 0 to legendary would land on some
    // unrelated reward and return its price.
    if (kind < 0 || kind > static_cast<int>(CratesGameData::eCrate::legendary)) {
        Log::Error(fmt::format("Couldn't find price for crate {}", zCrate));
        return 0;
    }
    // Turns the crate into a reward by offset, so crate kind 2 becomes crate2. This holds only
    // while crate0 and its successors stay consecutive in eRewards and in the same order as
    // eCrate.
    return GetGoldPrice(zPrices, static_cast<eRewards>(static_cast<int>(eRewards::crate0) + kind));
}

bool BuyPriceRules::IsBoostSoldForGold(const BuyPricesDeserialisedJsonData& zPrices, BoostGameData::eBoost zBoost) {
    const eRewards reward = RewardForBoost(zBoost);
    if (reward == eRewards::none) {
        Log::Error(fmt::format("Failed to find boost {}", zBoost));
        return false;
    }
    // The answer follows the price data alone: a boost that GetBoostPrice prices in cash still
    // counts as sold for gold when its hard cost isn't 0.
    return GetGoldPrice(zPrices, reward) != 0;
}

int BuyPriceRules::GetBoostPrice(const BuyPricesDeserialisedJsonData& zPrices, BoostGameData::eBoost zBoost) {
    const eRewards reward = RewardForBoost(zBoost);
    if (reward == eRewards::none) {
        Log::Error(fmt::format("Failed to find price for boost {}", zBoost));
        return 0;
    }
    // The returned number doesn't say which currency it is in, so a caller has to make the same
    // health distinction before charging it.
    return zBoost == BoostGameData::eBoost::health ? GetGoldPrice(zPrices, reward) : GetCashPrice(zPrices, reward);
}

// Customisations

namespace {

// Returns a pointer into zData, not a copy, so it is valid only as long as that record. nullptr
// means a kind without a table, which callers must keep apart from an empty array.
const IntArray* BlueprintArray(const CustomisationGameDataDeserialisedJsonData& zData,
                               GameDataTypes::eCustomisation zWhich) {
    switch (zWhich) {
        case GameDataTypes::eCustomisation::Decal: return &zData.DecalBlueprintsRequired;
        case GameDataTypes::eCustomisation::Rim: return &zData.RimBlueprintsRequired;
        case GameDataTypes::eCustomisation::Lighting: return &zData.LightingBlueprintsRequired;
        case GameDataTypes::eCustomisation::Smoke: return &zData.SmokeBlueprintsRequired;
        default: return nullptr;
    }
}

const IntArray* CostArray(const CustomisationGameDataDeserialisedJsonData& zData,
                          GameDataTypes::eCustomisation zWhich) {
    switch (zWhich) {
        case GameDataTypes::eCustomisation::Decal: return &zData.DecalCost;
        case GameDataTypes::eCustomisation::Rim: return &zData.RimCost;
        case GameDataTypes::eCustomisation::Lighting: return &zData.LightingCost;
        case GameDataTypes::eCustomisation::Smoke: return &zData.SmokeCost;
        default: return nullptr;
    }
}

// A variant past the end of a server's array costs nothing rather than reading past it.
int VariantAt(const IntArray& zArray, int zVariant) {
    return zVariant >= 0 && zVariant < static_cast<int>(zArray.size()) ? zArray[zVariant] : 0;
}

}  // namespace

int CustomisationRules::GetBlueprintsRequired(const CustomisationGameDataDeserialisedJsonData& zData,
                                              eCustomisation zWhich, int zVariant) {
    // Variant 0 is the stock one and is free whatever the table holds. The check comes first, so
    // asking for it with an unknown kind logs nothing.
    if (zVariant == 0) return 0;
    const IntArray* array = BlueprintArray(zData, zWhich);
    if (!array) {
        Log::Error(fmt::format("Custom unknown: {}", zWhich));
        return 0;
    }
    // The variant is the index itself, without an offset: variant 2 reads entry 2, and entry 0 is
    // a slot for stock that is never read here.
    return VariantAt(*array, zVariant);
}

int CustomisationRules::GetCashCost(const CustomisationGameDataDeserialisedJsonData& zData, eCustomisation zWhich,
                                    int zVariant) {
    // Stock is free in cash too, even if entry 0 of the cost array isn't 0.
    if (zVariant == 0) return 0;
    const IntArray* array = CostArray(zData, zWhich);
    if (!array) {
        Log::Error(fmt::format("Unknown custom: {}", zWhich));
        return 0;
    }
    return VariantAt(*array, zVariant);
}

// The cost array alone decides the count. If the blueprint array is shorter, the variants past its
// end exist and need 0 blueprints.
int CustomisationRules::GetNumVariants(const CustomisationGameDataDeserialisedJsonData& zData, eCustomisation zWhich) {
    const IntArray* array = CostArray(zData, zWhich);
    if (!array) {
        Log::Error(fmt::format("Unknown custom: {}", zWhich));
        return 0;
    }
    return static_cast<int>(array->size());
}

GameDataTypes::eCurrency GetCurrencyType(const DailyLoyaltyItem& zItem) {
    using eCurrency = GameDataTypes::eCurrency;
    // The two token names are singular while the enum names are plural, so they have to be mapped
    // by hand before the general parse, which works on the enum's own names.
    if (zItem.Type == "ClassicToken") return eCurrency::ClassicTokens;
    if (zItem.Type == "TravelToken") return eCurrency::TravelTokens;
    // A crate is a valid item but no currency, so it is answered here and not left to the parse.
    if (zItem.Type == "SupplyCrate") return eCurrency::None;
    return platform::ParseEnumOrNone<eCurrency>(zItem.Type);
}

// Takes the first entry named exactly "Cash" and doesn't add up several. A product without one
// gives 0.
int ProductDeserialisedJsonData::GetCashReward() const {
    for (const ProductReward& reward : Rewards) {
        if (reward.reward == "Cash") return reward.quantity;
    }
    return 0;
}

// Stages

int StageGameData::GetChallengeDifficulty(eStage zStage) {
    for (size_t i = 0; i < ChallengeOrder.size(); ++i) {
        if (ChallengeOrder[i] == zStage) return static_cast<int>(i);
    }
    return static_cast<int>(ChallengeOrder.size());
}

int StageGameData::GetFastTravelCostToStage(eStage zStage) {
    if (zStage == eStage::City) return 0;
    // A range test on enum values, so it depends on the declaration order of eStage with City
    // first and NeonHighway just before Classic. Classic and none fall through to the log.
    if (zStage >= eStage::City && zStage <= eStage::NeonHighway) return FAST_TRAVEL_COST;
    Log::Error(fmt::format("Couldn't find fast travel cost for stage {}", zStage));
    return 0;
}

bool StageGameData::IsFastTravelStage(eStage zStage) {
    // City and Classic are known stages that simply aren't fast travel targets, so they answer
    // false without the log that none and number get below.
    if (zStage == eStage::City || zStage == eStage::Classic) return false;
    // Also relies on the eStage order: each stage declared between City and Classic becomes a fast
    // travel stage.
    if (zStage > eStage::City && zStage < eStage::Classic) return true;
    Log::Error(fmt::format("Couldn't determine if can fast travel to stage {}", zStage));
    return false;
}

float StageGameData::GetStageTimeDuration(eStage zStage) {
    switch (zStage) {
        case eStage::City: return 80.0f;
        case eStage::Casino:
        case eStage::Marina: return 110.0f;
        case eStage::Desert:
        case eStage::Industrial: return 135.0f;
        case eStage::Rural:
        case eStage::Harbour:
        case eStage::NeonHighway: return 180.0f;
        // Classic has no duration of its own and gets 0 like none, with no log.
        default: return 0.0f;
    }
}

// Challenges

platform::DateTime ChallengeGameData::GetStartDateForDay(platform::DateTime zFrom, std::chrono::weekday zDay) {
    // Flooring to days drops the time of day, so when the wanted day is today the start lies at or
    // before zFrom and an event can already be running.
    const auto midnight = std::chrono::floor<std::chrono::days>(zFrom);
    const unsigned today = platform::WeekdayOf(zFrom).c_encoding();  // Sunday 0
    const unsigned wanted = zDay.c_encoding();
    // A week is added before subtracting when the day has already passed this week, because the
    // values are unsigned and would wrap below 0. From Wednesday (3) to Monday (1) this is 8 - 3 =
    // 5 days ahead; the same day gives 0.
    const unsigned ahead = (wanted < today ? wanted + 7 : wanted) - today;
    return platform::DateTime(midnight + std::chrono::days(ahead));
}

platform::DateTime ChallengeGameData::GetEndDateForDay(platform::DateTime zFrom, std::chrono::weekday zDay) {
    return GetStartDateForDay(zFrom, zDay) + std::chrono::days(1);
}

namespace {

// The name is lowered first, so its case doesn't matter. The list must start with Sunday, because
// the index is passed straight to std::chrono::weekday, which counts Sunday as 0.
std::optional<std::chrono::weekday> ParseDayName(const std::string& zName) {
    static constexpr std::array<std::string_view, 7> DAYS = {"sunday",   "monday", "tuesday", "wednesday",
                                                             "thursday", "friday", "saturday"};
    const std::string lower = platform::ToLower(zName);
    for (unsigned i = 0; i < DAYS.size(); ++i) {
        if (lower == DAYS[i]) return std::chrono::weekday(i);
    }
    return std::nullopt;
}

}  // namespace

// The date windows are worked out once, from the zLocalNow given here, and stay fixed in the
// returned objects. A list kept past the end of a window doesn't move on to the next week until it
// is built again.
std::vector<std::shared_ptr<ChallengeGameData>> ChallengeGameData::GetListOfChallenges(
    const ChallengeRewardsDeserialisedJsonData& zData, platform::DateTime zLocalNow, platform::Random& zRandom) {
    std::vector<std::shared_ptr<ChallengeGameData>> challenges;
    std::set<std::string> usedIds;
    // Shared by the three types so that they are filled in alike. The first-time rewards come from
    // the whole table, not the row, so each challenge in the list gets the same ones.
    auto add = [&](const ChallengeRewardGameData& zRow, eStage zStage, eChallengeType zType, int zIndex,
                   const IntArray& zTargets, int zTimeLimit) {
        auto challenge = std::make_shared<ChallengeGameData>();
        // Ids are drawn until unique: a repeated id would make choosing one challenge start another.
        do {
            challenge->m_uid = fmt::format("{:06d}", zRandom.Range(0, CHALLENGE_UID_RANGE));
        } while (!usedIds.insert(challenge->m_uid).second);
        challenge->m_stage = zStage;
        challenge->m_type = zType;
        challenge->m_index = zIndex;
        challenge->m_targets = zTargets;
        challenge->m_softRewards = zData.FirstTimeRewardCash;
        challenge->m_goldRewards = zData.FirstTimeRewardGold;
        challenge->m_isLimitedTime = zRow.LimitedTimeEvent;
        challenge->m_totalCollectables = zType == eChallengeType::Collection ? COLLECTION_TOTAL : 0;
        challenge->m_timeLimitMilliseconds = zTimeLimit;
        // The window starts out inverted, from LATEST_DATE to EARLIEST_DATE, so the first readable
        // day replaces both ends. If no day can be read it stays inverted, and
        // IsActiveLimitedTimeEvent is false for it.
        for (const std::string& name : zRow.DaysAvailable) {
            const auto day = ParseDayName(name);
            if (!day) {
                Log::Error(fmt::format("Couldn't read the day {} of the challenges of {}", name, zStage));
                // An unreadable name costs only that day; the challenge keeps its other days and
                // is still added.
                continue;
            }
            // Several days merge into one unbroken window, from the earliest start to the latest
            // end. On a Friday, "friday" and "saturday" give Friday midnight to Sunday midnight.
            challenge->m_startDate = std::min(challenge->m_startDate, GetStartDateForDay(zLocalNow, *day));
            challenge->m_endDate = std::max(challenge->m_endDate, GetEndDateForDay(zLocalNow, *day));
        }
        challenges.push_back(std::move(challenge));
    };
    for (size_t i = 0; i < zData.TargetScores.size(); ++i) {
        const ChallengeRewardGameData& row = zData.TargetScores[i];
        // The stage comes from the row's own id here, whereas ChallengeRules::GetMedalForScore
        // finds the row by the stage's position in ChallengeOrder. Both agree only while the
        // table's rows stand in that order.
        const eStage stage = platform::ParseEnumOrNone<eStage>(row.StageID);
        // The collection times are a separate array matched by row number. If it is shorter than
        // the target table, the limit is 0 and HasTimeLimit() is false.
        const int collectionTime =
            ChallengeRules::GetTimeLimitMilliseconds(zData, eChallengeType::Collection, static_cast<int>(i));
        // The 1, 2 and 3 are the challenge index, not the enum value: Survival is 1 in
        // eChallengeType but 3 here.
        add(row, stage, eChallengeType::BeatTheClock, 1, row.BeatTheClock, 0);
        add(row, stage, eChallengeType::Collection, 2, row.Collection, collectionTime);
        add(row, stage, eChallengeType::Survival, 3, row.Survival, 0);
    }
    return challenges;
}

// Targets are held as bronze, silver, gold. The hardest is tested first because a gold score
// passes the easier tests as well. For beat the clock with targets 90, 75, 60, a time of 70 misses
// 60 but meets 75, so it is silver; for survival with 100, 200, 300, a score of 250 is silver too.
eChallengeMedals ChallengeGameData::MedalForScore(eChallengeType zType, const IntArray& zTargets, int zScore) {
    // Guards the three fixed indexes below; an incomplete target list gives no medal and no log.
    if (zTargets.size() < MEDAL_COUNT) return eChallengeMedals::none;
    if (zType == eChallengeType::BeatTheClock) {
        if (zScore <= zTargets[2]) return eChallengeMedals::gold;
        if (zScore <= zTargets[1]) return eChallengeMedals::silver;
        if (zScore <= zTargets[0]) return eChallengeMedals::bronze;
        return eChallengeMedals::none;
    }
    if (zType == eChallengeType::Survival || zType == eChallengeType::Collection) {
        if (zScore >= zTargets[2]) return eChallengeMedals::gold;
        if (zScore >= zTargets[1]) return eChallengeMedals::silver;
        if (zScore >= zTargets[0]) return eChallengeMedals::bronze;
        return eChallengeMedals::none;
    }
    Log::Error(fmt::format("Couldn't evaluate medal for challenge type {}", zType));
    return eChallengeMedals::none;
}

// Differs from MedalForScore in the medal it names. In survival and collection the score climbs,
// so this is the next medal to reach: with targets 100, 200, 300, a score of 150 already earns
// bronze and aims for silver. In beat the clock the time rises, so it is the best medal still
// open, and it stays bronze even after the bronze time has passed.
eChallengeMedals ChallengeGameData::GetTargetMedalForScore(int zScore) const {
    if (m_targets.size() < MEDAL_COUNT) return eChallengeMedals::none;
    if (m_type == eChallengeType::BeatTheClock) {
        if (zScore <= m_targets[2]) return eChallengeMedals::gold;
        if (zScore <= m_targets[1]) return eChallengeMedals::silver;
        return eChallengeMedals::bronze;
    }
    if (m_type == eChallengeType::Survival || m_type == eChallengeType::Collection) {
        if (zScore < m_targets[0]) return eChallengeMedals::bronze;
        if (zScore < m_targets[1]) return eChallengeMedals::silver;
        return eChallengeMedals::gold;
    }
    Log::Error(fmt::format("Couldn't evaluate medal for challenge type {}", m_type));
    return eChallengeMedals::none;
}

// The medal's enum value doubles as the index into the targets, so bronze, silver and gold must
// keep the values 0 to 2. none is -1 and gives 0.
int ChallengeGameData::GetMedalTarget(eChallengeMedals zMedal) const {
    const int index = static_cast<int>(zMedal);
    return index >= 0 && index < static_cast<int>(m_targets.size()) ? m_targets[index] : 0;
}

// Both ends are exclusive, and a challenge not flagged as limited-time is never active here,
// whatever its dates are.
bool ChallengeGameData::IsActiveLimitedTimeEvent(platform::DateTime zLocalNow) const {
    return m_isLimitedTime && m_startDate < zLocalNow && m_endDate > zLocalNow;
}

int ChallengeRules::GetTimeLimitMilliseconds(const ChallengeRewardsDeserialisedJsonData& zData, eChallengeType zType,
                                             int zRow) {
    if (zType != eChallengeType::Collection) return 0;
    if (zRow < 0 || zRow >= static_cast<int>(zData.CollectionTimeAvailable.size())) return 0;
    // The table is in seconds, so an entry of 90 gives 90000.
    return zData.CollectionTimeAvailable[zRow] * 1000;
}

eChallengeMedals ChallengeRules::GetMedalForScore(const ChallengeRewardsDeserialisedJsonData& zData,
                                                  eChallengeType zType, eStage zStage, int zScore) {
    const int row = StageGameData::GetChallengeDifficulty(zStage);
    // Covers stages outside ChallengeOrder as well as a table with fewer rows than there are
    // stages.
    if (row >= static_cast<int>(zData.TargetScores.size())) return eChallengeMedals::none;
    const ChallengeRewardGameData& targets = zData.TargetScores[row];
    switch (zType) {
        case eChallengeType::BeatTheClock:
            // Lower times are better, so without this check a 0 would beat every target and count
            // as gold. The other types need no such check, since a higher score is better there.
            if (zScore == 0) return eChallengeMedals::none;
            return ChallengeGameData::MedalForScore(zType, targets.BeatTheClock, zScore);
        case eChallengeType::Survival: return ChallengeGameData::MedalForScore(zType, targets.Survival, zScore);
        case eChallengeType::Collection: return ChallengeGameData::MedalForScore(zType, targets.Collection, zScore);
        default: break;
    }
    Log::Error(fmt::format("REWARD FAIL {}", zType));
    return static_cast<eChallengeMedals>(0);
}

std::string LeaderboardIds::GetChallengeLeaderboardID(eStage zStage, eChallengeType zChallengeType) {
    // Numbering starts at 1 while positions start at 0. City gives BEATCLOCK_1 and NeonHighway
    // BEATCLOCK_8. Reordering ChallengeOrder would point stages at other leaderboards.
    const int difficulty = StageGameData::GetChallengeDifficulty(zStage) + 1;
    switch (zChallengeType) {
        case eChallengeType::BeatTheClock: return fmt::format("BEATCLOCK_{}", difficulty);
        case eChallengeType::Survival: return fmt::format("SURVIVAL_{}", difficulty);
        case eChallengeType::Collection: return fmt::format("COLLECTION_{}", difficulty);
        default: return "error_challenge_leaderboard_id";
    }
}

}  // namespace Tessarine::Game
