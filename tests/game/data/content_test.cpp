/*
 * Holds the loaded content tables against each other and against the enums, sprite names and
 * string table they refer to. The suite loads GameData once and the tests reach it through Data(),
 * a read-only view, so they can run in any order. Some expectations pin exact counts, such as
 * eight cars or 18 products, and a deliberate content change has to be repeated here. Others state
 * relations that leave room for rebalancing, such as prices rising from car to car. An ASSERT
 * stands where later lines index or dereference what it checks, an EXPECT where the test can go on
 * and report more.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "game/data/game_data.h"
#include "game/data/records/refresh_records.h"
#include "game/data/records/vehicle_rules.h"
#include "game/services/atlas_sprites.h"
#include "game/services/localization.h"
#include "platform/core/run_scope.h"
#include "platform/core/text.h"
#include "support/test_support.h"

namespace Tessarine::Game {
namespace {

using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eCustomisation = GameDataTypes::eCustomisation;
// Star levels run from 0 to 4, and the per-star tables are indexed by them.
constexpr int STAR_LEVELS = 5;
// A copy of the cash in the starting profile. If the profile changes and this does not, the check
// that a first upgrade is affordable measures against the wrong amount.
constexpr int STARTING_CASH = 5000;

// The shipped content, loaded once as the game loads it at start-up.
class ShippedContent : public testing::Test {
protected:
    // Runs once before the first test of the suite. EndRun comes before the load, so the
    // catalogues belong to a new run and not to whatever an earlier suite was doing.
    static void SetUpTestSuite() {
        platform::EndRun();
        GameData::Instance().LoadData();
    }
    // Runs once after the last test, not between tests, so the loaded catalogues are shared by the
    // whole suite and then given up.
    static void TearDownTestSuite() { platform::EndRun(); }
    // Const on purpose: a test that changed the shared catalogues would change what the tests
    // after it read.
    const GameData& Data() const { return GameData::Instance(); }
};

TEST_F(ShippedContent, EightCarsWithTheirLooksUpgradesAndUnlockPrices) {
    const VehiclesAllGameData& vehicles = Data().Vehicles;
    // The loop below reads indexes 0 to 7, so a shorter list has to stop the test here.
    ASSERT_EQ(vehicles.TotalVehicles(), 8);
    for (int i = 0; i < 8; ++i) {
        const auto vehicle = vehicles.GetVehicle(i);
        // The list must stand in enum order, one off from the index: index 0 holds the vehicle
        // with value 1, index 7 the one with value 8. A reordered list fails on VehicleID() below.
        const auto id = static_cast<VehicleTypes::eVehicle>(i + 1);
        SCOPED_TRACE(platform::EnumName(id));
        EXPECT_EQ(vehicle->VehicleID(), id);
        EXPECT_FALSE(vehicle->VehicleName().empty());
        EXPECT_EQ(vehicle->Decals().size(), 5u);
        EXPECT_EQ(vehicle->Rims().size(), 4u);
        EXPECT_EQ(vehicle->Lights().size(), 5u);
        EXPECT_EQ(vehicle->Smokes().size(), 5u);
        // A variant is tied to its picture by name alone, so each name has to parse as a sprite of
        // the customisation atlas. The offending name is printed on failure.
        for (const StringArray* names :
             {&vehicle->Decals(), &vehicle->Rims(), &vehicle->Lights(), &vehicle->Smokes()}) {
            for (const std::string& name : *names) {
                EXPECT_TRUE(platform::ParseEnum<Atlas::CustomizationAtlas::eSprites>(name, false)) << name;
            }
        }
        // Tints run parallel to the names, and GameDataHelper picks them by variant index. A list
        // one entry short would turn the last variant white and log an error.
        EXPECT_EQ(vehicle->LightsTint().size(), vehicle->Lights().size());
        EXPECT_EQ(vehicle->SmokesTint().size(), vehicle->Smokes().size());

        const auto table = Data().Upgrades.GetUpgradeGameData(id);
        // The table is dereferenced from here on, so a car without one ends the test.
        ASSERT_TRUE(table);
        const UpgradeDeserialisedJsonData& u = table->Data();
        // Twenty arrays: four for the star itself and four for each of engine, tires, weight and
        // nitrous. Each needs one entry per star level, or the getters below would have nothing to
        // read at level 4.
        for (const IntArray* array :
             {&u.UpgradesRequired,         &u.StarPartsRequired,    &u.StarUpgradeSeconds, &u.StarCost,
              &u.EngineUpgradesAvailable,  &u.EnginePartsRequired,  &u.EngineCost,         &u.EngineUpgradeSeconds,
              &u.TiresUpgradesAvailable,   &u.TiresPartsRequired,   &u.TiresCost,          &u.TiresUpgradeSeconds,
              &u.WeightUpgradesAvailable,  &u.WeightPartsRequired,  &u.WeightCost,         &u.WeightUpgradeSeconds,
              &u.NitrousUpgradesAvailable, &u.NitrousPartsRequired, &u.NitrousCost,        &u.NitrousUpgradeSeconds}) {
            EXPECT_EQ(array->size(), 5u);
        }
        for (int s = 0; s < STAR_LEVELS; ++s) {
            // Adds up what the properties offer at this star level. With one upgrade each at level
            // 0, the sum there is simply the number of properties.
            int maxima = 0;
            for (eCarUpgrade type : VehicleUpgradeState::PROPERTIES) {
                maxima += table->GetMaxUpgradesAvailable(type, s);
                // At star level 0 each property has one upgrade, which the first star's rating takes over.
                if (s == 0) {
                    EXPECT_EQ(table->GetMaxUpgradesAvailable(type, s), 1);
                }
            }
            EXPECT_GT(table->GetRequiredUpgradesToIncreaseStarLevel(s), 0);
            // A star that asked for more upgrades than the properties offer together could not be
            // reached, and the car would be stuck at this level.
            EXPECT_LE(table->GetRequiredUpgradesToIncreaseStarLevel(s), maxima);
            // The cash price has to be worth at least one gold.
            EXPECT_GE(table->GetUpgradeCashCost(eCarUpgrade::Star, s), UpgradeGameData::CASH_PER_GOLD);
            EXPECT_EQ(table->GetUpgradePartsCost(eCarUpgrade::Star, s), 0);  // nothing grants star parts
        }
        // Looked up for Car1 too, which the price comparison in the next test leaves out.
        EXPECT_TRUE(Data().Blueprints.GetBlueprintGameData(id));
    }
}

TEST_F(ShippedContent, TheEconomyStartsFairly) {
    const auto first = Data().Upgrades.GetUpgradeGameData(VehicleTypes::eVehicle::Car1);
    // A new player buys an upgrade at once: no parts needed, and the starting cash covers it.
    for (eCarUpgrade type : VehicleUpgradeState::PROPERTIES) {
        EXPECT_EQ(first->GetUpgradePartsCost(type, 0), 0);
        // Each property is held against the full starting cash on its own, so the player can
        // afford any one first upgrade, not necessarily one of each.
        EXPECT_LE(first->GetUpgradeCashCost(type, 0), STARTING_CASH);
    }
    // Cars cost more the further down the list they are, in blueprints and in gold.
    for (int car = 3; car <= 8; ++car) {
        const auto* before = Data().Blueprints.GetBlueprintGameData(static_cast<VehicleTypes::eVehicle>(car - 1));
        const auto* after = Data().Blueprints.GetBlueprintGameData(static_cast<VehicleTypes::eVehicle>(car));
        EXPECT_GT(after->GetRequiredBlueprintsToUnlock(), before->GetRequiredBlueprintsToUnlock());
        EXPECT_GT(after->GetRequiredGoldToUnlock(), before->GetRequiredGoldToUnlock());
    }
    const BuyPricesGameData& prices = Data().BuyPrices;
    // These three are not sold for gold, while health is. Moving a boost to the other currency
    // means changing this list as well.
    for (auto boost :
         {BoostGameData::eBoost::nitrous, BoostGameData::eBoost::shield, BoostGameData::eBoost::repellent}) {
        EXPECT_FALSE(prices.IsBoostSoldForGold(boost));
        EXPECT_GT(prices.GetBoostPrice(boost), 0);
    }
    EXPECT_TRUE(prices.IsBoostSoldForGold(BoostGameData::eBoost::health));
    EXPECT_GT(prices.GetAccelerateMultiplier(), 0.0f);
}

// Costs are kept once for all cars, not per car, so the variant counts here have to equal the 5
// decals, 4 rims, 5 lights and 5 smokes that the first test demands of each car.
TEST_F(ShippedContent, CustomisationCostsMatchEveryCarsVariants) {
    const CustomisationGameData& costs = Data().Customisations;
    const auto& raw = costs.Data();
    EXPECT_EQ(costs.GetNumVariants(eCustomisation::Decal), 5);
    EXPECT_EQ(costs.GetNumVariants(eCustomisation::Rim), 4);
    EXPECT_EQ(costs.GetNumVariants(eCustomisation::Lighting), 5);
    EXPECT_EQ(costs.GetNumVariants(eCustomisation::Smoke), 5);
    // Blueprints and cost are parallel arrays with one entry per variant. Unequal lengths would
    // leave some variant with only half of its price.
    EXPECT_EQ(raw.DecalBlueprintsRequired.size(), raw.DecalCost.size());
    EXPECT_EQ(raw.RimBlueprintsRequired.size(), raw.RimCost.size());
    EXPECT_EQ(raw.LightingBlueprintsRequired.size(), raw.LightingCost.size());
    EXPECT_EQ(raw.SmokeBlueprintsRequired.size(), raw.SmokeCost.size());
}

TEST_F(ShippedContent, TheStartingProfileFitsTheCatalogues) {
    const auto start = platform::FromJson<RefreshAllCallbackData>(StartingProfileJson());
    const CustomisationGameData& costs = Data().Customisations;
    // Dereferenced without a check, so the starting profile must contain its vehicles section.
    for (const VehicleCallbackData& car : *start.vehicles) {
        EXPECT_NE(ParseExactCarID(car.ID), VehicleTypes::eVehicle::none);
        // At least, not exactly: spare blueprint slots do no harm, but one too few would leave a
        // variant without a count. The cast keeps the comparison between signed numbers.
        EXPECT_GE(static_cast<int>(car.DecalBlueprints.size()), costs.GetNumVariants(eCustomisation::Decal));
        EXPECT_GE(static_cast<int>(car.RimBlueprints.size()), costs.GetNumVariants(eCustomisation::Rim));
        EXPECT_GE(static_cast<int>(car.LightingBlueprints.size()), costs.GetNumVariants(eCustomisation::Lighting));
        EXPECT_GE(static_cast<int>(car.SmokeBlueprints.size()), costs.GetNumVariants(eCustomisation::Smoke));
    }
    EXPECT_EQ(start.progress->challenges.size(), StageGameData::ChallengeOrder.size());
    // The medal achievements can be reached: at most one result per permanent challenge.
    const int slots = static_cast<int>(start.progress->challenges.size() * start.progress->challenges[0].size());
    for (int i = 0; i < Data().Achievements.GetNum(); ++i) {
        const auto& a = Data().Achievements.GetAchievement(i).Data();
        // The medal achievements are recognised by the ending of their type alone, so a new one
        // has to keep that ending to be checked here.
        if (a.Type->ends_with("Challenge")) {
            EXPECT_LE(a.Required, slots) << a.ID;
        }
        // For this type, Required is a stage number. Zero is out, and so is Classic, which is the
        // limited time event rather than a stage on the way.
        if (*a.Type == "ReachStage") {
            EXPECT_TRUE(a.Required > 0 && a.Required < static_cast<int>(StageGameData::eStage::Classic)) << a.ID;
        }
    }
}

TEST_F(ShippedContent, ChallengeRowsFollowTheChallengeOrderThenTheEvents) {
    const auto& data = Data().Challenges.Data();
    // One row for each stage in ChallengeOrder and a last one for the event. The loop relies on
    // this count when it indexes ChallengeOrder.
    ASSERT_EQ(data.TargetScores.size(), StageGameData::ChallengeOrder.size() + 1);
    EXPECT_EQ(data.CollectionTimeAvailable.size(), data.TargetScores.size());
    for (size_t i = 0; i < data.TargetScores.size(); ++i) {
        const ChallengeRewardGameData& row = data.TargetScores[i];
        // True for the last row only. Its index equals the size of ChallengeOrder, so the choice
        // below must be made before ChallengeOrder[i] is read.
        const bool event = i == StageGameData::ChallengeOrder.size();
        const auto stage = platform::ParseEnum<StageGameData::eStage>(row.StageID);
        ASSERT_TRUE(stage) << row.StageID;
        EXPECT_EQ(*stage, event ? StageGameData::eStage::Classic : StageGameData::ChallengeOrder[i]);
        EXPECT_EQ(row.LimitedTimeEvent, event);
        // Only the event is tied to days; a stage row that listed some would fail.
        EXPECT_EQ(row.DaysAvailable.empty(), !event);
        // One target per medal, indexed 0 to 2 below.
        ASSERT_EQ(row.BeatTheClock.size(), 3u);
        ASSERT_EQ(row.Survival.size(), 3u);
        ASSERT_EQ(row.Collection.size(), 3u);
        // Beat-the-clock targets are milliseconds, lower for better medals, within the stage's time.
        EXPECT_GT(row.BeatTheClock[0], row.BeatTheClock[1]);
        EXPECT_GT(row.BeatTheClock[1], row.BeatTheClock[2]);
        EXPECT_GT(row.BeatTheClock[2], 10'000);
        // Here more is better, so the targets rise where the beat-the-clock times fall.
        EXPECT_LT(row.Survival[0], row.Survival[1]);
        EXPECT_LT(row.Collection[1], row.Collection[2]);
    }
    // Each row yields three challenges, one for each of its target lists, and the event row counts
    // too.
    EXPECT_EQ(Data().Challenges.All().size(), 3 * data.TargetScores.size());
}

TEST_F(ShippedContent, ScoringCountsFeetAsPointsAndNamesEveryFactor) {
    const ScoreGameData& score = Data().Score;
    EXPECT_EQ(score.GetPointsPerFeet(), 1);
    // A tolerance for tuning: anything from 750 to 1250 passes. At one point per foot, a pickup is
    // worth roughly a thousand feet.
    EXPECT_NEAR(score.GetPickupPoint(), 1000, 250);
    for (auto stage : platform::EnumRange(StageGameData::eStage::City, StageGameData::eStage::Classic)) {
        // Zero is allowed, but a negative multiplier would take points away.
        EXPECT_GE(score.GetStageMultiplier(stage), 0.0f);
    }
    for (auto car : platform::EnumRange(VehicleTypes::eVehicle::Car1, VehicleTypes::eVehicle::Car8)) {
        const auto* factors = score.GetVehicleData(car);
        ASSERT_TRUE(factors);
        EXPECT_EQ(factors->StarRatingMultiplier.size(), static_cast<size_t>(STAR_LEVELS));
    }
}

TEST_F(ShippedContent, TasksLogInDaysAchievementsAndProducts) {
    // Goes from the display order through the task's id to its data, so a task that is shown but
    // has no data, or a wrong id, is found.
    for (auto task : DailyTaskTypes::DailyTaskDisplayOrder) {
        const auto* data = Data().DailyTasks.GetDailyTaskGameData(DailyTaskTypes::GetTaskIDForEnum(task));
        ASSERT_TRUE(data) << platform::EnumName(task);
        EXPECT_GT(data->Data().Required, 0);
        // The sum lets a task pay in any one of the three currencies, but not in none of them.
        EXPECT_GT(data->Data().HardReward + data->Data().SoftReward + data->Data().TokenReward, 0);
    }
    const DailyLoyaltiesAllGameData& days = Data().DailyLoyalties;
    ASSERT_EQ(days.GetTotalDailyRewards(), 7);
    for (int day = 0; day < 7; ++day) {
        const DailyLoyaltyItem& reward = days.GetReward(day);
        // A supply crate is no currency and comes back as None, so None passes only together with
        // that type name. A misspelt currency is caught the same way.
        const auto currency = GetCurrencyType(reward);
        EXPECT_GT(reward.Value, 0);
        EXPECT_TRUE(currency == GameDataTypes::eCurrency::Gold || currency == GameDataTypes::eCurrency::Cash ||
                    currency == GameDataTypes::eCurrency::TravelTokens ||
                    currency == GameDataTypes::eCurrency::ClassicTokens ||
                    (currency == GameDataTypes::eCurrency::None && reward.Type == "SupplyCrate"))
            << reward.Type;
    }

    std::set<std::string> achievementIds;
    const AchievementsAllGameData& achievements = Data().Achievements;
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_GT(achievements.GetNum(), 0);
    for (int i = 0; i < achievements.GetNum(); ++i) {
        const auto& a = achievements.GetAchievement(i).Data();
        // The type is optional, and the left side of the && keeps an absent one from being
        // dereferenced.
        EXPECT_TRUE(a.Type && AchievementsAllGameData::HasRule(*a.Type)) << a.ID;
        // insert reports false in second when the id is already in the set, which is how
        // duplicates show.
        EXPECT_TRUE(achievementIds.insert(a.ID).second) << a.ID;
        EXPECT_GT(a.SoftReward + a.HardReward, 0);
    }

    const auto& products = Data().InAppPurchases.All();
    ASSERT_EQ(products.size(), 18u);
    std::set<std::string> productIds;
    for (const ProductDeserialisedJsonData& product : products) {
        EXPECT_TRUE(platform::ParseEnum<StoreGameData::eStoreItem>(product.ID, false)) << product.ID;
        EXPECT_TRUE(productIds.insert(product.ID).second) << product.ID;
        for (const ProductReward& reward : product.Rewards) {
            EXPECT_TRUE(platform::ParseEnum<RewardsGameData::eRewards>(reward.reward)) << reward.reward;
            // Any casing of the word lands here and then has to read exactly "Cash", so a product
            // that wrote "CASH" fails even if the parse above takes it.
            if (platform::EqualsIgnoringCase(reward.reward, "cash")) {
                EXPECT_EQ(reward.reward, "Cash");
            }
        }
        // Reads as an implication: if the id starts with S, the product must grant cash. Other ids
        // pass on the first half.
        EXPECT_TRUE(product.ID[0] != 'S' || product.GetCashReward() > 0) << product.ID;
    }
}

TEST_F(ShippedContent, CreditsNameRolesAndFirmsFromTheStringTable) {
    // Names are held against this list and not against the string table, so a firm added to the
    // credits has to be added here.
    const std::set<std::string> firms = {"Tessarine Studio", "Vantor Interactive", "Quarrow Testing"};
    const Localization& table = Localization::GetInstance();
    const auto& sections = Data().Credits.Data().Credits;
    ASSERT_FALSE(sections.empty());
    for (const CreditsData& section : sections) {
        EXPECT_GE(table.GetID(section.Title), 0) << section.Title;
        // Both lists are optional, and a section without one of them is skipped rather than
        // failed.
        for (const auto* entries : {&section.Persons, &section.Roles}) {
            if (!*entries) continue;
            for (const CreditsEntryData& entry : **entries) {
                EXPECT_GE(table.GetID(entry.Title), 0) << entry.Title;
                // The names are dereferenced on the next line.
                ASSERT_TRUE(entry.HasNames());
                for (const std::string& name : *entry.Names) EXPECT_TRUE(firms.count(name)) << name;
            }
        }
    }
    EXPECT_THAT(Data().AppRaterReviewLink, testing::StartsWith("https://www.example.com/"));
    EXPECT_THAT(Data().AppRaterFeedbackLink, testing::StartsWith("mailto:feedback@example.com"));
}

}  // namespace
}  // namespace Tessarine::Game
