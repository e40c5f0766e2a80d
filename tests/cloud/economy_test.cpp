// Spending scripts: what they charge, when upgrades complete, what crates may hold, and that refusals change nothing.
#include <set>

#include "script_fixture.h"

namespace {

namespace game = Tessarine::Game;

using namespace std::chrono_literals;
using game::CurrenciesCallbackData;
using test::Balance;
using test::Car;

// Checks the spending scripts by comparing balances, car records and stored text before and after
// each call. A test first creates a player, and where it needs more than the starting profile it
// becomes a tester and calls SuperCheat for supplies. Expected prices are written as differences
// from a balance read just before, so they hold whatever amount the cheat grants. Timers are
// passed by moving the server clock, not by waiting. The last test stands apart: it loads the
// catalogues from the game's data folder without a service or player.
class EconomyTest : public test::ScriptTest {};

TEST_F(EconomyTest, ANewProfileIsTheStartingProfileWithFreshTimes) {
    const auto state = NewPlayer();
    EXPECT_EQ(state.serverTime, Now());
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Cash), 5000);
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 50);
    ASSERT_TRUE(state.supplyCrates && state.profile && state.dailyTasks && state.leaderboards);
    // Times are in milliseconds: 12 * 3'600'000 = 43'200'000 is twelve hours. The comparison is
    // exact because the clock is simulated.
    EXPECT_EQ(state.supplyCrates->nextFreeCrate, (game::Int64Array{Now() + 12 * 3'600'000, Now() + 48 * 3'600'000}));
    EXPECT_EQ(state.profile->expiryDateBSTARTER, Now() + 72 * 3'600'000);
    EXPECT_EQ(state.profile->expiryDateBVETERAN, 0);
    EXPECT_NE(state.profile->log, 0);
    EXPECT_EQ(state.dailyTasks->tasks.size(), 8u);
    EXPECT_EQ(state.leaderboards->size(), 29u);

    // Loading again keeps the profile, adds the offline distance in miles and merges the steps seen offline.
    const auto again = Call<game::CreateOrLoadUserCallbackData>(
        "CreateOrLoadUser",
        R"({"username":"other","offsetHours":0,"offlineDistance":10560,"localOnBoardings":["intro_level","intro_level"]})");
    // An unchanged log shows that the second call loaded the profile and did not create another.
    EXPECT_EQ(again.profile->log, state.profile->log);
    // 10560 feet / 5280 feet per mile = 2.0 miles.
    EXPECT_FLOAT_EQ(again.progress->totalDistance, 2.0f);
    // The call names the same step twice, yet it is stored once.
    EXPECT_EQ(again.progress->onboardingCompleted, game::StringArray{"intro_level"});

    // The stored name reaches the client only through the log-in reply.
    EXPECT_NE(LogInAnonymously().text.find(R"("playerName":"A03-09:14:05")"), std::string::npos);
}

TEST_F(EconomyTest, AnUpgradeChargesAtTheStarLevelAndCountsWhenItsTimerEnds) {
    NewPlayer();
    // SuperCheat is refused to anyone who is not a tester, so this must come first.
    MakeTester();
    auto state = Call("SuperCheat", R"({"all":true})");
    const int cash = Balance(state, &CurrenciesCallbackData::Cash);
    const int parts = state.carParts->TiresParts;

    state = Call("BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Tires","payGold":false})");
    // Cash and the part are taken when the upgrade is ordered, while the level stays at 0 until
    // the timer of 60'000 ms has run out.
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Cash), cash - 500);
    EXPECT_EQ(state.carParts->TiresParts, parts - 1);
    EXPECT_EQ(Car(state, "Car1").TiresUpgrades, 0);
    EXPECT_EQ(Car(state, "Car1").TiresUpgradeFinish, Now() + 60'000);

    // A skip costs gold by the minute, though payGold is false.
    const int gold = Balance(state, &CurrenciesCallbackData::Gold);
    state = Call("AccelerateUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Tires","payGold":false})");
    // No time has passed since the order, so the full minute remains and the skip costs one gold.
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), gold - 1);
    EXPECT_EQ(Car(state, "Car1").TiresUpgrades, 1);

    state = Call("BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Weight","payGold":false})");
    // The extra second puts the clock past the end of a one-minute timer.
    ASSERT_TRUE(m_client->MoveServerClock(61s));
    state = Call("AccelerateUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Weight","payGold":false})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), gold - 1) << "the timer had ended: the skip is free";
    EXPECT_EQ(Car(state, "Car1").WeightUpgrades, 1);

    // An engine upgrade has no timer at this level in the test table: it counts at once.
    state = Call("BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Engine","payGold":true})");
    EXPECT_EQ(Car(state, "Car1").EngineUpgrades, 1);
    // The gold price is the cash price divided by 120 in whole numbers: 500 / 120 = 4. With the
    // one gold paid for the earlier skip, the balance is 5 below where it was read.
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), gold - 1 - 500 / 120);
}

TEST_F(EconomyTest, RefusalsAndScriptErrorsChangeNothing) {
    NewPlayer();
    // One snapshot serves all the cases, since none of them may write. Any time or counter saved
    // by a refused call would also show up as a difference.
    const std::string before = StoredState();
    // The cases mix broken arguments, such as a number where a car's name belongs, with
    // well-formed requests that the rules forbid. Both kinds must end in the same refusal. They
    // run against a fresh player who is no tester and has registered no race, and several cases
    // depend on that.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"BuyUpgrade", R"({"whichCar":"Car2","whichUpgrade":"Tires","payGold":false})"},  // not owned
        {"BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Tires","payGold":false})"},  // no parts
        {"BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Turbo","payGold":false})"},
        {"BuyUpgrade", R"({"whichCar":"Car9","whichUpgrade":"Tires"})"},
        {"BuyUpgrade", R"({"whichCar":4})"},
        {"UnlockCar", R"({"whichCar":"Car2","payHard":false})"},  // too few blueprints
        {"UnlockCar", R"({"whichCar":"Car3","payHard":true})"},   // not sold for gold
        {"UnlockCar", R"({"whichCar":"Car1","payHard":true})"},   // owned already
        {"BuyCustomisation", R"({"whichCar":"Car1","whichCustom":"Rim","whichVariant":1,"m_updatedCustom":[]})"},
        {"BuyCustomisation", R"({"whichCar":"Car1","whichCustom":"Rim","whichVariant":9,"m_updatedCustom":[]})"},
        {"BuyItem", R"({"item":"cash"})"},
        {"BuyItem", R"({"item":"crate4"})"},
        {"OpenSupplyCrate", R"({"whichCrate":0,"buy":false,"onlyOpenOne":true})"},  // the free one is not ready
        {"OpenSupplyCrate", R"({"whichCrate":2,"buy":true,"onlyOpenOne":true})"},   // not sold
        {"OpenSupplyCrate", R"({"whichCrate":7,"buy":true,"onlyOpenOne":true})"},
        {"RegisterRace", R"({"m_type":"Endless","m_whichCar":"Car1","m_fastTravel":2,"m_updatedCustom":[]})"},
        {"RegisterRace", R"({"m_type":"Classic","m_whichCar":"Car2","m_fastTravel":0,"m_updatedCustom":[]})"},
        {"RegisterRace", R"({"m_type":"Drag","m_whichCar":"Car1","m_fastTravel":0,"m_updatedCustom":[]})"},
        {"RewardRace", R"({"m_type":"Endless"})"},  // nothing registered
        {"SuperCheat", R"({"all":true})"},          // not a tester
        {"SetName", R"({"name":"x"})"},
        {"SetName", R"({"name":"the admin"})"},
        {"SetPrefs", R"({"pairs":[{"name":"Volume","value":3}]})"},
        {"MergeProfiles", R"({"ID":"nobody"})"},
        {"ClaimDailyTaskReward", R"({"taskID":"Flying"})"},
        {"OnboardingComplete", R"({"which":"never_seen"})"},
        {"PurchaseProduct", R"({"productId":"BVETERAN","transactionId":"t-1"})"},  // not offered yet
    };
    for (const auto& [script, arguments] : cases) {
        Refused(script, arguments);
        // Comparing inside the loop makes the message name the first case that changed something.
        // Later cases then fail too, because the snapshot is not renewed.
        EXPECT_EQ(StoredState(), before) << script << " " << arguments;
    }
}

TEST_F(EconomyTest, CarsAndLooksAreBoughtAsTheCataloguesSay) {
    NewPlayer();
    MakeTester();
    auto state = Call("SuperCheat", R"({"all":true})");
    const int gold = Balance(state, &CurrenciesCallbackData::Gold);
    state = Call("UnlockCar", R"({"whichCar":"Car2","payHard":true})");
    // Ownership is held in the blueprint count itself, as the special value OWNED_BLUEPRINTS, and
    // not in a separate flag.
    EXPECT_EQ(Car(state, "Car2").Blueprints, game::OWNED_BLUEPRINTS);
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), gold - 40);
    EXPECT_FALSE(state.profile) << "an unlock answers with currencies and cars only";

    // Blueprints for a look come from crates; here the test grants them through the database.
    cloud::Statement give = m_service->GetDatabase()->Prepare(
        "UPDATE profiles SET state = json_set(state, '$.sections.vehicles[0].RimBlueprints[2]', 10) WHERE id = ?");
    // The update is limited to this player's row. It puts ten blueprints in slot 2 of the first
    // vehicle's rims, the variant bought below.
    give.Bind(1, m_client->ProfileId());
    give.Run();
    // The database was changed behind the scripts, so the balance is read from a new reply and not
    // from the older state.
    const int cash = Balance(Call("RegainFocus", "{}"), &CurrenciesCallbackData::Cash);
    // The request buys rim 2 and in the same message asks to wear rim 2 and decal 3. The purchase
    // makes the rim owned in time to be worn, while the decal stays at 0.
    state = Call("BuyCustomisation", R"({"whichCar":"Car1","whichCustom":"Rim","whichVariant":2,)"
                                     R"("m_updatedCustom":[{"ID":"Car1","Decal":3,"Rim":2,"Lighting":0,"Smoke":0}]})");
    EXPECT_EQ(Car(state, "Car1").RimBlueprints[2], game::OWNED_BLUEPRINTS);
    EXPECT_EQ(Car(state, "Car1").Rim, 2) << "an owned variant is equipped";
    EXPECT_EQ(Car(state, "Car1").Decal, 0) << "an unowned variant is not";
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Cash), cash - 2000);
}

TEST_F(EconomyTest, AnItemIsPricedAsThePurchasePopupsShowIt) {
    NewPlayer();
    struct Case {
        std::string_view item;
        int cash;
        int gold;
    };
    // Each row has a price in one currency and 0 in the other, so a charge to the wrong currency
    // fails as well. The starting profile can pay for the whole list: 5000 - 300 - 700 = 4000 cash
    // and 50 - 6 - 4 - 5 = 35 gold.
    const std::vector<Case> cases = {{"nitrous", 300, 0},
                                     {"health", 0, 6},
                                     {"classicEntryToken", 700, 0},
                                     {"fastTravelToken", 0, 4},
                                     {"continueGame", 0, 5}};
    // Gives the first round its balances. After that each round starts from the reply of the
    // purchase before it.
    auto state = Call("RegainFocus", "{}");
    for (const Case& item : cases) {
        const int cash = Balance(state, &CurrenciesCallbackData::Cash);
        const int gold = Balance(state, &CurrenciesCallbackData::Gold);
        state = Call("BuyItem", fmt::format(R"({{"item":"{}"}})", item.item));
        EXPECT_EQ(cash - Balance(state, &CurrenciesCallbackData::Cash), item.cash) << item.item;
        EXPECT_EQ(gold - Balance(state, &CurrenciesCallbackData::Gold), item.gold) << item.item;
        EXPECT_TRUE(state.oneShots && state.supplyCrates && !state.vehicles) << item.item;
    }
    EXPECT_EQ(state.oneShots->nitrous, 1);
    EXPECT_EQ(state.oneShots->health, 1);
    // The player starts with five classic tokens, so one purchase makes six.
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::ClassicToken), 6);
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::TravelToken), 2);
}

TEST_F(EconomyTest, CratesHoldOnlyWhatMayBeGivenMergedByName) {
    NewPlayer();
    MakeTester();
    // A fixed seed makes the crates draw the same loot on every run, so a failure can be repeated.
    ASSERT_TRUE(m_client->SeedServerDice(7));
    Call("SuperCheat", R"({"all":true})");
    Call("SuperCheat", R"({"all":false,"crates":6})");
    // Every car owned but one: blueprints may only ever name that one.
    for (const char* car : {"Car2", "Car4", "Car5", "Car6", "Car7", "Car8"}) {
        // Car1 is owned from the start and Car3 cannot be bought for gold, so after these six
        // unlocks Car3 is the one car still missing.
        Call("UnlockCar", fmt::format(R"({{"whichCar":"{}","payHard":true}})", car));
    }
    // 49 hours is past both free crate timers, which end 12 and 48 hours after the profile is
    // created. It also outlasts the idle session, hence the new log-in.
    ASSERT_TRUE(m_client->MoveServerClock(49h));
    LogInAnonymously();
    const auto opened =
        Call<game::OpenCrateCallbackData>("OpenSupplyCrate", R"({"whichCrate":0,"buy":false,"onlyOpenOne":false})");
    // With onlyOpenOne false the call empties all five kinds, although whichCrate names only kind
    // 0.
    EXPECT_EQ(opened.supplyCrates->owned, (game::IntArray{0, 0, 0, 0, 0}));
    // Seven crates of each kind were owned. The free ones add one each to the first two kinds: 7 +
    // 1 = 8.
    EXPECT_EQ(*opened.supplyCrates->opened, (game::IntArray{8, 8, 7, 7, 7}))
        << "the owned crates and the two free ones";
    // Opening a free crate starts its timer again.
    EXPECT_GT(opened.supplyCrates->nextFreeCrate[0], Now());
    ASSERT_FALSE(opened.rewards.empty());
    std::set<std::string> names;
    for (const auto& reward : opened.rewards) {
        // Insert reports false for a name already in the set, so two entries for one reward fail
        // here. Their quantities should have been added into one entry.
        EXPECT_TRUE(names.insert(reward.name).second) << reward.name << " is listed twice";
        EXPECT_NE(reward.name, "crateShard");
        EXPECT_NE(reward.name, "starParts");
        EXPECT_NE(reward.name, "continueGame");
        if (reward.name.starts_with("blueprint")) {
            // Blueprints of an owned car would be worthless, so Car3 is the only car a reward may
            // name.
            EXPECT_EQ(reward.name, "blueprint3");
        }
        EXPECT_GT(reward.quantity, 0);
    }
}

}  // namespace

namespace {

// The service must read the catalogues that ship with the game, whatever their tuning.
TEST(ShippedCatalogues, TheServiceReadsThem) {
    // Absent catalogues skip the test; catalogues that are present but unreadable fail it below.
    if (!platform::Files::Exists(cloud::Catalogues::GameDataFolder() / "Upgrades.json")) {
        GTEST_SKIP() << "the game's catalogues are not in this build yet";
    }
    std::string problem;
    const auto catalogues =
        cloud::Catalogues::Load(cloud::Catalogues::GameDataFolder(), cloud::Catalogues::LootFile(), problem);
    // Load gives an empty result on failure and puts the cause in problem, which becomes the
    // message.
    ASSERT_TRUE(catalogues) << problem;
    EXPECT_EQ(catalogues->upgrades.size(), 8u);
    EXPECT_EQ(catalogues->dailyTasks.Dailies.size(), 8u);
}

}  // namespace
