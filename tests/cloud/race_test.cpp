// Race scripts: registration, one reward per registration, challenge statuses, boards and crate shards.
#include <set>

#include "script_fixture.h"

namespace {

namespace game = Tessarine::Game;
using game::CurrenciesCallbackData;
using test::Balance;

// Drives the race scripts through the cycle the game uses: RegisterRace first, then RewardRace
// with a result that carries a check value. The check value is computed from the log number in the
// player's profile, so SetUp creates the player and keeps that number for Result. Race performs
// the whole cycle, while tests that need a step between the two calls use Register and Result
// themselves. Later expectations build on the plays, shards and board entries left by earlier
// races in the same test.
class RaceTest : public test::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        m_log = NewPlayer().profile->log;
    }

    void Register(std::string_view zType) {
        Call("RegisterRace",
             fmt::format(R"({{"m_type":"{}","m_whichCar":"Car1","m_fastTravel":0,"m_updatedCustom":[]}})", zType));
    }

    // zFields are the result's members after the type and the check value.
    std::string Result(std::string_view zType, std::string_view zFields) const {
        // The doubled braces come out as single ones. A comma precedes zFields, so at least one
        // member must be passed or the JSON is malformed.
        return fmt::format(R"({{"m_type":"{}","m_randomSeed":{},"m_ipAddress":12345,{}}})", zType,
                           platform::wire::RaceCheckValue(m_log), zFields);
    }

    game::RewardRaceCallbackData Race(std::string_view zType, std::string_view zFields) {
        Register(zType);
        return Call<game::RewardRaceCallbackData>("RewardRace", Result(zType, zFields));
    }

    int m_log = 0;
};

TEST_F(RaceTest, AClassicRaceTakesATokenAndIsRewardedOnce) {
    Register("Classic");
    // Registration itself takes the token, before any result is sent: 5 - 1 = 4.
    EXPECT_EQ(Balance(Call("RegainFocus", "{}"), &CurrenciesCallbackData::ClassicToken), 4);

    const std::string result = Result("Classic", R"("m_distanceInFeet":5280,"m_time":60000,"m_score":60000)");
    // A wrong check value is refused but does not use up the registration, since the proper result
    // is still rewarded next.
    Refused("RewardRace", R"({"m_type":"Classic","m_randomSeed":1,"m_score":60000})");
    const auto reward = Call<game::RewardRaceCallbackData>("RewardRace", result);
    EXPECT_EQ(reward.progress->classicPlays, 1);
    // 5280 feet make exactly one mile.
    EXPECT_FLOAT_EQ(reward.progress->totalDistance, 1.0f);
    ASSERT_TRUE(reward.leaderboard);
    EXPECT_EQ(reward.leaderboard->ID, "CLASSIC");
    ASSERT_TRUE(reward.leaderboard->player);
    EXPECT_EQ(reward.leaderboard->player->score, 60000);
    std::set<std::string> names;
    for (const auto& item : reward.rewards) {
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
        EXPECT_TRUE(item.name == "cash" || item.name == "gold" || item.name.ends_with("Parts") || item.name == "crate0")
            << item.name;
    }
    EXPECT_TRUE(names.contains("cash") && names.contains("crate0"));

    const std::string before = StoredState();
    // The very same result is refused the second time because the first reward ended the
    // registration.
    Refused("RewardRace", result);
    EXPECT_EQ(StoredState(), before);
}

TEST_F(RaceTest, AChallengeRecordsItsStatusByStageRowAndRanksItsBoard) {
    // Difficulty 2 is Marina, whose row is its stage number 6.
    auto reward = Race("Challenge",
                       R"("m_challengeType":0,"m_stage":2,"m_grade":1,"m_finished":true,"m_time":70000,"m_score":900)");
    // Rows are stages and columns are challenge types, so type 0 is column 0. Grade 1 is stored as
    // status 3.
    EXPECT_EQ(reward.progress->challenges[6][0], 3);
    EXPECT_EQ(reward.progress->beatTheClockPlays, 1);
    // The board's number is the stage plus one: stage 2 gives 3, and stage 8 below gives 9.
    EXPECT_EQ(reward.leaderboard->ID, "BEATCLOCK_3");
    // This board ranks by m_time, so the 900 sent as m_score does not appear.
    EXPECT_EQ(reward.leaderboard->player->score, 70000);
    // The first silver pays the first-time reward and a crate of its kind.
    EXPECT_EQ(Balance(reward, &CurrenciesCallbackData::Gold), 52);
    EXPECT_EQ(reward.supplyCrates->owned[1], 1);

    reward = Race("Challenge", R"("m_challengeType":0,"m_stage":2,"m_grade":-1,"m_finished":false,"m_time":99000)");
    EXPECT_EQ(reward.progress->challenges[6][0], 3) << "a worse result keeps the better status";
    // The slower 99000 does not replace 70000, as a lower time is better here.
    EXPECT_EQ(reward.leaderboard->player->score, 70000);

    // Another player with a faster time ranks first: the lowest time leads.
    platform::Files::SetDataFolder(m_folder.Path() / "second-device");
    // Only the client is replaced. The service keeps running, so both players meet on the same
    // board.
    StartClient();
    // The second profile has its own log, and a check value made from the first one would not
    // match.
    m_log = NewPlayer().profile->log;
    reward = Race("Challenge", R"("m_challengeType":0,"m_stage":2,"m_grade":2,"m_finished":true,"m_time":58000)");
    ASSERT_EQ(reward.leaderboard->topTen.size(), 2u);
    EXPECT_EQ(reward.leaderboard->topTen[0].score, 58000);
    EXPECT_EQ(reward.leaderboard->player->rank, 1);
    EXPECT_EQ(reward.leaderboard->totalNumber, 2);

    // The limited-time row has a board but no status.
    reward = Race("Challenge", R"("m_challengeType":1,"m_stage":8,"m_grade":0,"m_score":1500)");
    EXPECT_EQ(reward.leaderboard->ID, "SURVIVAL_9");
    // Column 1 belongs to challenge type 1. It stays 0 in every row, so the result was not filed
    // under another stage either.
    for (const auto& row : reward.progress->challenges) EXPECT_EQ(row[1], 0);
}

TEST_F(RaceTest, EndlessRacesUseTheBoostAndFiveShardsMakeACrate) {
    const auto start = Call("BuyItem", R"({"item":"shield"})");
    // The kind of the next crate is already drawn and stored, so the test reads it here and does
    // not assume one.
    const int quality = start.supplyCrates->qualityOfNext[0];
    ASSERT_EQ(start.supplyCrates->progress[0], 4) << "the starting profile holds four shards";
    const std::string endless = R"("m_distanceInFeet":4000,"m_time":90000,"m_score":5000,"m_stagesPlayed":[0,1])";
    auto reward = Race("Endless", std::string(endless) + R"(,"m_boostUsed":"shield")");
    // The shield bought at the start is taken from stock and counted as used.
    EXPECT_EQ(reward.oneShots->shield, 0);
    EXPECT_EQ(reward.oneShots->shieldUsed, 1);
    EXPECT_EQ(*reward.progress->endlessStagesPlayed, (game::IntArray{0, 1}));
    // The race adds the fifth shard, 4 + 1 = 5, which turns into a crate and sets the progress
    // back to 0.
    EXPECT_EQ(reward.supplyCrates->progress[0], 0);
    EXPECT_EQ(reward.supplyCrates->owned[static_cast<size_t>(quality)], 1);
    EXPECT_EQ(reward.supplyCrates->gotFree[0], quality);

    // Five more races bring five shards, hence a second crate, and 1 + 5 = 6 endless plays.
    for (int race = 0; race < 5; ++race) reward = Race("Endless", endless);
    EXPECT_EQ(reward.supplyCrates->owned[static_cast<size_t>(quality)], 2) << "the next crate keeps the pending kind";
    EXPECT_EQ(reward.supplyCrates->qualityOfNext[0], quality);
    EXPECT_EQ(reward.progress->endlessPlays, 6);

    const auto opened = Call<game::OpenCrateCallbackData>(
        "OpenSupplyCrate", fmt::format(R"({{"whichCrate":{},"buy":false,"onlyOpenOne":true}})", quality));
    // Opening the crate clears the note of its kind to -1.
    EXPECT_EQ(opened.supplyCrates->gotFree[0], -1);
}

TEST_F(RaceTest, OutOfRangeResultsAreScriptErrors) {
    // With a race registered, a refusal cannot be blamed on a missing registration.
    Register("Endless");
    const std::string before = StoredState();
    for (const char* fields : {R"("m_distanceInFeet":-5)", R"("m_score":2000000000)", R"("m_stagesPlayed":[12])",
                               R"("m_boostUsed":"rocket")", R"("m_grade":3)", R"("m_collected":101)"}) {
        // Result supplies the right check value, which leaves the one listed field as the cause.
        Refused("RewardRace", Result("Endless", fields));
        EXPECT_EQ(StoredState(), before) << fields;
    }
}

TEST_F(RaceTest, ARaceOutlivesTheIdleSessionButNotTheLongestBelievedRace) {
    // Nothing is sent while a race is driven: a drive longer than the session's idle time still gets its reward.
    Register("Endless");
    // The reported drive of 7'000'000 ms is about 1 hour 57 minutes, so it fits into these two
    // hours.
    ASSERT_TRUE(m_client->MoveServerClock(std::chrono::hours(2)));
    const auto reward = Call<game::RewardRaceCallbackData>(
        "RewardRace", Result("Endless", R"("m_distanceInFeet":400000,"m_time":7000000,"m_score":90000)"));
    EXPECT_EQ(reward.progress->endlessPlays, 1);

    // The reward ends the race; idle again, the session expires as any other.
    ASSERT_TRUE(m_client->MoveServerClock(std::chrono::hours(2)));
    // Run is used because Call expects success. It adds no suffix, so the name carries _v2 itself.
    EXPECT_EQ(Run("RegainFocus_v2", "{}").reason, platform::wire::REASON_SESSION_EXPIRED);

    // A race registered and never rewarded keeps the session no longer than the longest race believed.
    LogInAnonymously();
    // The log-in opens a new session, and the registration is what would prolong it.
    Register("Endless");
    ASSERT_TRUE(m_client->MoveServerClock(std::chrono::hours(5)));
    EXPECT_EQ(Run("RegainFocus_v2", "{}").reason, platform::wire::REASON_SESSION_EXPIRED);
}

}  // namespace
