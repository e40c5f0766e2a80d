/*
 * Holds the achievement catalogue and works out, for an achievement ID, whether it is complete,
 * what goal its progress runs to and what title it shows. Load reads the shipped list and hands it
 * to SetFromData, which replaces the entries. A fixed table links type names to their titles and
 * says which types can complete, and IsComplete holds the matching tests. Completion is worked out
 * on each call from the player's current progress, garage and inventory, so nothing here needs
 * updating when those change.
 */
#include "game/data/achievements.h"

#include <array>
#include <cmath>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/services/localization.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Tessarine::Game {

namespace {

// The title is a pointer to the localised string, so its text is read when a name is asked for. A
// type with canComplete false still has a title but is never tested.
struct AchievementType {
    std::string_view name;
    const LocString* title;
    bool canComplete;
};

// The thirteen rules, then the two that show a title but never complete.
const std::array<AchievementType, 15>& Types() {
    // The table is built once, on first use, and lives to the end of the program, so pointers into
    // it stay valid. A new type that can complete needs a row here, a larger array size and a
    // branch in IsComplete.
    static const std::array<AchievementType, 15> s_types = {{
        {"ReachStage", &Localization::Achievement_ReachStage, true},
        {"BronzeChallenge", &Localization::Achievement_BronzeChallenge, true},
        {"SilverChallenge", &Localization::Achievement_SilverChallenge, true},
        {"GoldChallenge", &Localization::Achievement_GoldChallenge, true},
        {"OwnVehicles", &Localization::Achievement_OwnVehicles, true},
        {"AcquireStars", &Localization::Achievement_AcquireStars, true},
        {"Upgrade", &Localization::Achievement_Upgrade, true},
        {"OpenSupply", &Localization::Achievement_OpenSupply, true},
        {"DriveMiles", &Localization::Achievement_DriveMiles, true},
        {"UseNitrous", &Localization::Achievement_UseNitrous, true},
        {"UseShield", &Localization::Achievement_UseShield, true},
        {"UseRepellent", &Localization::Achievement_UseRepellent, true},
        {"PlayClassic", &Localization::Achievement_PlayClassic, true},
        {"UseRam", &Localization::Achievement_UseRam, false},
        {"UseAutoDrive", &Localization::Achievement_UseAutoDrive, false},
    }};
    return s_types;
}

// Null means that the type is absent or not in the table; names match by exact case.
const AchievementType* FindType(const std::optional<std::string>& zType) {
    if (!zType) return nullptr;
    for (const AchievementType& type : Types()) {
        if (type.name == *zType) return &type;
    }
    return nullptr;
}

// The caller must make sure that Type holds a value, because it is dereferenced without a test;
// IsAchievementComplete does so.
bool IsComplete(const AchievementDeserialisedJsonData& zData) {
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    UserData& user = MetaData::Instance().User();
    const ProgressData& progress = user.Progress();
    const GarageData& garage = user.Garage();
    const InventoryData& inventory = user.Inventory();
    const int required = zData.Required;
    const std::string& type = *zData.Type;
    const auto medals = [&](eChallengeMedals zMedal) {
        const int count = progress.GetNumMedalsAtLeast(zMedal);
        // Holding all the medals there are also completes it, so a requirement above the maximum
        // can still be met. With 50 required and a maximum of 40, a count of 40 fails the first
        // test and passes the second.
        return count >= required || count >= progress.GetMaxMedals();
    };
    // Required is a stage number here, not an amount.
    if (type == "ReachStage") return progress.HasPlayedStage(required);
    if (type == "BronzeChallenge") return medals(eChallengeMedals::bronze);
    if (type == "SilverChallenge") return medals(eChallengeMedals::silver);
    if (type == "GoldChallenge") return medals(eChallengeMedals::gold);
    if (type == "OwnVehicles") return garage.GetNumberOfUnlockedVehicles() >= required;
    // One vehicle must have this many stars; stars are not added up across vehicles.
    if (type == "AcquireStars") return garage.HasGotVehicleWithAtLeastThisManyStars(required);
    if (type == "Upgrade") return garage.GetTotalUpgrades() >= required;
    if (type == "OpenSupply") return inventory.GetTotalNumCratesOpened() >= required;
    if (type == "DriveMiles") {
        const float distance = progress.GetTotalDistanceTravelled();
        // An infinite distance would pass any requirement, so it is rejected first.
        return std::isfinite(distance) && distance >= static_cast<float>(required);
    }
    if (type == "UseNitrous") return inventory.GetNitrousUsed() >= required;
    if (type == "UseShield") return inventory.GetShieldsUsed() >= required;
    if (type == "UseRepellent") return inventory.GetRepellentsUsed() >= required;
    if (type == "PlayClassic") return progress.GetNumClassicPlays() >= required;
    return false;
}

}  // namespace

void AchievementsAllGameData::Load() { SetFromData(ReadShippedCatalogue<AchievementsAllDeserialisedJsonData>(FILE)); }

void AchievementsAllGameData::SetFromData(const AchievementsAllDeserialisedJsonData& zData) {
    // Clearing first makes a second load replace the list instead of adding to it. Pointers handed
    // out by GetAchievement are invalid afterwards.
    m_Achievements.clear();
    for (const AchievementDeserialisedJsonData& record : zData.Achievements) m_Achievements.emplace_back(record);
}

// This lookup is silent and returns the first entry with the ID, so callers choose how to treat a
// missing one.
const AchievementGameData* AchievementsAllGameData::Find(std::string_view zID) const {
    for (const AchievementGameData& achievement : m_Achievements) {
        if (achievement.Data().ID == zID) return &achievement;
    }
    return nullptr;
}

const AchievementGameData* AchievementsAllGameData::GetAchievement(std::string_view zAchievementID) const {
    const AchievementGameData* found = Find(zAchievementID);
    if (!found) ConsoleOut::LogError("Couldn't find achievement with ID {}", zAchievementID);
    return found;
}

// False covers both a type that just shows a title, such as UseRam, and a name the table does not
// have.
bool AchievementsAllGameData::HasRule(std::string_view zType) {
    for (const AchievementType& type : Types()) {
        if (type.name == zType) return type.canComplete;
    }
    return false;
}

bool AchievementsAllGameData::IsAchievementComplete(std::string_view zID) const {
    for (const AchievementGameData& achievement : m_Achievements) {
        const AchievementDeserialisedJsonData& data = achievement.Data();
        // An entry without a usable rule is passed over rather than ending the search. If the
        // first entry with an ID is of type UseRam and a second is of type Upgrade, the second
        // decides. This test also guarantees the Type that IsComplete dereferences.
        if (data.ID != zID || !data.Type || !HasRule(*data.Type)) continue;
        return IsComplete(data);
    }
    return false;
}

int AchievementsAllGameData::GetAchievementGoal(std::string_view zID, int zRequired) const {
    const AchievementGameData* achievement = Find(zID);
    if (!achievement) return 1;
    const auto& type = achievement->Data().Type;
    // A stage number or star level is either reached or not, so its goal is 1. ReachStage with 12
    // gives 1, while Upgrade with 12 gives 12. An unknown ID also gives 1.
    return type && (*type == "ReachStage" || *type == "AcquireStars") ? 1 : zRequired;
}

std::string AchievementsAllGameData::GetAchievementName(std::string_view zID, int zRequired) const {
    const AchievementGameData* achievement = Find(zID);
    if (!achievement) return fmt::format("error_achievement_{}_not_found", zID);
    const auto& typeName = achievement->Data().Type;
    const AchievementType* type = FindType(typeName);
    // An unknown type is logged and gives an empty title, whereas an unknown ID gives a visible
    // error text and no log line.
    if (!type) {
        platform::Log::Error(fmt::format("UNKNOWN: achievement {}", typeName.value_or("")));
        return {};
    }
    // The number stands for a stage in ReachStage, so the title shows the stage's name; other
    // types show the number itself.
    const std::string value = type->name == "ReachStage"
                                  ? GameDataHelper::GetStageDisplayName(static_cast<StageGameData::eStage>(zRequired))
                                  : Extensions::ToNumberString(zRequired);
    return platform::ReplaceAll(type->title->Str, "{0}", value);
}

}  // namespace Tessarine::Game
