/*
 * Feeds small JSON catalogues and made-up profile replies into the game's data and checks the
 * rules that are read back out: completion, prices, upgrades, rewards, looks and load errors. The
 * fixture tests change the shared GameData instance, by SetFromData or by an update from the
 * server, and put a reply on the player with ApplyOnline before asking about progress or the
 * garage. Other tests fill catalogues of their own and leave the shared ones alone. Bad input is
 * expected to be logged and skipped, so the captured error lines are checked beside the values.
 */
#include "data_fixture.h"
#include "game/data/data_wiring.h"
#include "game/framework/app/title_hooks.h"

namespace Tessarine::Game::test {
namespace {

AchievementsAllDeserialisedJsonData Achievements(std::string_view zJson) {
    return platform::FromJson<AchievementsAllDeserialisedJsonData>(zJson);
}

// The catalogue is loaded before any profile is applied, since completion is judged by its
// entries. The list holds one id twice and one entry without a type, to reach the fallbacks. Each
// test edits the starting reply, and nothing in it counts until ApplyOnline is called.
class AchievementRules : public DataFixture {
protected:
    AchievementRules() {
        GameData::Instance().Achievements.SetFromData(Achievements(R"({"Achievements":[
            {"Type":"AcquireStars","ID":"stars","Required":3},
            {"Type":"ReachStage","ID":"marina","Required":6},
            {"Type":"GoldChallenge","ID":"gold","Required":50},
            {"Type":"DriveMiles","ID":"miles","Required":10},
            {"Type":"UseRam","ID":"ram","Required":5},
            {"Type":"Mystery","ID":"twice","Required":2},
            {"Type":"Upgrade","ID":"twice","Required":1},
            {"ID":"untyped","Required":4}]})"));
        m_reply = StartingProfile();
    }
    const AchievementsAllGameData& Rules() { return GameData::Instance().Achievements; }
    std::shared_ptr<RefreshAllCallbackData> m_reply;
};

TEST_F(AchievementRules, CompletionGoalAndTitleFollowTheType) {
    (*m_reply->vehicles)[0].StarUpgrades = 2;  // three stars shown
    (*m_reply->vehicles)[0].EngineUpgrades = 1;
    // The 6 matches the Required of the marina entry, where it names a stage and is not an amount:
    // the title for 6 is that of MARINA.
    m_reply->progress->endlessStagesPlayed = IntArray{0, 6};
    m_reply->progress->challenges = {{4, 4, 4}, {4, 4, 4}};
    // Just under the 10 required, so a distance that was rounded up would wrongly complete the
    // achievement.
    m_reply->progress->totalDistance = 9.99f;
    ApplyOnline(m_reply);

    EXPECT_TRUE(Rules().IsAchievementComplete("stars"));
    // Some types are done or not done, so their goal is 1 whatever number is passed in: the 3
    // stars required do not become a goal of 3. UseRam below is counted, and its goal stays 5.
    EXPECT_EQ(Rules().GetAchievementGoal("stars", 3), 1);
    EXPECT_TRUE(Rules().IsAchievementComplete("marina"));
    EXPECT_EQ(Rules().GetAchievementName("marina", 6), "Reach stage: MARINA");
    EXPECT_TRUE(Rules().IsAchievementComplete("gold"));  // every result has gold, though fewer than 50
    EXPECT_FALSE(Rules().IsAchievementComplete("miles"));
    EXPECT_EQ(Rules().GetAchievementName("gold", 1500), "Obtain 1,500 gold medals in challenges");

    EXPECT_FALSE(Rules().IsAchievementComplete("ram"));
    EXPECT_EQ(Rules().GetAchievementGoal("ram", 5), 5);
    EXPECT_EQ(Rules().GetAchievementName("ram", 5), "Use ram boost 5 times");

    // Completion follows the first entry with a rule; goal and title follow the first entry.
    EXPECT_TRUE(Rules().IsAchievementComplete("twice"));
    // The first entry for this id, Mystery, has no rule, so completion falls to the Upgrade entry,
    // met by the one engine upgrade. The goal and the empty title still come from Mystery, which
    // gives 2 and not 1.
    EXPECT_EQ(Rules().GetAchievementGoal("twice", 2), 2);
    EXPECT_EQ(Rules().GetAchievementName("twice", 2), "");
    EXPECT_THAT(m_errors.Take(), testing::Contains("UNKNOWN: achievement Mystery"));
    EXPECT_FALSE(Rules().IsAchievementComplete("untyped"));
    EXPECT_EQ(Rules().GetAchievementName("none", 1), "error_achievement_none_not_found");
    // An unknown id gives a goal of 1 rather than the 7 passed in or 0, and its name is an error
    // text that holds the id.
    EXPECT_EQ(Rules().GetAchievementGoal("none", 7), 1);
}

// Only marina is left to collect: stars is already in the collected list, and the remaining
// entries are not met by the starting profile. The count, the pin and the per-id answer must agree
// on this.
TEST_F(AchievementRules, CollectableMeansCompleteAndNotYetCollected) {
    m_reply->progress->endlessStagesPlayed = IntArray{0, 6};
    m_reply->achievements->completedIDs = StringArray{"stars"};
    ApplyOnline(m_reply);
    EXPECT_TRUE(User().Achievements().CanAchievementBeCollected("marina"));
    EXPECT_FALSE(User().Achievements().CanAchievementBeCollected("stars"));
    EXPECT_EQ(User().GetNumAchievementCollectable(), 1);
    EXPECT_TRUE(Pins().IsNotificationActive(Notifications::eType::Achievement));
    // Progress for a stage is 1 once it is reached, not the stage's number, which keeps it in step
    // with a goal of 1.
    EXPECT_EQ(User().Achievements().GetAchievementProgress("ReachStage", 6), 1);
    EXPECT_EQ(User().Achievements().GetAchievementProgress("UseRam", 6), 0);
}

TEST_F(DataFixture, TheServerReplacesOnlyTheCataloguesItSends) {
    GameData& data = GameData::Instance();
    const std::string review = data.AppRaterReviewLink;
    const int shippedTasks = static_cast<int>(data.DailyTasks.All().size());
    const auto oldChallenge = data.Challenges.All().front();
    const auto update = [](std::string_view zJson) { return platform::FromJson<GameDataCallback>(zJson); };

    // An empty link counts as not sent and leaves the old one, and the link for the other platform
    // is not used in its place. The prices are replaced as a whole and not merged, so a price left
    // out of the update falls to 0.
    data.SetUpdatedDataFromServer(update(R"({"appRaterReviewAndroid":"","appRaterReviewIOS":"https://example.org",
        "buyPrices":{"nitrousSoftCost":7}})"));
    EXPECT_EQ(data.AppRaterReviewLink, review);
    EXPECT_EQ(data.BuyPrices.GetBoostPrice(BoostGameData::eBoost::nitrous), 7);
    EXPECT_EQ(data.BuyPrices.GetBoostPrice(BoostGameData::eBoost::shield), 0);  // nothing of the shipped list survives
    EXPECT_EQ(static_cast<int>(data.DailyTasks.All().size()), shippedTasks);

    // A broken section is logged and leaves its catalogue; the sound ones still apply.
    m_errors.Take();
    // The broken part has a number where the list of tasks belongs. It sits in the same message as
    // sound parts, which shows that each section is read on its own and one fault does not reject
    // the rest.
    data.SetUpdatedDataFromServer(update(R"({"dailyTasks":{"Dailies":7},"appRaterFeedback":"mailto:x@example.net",
        "challenges":{"TargetScores":[{"StageID":"City","BeatTheClock":[3,2,1],"Survival":[1,2,3],"Collection":[1,2,3]}]},
        "upgrades":{"Cars":[{"ID":"car2"},{"ID":"Car3"}]}})"));
    EXPECT_EQ(static_cast<int>(data.DailyTasks.All().size()), shippedTasks);
    EXPECT_THAT(m_errors.Lines(), testing::Contains(testing::HasSubstr("daily-task")));
    EXPECT_EQ(data.AppRaterFeedbackLink, "mailto:x@example.net");
    // One stage gives three challenges, one for each of its three lists of target scores.
    ASSERT_EQ(data.Challenges.All().size(), 3u);
    for (const auto& challenge : data.Challenges.All()) EXPECT_NE(challenge, oldChallenge);  // built anew
    // An id of the wrong case names no car, and is skipped.
    EXPECT_FALSE(data.Upgrades.GetUpgradeGameData(VehicleTypes::eVehicle::Car2));
    EXPECT_TRUE(data.Upgrades.GetUpgradeGameData(VehicleTypes::eVehicle::Car3));
}

TEST_F(DataFixture, ACarKeepsTheUpgradeTableItFirstSaw) {
    GameData& data = GameData::Instance();
    const auto asset = data.Vehicles.GetVehicle(VehicleTypes::eVehicle::Car1);
    // The car fetches its table on the first call and keeps it, so this call must come before the
    // update. Made afterwards, it would pick up the new table and the test would prove nothing.
    const auto first = asset->Upgrades();
    data.SetUpdatedDataFromServer(platform::FromJson<GameDataCallback>(R"({"upgrades":{"Cars":[{"ID":"Car1"}]}})"));
    EXPECT_EQ(asset->Upgrades(), first);
    // From here the catalogue and the car disagree on purpose. The new entry has no costs, so the
    // 750 below can only come from the old table.
    EXPECT_NE(data.Upgrades.GetUpgradeGameData(VehicleTypes::eVehicle::Car1), first);
    EXPECT_EQ(first->GetUpgradeCashCost(UpgradeGameData::eCarUpgrade::Engine, 0), 750);  // still held
}

// Read as a shape the file does not have.
struct CarsAsNumber {
    int Cars = 0;
    JSON_RECORD(Cars)
};

// The same file is read with a wrong and a right record type, so the fault is shown to lie in the
// shape and not in the file. Only GameDataLoadError is caught: any other exception escapes the
// helper and fails the test.
TEST(ShippedCatalogues, AMissingOrBrokenFileStopsTheLoadNamingTheFileAndFault) {
    const auto fault = [](auto zRead) -> std::string {
        try {
            zRead();
        } catch (const GameDataLoadError& error) {
            return error.what();
        }
        return "no fault";
    };
    EXPECT_THAT(fault([] { ReadShippedCatalogue<CarsAsNumber>("Missing.json"); }),
                testing::StartsWith("Missing.json: missing"));
    EXPECT_THAT(fault([] { ReadShippedCatalogue<CarsAsNumber>("Upgrades.json"); }),
                testing::StartsWith("Upgrades.json: "));
    EXPECT_EQ(fault([] { ReadShippedCatalogue<UpgradesAllDeserialisedJsonData>("Upgrades.json"); }), "no fault");
}

// A skipped reward closes the gap: three daily entries with one unknown give two rewards, and the
// crate moves from index 2 to index 1. Letter case is treated unevenly: a daily "gold" is read as
// Gold, while a product's "cash" adds nothing to the cash reward, and the lookups by id want the
// exact case.
TEST(ContentCatalogues, UnknownRewardsAreLoggedAndSkipped) {
    ::test::ErrorLog errors;
    DailyLoyaltiesAllGameData days;
    days.SetFromData(platform::FromJson<DailyLoyaltiesAllDeserialisedJsonData>(
        R"({"DailyLoginRewards":[{"Type":"gold","Value":5},{"Type":"Diamonds","Value":1},{"Type":"SupplyCrate","Value":2}]})"));
    ASSERT_EQ(days.GetTotalDailyRewards(), 2);
    EXPECT_EQ(GetCurrencyType(days.GetReward(0)), GameDataTypes::eCurrency::Gold);
    EXPECT_EQ(GetCurrencyType(days.GetReward(1)), GameDataTypes::eCurrency::None);  // one epic crate

    InAppGameData products;
    products.SetFromData(platform::FromJson<InAppDeserialisedJsonData>(
        R"({"Products":[{"ID":"B99","Rewards":[{"reward":"Cash","quantity":9},{"reward":"yacht","quantity":1}]},)"
        R"({"ID":"H99","Rewards":[{"reward":"cash","quantity":9}]}]})"));
    ASSERT_EQ(products.GetInAppGameData("B99")->Rewards.size(), 1u);
    EXPECT_EQ(products.GetInAppGameData("B99")->GetCashReward(), 9);
    EXPECT_EQ(products.GetInAppGameData("H99")->GetCashReward(), 0);  // cash is written "Cash"
    EXPECT_FALSE(products.GetInAppGameData("b99"));

    DailyTasksAllGameData tasks;
    tasks.SetFromData(
        platform::FromJson<DailyTasksAllDeserialisedJsonData>(R"({"Dailies":[{"ID":"DriveMiles","Required":5}]})"));
    EXPECT_EQ(tasks.GetDailyTaskGameData("DriveMiles")->Data().Required, 5);
    EXPECT_FALSE(tasks.GetDailyTaskGameData("driveMiles"));
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("yacht")));
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("Diamonds")));
}

// Index 0 is the stock look, which costs nothing whatever the lists say, yet it counts as a
// variant: three costs give three variants. Asking about None returns 0 and logs a line, worded
// differently for blueprints and for cash, and the exact match on the log shows that the valid
// questions logged nothing.
TEST_F(DataFixture, StockLooksAreFreeOwnedAndNeverOfferedForUnlocking) {
    using eCustomisation = GameDataTypes::eCustomisation;
    CustomisationGameData& costs = GameData::Instance().Customisations;
    costs.SetFromData(platform::FromJson<CustomisationGameDataDeserialisedJsonData>(
        R"({"RimBlueprintsRequired":[5,10,20],"RimCost":[7,100,200]})"));
    EXPECT_EQ(costs.GetCashCost(eCustomisation::Rim, 0), 0);  // the slot holds 7 but is never read
    EXPECT_EQ(costs.GetBlueprintsRequired(eCustomisation::Rim, 0), 0);
    EXPECT_EQ(costs.GetCashCost(eCustomisation::Rim, 2), 200);
    EXPECT_EQ(costs.GetNumVariants(eCustomisation::Rim), 3);
    EXPECT_EQ(costs.GetBlueprintsRequired(eCustomisation::None, 3), 0);
    EXPECT_EQ(costs.GetCashCost(eCustomisation::None, 3), 0);
    EXPECT_THAT(m_errors.Take(), testing::ElementsAre("Custom unknown: None", "Unknown custom: None"));

    auto reply = StartingProfile();
    VehicleCallbackData& car = (*reply->vehicles)[0];
    // The needs are 10 for index 1 and 20 for index 2. Index 1 is marked as owned and index 2 has
    // 25, so one look is ready to unlock. With 19 further down, one short of 20, none is.
    car.RimBlueprints = {0, OWNED_BLUEPRINTS, 25};
    ApplyOnline(reply);
    // This reference is kept across the second ApplyOnline and shows the new numbers there, so a
    // reply updates the car's data in place and does not replace the object.
    const VehicleData& vehicle = *User().Garage().GetVehicle(VehicleTypes::eVehicle::Car1);
    EXPECT_EQ(vehicle.GetNumCustomBlueprints(eCustomisation::Rim, 0), OWNED_BLUEPRINTS);
    // Despite its name this counts the looks that can be unlocked now with the blueprints held.
    // Looks already owned are left out, the stock one among them.
    EXPECT_EQ(vehicle.GetNumberCustomisationUnlocked(eCustomisation::Rim), 1);  // only the third rim
    EXPECT_TRUE(vehicle.CanUnlockCustomisationByBlueprints());

    car.RimBlueprints = {0, OWNED_BLUEPRINTS, 19};
    ApplyOnline(reply);
    EXPECT_EQ(vehicle.GetNumberCustomisationUnlocked(eCustomisation::Rim), 0);
    EXPECT_FALSE(vehicle.CanUnlockCustomisationByBlueprints());
}

TEST(VehicleCatalogue, AssetsAreSortedAndCompletedByTheirLooks) {
    VehiclesAllGameData vehicles;
    std::vector<std::shared_ptr<VehicleGameData>> assets = {
        std::make_shared<VehicleGameData>(VehicleTypes::eVehicle::Car2, "B"),
        std::make_shared<VehicleGameData>(VehicleTypes::eVehicle::Car1, "A")};
    ::test::ErrorLog errors;
    // The asset list is matched without regard to case, so "car1" completes Car1, and rim names
    // are stored in lower case. A tint that cannot be read becomes white and keeps its place, so
    // the tints after it do not move. In the first tint the last two digits are the alpha: hex 80
    // is 128 of 255.
    vehicles.SetFromData(assets, platform::FromJson<VehicleAssetsAllDeserialisedJsonData>(R"({"VehicleAssets":[
        {"VehicleID":"car1","Rims":["Rim_A"],"LightsTint":["#FF000080","red","#00FF00"]},
        {"VehicleID":"Car5","Rims":["x"]}]})"));
    EXPECT_EQ(vehicles.GetVehicle(0)->VehicleID(), VehicleTypes::eVehicle::Car1);
    const auto car1 = vehicles.GetVehicle(VehicleTypes::eVehicle::Car1);
    EXPECT_EQ(car1->Rims(), StringArray{"rim_a"});
    ASSERT_EQ(car1->LightsTint().size(), 3u);
    EXPECT_FLOAT_EQ(car1->LightsTint()[0].a, 128.0f / 255.0f);
    EXPECT_EQ(car1->LightsTint()[1], platform::WHITE);
    // Both lines belong to Car5, which has no asset, so the unreadable tint was replaced without a
    // message.
    EXPECT_EQ(errors.Lines().size(), 2u);  // the lookup's and the loader's messages for Car5
    // Unlike the loader, the lookup by text wants the exact case.
    EXPECT_FALSE(vehicles.GetVehicle(std::string_view("car1")));
    EXPECT_TRUE(vehicles.GetVehicle(std::string_view("Car1")));
}

}  // namespace
}  // namespace Tessarine::Game::test

namespace Tessarine::Game::test {
namespace {

// The run is ended first, so no game state from an earlier test can answer the offline question:
// with none present the answer is false and not an error. Afterwards the load hook and the seams
// are cleared, because they are shared by the whole process and would otherwise act in later
// tests.
TEST(DataHooks, TheTitleLoadsTheCataloguesAndAsksTheGameStateForOfflineMode) {
    platform::EndRun();
    InstallDataHooks();
    TitleHooks::Call(&TitleHooks::loadGameData);
    EXPECT_EQ(GameData::Instance().Vehicles.TotalVehicles(), 8);
    EXPECT_FALSE(DataSeams::IsOffline());  // no game state yet
    TitleHooks::Instance().loadGameData = nullptr;
    DataSeams::Reset();
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::test
