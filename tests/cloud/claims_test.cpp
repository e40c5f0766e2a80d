// Claims and profile scripts: paying once, the day's roll, the offerwall check, names, merges and purchases.
#include "cloud/leaderboards.h"
#include "script_fixture.h"

namespace {

namespace game = Tessarine::Game;
using namespace std::chrono_literals;
using game::CurrenciesCallbackData;
using test::Balance;

// Each test starts with a fresh player, whose 5000 cash and 50 gold are the base of the balances
// checked below. m_start keeps the reply to that first load, because its profile->log goes into
// the race and offerwall check values.
class ClaimsTest : public test::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        m_start = NewPlayer();
    }

    game::CreateOrLoadUserCallbackData m_start;
};

TEST_F(ClaimsTest, TheLogInRewardPaysOnceADayAndAMissedDayEndsTheRun) {
    auto claimed = Call("ClaimDailyLoginReward", "{}");
    EXPECT_EQ(Balance(claimed, &CurrenciesCallbackData::Cash), 5500) << "day one of the test cycle is 500 cash";
    EXPECT_TRUE(claimed.dailyRewards->claimed);
    claimed = Call("ClaimDailyLoginReward", "{}");
    EXPECT_EQ(Balance(claimed, &CurrenciesCallbackData::Cash), 5500) << "a second claim pays nothing";
    EXPECT_EQ(claimed.dailyRewards->successive, 1);

    // The clock moves by exactly one day between the claims, so the run goes on. The later move of
    // 48 hours leaves a whole day without a claim and sets successive to 0.
    ASSERT_TRUE(m_client->MoveServerClock(24h));
    LogInAnonymously();
    claimed = Call("ClaimDailyLoginReward", "{}");
    EXPECT_EQ(Balance(claimed, &CurrenciesCallbackData::Gold), 52) << "day two is 2 gold";
    EXPECT_EQ(claimed.dailyRewards->successive, 2);

    ASSERT_TRUE(m_client->MoveServerClock(48h));
    LogInAnonymously();
    // RegainFocus reads the state without claiming, so the ended run shows as 0 and not as the 1
    // that a first claim gives.
    const auto state = Call("RegainFocus", "{}");
    EXPECT_EQ(state.dailyRewards->successive, 0);
    EXPECT_FALSE(state.dailyRewards->claimed);
    EXPECT_EQ(state.dailyTasks->tasks.size(), 8u);
}

TEST_F(ClaimsTest, ATaskPaysOnceWhenDoneAndAllTasksWaitsForTheOthers) {
    // A claim for an unfinished task is answered, not refused, and leaves the 5000 cash as it was.
    auto tasks = Call("ClaimDailyTaskReward", R"({"taskID":"Upgrade"})");
    EXPECT_EQ(Balance(tasks, &CurrenciesCallbackData::Cash), 5000) << "not done yet";

    Call("BuyItem", R"({"item":"nitrous"})");
    MakeTester();
    Call("SuperCheat", R"({"all":true})");
    Call("BuyUpgrade", R"({"whichCar":"Car1","whichUpgrade":"Engine","payGold":false})");
    // Read after the upgrade is paid for, so the test holds whatever the upgrade costs and however
    // much the cheat gave; what counts is the 200 on top.
    const int cash = Balance(Call("RegainFocus", "{}"), &CurrenciesCallbackData::Cash);
    tasks = Call("ClaimDailyTaskReward", R"({"taskID":"Upgrade"})");
    EXPECT_EQ(Balance(tasks, &CurrenciesCallbackData::Cash), cash + 200);
    ASSERT_TRUE(tasks.profile && tasks.dailyTasks);
    tasks = Call("ClaimDailyTaskReward", R"({"taskID":"Upgrade"})");
    EXPECT_EQ(Balance(tasks, &CurrenciesCallbackData::Cash), cash + 200);
    // Claiming one task must not move AllTasks, whose progress stays at 0 here.
    const auto all = std::ranges::find(tasks.dailyTasks->tasks, "AllTasks", &game::DailyTaskItem::ID);
    ASSERT_NE(all, tasks.dailyTasks->tasks.end());
    EXPECT_EQ(all->progress, 0.0f);
}

TEST_F(ClaimsTest, OfferwallTokensNeedTheirCheckAndPayOnlyTheUnspentDifference) {
    const int log = m_start.profile->log;
    // The check value covers the new token total, the player's log, and the earned and spent
    // totals from before the claim, so each call must pass the totals that the last accepted claim
    // left in the profile.
    const auto claim = [&](int zTokens, int zEarned, int zSpent) {
        return fmt::format(R"({{"tokensNow":{},"checkSum":{}}})", zTokens,
                           platform::wire::OfferwallCheckSum(zTokens, log, zEarned, zSpent));
    };
    // A wrong check value is refused and changes nothing: the next claim still passes with 0
    // earned and 0 spent.
    Refused("ClaimOfferwallTokens", R"({"tokensNow":30,"checkSum":1})");
    auto state = Call("ClaimOfferwallTokens", claim(30, 0, 0));
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 80);
    // The count is a running total, not an amount to add: 35 now with 30 already spent pays 5,
    // taking gold from 80 to 85. Sending 35 again with 35 spent pays nothing.
    state = Call("ClaimOfferwallTokens", claim(35, 30, 30));
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 85);
    EXPECT_EQ(state.profile->offerwallTokensEarned, 35);
    EXPECT_EQ(state.profile->offerwallTokensSpent, 35);
    state = Call("ClaimOfferwallTokens", claim(35, 35, 35));
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 85);
}

TEST_F(ClaimsTest, AchievementsAndOneOffRewardsPayOnce) {
    // An unknown ID is refused, while a known but unearned one gets a normal answer with nothing
    // paid, as own_2 and ram_1 show.
    Refused("ClaimAchievementReward", R"({"ID":"nothing"})");
    auto state = Call("ClaimAchievementReward", R"({"ID":"own_2"})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 50) << "only one car is owned";
    state = Call("UnlockCar", R"({"whichCar":"Car2","payHard":true})");
    state = Call("ClaimAchievementReward", R"({"ID":"own_2"})");
    // The fall from 50 to 20 is the car's price and the achievement's reward taken together.
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 20);
    EXPECT_EQ(*state.achievements->completedIDs, game::StringArray{"own_2"});
    state = Call("ClaimAchievementReward", R"({"ID":"own_2"})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 20);
    EXPECT_EQ(Balance(Call("ClaimAchievementReward", R"({"ID":"ram_1"})"), &CurrenciesCallbackData::Cash), 5000);

    state = Call("ClaimOneOffReward", R"({"m_type":"Facebook"})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 35);
    state = Call("ClaimOneOffReward", R"({"m_type":"Facebook"})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 35);
    EXPECT_TRUE(state.profile->claimedFacebookReward);
}

TEST_F(ClaimsTest, ANameIsCheckedAndRenamesTheBoardRows) {
    // The race is scored before the name is set, so the row on the board exists already and
    // SetName has to change it.
    Call("RegisterRace", R"({"m_type":"Classic","m_whichCar":"Car1","m_fastTravel":0,"m_updatedCustom":[]})");
    Call("RewardRace", fmt::format(R"({{"m_type":"Classic","m_randomSeed":{},"m_score":1000}})",
                                   platform::wire::RaceCheckValue(m_start.profile->log)));
    Call("SetName", R"({"name":"Night Rider"})");
    const auto board = cloud::ReadBoard(*m_service->GetDatabase(), "CLASSIC", m_client->ProfileId());
    ASSERT_EQ(board.topTen.size(), 1u);
    EXPECT_EQ(board.topTen[0].name, "Night Rider");
    // A new login must carry the name too, which shows that it is kept with the player and not
    // just on the board.
    EXPECT_NE(LogInAnonymously().text.find(R"("playerName":"Night Rider")"), std::string::npos);

    EXPECT_FALSE(Call("SetPrefs", R"({"pairs":null})").prefs->DontShowNotificationPopup);
    EXPECT_EQ(Call("SetPrefs", R"({"pairs":[{"name":"DontShowNotificationPopup","value":1}]})")
                  .prefs->DontShowNotificationPopup,
              1);
    const auto once = Call("OnboardingComplete", R"({"which":"intro_level"})");
    // The repeated call has to succeed and still leave a single entry in the list.
    const auto twice = Call("OnboardingComplete", R"({"which":"intro_level"})");
    EXPECT_EQ(twice.progress->onboardingCompleted, once.progress->onboardingCompleted);
    EXPECT_EQ(once.progress->onboardingCompleted, game::StringArray{"intro_level"});
    EXPECT_NE(Run("CheckOutOfDate", R"({"version": 0.1})").text.find(R"("isOutOfDate":false)"), std::string::npos);
}

TEST_F(ClaimsTest, FriendsShareSocialBoardsOfRealProfilesOnly) {
    // The check value depends on the player's log, so the caller passes the log of whoever is
    // signed in at that moment.
    const auto race = [&](int zLog, int zScore) {
        Call("RegisterRace", R"({"m_type":"Classic","m_whichCar":"Car1","m_fastTravel":0,"m_updatedCustom":[]})");
        Call("RewardRace", fmt::format(R"({{"m_type":"Classic","m_randomSeed":{},"m_score":{}}})",
                                       platform::wire::RaceCheckValue(zLog), zScore));
    };
    Call("UpdateFacebookIDs", R"({"mMyFacebookId":"fb-1","mFriendIds":[]})");
    race(m_start.profile->log, 3000);

    // A separate data folder stands for a second device, so the new client starts without the
    // first player's stored session.
    platform::Files::SetDataFolder(m_folder.Path() / "friend-device");
    StartClient();
    const auto other = NewPlayer();
    race(other.profile->log, 5000);
    // No profile in this test has fb-9, and it adds no row. The board then holds the caller's own
    // 5000 and the friend's 3000, the higher score first.
    Call("UpdateFacebookIDs", R"({"mMyFacebookId":"fb-2","mFriendIds":["fb-1","fb-9"]})");
    const auto state = Call<game::CreateOrLoadUserCallbackData>("RegainFocus", "{}");
    ASSERT_TRUE(state.socialLeaderboards);
    const auto classic =
        std::ranges::find(*state.socialLeaderboards, "CLASSIC", &game::SocialLeaderboardCallbackData::leaderboardId);
    ASSERT_NE(classic, state.socialLeaderboards->end());
    ASSERT_EQ(classic->leaderboard.size(), 2u);
    EXPECT_EQ(classic->leaderboard[0].score, 5000);
    EXPECT_EQ(classic->leaderboard[1].score, 3000);
}

TEST_F(ClaimsTest, AProfileMergesOnlyTheDevicesOwnAnonymousProfileOnce) {
    // This device's anonymous profile has driven a Classic race; a games-service profile elsewhere has not.
    Call("RegisterRace", R"({"m_type":"Classic","m_whichCar":"Car1","m_fastTravel":0,"m_updatedCustom":[]})");
    Call("RewardRace", fmt::format(R"({{"m_type":"Classic","m_randomSeed":{},"m_score":4000}})",
                                   platform::wire::RaceCheckValue(m_start.profile->log)));
    // Kept now, since m_client is about to serve another player, and both later merge requests
    // name the profile by this ID.
    const std::string anonymous = m_client->ProfileId();

    platform::Files::SetDataFolder(m_folder.Path() / "other-device");
    StartClient();
    std::optional<test::Answer> answer;
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    Call("CreateOrLoadUser", R"({"username":"gs"})");
    // Knowing the ID isn't enough: this client never signed in to the anonymous profile, so the
    // merge is refused.
    Refused("MergeProfiles", fmt::format(R"({{"ID":"{}"}})", anonymous));

    // The first device signs in to the games service: its anonymous session came from this same client run.
    platform::Files::SetDataFolder(m_folder.Path() / "device");
    StartClient();
    // The order matters: the anonymous login ties this client run to the old profile, then the
    // stored ID is dropped, and the platform sign-in that follows gets a profile of its own to
    // merge into.
    LogInAnonymously();
    m_client->ResetStoredProfileId();
    answer.reset();
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    const auto merged =
        Call<game::CreateOrLoadUserCallbackData>("MergeProfiles", fmt::format(R"({{"ID":"{}"}})", anonymous));
    EXPECT_EQ(merged.progress->classicPlays, 1);
    EXPECT_EQ(Balance(merged, &CurrenciesCallbackData::ClassicToken), 5) << "the better of the two balances";
    const auto board = cloud::ReadBoard(*m_service->GetDatabase(), "CLASSIC", m_client->ProfileId());
    ASSERT_EQ(board.topTen.size(), 1u) << "the merged profile leaves the board";
    EXPECT_EQ(board.topTen[0].playerId, m_client->ProfileId());
    // The anonymous profile has been merged already, so the same request is now refused.
    Refused("MergeProfiles", fmt::format(R"({{"ID":"{}"}})", anonymous));
}

TEST_F(ClaimsTest, APurchaseIsGrantedOncePerTransaction) {
    // The bundle adds 10000 cash and 50 gold to the starting 5000 and 50, and one crate at index
    // 2.
    auto state = Call("PurchaseProduct", R"({"productId":"BSTARTER","transactionId":"t-1"})");
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Cash), 15000);
    EXPECT_EQ(Balance(state, &CurrenciesCallbackData::Gold), 100);
    EXPECT_EQ(state.supplyCrates->owned[2], 1);
    EXPECT_EQ(state.currency->BSTARTER->purchased, 1);
    const std::string before = StoredState();
    Refused("PurchaseProduct", R"({"productId":"BSTARTER","transactionId":"t-1"})");
    // A new transaction ID doesn't help, as this product can be bought once. Comparing StoredState
    // before and after shows that neither refusal changed what is stored.
    Refused("PurchaseProduct", R"({"productId":"BSTARTER","transactionId":"t-2"})");
    EXPECT_EQ(StoredState(), before);
    // The refusals don't block a different product under a new transaction. The check reads the
    // purchased count of gold, not the balance.
    state = Call("PurchaseProduct", R"({"productId":"H99","transactionId":"t-3"})");
    EXPECT_EQ(state.currency->Gold->purchased, 150);
}

}  // namespace
