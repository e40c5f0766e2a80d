// Claims: the daily log-in reward, daily tasks, achievements, one-off rewards and offerwall tokens. Each pays once and
// always answers with its sections, so a repeated claim only brings the client up to date.
#include <numeric>

#include "cloud/scripts.h"
#include "platform/core/backend_wire.h"

namespace cloud {
namespace {

using game::CurrenciesCallbackData;
using eCurrency = game::GameDataTypes::eCurrency;
using eRewards = game::RewardsGameData::eRewards;
using eDailyTask = Player::eDailyTask;

// Offerwall credits are gold; a report this far past what was earned is no credit notice.
constexpr int MAX_OFFERWALL_STEP = 100'000;

using game::IdArguments;
using game::OfferwallArguments;
using game::OneOffArguments;
using game::TaskArguments;

// Pays today's log-in reward at most once. The claimed flag guards the payment, and PlayerScript
// runs Settle first, so a new local day has already reopened the reward when this starts. A
// repeated claim falls through to the reply without changing anything.
std::string ClaimDailyLoginReward(Player& zPlayer, const NoArguments&) {
    game::DailyLoyaltyCallbackData& loyalty = *zPlayer.Sections().dailyRewards;
    if (!loyalty.claimed) {
        const auto& days = zPlayer.Catalogue().dailyLoyalty.DailyLoginRewards;
        // The streak wraps around the reward table: with 7 entries, a successive of 9 gives 9 % 7
        // = 2, the third entry. The table must hold at least one day, because its size is the
        // divisor.
        const game::DailyLoyaltyItem& day = days[static_cast<size_t>(loyalty.successive) % days.size()];
        if (day.Type == "SupplyCrate") {
            // Value picks the crate kind and is held to 0..4, so a Value of 7 still grants crate0
            // + 4. This relies on the five crate rewards being consecutive in eRewards.
            zPlayer.Grant(static_cast<eRewards>(static_cast<int>(eRewards::crate0) + std::clamp(day.Value, 0, 4)), 1);
        } else {
            // Balances kept in the currency section go through Award; the four kinds of car parts
            // go through Grant. A type without a case pays nothing, yet the day still counts as
            // claimed.
            switch (game::GetCurrencyType(day)) {
                case eCurrency::Gold: zPlayer.Award(&CurrenciesCallbackData::Gold, day.Value); break;
                case eCurrency::Cash: zPlayer.Award(&CurrenciesCallbackData::Cash, day.Value); break;
                case eCurrency::TravelTokens: zPlayer.Award(&CurrenciesCallbackData::TravelToken, day.Value); break;
                case eCurrency::ClassicTokens: zPlayer.Award(&CurrenciesCallbackData::ClassicToken, day.Value); break;
                case eCurrency::StarParts: zPlayer.Award(&CurrenciesCallbackData::StarParts, day.Value); break;
                case eCurrency::NitrousParts: zPlayer.Grant(eRewards::nitrousParts, day.Value); break;
                case eCurrency::EngineParts: zPlayer.Grant(eRewards::engineParts, day.Value); break;
                case eCurrency::WeightParts: zPlayer.Grant(eRewards::weightParts, day.Value); break;
                case eCurrency::TiresParts: zPlayer.Grant(eRewards::tiresParts, day.Value); break;
                default: break;
            }
        }
        // Both change after the payment, because successive chose the entry above; raising it
        // earlier would pay the next day's reward.
        loyalty.claimed = true;
        ++loyalty.successive;
    }
    game::RefreshAllCallbackData reply;
    reply.currency = zPlayer.Sections().currency;
    reply.dailyRewards = zPlayer.Sections().dailyRewards;
    reply.supplyCrates = zPlayer.Sections().supplyCrates;
    return platform::ToJson(reply);
}

// AllTasks stays at 0 until every other task of the day is collected.
void UpdateAllTasks(Player& zPlayer) {
    auto& tasks = zPlayer.Sections().dailyTasks->tasks;
    const std::string all = platform::EnumName(eDailyTask::AllTasks);
    // The AllTasks entry passes the test by itself, otherwise it would wait for its own collection
    // and could not be reached.
    const bool everyOther =
        std::ranges::all_of(tasks, [&](const auto& zTask) { return zTask.ID == all || zTask.collected; });
    const auto* required = zPlayer.Catalogue().DailyTask(all);
    for (auto& task : tasks) {
        // Progress jumps from 0 straight to Required, with no steps between. Without a catalogue
        // entry it stays at 0, and once collected it is left as it is.
        if (task.ID == all && !task.collected) task.progress = everyOther && required ? required->Required : 0.0f;
    }
}

// The task must exist both in the catalogue, which holds the reward, and in today's list, which
// holds the progress. An unfinished or already collected task is no error: it pays nothing and the
// reply shows the current state.
std::string ClaimDailyTaskReward(Player& zPlayer, const TaskArguments& zArguments) {
    const auto* reward = zPlayer.Catalogue().DailyTask(zArguments.taskID);
    auto& tasks = zPlayer.Sections().dailyTasks->tasks;
    const auto task = std::ranges::find(tasks, zArguments.taskID, &game::DailyTaskItem::ID);
    if (!reward || task == tasks.end()) Malformed("no such task today");
    // Brings AllTasks up to date before its progress is tested, so that claiming it does not
    // depend on a stored value. The iterator stays valid because the update changes progress but
    // not the size of the list.
    UpdateAllTasks(zPlayer);
    if (!task->collected && task->progress >= static_cast<float>(reward->Required)) {
        zPlayer.Award(&CurrenciesCallbackData::Gold, reward->HardReward);
        zPlayer.Award(&CurrenciesCallbackData::Cash, reward->SoftReward);
        zPlayer.Award(&CurrenciesCallbackData::ClassicToken, reward->TokenReward);
        task->collected = true;
        // Runs again now that collected is set: when this was the last ordinary task, the same
        // reply already shows AllTasks as ready to claim.
        UpdateAllTasks(zPlayer);
    }
    game::RefreshAllCallbackData reply;
    reply.currency = zPlayer.Sections().currency;
    reply.profile = zPlayer.Sections().profile;
    reply.dailyTasks = zPlayer.Sections().dailyTasks;
    return platform::ToJson(reply);
}

// The achievement rules on the service's own copy of the player: a count of the type compared with Required.
bool IsComplete(Player& zPlayer, const game::AchievementDeserialisedJsonData& zAchievement) {
    const std::string type = zAchievement.Type.value_or("");
    const int required = zAchievement.Required;
    const auto& sections = zPlayer.Sections();
    const game::ProgressCallbackData& progress = *sections.progress;
    // A status counts from zAtLeast + 2 upwards, so 2 is enough for bronze, 3 for silver and 4 for
    // gold, and a better medal also counts for the lesser ones. With statuses 4, 3, 2 and 0,
    // medals(1) counts two.
    const auto medals = [&](int zAtLeast) {
        int count = 0;
        int slots = 0;
        for (const auto& row : progress.challenges) {
            for (const int status : row) {
                ++slots;
                count += status >= zAtLeast + 2 ? 1 : 0;
            }
        }
        // Required is capped at the number of challenge slots, so an achievement asking for 50
        // medals completes at 40 when there are 40 slots.
        return count >= std::min(required, slots);
    };
    // One pass over the owned cars fills all three tallies; cars that are still being collected
    // add nothing.
    int owned = 0;
    int mostStars = 0;
    int upgrades = 0;
    for (const auto& car : *sections.vehicles) {
        if (!Player::IsOwned(car)) continue;
        ++owned;
        // StarUpgrades counts from 0, so a car without star upgrades has one star. The best single
        // car decides, not the sum over the garage.
        mostStars = std::max(mostStars, car.StarUpgrades + 1);
        const game::VehicleUpgradeState state = Player::UpgradeState(car);
        // A car without an upgrade table still counts as owned but adds no upgrades.
        if (const auto* table = zPlayer.Catalogue().Upgrades(state.VehicleID))
            upgrades += state.GetNumCompletedUpgrades(*table);
    }
    const game::OneShotCallbackData& boosts = *sections.oneShots;
    const auto& opened = sections.supplyCrates->opened;
    if (type == "ReachStage") {
        const auto& played = progress.endlessStagesPlayed;
        // Looks for that exact stage among those played, not for the highest one: with stages 3
        // and 7 played, a Required of 5 is not met.
        return played && std::ranges::find(*played, required) != played->end();
    }
    if (type == "BronzeChallenge") return medals(0);
    if (type == "SilverChallenge") return medals(1);
    if (type == "GoldChallenge") return medals(2);
    if (type == "OwnVehicles") return owned >= required;
    if (type == "AcquireStars") return mostStars >= required;
    if (type == "Upgrade") return upgrades >= required;
    // Sums the crates opened over every kind, as counted by OpenOne in the economy scripts. Until
    // that list exists the achievement is incomplete.
    if (type == "OpenSupply") return opened && std::accumulate(opened->begin(), opened->end(), 0) >= required;
    if (type == "DriveMiles") return progress.totalDistance >= static_cast<float>(required);
    if (type == "UseNitrous") return boosts.nitrousUsed >= required;
    if (type == "UseShield") return boosts.shieldUsed >= required;
    if (type == "UseRepellent") return boosts.repellentUsed >= required;
    if (type == "PlayClassic") return progress.classicPlays >= required;
    return false;  // UseRam, UseAutoDrive and unknown types never complete
}

std::string ClaimAchievementReward(Player& zPlayer, const IdArguments& zArguments) {
    const auto* achievement = zPlayer.Catalogue().Achievement(zArguments.ID);
    if (!achievement) Malformed("no such achievement");
    auto& collected = *zPlayer.Sections().achievements;
    // The list is optional in the saved profile and is dereferenced below, so it is created before
    // the search.
    if (!collected.completedIDs) collected.completedIDs.emplace();
    // Looks for an earlier payment first, so a repeated claim skips the walk over cars and
    // challenges in IsComplete.
    if (std::ranges::find(*collected.completedIDs, zArguments.ID) == collected.completedIDs->end() &&
        IsComplete(zPlayer, *achievement)) {
        zPlayer.Award(&CurrenciesCallbackData::Cash, achievement->SoftReward);
        zPlayer.Award(&CurrenciesCallbackData::Gold, achievement->HardReward);
        // The stored ID is what stops a second payment, and the reply below already carries it
        // because collected refers to the player's own section.
        collected.completedIDs->push_back(zArguments.ID);
    }
    game::RefreshAllCallbackData reply;
    reply.currency = zPlayer.Sections().currency;
    reply.achievements = zPlayer.Sections().achievements;
    return platform::ToJson(reply);
}

std::string ClaimOneOffReward(Player& zPlayer, const OneOffArguments& zArguments) {
    game::ProfileCallbackData& profile = *zPlayer.Sections().profile;
    const auto& prices = zPlayer.Catalogue().prices;
    if (zArguments.m_type == "Facebook") {
        // The exchange sets the flag and returns its old value in one step: the first claim sees
        // false and is paid, later ones see true and are not.
        if (!std::exchange(profile.claimedFacebookReward, true)) {
            zPlayer.Award(&CurrenciesCallbackData::Gold, prices.facebookGoldReward);
        }
    } else if (zArguments.m_type == "Twitter") {
        if (!std::exchange(profile.claimedTwitterReward, true)) {
            zPlayer.Award(&CurrenciesCallbackData::Gold, prices.twitterGoldReward);
        }
    } else {
        Malformed("no such one-off reward");
    }
    return platform::ToJson(zPlayer.Refresh());
}

std::string ClaimOfferwallTokens(Player& zPlayer, const OfferwallArguments& zArguments) {
    game::ProfileCallbackData& profile = *zPlayer.Sections().profile;
    // The check value covers the earned and spent totals as they stood before this call, so it has
    // to be computed before either is changed below.
    const int expected = platform::wire::OfferwallCheckSum(zArguments.tokensNow, profile.log,
                                                           profile.offerwallTokensEarned, profile.offerwallTokensSpent);
    if (zArguments.checkSum != expected) Refuse("the check value does not match");
    // With 300 tokens earned so far, totals from 0 to 100,300 are accepted.
    if (zArguments.tokensNow < 0 || zArguments.tokensNow > profile.offerwallTokensEarned + MAX_OFFERWALL_STEP) {
        Malformed("tokensNow is out of range");
    }
    // The credit notice reports a lifetime total: only what has not been granted yet is paid.
    profile.offerwallTokensEarned = std::max(profile.offerwallTokensEarned, zArguments.tokensNow);
    // With 300 earned and spent and a report of 450, earned becomes 450 and 150 gold is paid.
    // Reporting 450 again, or a lower total, leaves 0 unspent, since the maximum above does not
    // let earned fall.
    const int unspent = profile.offerwallTokensEarned - profile.offerwallTokensSpent;
    if (unspent > 0) {
        zPlayer.Award(&CurrenciesCallbackData::Gold, unspent);
        // Spent here means already granted as gold; it catches up with earned so that the same
        // tokens are not paid twice.
        profile.offerwallTokensSpent += unspent;
    }
    return platform::ToJson(zPlayer.Refresh());
}

}  // namespace

// The wrapper saves after the rules return, so a claim that ends in Refuse or Malformed does not
// reach the save. None of these scripts may run before the profile has been started.
void AddClaimScripts(Service& zService, const std::shared_ptr<const Catalogues>& zCatalogues) {
    zService.AddScript("ClaimDailyLoginReward", PlayerScript<NoArguments>(zCatalogues, ClaimDailyLoginReward));
    zService.AddScript("ClaimDailyTaskReward", PlayerScript<TaskArguments>(zCatalogues, ClaimDailyTaskReward));
    zService.AddScript("ClaimAchievementReward", PlayerScript<IdArguments>(zCatalogues, ClaimAchievementReward));
    zService.AddScript("ClaimOneOffReward", PlayerScript<OneOffArguments>(zCatalogues, ClaimOneOffReward));
    zService.AddScript("ClaimOfferwallTokens", PlayerScript<OfferwallArguments>(zCatalogues, ClaimOfferwallTokens));
}

}  // namespace cloud
