// Races: registering one and rewarding its result, once.
#include "cloud/accounts.h"
#include "cloud/leaderboards.h"
#include "cloud/scripts.h"
#include "platform/core/backend_wire.h"

namespace cloud {
namespace {

using game::CurrenciesCallbackData;
using eRewards = game::RewardsGameData::eRewards;
using eBoost = game::BoostGameData::eBoost;
using eChallengeType = game::ChallengeGameData::eChallengeType;
using eDailyTask = Player::eDailyTask;

// Bounds of a believable result.
constexpr int MAX_RACE_FEET = 2'000'000;
// Four hours, or 14,400,000 ms. It limits the reported times and also sets how long RegisterRace
// keeps the session alive, so the two stay in step.
constexpr int MAX_RACE_MILLISECONDS = 4 * 3'600'000;
constexpr int MAX_NEAR_MISSES = 100'000;
constexpr int MAX_SCORE = 100'000'000;
constexpr int MAX_FAST_TRAVEL = 8;
constexpr int LIMITED_TIME_DIFFICULTY = 8;  // has a board but no row of challenge statuses
// Stages are numbered from 0, so valid ones run from 0 to 7.
constexpr int ENDLESS_STAGES = 8;

// What a race pays.
constexpr int SCORE_PER_CASH = 20;
// Reached at a score of 400,000, since 20 points pay one cash.
constexpr int MAX_RACE_CASH = 20'000;
// One gold is paid for each stage after the first, so six stages already reach this.
constexpr int MAX_RACE_GOLD = 5;
constexpr int FEET_FOR_PARTS = 1'500;
// Added to the one part that FEET_FOR_PARTS earns; the sum is held to MAX_RACE_PARTS.
constexpr int FEET_PER_EXTRA_PART = 15'000;
constexpr int MAX_RACE_PARTS = 5;
constexpr int FEET_FOR_SHARD = 3'000;
constexpr int CLASSIC_CRATE_SCORE = 50'000;

// A challenge difficulty's row in the statuses, which go by stage number.
constexpr std::array<int, 8> DIFFICULTY_TO_STAGE_ROW = {0, 1, 6, 2, 4, 5, 3, 7};

using game::RegisterArguments;

// The client's account of a finished race. Nothing in it is believed until RewardRace has matched
// it to an open race and checked its ranges.
struct RewardArguments {
    std::string m_type;
    int m_distanceInFeet = 0;
    int m_time = 0;  // milliseconds of the race; only a finished beat-the-clock run ranks by it
    int m_driftDistanceFeet = 0;
    int m_cleanRunTime = 0;
    int m_nearMisses = 0;
    // -1 means no medal; 0 to 2 index the medal rewards, and RewardChallenge derives the stored
    // status from it.
    int m_grade = -1;
    int m_challengeType = 0;
    bool m_finished = false;
    int m_stage = 0;  // a challenge's difficulty
    std::optional<game::IntArray> m_stagesPlayed;
    std::string m_whichCar;
    std::string m_boostUsed;
    double m_collected = 0.0;
    int m_randomSeed = 0;
    int m_ipAddress = 0;  // the race's security code; not all of its inputs are sent, so it is never checked
    int m_score = 0;
    JSON_RECORD(m_type, m_distanceInFeet, m_time, m_driftDistanceFeet, m_cleanRunTime, m_nearMisses, m_grade,
                m_challengeType, m_finished, m_stage, m_stagesPlayed, m_whichCar, m_boostUsed, m_collected,
                m_randomSeed, m_ipAddress, m_score)
};

// Both bounds are allowed values.
void InRange(int zValue, int zLow, int zHigh, std::string_view zWhat) {
    if (zValue < zLow || zValue > zHigh) Malformed(fmt::format("{} is out of range", zWhat));
}

// Opens a race: checks the request, takes its cost in tokens, remembers car and look, and stores
// the OpenRace that RewardRace will ask for.
std::string RegisterRace(Player& zPlayer, const RegisterArguments& zArguments) {
    const std::string& type = zArguments.m_type;
    if (type != "Endless" && type != "Challenge" && type != "Classic") Malformed("no such race type");
    // Only Endless has fast travel. For the other types the upper bound is 0, so any other value
    // is refused.
    InRange(zArguments.m_fastTravel, 0, type == "Endless" ? MAX_FAST_TRAVEL : 0, "m_fastTravel");
    zPlayer.OwnedCar(zArguments.m_whichCar);
    // One travel token for each unit of fast travel; the check above keeps this at 0 for Challenge
    // and Classic.
    zPlayer.Spend(&CurrenciesCallbackData::TravelToken, zArguments.m_fastTravel);
    if (type == "Classic") zPlayer.Spend(&CurrenciesCallbackData::ClassicToken, 1);  // whatever the cost sent
    zPlayer.Sections().profile->selectedVehicle = zArguments.m_whichCar;
    zPlayer.ApplyEquipped(zArguments.m_updatedCustom);
    zPlayer.State().service.race = OpenRace{type, zArguments.m_whichCar, zPlayer.Now()};  // replaces an open one
    // Nothing is sent while the race is driven, so the session must outlive the longest race believed, or a long drive
    // would meet an expired session at its reward and lose it.
    ScriptCall& call = zPlayer.Call();
    KeepSessionUntil(call.database, call.request.session, call.now + MAX_RACE_MILLISECONDS);
    return platform::ToJson(zPlayer.Refresh());
}

// Grants rewards and keeps the list shown to the client, so that the two cannot differ. It holds a
// reference, so the Player must outlive it.
class Payout {
public:
    explicit Payout(Player& zPlayer) : m_player(zPlayer) {}
    void Pay(eRewards zReward, int zQuantity) {
        // Quantities of zero or less are ignored, and callers rely on that: a missing medal reward
        // gives 0, and an endless race with no stages gives -1 gold. A reward that Grant turns
        // down is not listed either.
        if (zQuantity <= 0 || !m_player.Grant(zReward, zQuantity)) return;
        m_rewards.push_back({platform::EnumName(zReward), zQuantity});
    }
    // Returned by non-const reference so that RewardRace can move the list into its reply once
    // everything is paid.
    std::vector<game::RewardItem>& Rewards() { return m_rewards; }

private:
    Player& m_player;
    std::vector<game::RewardItem> m_rewards;
};

// Pays one randomly chosen kind of car part, in a number that grows with distance.
void PayParts(Player& zPlayer, Payout& zPayout, int zFeet) {
    if (zFeet < FEET_FOR_PARTS) return;
    static constexpr std::array<eRewards, 4> PARTS = {eRewards::nitrousParts, eRewards::engineParts,
                                                      eRewards::weightParts, eRewards::tiresParts};
    // The index has to stay within 0 to 3, one for each entry of PARTS.
    const eRewards part = PARTS[static_cast<size_t>(zPlayer.Call().dice.Range(0, 4))];
    // 1,500 feet give 1 part, 15,000 give 2 and 45,000 give 4; from 60,000 on the number stays at
    // 5.
    zPayout.Pay(part, std::min(1 + zFeet / FEET_PER_EXTRA_PART, MAX_RACE_PARTS));
}

// Books the boost an endless race was driven with. An empty name means that none was used, which
// is no error.
void UseBoost(Player& zPlayer, const std::string& zBoost) {
    if (zBoost.empty()) return;
    const auto boost = platform::ParseEnum<eBoost>(zBoost, false);
    if (!boost || *boost == eBoost::none || *boost == eBoost::number) Malformed("no such boost");
    game::OneShotCallbackData& boosts = *zPlayer.Sections().oneShots;
    // Each std::tie holds references and the binding copies only the tuple of them, so changing
    // owned and used changes the player's section. The last arm takes health, the kind left after
    // the three named ones.
    auto [owned, used] = *boost == eBoost::nitrous     ? std::tie(boosts.nitrous, boosts.nitrousUsed)
                         : *boost == eBoost::shield    ? std::tie(boosts.shield, boosts.shieldUsed)
                         : *boost == eBoost::repellent ? std::tie(boosts.repellent, boosts.repellentUsed)
                                                       : std::tie(boosts.health, boosts.healthUsed);
    // Stays at 0 when none is held; the use is counted all the same.
    owned = std::max(owned - 1, 0);
    ++used;
    zPlayer.AddTaskProgress(eDailyTask::UseBoost, 1.0f);
}

// A race's board, and the score it enters there, if any.
using BoardEntry = std::pair<std::string, std::optional<int>>;

// Pays a challenge and records its status.
BoardEntry RewardChallenge(Player& zPlayer, const RewardArguments& zArguments, Payout& zPayout) {
    // The type later indexes a row of three statuses, so it must be checked before use. The grade
    // was already checked by RewardRace.
    InRange(zArguments.m_challengeType, 0, 2, "m_challengeType");
    InRange(zArguments.m_stage, 0, LIMITED_TIME_DIFFICULTY, "m_stage");
    const auto type = static_cast<eChallengeType>(zArguments.m_challengeType);
    game::ProgressCallbackData& progress = *zPlayer.Sections().progress;
    (type == eChallengeType::BeatTheClock ? progress.beatTheClockPlays
     : type == eChallengeType::Survival   ? progress.survivalPlays
                                          : progress.collectionPlays) += 1;

    // Moves grades -1 to 2 onto statuses 1 to 4, leaving 0, the value new entries are filled with,
    // for a challenge never played.
    const int status = zArguments.m_grade + 2;
    bool improved = false;
    // The limited-time difficulty keeps no status, so improved stays false and it pays the repeat
    // rewards.
    if (zArguments.m_stage < LIMITED_TIME_DIFFICULTY) {
        // Difficulty 2, for instance, is kept in row 6. Indexing by the difficulty itself would
        // mix up the stages.
        const size_t row = static_cast<size_t>(DIFFICULTY_TO_STAGE_ROW[static_cast<size_t>(zArguments.m_stage)]);
        if (progress.challenges.size() <= row) progress.challenges.resize(row + 1);
        game::IntArray& statuses = progress.challenges[row];
        // One column for each challenge type; older or new rows may be shorter.
        if (statuses.size() < 3) statuses.resize(3, 0);
        int& held = statuses[static_cast<size_t>(zArguments.m_challengeType)];
        // Must be worked out before held is raised on the next line, or no result would ever count
        // as better.
        improved = status > held;
        held = std::max(held, status);
    }
    // A run without a medal still leaves its status above, but earns nothing from these tables.
    if (zArguments.m_grade >= 0) {
        const auto& rewards = zPlayer.Catalogue().challenges;
        const auto& cash = improved ? rewards.FirstTimeRewardCash : rewards.RepeatRewardCash;
        const auto& gold = improved ? rewards.FirstTimeRewardGold : rewards.RepeatRewardGold;
        const size_t medal = static_cast<size_t>(zArguments.m_grade);
        // A medal for which the catalogue lists no amount pays 0, which Pay ignores.
        zPayout.Pay(eRewards::cash, medal < cash.size() ? cash[medal] : 0);
        zPayout.Pay(eRewards::gold, medal < gold.size() ? gold[medal] : 0);
        // Only an improvement earns a crate, and its kind follows the medal: grade 0 gives crate0,
        // grade 2 the kind two places after it.
        if (improved) zPayout.Pay(static_cast<eRewards>(static_cast<int>(eRewards::crate0) + zArguments.m_grade), 1);
    }
    // Boards count from 1, so difficulties 0 to 8 become boards 1 to 9.
    const int board = zArguments.m_stage + 1;
    switch (type) {
        case eChallengeType::BeatTheClock:
            // An unfinished run has no time to rank.
            return {fmt::format("BEATCLOCK_{}", board),
                    zArguments.m_finished && zArguments.m_time > 0 ? std::optional(zArguments.m_time) : std::nullopt};
        case eChallengeType::Survival: return {fmt::format("SURVIVAL_{}", board), zArguments.m_score};
        default: return {fmt::format("COLLECTION_{}", board), zArguments.m_score};
    }
}

// Closes the open race, checks the report, pays by race type, enters the score and answers with
// the refreshed state, the board and the rewards.
std::string RewardRace(Player& zPlayer, const RewardArguments& zArguments) {
    ServiceOnly& service = zPlayer.State().service;
    if (!service.race || service.race->type != zArguments.m_type) Refuse("no race of that kind is registered");
    // Cleared before anything is paid, so a repeated report finds no open race.
    service.race.reset();
    // The value is computed from the profile's log, so the client must have worked from the same
    // log.
    if (zArguments.m_randomSeed != platform::wire::RaceCheckValue(zPlayer.Sections().profile->log)) {
        Refuse("the check value does not match");
    }
    InRange(zArguments.m_distanceInFeet, 0, MAX_RACE_FEET, "m_distanceInFeet");
    InRange(zArguments.m_driftDistanceFeet, 0, MAX_RACE_FEET, "m_driftDistanceFeet");
    InRange(zArguments.m_time, 0, MAX_RACE_MILLISECONDS, "m_time");
    InRange(zArguments.m_cleanRunTime, 0, MAX_RACE_MILLISECONDS, "m_cleanRunTime");
    InRange(zArguments.m_nearMisses, 0, MAX_NEAR_MISSES, "m_nearMisses");
    InRange(zArguments.m_score, 0, MAX_SCORE, "m_score");
    InRange(zArguments.m_grade, -1, 2, "m_grade");
    // The negated form refuses NaN as well, which fails both comparisons.
    if (!(zArguments.m_collected >= 0.0 && zArguments.m_collected <= game::ChallengeGameData::COLLECTION_TOTAL)) {
        Malformed("m_collected is out of range");
    }

    Payout payout(zPlayer);
    game::ProgressCallbackData& progress = *zPlayer.Sections().progress;
    const float miles = static_cast<float>(zArguments.m_distanceInFeet / Player::FEET_PER_MILE);
    progress.totalDistance += miles;
    zPlayer.AddTaskProgress(eDailyTask::DriveMiles, miles);
    // Used by Endless and Classic only; a challenge takes its cash from the catalogue. A score of
    // 1,000 gives 50.
    const int cash = std::min(zArguments.m_score / SCORE_PER_CASH, MAX_RACE_CASH);
    BoardEntry board;
    if (zArguments.m_type == "Endless") {
        const game::IntArray stages = zArguments.m_stagesPlayed.value_or(game::IntArray{});
        // Every stage is checked before the boost is used up and the stages are recorded.
        for (const int stage : stages) InRange(stage, 0, ENDLESS_STAGES - 1, "a stage played");
        UseBoost(zPlayer, zArguments.m_boostUsed);
        ++progress.endlessPlays;
        zPlayer.AddTaskProgress(eDailyTask::Endless, 1.0f);
        game::IntArray& played =
            progress.endlessStagesPlayed ? *progress.endlessStagesPlayed : progress.endlessStagesPlayed.emplace();
        for (const int stage : stages) {
            if (std::ranges::find(played, stage) == played.end()) played.push_back(stage);
        }
        payout.Pay(eRewards::cash, cash);
        // Four stages give 3 gold and a single one gives none.
        payout.Pay(eRewards::gold, std::min(static_cast<int>(stages.size()) - 1, MAX_RACE_GOLD));
        PayParts(zPlayer, payout, zArguments.m_distanceInFeet);
        if (zArguments.m_distanceInFeet >= FEET_FOR_SHARD) payout.Pay(eRewards::crateShard, 1);
        board = {"ENDLESS", zArguments.m_score};
    } else if (zArguments.m_type == "Classic") {
        ++progress.classicPlays;
        zPlayer.AddTaskProgress(eDailyTask::Classic, 1.0f);
        payout.Pay(eRewards::cash, cash);
        PayParts(zPlayer, payout, zArguments.m_distanceInFeet);
        if (zArguments.m_score >= CLASSIC_CRATE_SCORE) payout.Pay(eRewards::crate0, 1);
        board = {"CLASSIC", zArguments.m_score};
    } else {
        // Only Challenge can arrive here, because RegisterRace accepts three types and the report
        // must match the registered one.
        zPlayer.AddTaskProgress(eDailyTask::Challenge, 1.0f);
        board = RewardChallenge(zPlayer, zArguments, payout);
        PayParts(zPlayer, payout, zArguments.m_distanceInFeet);
    }

    Database& database = zPlayer.Call().database;
    // An unfinished beat-the-clock run names a board but no score: nothing is entered, yet its
    // board is still read for the reply below.
    if (board.second) SubmitScore(database, board.first, zPlayer.Call().profileId, *board.second, zPlayer.Now());
    game::RewardRaceCallbackData reply;
    // Taken after all payments, so the reply shows the balances with the rewards included.
    static_cast<game::RefreshAllCallbackData&>(reply) = zPlayer.Refresh();
    reply.leaderboard = ReadBoard(database, board.first, zPlayer.Call().profileId);
    reply.rewards = std::move(payout.Rewards());
    return platform::ToJson(reply);
}

}  // namespace

// The two scripts work as a pair: RewardRace refuses unless RegisterRace has left an open race of
// the same type.
void AddRaceScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues) {
    zService.AddScript("RegisterRace", PlayerScript<RegisterArguments>(zCatalogues, RegisterRace));
    zService.AddScript("RewardRace", PlayerScript<RewardArguments>(zCatalogues, RewardRace));
}

}  // namespace cloud
