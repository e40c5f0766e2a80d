/*
 * Fills the catalogues of daily tasks, log-in rewards, in-app products, customisations and credits
 * from their shipped JSON files, and looks up tasks and products by ID. Each Load reads its file
 * into a record and passes it to SetFromData, so data from another source can take the same path.
 * Log-in rewards and product rewards of unknown kind are logged and dropped on the way in, which
 * spares later readers from meeting them.
 */
#include "game/data/content_catalogues.h"

#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "game/services/localization.h"

namespace Tessarine::Game {

std::string DailyTaskGameData::GetTaskDisplayName(eDailyTask zTask) {
    switch (zTask) {
        case eDailyTask::Endless: return std::string(Localization::Popup_DailyTask_Endless_Title.Str);
        case eDailyTask::Challenge: return std::string(Localization::Popup_DailyTask_Challenge_Title.Str);
        case eDailyTask::Classic: return std::string(Localization::Popup_DailyTask_Classic_Title.Str);
        case eDailyTask::Upgrade: return std::string(Localization::Popup_DailyTask_Upgrade_Title.Str);
        case eDailyTask::Crate: return std::string(Localization::Popup_DailyTask_Crate_Title.Str);
        case eDailyTask::DriveMiles: return std::string(Localization::Popup_DailyTask_DriveMiles_Title.Str);
        case eDailyTask::UseBoost: return std::string(Localization::Popup_DailyTask_UseBoost_Title.Str);
        case eDailyTask::AllTasks: return std::string(Localization::Popup_DailyTask_AllTasks_Title.Str);
        // Values without a title leave the switch and share the error path below it.
        default: break;
    }
    ConsoleOut::LogError("Couldn't find task display name for enum {}", zTask);
    return "error_task_name";
}

void DailyTasksAllGameData::Load() { SetFromData(ReadShippedCatalogue<DailyTasksAllDeserialisedJsonData>(FILE)); }

void DailyTasksAllGameData::SetFromData(const DailyTasksAllDeserialisedJsonData& zData) {
    // The old tasks go first, so a reload replaces them and invalidates pointers from
    // GetDailyTaskGameData.
    m_DailyTasks.clear();
    for (const DailyTaskDeserialisedJsonData& record : zData.Dailies) m_DailyTasks.emplace_back(record);
}

const DailyTaskGameData* DailyTasksAllGameData::GetDailyTaskGameData(std::string_view zID) const {
    for (const DailyTaskGameData& task : m_DailyTasks) {
        if (task.Data().ID == zID) return &task;
    }
    return nullptr;
}

void DailyLoyaltiesAllGameData::Load() {
    SetFromData(ReadShippedCatalogue<DailyLoyaltiesAllDeserialisedJsonData>(FILE));
}

void DailyLoyaltiesAllGameData::SetFromData(const DailyLoyaltiesAllDeserialisedJsonData& zData) {
    m_DailyLoyalties.clear();
    for (const DailyLoyaltyItem& day : zData.DailyLoginRewards) {
        // The crate is tested by name because it is not a currency; other types must map to one.
        const bool known = day.Type == "SupplyCrate" || GetCurrencyType(day) != GameDataTypes::eCurrency::None;
        if (known) {
            // Kept days close up, so an index is a position in this list and not the day in the
            // file. If the third of seven days is skipped, the total is 6 and GetReward(2) returns
            // the file's fourth day.
            m_DailyLoyalties.push_back(day);
        } else {
            ConsoleOut::LogError("Skipping a log-in reward of no known kind: {}", day.Type);
        }
    }
}

void InAppGameData::SetFromData(const InAppDeserialisedJsonData& zData) {
    // The products are copied and then filtered in place, which leaves the caller's record
    // unchanged.
    m_InApps = zData.Products;
    for (ProductDeserialisedJsonData& product : m_InApps) {
        // Returning true drops the reward. A product can end up with no rewards and still be found
        // by its ID.
        std::erase_if(product.Rewards, [&](const ProductReward& zReward) {
            if (platform::ParseEnum<RewardsGameData::eRewards>(zReward.reward)) return false;
            ConsoleOut::LogError("Skipping a reward of no known kind in product {}: {}", product.ID, zReward.reward);
            return true;
        });
    }
}

void InAppGameData::Load() { SetFromData(ReadShippedCatalogue<InAppDeserialisedJsonData>(FILE)); }

const ProductDeserialisedJsonData* InAppGameData::GetInAppGameData(std::string_view zID) const {
    for (const ProductDeserialisedJsonData& product : m_InApps) {
        if (product.ID == zID) return &product;
    }
    return nullptr;
}

void CustomisationGameData::Load() {
    // The record is stored whole, without the filtering that rewards go through.
    SetFromData(ReadShippedCatalogue<CustomisationGameDataDeserialisedJsonData>(FILE));
}

void CreditsGameData::Load() { SetFromData(ReadShippedCatalogue<CreditsDeserialiseData>(FILE)); }

}  // namespace Tessarine::Game
