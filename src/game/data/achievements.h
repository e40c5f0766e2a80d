// The achievement list and its three rules: whether one is complete, the goal its bar runs to, and its title.
#pragma once

#include <string>
#include <vector>

#include "game/data/records/catalogue_records.h"

namespace Tessarine::Game {

class AchievementGameData {
public:
    using AchievementDeserialisedJsonData = Game::AchievementDeserialisedJsonData;
    explicit AchievementGameData(AchievementDeserialisedJsonData zData) : m_data(std::move(zData)) {}
    const AchievementDeserialisedJsonData& Data() const { return m_data; }

private:
    AchievementDeserialisedJsonData m_data;
};

class AchievementsAllGameData {
public:
    using AchievementsAllDeserialisedJsonData = Game::AchievementsAllDeserialisedJsonData;
    static constexpr const char* FILE = "Achievements.json";

    void Load();
    void SetFromData(const AchievementsAllDeserialisedJsonData& zData);

    int GetNum() const { return static_cast<int>(m_Achievements.size()); }
    const AchievementGameData& GetAchievement(int zIndex) const { return m_Achievements.at(zIndex); }
    // Exact case; logged and null when missing.
    const AchievementGameData* GetAchievement(std::string_view zAchievementID) const;

    // Follows the first entry of that id whose type has a rule, against the player's data.
    bool IsAchievementComplete(std::string_view zID) const;
    int GetAchievementGoal(std::string_view zID, int zRequired) const;
    std::string GetAchievementName(std::string_view zID, int zRequired) const;

    // Whether the type is one of the thirteen that can complete.
    static bool HasRule(std::string_view zType);

private:
    const AchievementGameData* Find(std::string_view zID) const;

    std::vector<AchievementGameData> m_Achievements;
};

}  // namespace Tessarine::Game
