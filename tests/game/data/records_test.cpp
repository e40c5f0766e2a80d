/*
 * Checks game rules against small in-memory records, so expected numbers can be worked out by hand
 * from the builders here. MakeTable feeds the upgrade and vehicle tests, and MakeChallenges feeds
 * the challenge tests; both return fresh values, so a test can alter its copy freely. Time, parts
 * and cash are passed in as plain arguments, and random numbers come from seeded generators, which
 * keeps results repeatable. The last tests turn JSON into a refresh record and back, and pin down
 * how absent sections and copied records behave.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/data/records/catalogue_rules.h"
#include "game/data/records/refresh_records.h"
#include "game/data/records/vehicle_rules.h"
#include "platform/core/json.h"
#include "support/test_support.h"

namespace Tessarine::Game {
namespace {

using namespace std::chrono_literals;
using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

// Builds a table with five entries per row, one for each star level from 0 to 4. The four part
// categories share the same numbers. At level 0 each category allows one upgrade, which together
// make the 4 that the first star requires.
UpgradeGameData MakeTable() {
    UpgradeDeserialisedJsonData data;
    data.ID = "Car1";
    data.UpgradesRequired = {4, 6, 8, 10, 12};
    data.StarPartsRequired = {0, 0, 0, 0, 0};
    data.StarCost = {1200, 3000, 6000, 12000, 24000};
    // The list holds pointers because a list of the arrays themselves would hold copies, and the
    // assignment would never reach `data`.
    for (IntArray* available : {&data.NitrousUpgradesAvailable, &data.EngineUpgradesAvailable,
                                &data.WeightUpgradesAvailable, &data.TiresUpgradesAvailable}) {
        *available = {1, 2, 3, 4, 5};
    }
    for (IntArray* parts :
         {&data.NitrousPartsRequired, &data.EnginePartsRequired, &data.WeightPartsRequired, &data.TiresPartsRequired}) {
        *parts = {1, 2, 3, 4, 5};
    }
    for (IntArray* cost : {&data.NitrousCost, &data.EngineCost, &data.WeightCost, &data.TiresCost}) {
        *cost = {1199, 2000, 3000, 4000, 5000};
    }
    return UpgradeGameData(data);
}

TEST(UpgradeRules, PricesAndLimitsFollowTheTable) {
    const UpgradeGameData table = MakeTable();
    EXPECT_EQ(table.CarID(), VehicleTypes::eVehicle::Car1);
    // The table puts 1,199 and 1,200 cash side by side on a step of the gold conversion: one cash
    // less makes the price 9 gold instead of 10.
    EXPECT_EQ(table.GetUpgradeGoldCost(eCarUpgrade::Engine, 0), 9);  // 1,199 cash
    EXPECT_EQ(table.GetUpgradeGoldCost(eCarUpgrade::Star, 0), 10);
    EXPECT_EQ(table.GetMaxUpgradesAvailable(eCarUpgrade::Star, 3), 4);
    EXPECT_EQ(table.GetMaxUpgradesAvailable(eCarUpgrade::None, 0), 0);
    // The rows have indexes 0 to 4, so -1 and 5 lie just outside either end. The answer is -1
    // rather than 0, so it can't be mistaken for a requirement of no upgrades.
    EXPECT_EQ(table.GetRequiredUpgradesToIncreaseStarLevel(-1), -1);
    EXPECT_EQ(table.GetRequiredUpgradesToIncreaseStarLevel(5), -1);
    EXPECT_EQ(table.GetUpgradeCashCost(eCarUpgrade::Tires, 9), 0);  // past the table reads nothing
    // An id whose case differs names no car.
    EXPECT_EQ(ParseExactCarID("car1"), VehicleTypes::eVehicle::none);
}

TEST(UpgradeRules, FinishingNowCostsEveryStartedMinuteAndAtLeastOneGold) {
    struct Case {
        int seconds;
        float perMinute;
        int gold;
    };
    // 61 seconds start a second minute, so the price is 2 x 2.5 = 5. One minute at 0.4 would be
    // less than one gold and is raised to 1, as is a wait of 0 seconds. An hour at 0.5 is 60 x 0.5
    // = 30.
    for (const Case& c : {Case{0, 2.5f, 1}, Case{61, 2.5f, 5}, Case{60, 0.4f, 1}, Case{3600, 0.5f, 30}}) {
        EXPECT_EQ(UpgradeGameData::GetAccelerateGoldCost(c.seconds, c.perMinute), c.gold) << c.seconds;
    }
}

TEST(PriceRules, LookupsByKindAndCurrency) {
    BuyPricesDeserialisedJsonData prices;
    // Nitrous gets only a soft price and health only a hard one. GetBoostPrice must find the right
    // field for each, and IsBoostSoldForGold must tell the two apart.
    prices.nitrousSoftCost = 300;
    prices.healthHardCost = 5;
    prices.crate2HardCost = 40;
    test::ErrorLog errors;
    EXPECT_EQ(BuyPriceRules::GetBoostPrice(prices, BoostGameData::eBoost::nitrous), 300);
    EXPECT_EQ(BuyPriceRules::GetBoostPrice(prices, BoostGameData::eBoost::health), 5);
    EXPECT_FALSE(BuyPriceRules::IsBoostSoldForGold(prices, BoostGameData::eBoost::nitrous));
    EXPECT_TRUE(BuyPriceRules::IsBoostSoldForGold(prices, BoostGameData::eBoost::health));
    EXPECT_EQ(BuyPriceRules::GetCratesGoldPrice(prices, CratesGameData::eCrate::epic), 40);
    EXPECT_EQ(BuyPriceRules::GetGoldPrice(prices, RewardsGameData::eRewards::cash), 0);
    // Checked before the next call on purpose: asking the gold price of cash gives 0 silently,
    // while asking the cash price of a crate gives 0 and logs an error.
    EXPECT_TRUE(errors.Lines().empty());
    EXPECT_EQ(BuyPriceRules::GetCashPrice(prices, RewardsGameData::eRewards::crate0), 0);
    EXPECT_THAT(errors.Take(), testing::ElementsAre("crate0 HAS NO CASH PRICE."));
}

TEST(VehicleRules, StarTimerEndsTheLevelAndResetsTheProperties) {
    VehicleUpgradeState car;
    car.NumUpgrades = {1, 1, 1, 1, 0};
    // Slot 4 is the star. Its timer ends at 1,000 while another upgrade would run until 5,000.
    // When the star finishes, that pending timer is cleared with the counts, which is why a check
    // at 10,000 finds nothing left to finish.
    car.UpgradeFinishTimes = {0, 5'000, 0, 0, 1'000};
    EXPECT_FALSE(car.CheckForFinishedUpgrades(999));
    EXPECT_TRUE(car.CheckForFinishedUpgrades(1'000));  // the end itself counts as finished
    EXPECT_EQ(car.GetStarLevel(), 1);
    EXPECT_EQ(car.GetNumUpgradesForCurrentStarLevel(), 0);
    EXPECT_EQ(car.UpgradeFinishTimes, (std::array<int64_t, 5>{}));
    EXPECT_FALSE(car.CheckForFinishedUpgrades(10'000));
}

TEST(VehicleRules, BuyingNeedsNoTimerRoomPartsAndCash) {
    const UpgradeGameData table = MakeTable();
    VehicleUpgradeState car;
    car.VehicleID = VehicleTypes::eVehicle::Car1;
    // The arguments after the category are the current time, the parts held and the cash held.
    // 1,199 is the exact price, so one cash less must fail.
    EXPECT_TRUE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 0, 1, 1199));
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 0, 1, 1198));
    EXPECT_TRUE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 0, 1, std::nullopt));  // cash ignored
    // Leaving out the cash skips only the cash check; the one part that the first engine upgrade
    // needs is still required.
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 0, 0, std::nullopt));
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Star, 0, 0, 99999));  // needs 4 upgrades first
    car.NumUpgrades = {1, 1, 1, 1, 0};
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 0, 9, 99999));  // at the level's maximum
    // Four upgrades meet the first star's requirement, its parts requirement is 0 and 1,200 is its
    // exact price, so nothing stands in the way.
    EXPECT_TRUE(car.CanBuyUpgrade(table, eCarUpgrade::Star, 0, 0, 1200));
    // Now at star level 1 with the next star ending at 100. At time 50 the engine has room, parts
    // and cash enough, so the running star timer alone makes its purchase fail.
    car.NumUpgrades = {0, 0, 0, 0, 1};
    car.UpgradeFinishTimes[4] = 100;
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Engine, 50, 9, 99999));  // while the star runs
    EXPECT_FALSE(car.CanBuyUpgrade(table, eCarUpgrade::Star, 50, 9, 99999));
}

TEST(VehicleRules, RatingRunsFromZeroForTheFirstCarToOneForTheLastAtItsBest) {
    const UpgradeGameData table = MakeTable();
    VehicleUpgradeState first;
    first.VehicleID = VehicleTypes::eVehicle::Car1;
    EXPECT_FLOAT_EQ(first.GetEffectiveUpgrades01(table, eCarUpgrade::Engine), 0.0f);

    VehicleUpgradeState last;
    last.VehicleID = VehicleTypes::eVehicle::Car8;
    last.NumUpgrades = {5, 5, 5, 5, 4};
    // The current 5 upgrades are added to the allowances of levels 1 to 3. Level 0's allowance of
    // 1 is left out, so the total is 14 and not 15. The maximum leaves it out too, which is what
    // lets the last car reach exactly 1.
    EXPECT_EQ(last.GetEffectiveUpgrades(table, eCarUpgrade::Engine), 5 + 2 + 3 + 4);
    EXPECT_EQ(VehicleUpgradeState::GetMaximumEffectiveUpgrades(table, eCarUpgrade::Engine), 2 + 3 + 4 + 5);
    EXPECT_FLOAT_EQ(last.GetEffectiveUpgrades01(table, eCarUpgrade::Engine), 1.0f);

    // The first star never weakens a car: level 0's single upgrade is worth what the new star adds.
    VehicleUpgradeState before;
    before.NumUpgrades = {0, 1, 0, 0, 0};
    VehicleUpgradeState after;
    after.NumUpgrades = {0, 0, 0, 0, 1};
    EXPECT_FLOAT_EQ(before.GetEffectiveUpgrades01(table, eCarUpgrade::Engine),
                    after.GetEffectiveUpgrades01(table, eCarUpgrade::Engine));
}

// The event row copies the city's targets and differs only in its stage, its event flag and its
// days. The days are written in mixed case, and both must be recognised for the two-day window
// tested below.
ChallengeRewardsDeserialisedJsonData MakeChallenges() {
    ChallengeRewardsDeserialisedJsonData data;
    ChallengeRewardGameData city;
    city.StageID = "city";
    city.BeatTheClock = {90000, 75000, 60000};
    city.Survival = {100, 200, 300};
    city.Collection = {10, 20, 30};
    ChallengeRewardGameData event = city;
    event.StageID = "Classic";
    event.LimitedTimeEvent = true;
    event.DaysAvailable = {"Monday", "tuesday"};
    data.TargetScores = {city, event};
    data.CollectionTimeAvailable = {60, 90};
    return data;
}

TEST(ChallengeRules, ThreeChallengesARowWithUniqueIdsAndDayWindows) {
    // Wednesday 2026-12-30, 15:00.
    const platform::DateTime wednesday = std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + 15h;
    platform::Random random(7);
    const auto list = ChallengeGameData::GetListOfChallenges(MakeChallenges(), wednesday, random);
    // Two target rows give three challenges each, in row order, so entries 0 to 2 belong to the
    // city and 3 to 5 to the event.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->ChallengeType(), eChallengeType::BeatTheClock);
    EXPECT_EQ(list[1]->ChallengeType(), eChallengeType::Collection);
    // Collection times are in seconds and are picked by row: the city gets 60 and the event, at
    // entry 4, gets 90.
    EXPECT_EQ(list[1]->TimeLimitMilliseconds(), 60'000);
    EXPECT_EQ(list[1]->TotalCollectables(), 100);
    EXPECT_EQ(list[2]->ChallengeIndex(), 3);
    EXPECT_EQ(list[4]->TimeLimitMilliseconds(), 90'000);
    std::set<std::string> ids;
    for (const auto& challenge : list) {
        EXPECT_EQ(challenge->ChallengeUID().size(), 6u);
        ids.insert(challenge->ChallengeUID());
    }
    // The set drops repeats, so equal sizes mean that no two challenges share an id.
    EXPECT_EQ(ids.size(), list.size());

    // Monday and Tuesday seen on a Wednesday: next Monday 00:00 to next Wednesday 00:00.
    const auto& event = *list[3];
    // The window crosses the year end. Its end is the midnight after the last listed day, so
    // Tuesday is included in full.
    EXPECT_EQ(event.StartDate(), std::chrono::sys_days(std::chrono::year(2027) / 1 / 4));
    EXPECT_EQ(event.EndDate(), std::chrono::sys_days(std::chrono::year(2027) / 1 / 6));
    EXPECT_FALSE(event.IsActiveLimitedTimeEvent(wednesday));
    EXPECT_TRUE(event.IsActiveLimitedTimeEvent(event.StartDate() + 1h));
    EXPECT_FALSE(list[0]->IsActiveLimitedTimeEvent(wednesday));
}

TEST(ChallengeRules, UniqueIdsEvenWhenTheGeneratorRepeats) {
    ChallengeRewardsDeserialisedJsonData data = MakeChallenges();
    // The new rows are copies of the city row. The event row stays in second place, and 1,000 rows
    // of three challenges make 3,000.
    data.TargetScores.resize(1000, data.TargetScores[0]);  // 3,000 challenges
    platform::Random random(1);
    // The same generator draws a repeat within the first 3,000 numbers.
    platform::Random copy = random;
    std::set<int> draws;
    for (int i = 0; i < 3000; ++i) draws.insert(copy.Range(0, 999999));
    // This guards the premise of the test. With a million possible numbers, 3,000 draws give about
    // 3000 x 3000 / 2 / 1,000,000 = 4.5 repeats on average. Should a changed generator give none,
    // the uniqueness check below would prove nothing, so the test stops here.
    ASSERT_LT(draws.size(), 3000u);
    const auto list = ChallengeGameData::GetListOfChallenges(data, {}, random);
    std::set<std::string> ids;
    for (const auto& challenge : list) ids.insert(challenge->ChallengeUID());
    EXPECT_EQ(ids.size(), 3000u);
}

TEST(ChallengeRules, MedalsOfTimesAndScores) {
    const IntArray times = {90000, 75000, 60000};
    ChallengeGameData::eChallengeMedals none = eChallengeMedals::none;
    struct Case {
        eChallengeType type;
        int score;
        eChallengeMedals medal;
    };
    const IntArray scores = {100, 200, 300};
    // Times count downwards and scores upwards. 70,000 ms misses the gold limit of 60,000 but is
    // within silver's 75,000, while a score of 250 passes silver's 200 and falls short of gold's
    // 300.
    for (const Case& c : {Case{eChallengeType::BeatTheClock, 60000, eChallengeMedals::gold},
                          Case{eChallengeType::BeatTheClock, 70000, eChallengeMedals::silver},
                          Case{eChallengeType::BeatTheClock, 80000, eChallengeMedals::bronze},
                          Case{eChallengeType::BeatTheClock, 95000, none}, Case{eChallengeType::Survival, 50, none},
                          Case{eChallengeType::Survival, 250, eChallengeMedals::silver}}) {
        const IntArray& targets = c.type == eChallengeType::BeatTheClock ? times : scores;
        EXPECT_EQ(ChallengeGameData::MedalForScore(c.type, targets, c.score), c.medal) << c.score;
    }
    const auto data = MakeChallenges();
    platform::Random random(3);
    const auto list = ChallengeGameData::GetListOfChallenges(data, {}, random);
    // The target medal is the next one to aim for, not the one held. 95,000 ms earns nothing and
    // so aims for bronze, while a survival score of 250 already holds silver and aims for gold.
    EXPECT_EQ(list[0]->GetTargetMedalForScore(95000), eChallengeMedals::bronze);
    EXPECT_EQ(list[2]->GetTargetMedalForScore(50), eChallengeMedals::bronze);
    EXPECT_EQ(list[2]->GetTargetMedalForScore(250), eChallengeMedals::gold);
    // A best time of 0 is no time at all.
    EXPECT_EQ(list[0]->GetMedalForScore(0), eChallengeMedals::gold);
    // The challenge's own method above merely compares, so 0 ms beats every limit. The lookup by
    // stage has to treat 0 as a time never set.
    EXPECT_EQ(ChallengeRules::GetMedalForScore(data, eChallengeType::BeatTheClock, StageGameData::eStage::City, 0),
              none);
}

TEST(StageRules, TablesAndLeaderboardIds) {
    using eStage = StageGameData::eStage;
    test::ErrorLog errors;
    EXPECT_EQ(StageGameData::GetChallengeDifficulty(eStage::Marina), 2);
    EXPECT_EQ(StageGameData::GetChallengeDifficulty(eStage::Classic), 8);
    EXPECT_FALSE(StageGameData::IsFastTravelStage(eStage::City));
    EXPECT_TRUE(StageGameData::IsFastTravelStage(eStage::NeonHighway));
    EXPECT_FLOAT_EQ(StageGameData::GetStageTimeDuration(eStage::Rural), 180.0f);
    EXPECT_TRUE(errors.Lines().empty());
    // The prefix is BEATCLOCK, not the enum's full name, and the number after it belongs to the
    // stage. Boards are looked up by these exact strings.
    EXPECT_EQ(LeaderboardIds::GetChallengeLeaderboardID(eStage::City, eChallengeType::BeatTheClock), "BEATCLOCK_1");
    EXPECT_EQ(LeaderboardIds::GetChallengeLeaderboardID(eStage::Marina, eChallengeType::Survival), "SURVIVAL_3");
    EXPECT_EQ(LeaderboardIds::GetChallengeLeaderboardID(eStage::Classic, eChallengeType::Collection), "COLLECTION_9");
}

TEST(RefreshRecords, AbsentSectionsDifferFromEmptyAndBigTimesSurvive) {
    // A null section and a missing one both read as absent, an empty task list still counts as
    // present, and the unknown key is passed over without failing the parse.
    const auto reply = platform::FromJson<RefreshAllCallbackData>(
        R"({"profile":null,"dailyTasks":{"tasks":[]},"unknown":5,)"
        R"("vehicles":[{"ID":"Car2","StarUpgradeFinish":9007199254740993,"Blueprints":40}]})");
    EXPECT_FALSE(reply.profile);
    EXPECT_FALSE(reply.currency);
    ASSERT_TRUE(reply.dailyTasks);
    EXPECT_TRUE(reply.dailyTasks->tasks.empty());
    ASSERT_TRUE(reply.vehicles);
    EXPECT_EQ((*reply.vehicles)[0].StarUpgradeFinish, 9007199254740993);  // 2^53 + 1: not through a double
    const std::string text = platform::ToJson(reply);
    EXPECT_THAT(text, testing::HasSubstr("9007199254740993"));
    // Absent sections are left out of the text altogether, not written as null.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("profile")));
}

// Copying a record copies handles to its sections, not their contents. A change made through one
// copy therefore shows in the other, and code that needs an independent section must build a new
// one.
TEST(RefreshRecords, CopiesShareTheirSections) {
    RefreshAllCallbackData first;
    first.profile.emplace().selectedVehicle = "Car3";
    RefreshAllCallbackData copy = first;
    copy.profile->selectedVehicle = "Car4";
    EXPECT_EQ(first.profile->selectedVehicle, "Car4");
    EXPECT_TRUE(copy.profile.IsSameObject(first.profile));
}

TEST(RefreshRecords, StartingProfileIsAWholeRefresh) {
    const auto start = platform::FromJson<RefreshAllCallbackData>(StartingProfileJson());
    // Gold and Cash can be absent by themselves inside a present currency section, so each level
    // is tested before the balances are read.
    ASSERT_TRUE(start.currency && start.currency->Gold && start.currency->Cash);
    EXPECT_EQ(start.currency->Gold->balance, 50);
    EXPECT_EQ(start.currency->Cash->balance, 5000);
    ASSERT_TRUE(start.vehicles);
    ASSERT_EQ(start.vehicles->size(), 8u);
    EXPECT_EQ((*start.vehicles)[0].Blueprints, OWNED_BLUEPRINTS);
    // A time in milliseconds, far beyond the range of a 32-bit integer.
    EXPECT_EQ(start.supplyCrates->nextFreeCrate[1], 1515926789093);
    EXPECT_FALSE(start.leaderboards);
    EXPECT_TRUE(start.updatedData);
    EXPECT_FALSE(start.updatedData->challenges);
}

}  // namespace
}  // namespace Tessarine::Game
