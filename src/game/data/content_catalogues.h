// The catalogues of what the player earns, buys or reads outside the races: daily tasks, log-in rewards, in-app
// products, customisation costs and the credits.
#pragma once

#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"

namespace Tessarine::Game {

class DailyTaskGameData : public DailyTaskTypes {
public:
    using DailyTaskDeserialisedJsonData = Game::DailyTaskDeserialisedJsonData;

    explicit DailyTaskGameData(DailyTaskDeserialisedJsonData zData) : m_data(std::move(zData)) {}
    const DailyTaskDeserialisedJsonData& Data() const { return m_data; }

    // The localised title; "error_task_name" for a value that is no task.
    static std::string GetTaskDisplayName(eDailyTask zTask);

private:
    DailyTaskDeserialisedJsonData m_data;
};

class DailyTasksAllGameData {
public:
    using DailyTasksAllDeserialisedJsonData = Game::DailyTasksAllDeserialisedJsonData;
    static constexpr const char* FILE = "DailyTasks.json";

    void Load();
    void SetFromData(const DailyTasksAllDeserialisedJsonData& zData);
    // Exact case; null without a message.
    const DailyTaskGameData* GetDailyTaskGameData(std::string_view zID) const;
    const std::vector<DailyTaskGameData>& All() const { return m_DailyTasks; }

private:
    std::vector<DailyTaskGameData> m_DailyTasks;
};

class DailyLoyaltiesAllGameData {
public:
    using DailyLoyaltiesAllDeserialisedJsonData = Game::DailyLoyaltiesAllDeserialisedJsonData;
    static constexpr const char* FILE = "DailyLoyalty.json";

    void Load();
    // A day whose reward is neither a token, a crate nor a currency is logged and skipped.
    void SetFromData(const DailyLoyaltiesAllDeserialisedJsonData& zData);
    int GetTotalDailyRewards() const { return static_cast<int>(m_DailyLoyalties.size()); }
    // Callers stay below GetTotalDailyRewards.
    const DailyLoyaltyItem& GetReward(int zWhich) const { return m_DailyLoyalties.at(zWhich); }

private:
    std::vector<DailyLoyaltyItem> m_DailyLoyalties;
};

class InAppGameData {
public:
    using InAppDeserialisedJsonData = Game::InAppDeserialisedJsonData;
    static constexpr const char* FILE = "InAppPurchases.json";

    void Load();
    // A product's reward of no known kind is logged and skipped; the product stays.
    void SetFromData(const InAppDeserialisedJsonData& zData);
    // Exact case; null without a message.
    const ProductDeserialisedJsonData* GetInAppGameData(std::string_view zID) const;
    const std::vector<ProductDeserialisedJsonData>& All() const { return m_InApps; }

private:
    std::vector<ProductDeserialisedJsonData> m_InApps;
};

class CustomisationGameData {
public:
    using CustomisationGameDataDeserialisedJsonData = Game::CustomisationGameDataDeserialisedJsonData;
    using eCustomisation = GameDataTypes::eCustomisation;
    static constexpr const char* FILE = "Customisations.json";

    void Load();
    void SetFromData(const CustomisationGameDataDeserialisedJsonData& zData) { m_Data = zData; }
    const CustomisationGameDataDeserialisedJsonData& Data() const { return m_Data; }

    int GetBlueprintsRequired(eCustomisation zWhich, int zWhichVariant) const {
        return CustomisationRules::GetBlueprintsRequired(m_Data, zWhich, zWhichVariant);
    }
    int GetCashCost(eCustomisation zWhich, int zWhichVariant) const {
        return CustomisationRules::GetCashCost(m_Data, zWhich, zWhichVariant);
    }
    int GetNumVariants(eCustomisation zWhich) const { return CustomisationRules::GetNumVariants(m_Data, zWhich); }

private:
    CustomisationGameDataDeserialisedJsonData m_Data;
};

class CreditsGameData {
public:
    using CreditsDeserialiseData = Game::CreditsDeserialiseData;
    using CreditsData = Game::CreditsData;
    using CreditsEntryData = Game::CreditsEntryData;
    static constexpr const char* FILE = "Credits.json";

    void Load();
    void SetFromData(const CreditsDeserialiseData& zData) { m_data = zData; }
    const CreditsDeserialiseData& Data() const { return m_data; }

private:
    CreditsDeserialiseData m_data;
};

}  // namespace Tessarine::Game
