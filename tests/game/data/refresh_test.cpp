/*
 * Sends server replies through the shared fixture and checks what the player's data, garage, pins
 * and leaderboards answer afterwards. A test usually starts from the complete starting profile,
 * edits sections before applying it, then applies smaller replies that carry only some sections.
 * Later steps depend on earlier ones, because the cache, the car order and the counts behind the
 * pins carry over between refreshes. Timers are compared with the server's time, which the tests
 * move by advancing the platform clock.
 */
#include "data_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eCarUpgrade = UpgradeGameData::eCarUpgrade;
using eCustomisation = GameDataTypes::eCustomisation;
using eVehicle = VehicleTypes::eVehicle;
using eType = Notifications::eType;

TEST_F(DataFixture, TheFirstRefreshBecomesTheCacheAndLaterOnesReplaceOnlyTheirSections) {
    auto first = StartingProfile();
    // The board's player entry of 4,200 must reach the classic high score before the section is
    // dropped from the cached reply.
    first->leaderboard = LeaderboardCallbackData{"CLASSIC", {}, LeaderboardEntry{4200}, 3};
    ApplyOnline(first);
    EXPECT_EQ(User().DataFromServer(), first);  // the reply itself, not a copy
    EXPECT_EQ(User().GetClassicHighScore(), 4200);
    EXPECT_FALSE(first->leaderboard);  // applied, then dropped from the cache

    // Only two sections arrive here. The profile is replaced, while the cash balance must remain
    // the 5,000 that came with the first reply.
    auto profileOnly = Reply(R"({"profile":{"selectedVehicle":"Car3","log":77},"cosmetics":{"customDecal":4}})");
    ApplyOnline(profileOnly);
    EXPECT_EQ(User().Profile().GetLogCode(), 77);
    EXPECT_EQ(User().Cash.Balance, 5000);
    // The cache takes over the new section itself and keeps the first reply's currency section;
    // neither is copied.
    EXPECT_TRUE(User().DataFromServer()->profile.IsSameObject(profileOnly->profile));
    EXPECT_TRUE(User().DataFromServer()->currency.IsSameObject(first->currency));
    EXPECT_FALSE(User().DataFromServer()->cosmetics);  // kept only as the first refresh brought them
}

TEST_F(DataFixture, CarsKeepTheirFirstOrderAndUnknownOnesAreSkipped) {
    auto first = StartingProfile();
    (*first->vehicles)[3].Blueprints = 40;
    // An id that matches no known car is skipped, so the garage still holds eight cars after a
    // reply with nine entries.
    first->vehicles->push_back(VehicleCallbackData{.ID = "Car9"});
    ApplyOnline(first);
    EXPECT_EQ(User().Garage().NumberOfVehicles(), 8);
    const VehicleData* fourth = User().Garage().GetVehicle(eVehicle::Car4);
    EXPECT_FALSE(fourth->IsUnlocked);
    EXPECT_EQ(fourth->GetBlueprints(), 40);
    EXPECT_TRUE(User().Garage().GetVehicle(eVehicle::Car1)->IsUnlocked);
    // An owned car reports 0 blueprints, although its record carries the special owned value in
    // that field. Car4 has an ordinary count of 40, so it stays locked and reports the 40.
    EXPECT_EQ(User().Garage().GetVehicle(eVehicle::Car1)->GetBlueprints(), 0);

    auto reordered = StartingProfile();
    // After the reversal entry 0 is Car8. Updates must be matched by id, since matching by
    // position would give its two stars to Car1.
    std::reverse(reordered->vehicles->begin(), reordered->vehicles->end());
    (*reordered->vehicles)[0].StarUpgrades = 2;  // Car8
    ApplyOnline(reordered);
    // Looking up by position still follows the order of the first refresh.
    EXPECT_EQ(User().Garage().GetVehicle(0)->Name, "Car1");
    EXPECT_EQ(User().Garage().GetVehicle(eVehicle::Car8)->GetStarLevel(), 2);
    // Displayed stars run one ahead of the star level, so level 2 shows 3.
    EXPECT_EQ(User().Garage().GetMostVehicleDisplayStars(), 3);
}

TEST_F(DataFixture, TimersEndOnTheServerClockAndTheStarResetsTheLevel) {
    auto reply = StartingProfile();
    VehicleCallbackData& car = (*reply->vehicles)[0];
    car.EngineUpgrades = 1;
    // The star and the tyres end at the same moment, so the check has to settle both in one call.
    // The star wins: the level rises to 1, and neither the finished engine upgrade nor the tyre
    // upgrade counts towards it.
    car.StarUpgradeFinish = ServerNow() + 60'000;
    car.TiresUpgradeFinish = ServerNow() + 60'000;
    // With no gold, the running star can't be hurried. The record is edited before it is applied,
    // as the garage is filled from it.
    reply->currency->Gold->balance = 0;
    ApplyOnline(reply);
    VehicleData& vehicle = *User().Garage().GetVehicle(eVehicle::Car1);
    EXPECT_TRUE(vehicle.IsBeingUpgraded(eCarUpgrade::Star));
    EXPECT_EQ(vehicle.GetUpgradeTimeRemaining(eCarUpgrade::Star), platform::TimeSpan(60s));
    EXPECT_FALSE(vehicle.CanAccelerateUpgrade(eCarUpgrade::Star));    // no gold
    EXPECT_FALSE(vehicle.CanAccelerateUpgrade(eCarUpgrade::Engine));  // nothing runs
    EXPECT_FALSE(vehicle.CanBuyUpgrade(eCarUpgrade::Weight, true));   // while the star runs

    platform::Clock::Advance(60s);
    EXPECT_TRUE(vehicle.CheckForFinishedUpgrades());
    EXPECT_EQ(vehicle.GetStarLevel(), 1);
    EXPECT_EQ(vehicle.GetNumUpgradesForCurrentStarLevel(), 0);  // the tyre upgrade ended with the old level
    // The first check cleared the timers, so a second one at the same time reports nothing new.
    EXPECT_FALSE(vehicle.CheckForFinishedUpgrades());
    EXPECT_TRUE(User().IsClassicModeUnlocked());
}

TEST_F(DataFixture, AStartingPlayerCanUpgradeAtOnceButNotLevelUp) {
    ApplyOnline(StartingProfile());
    VehicleData& car = *User().Garage().GetVehicle(eVehicle::Car1);
    EXPECT_TRUE(car.CanBuyUpgrade(eCarUpgrade::Engine, false));
    EXPECT_FALSE(car.CanBuyUpgrade(eCarUpgrade::Star, true));
    EXPECT_FLOAT_EQ(car.GetEffectiveUpgrades01(eCarUpgrade::Engine), 0.0f);
    // The pins mirror the two answers above: an engine upgrade can be bought, so its pin is on,
    // while the star lacks its upgrades, so the level-up pin stays off.
    EXPECT_TRUE(Pins().IsNotificationActive(eType::UpgradeCar));
    EXPECT_FALSE(Pins().IsNotificationActive(eType::LevelUpCar));
}

TEST_F(DataFixture, PinsComeOnWhenCountsGrowAndOnlyScreensSwitchThemOff) {
    const auto tasks = [](std::string_view zProgress) {
        // In a fmt pattern doubled braces stand for one literal brace, and the single pair takes
        // the task list.
        return Reply(fmt::format(R"({{"dailyTasks":{{"tasks":[{}]}}}})", zProgress));
    };
    User().RefreshAllData(tasks(R"({"ID":"Endless","progress":3}, {"ID":"Crate","progress":1})"), false, false);
    EXPECT_FALSE(Pins().IsNotificationActive(eType::DailyTask));  // nothing counts before the first create-or-load

    ApplyOnline(StartingProfile());
    // Both tasks can be collected, the crate one with a fractional 1.9, so the count rises to 2
    // and switches the pin on.
    ApplyOnline(tasks(R"({"ID":"Endless","progress":3}, {"ID":"Crate","progress":1.9})"));
    EXPECT_EQ(User().GetNumDailyTaskCollectable(), 2);
    EXPECT_TRUE(Pins().IsNotificationActive(eType::DailyTask));
    Pins().ClearNotification(eType::DailyTask);
    // The count is 2 again. The pin was cleared in between and must stay off, because only growth
    // switches it on.
    ApplyOnline(tasks(R"({"ID":"Endless","progress":3}, {"ID":"Crate","progress":1})"));
    EXPECT_FALSE(Pins().IsNotificationActive(eType::DailyTask));
    ApplyOnline(tasks(R"({"ID":"Endless","progress":3,"collected":true}, {"ID":"Crate","progress":1})"));
    EXPECT_FALSE(Pins().IsNotificationActive(eType::DailyTask));  // falling counts change nothing
    // Collecting had brought the count down to 1. With the first task open again it is at least 2,
    // so it has grown since the last refresh.
    ApplyOnline(tasks(R"({"ID":"Endless","progress":3}, {"ID":"Crate","progress":1}, {"ID":"Upgrade","progress":2})"));
    EXPECT_TRUE(Pins().IsNotificationActive(eType::DailyTask));

    // Offline refreshes never recount.
    Pins().ClearAll();
    User().RefreshAllData(tasks(R"({"ID":"Classic","progress":1})"), false, true);
    EXPECT_FALSE(Pins().IsNotificationActive(eType::DailyTask));
}

TEST_F(DataFixture, CarCratesAndStagePinsFollowThePlayerData) {
    auto reply = StartingProfile();
    // The first crate became free a millisecond ago and counts as one owned; the second is a
    // minute away and counts as none.
    reply->supplyCrates->nextFreeCrate = {ServerNow() - 1, ServerNow() + 60'000};
    (*reply->vehicles)[1].Blueprints = 15;  // exactly enough for the second car
    (*reply->vehicles)[0].RimBlueprints = {0, 5, 0, 0};
    reply->progress->endlessStagesPlayed = IntArray{0, 1};
    reply->progress->challenges[0] = {1, 0, 0};
    ApplyOnline(reply);
    EXPECT_EQ(User().Inventory().GetTotalCratesOwned(CratesGameData::eCrate::regular), 1);
    EXPECT_EQ(User().Inventory().GetTotalCratesOwned(CratesGameData::eCrate::special), 0);
    EXPECT_TRUE(Pins().IsNotificationActive(eType::SupplyCrate));
    EXPECT_TRUE(Pins().IsNotificationActive(eType::CarToUnlock));
    EXPECT_TRUE(Pins().IsNotificationActive(eType::ChallengeStage));  // Casino played, its challenges not
    EXPECT_EQ(User().GetNumUnplayedChallengeStage(), 1);
    EXPECT_TRUE(Pins().IsNotificationActive(eVehicle::Car1, eCustomisation::Rim));
    EXPECT_FALSE(Pins().IsNotificationActive(eVehicle::Car1, eCustomisation::Decal));

    Pins().ClearNotification(eVehicle::Car1, eCustomisation::Rim);
    // A second rim now has its blueprints, so the count of available rims grows and the pin that
    // was just cleared comes back.
    auto more = Reply(R"({"vehicles":[{"ID":"Car1","Blueprints":999999,"RimBlueprints":[0,5,10,0]}]})");
    ApplyOnline(more);
    EXPECT_TRUE(Pins().IsNotificationActive(eVehicle::Car1, eCustomisation::Rim));  // a second rim can be had
    EXPECT_FALSE(Pins().IsNotificationActive(eVehicle::Car1, eCustomisation::None));
}

TEST_F(DataFixture, ProgressAndProfileAnswersFromTheirSections) {
    auto reply = StartingProfile();
    // The stored values are one above the medals: 4 is gold, 3 silver, 2 bronze, 1 played without
    // a medal and 0 never played. At least bronze counts 4, 2 and 3, at least silver 4 and 3, and
    // gold just the 4. Two rows of three challenges give the maximum of 6.
    reply->progress->challenges = {{4, 2, 0}, {1, 3, 0}};
    // The unknown step is dropped, which leaves two completed.
    reply->progress->onboardingCompleted = {"intro_level", "appRater", "no_such_step"};
    reply->profile->offerwallTokensEarned = 5;
    reply->profile->offerwallTokensSpent = 3;
    reply->profile->expiryDateBVETERAN = ServerNow() + 3'600'000;
    reply->currency->BSTARTER->purchased = 1;
    ApplyOnline(reply);
    const ProgressData& progress = User().Progress();
    EXPECT_EQ(progress.GetNumMedalsAtLeast(ChallengeGameData::eChallengeMedals::bronze), 3);
    EXPECT_EQ(progress.GetNumMedalsAtLeast(ChallengeGameData::eChallengeMedals::silver), 2);
    EXPECT_EQ(progress.GetNumMedalsAtLeast(ChallengeGameData::eChallengeMedals::gold), 1);
    EXPECT_EQ(progress.GetMaxMedals(), 6);
    EXPECT_TRUE(progress.HasPlayed(ChallengeGameData::eChallengeType::Survival, StageGameData::eStage::City));
    EXPECT_EQ(progress.OnBoardingCompleted.size(), 2u);

    ProfileData& profile = User().Profile();
    // The new total of 7 counts as earned at once, while claimed keeps the 5 from the profile. The
    // balance is earned less spent, 7 - 3 = 4.
    profile.SetTokensToCollect(7);
    EXPECT_EQ(profile.GetOfferwallTokensEarned(), 7);
    EXPECT_EQ(profile.GetOfferwallTokensClaimed(), 5);
    EXPECT_EQ(profile.GetOfferwallTokensBalance(), 4);
    EXPECT_FALSE(profile.IsBundleAvailable("BSTARTER"));  // bought once
    // The bundle name is matched without regard to case, and its expiry is still an hour ahead.
    EXPECT_TRUE(profile.IsBundleAvailable("bveteran"));
    EXPECT_FALSE(profile.IsBundleAvailable("BVALUE"));  // never offered
    EXPECT_EQ(profile.GetBundleTimeRemaining("BVALUE"), platform::TimeSpan::zero());
    EXPECT_TRUE(profile.IsBundleAvailable("S99"));
}

TEST_F(DataFixture, BoardsUpdateInPlaceAndHideOffline) {
    ApplyOnline(StartingProfile());
    ApplyOnline(Reply(R"({"leaderboard":{"ID":"SURVIVAL_3","player":{"score":10}}})"));
    // A second reply with the same id updates that board, so the score reads 25 and not 10.
    ApplyOnline(Reply(R"({"leaderboard":{"ID":"SURVIVAL_3","player":{"score":25}}})"));
    EXPECT_EQ(User().GetChallengeHighScore(ChallengeGameData::eChallengeType::Survival, StageGameData::eStage::Marina),
              25);
    ApplyOnline(Reply(R"({"socialLeaderboard":{"leaderboardId":"ENDLESS","social_leaderboard":[{"score":3}]}})"));
    ASSERT_TRUE(User().Leaderboards().GetSocialLeaderboard("ENDLESS"));
    // Going offline hides boards that were already received: the social board can't be found, and
    // the high score of 25 reads as 0.
    DataSeams::InOfflineMode = [] { return true; };
    EXPECT_FALSE(User().Leaderboards().GetSocialLeaderboard("ENDLESS"));
    EXPECT_EQ(User().GetChallengeHighScore(ChallengeGameData::eChallengeType::Survival, StageGameData::eStage::Marina),
              0);
}

}  // namespace
}  // namespace Tessarine::Game::test
