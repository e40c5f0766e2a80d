// All static tuning of the game, loaded once at start-up and partly replaced by the server at log-in.
#pragma once

#include <stdexcept>
#include <string>

#include "game/data/achievements.h"
#include "game/data/content_catalogues.h"
#include "game/data/race_catalogues.h"
#include "game/data/vehicle_catalogue.h"
#include "platform/core/json.h"

namespace Tessarine::Game {

// A shipped catalogue that cannot be read: the game cannot start without it. The text names the file and the fault.
struct GameDataLoadError : std::runtime_error {
    using runtime_error::runtime_error;
};

class GameData : public GameDataTypes {
public:
    // The run's one instance; empty catalogues until LoadData.
    static GameData& Instance();

    // Loads every catalogue. Throws GameDataLoadError, after logging it, for a missing or broken shipped file.
    void LoadData();
    // Each section present replaces its catalogue wholesale; a broken one is logged and the loaded catalogue stays.
    void SetUpdatedDataFromServer(const GameDataCallback& zData);

    StagesGameData Stages;
    AchievementsAllGameData Achievements;
    BlueprintsAllGameData Blueprints;
    BoostsGameData Boosts;
    BuyPricesGameData BuyPrices;
    ChallengesGameData Challenges;
    CustomisationGameData Customisations;
    DailyLoyaltiesAllGameData DailyLoyalties;
    DailyTasksAllGameData DailyTasks;
    InAppGameData InAppPurchases;
    UpgradesAllGameData Upgrades;
    VehiclesAllGameData Vehicles;
    ScoreGameData Score;
    CreditsGameData Credits;

    // Reserved example addresses until the store pages exist.
    std::string AppRaterReviewLink = "https://www.example.com/korvane/review";
    std::string AppRaterFeedbackLink = "mailto:feedback@example.com?subject=Korvane";
};

// The whole text of a shipped file of the streaming folder; throws GameDataLoadError when it cannot be read.
std::string ReadShippedText(std::string_view zFileName);

// A shipped JSON catalogue; throws GameDataLoadError naming the file and the fault.
template <class Root>
Root ReadShippedCatalogue(std::string_view zFileName) {
    std::string fault;
    if (auto root = platform::TryFromJson<Root>(ReadShippedText(zFileName), &fault)) return std::move(*root);
    throw GameDataLoadError(fmt::format("{}: {}", zFileName, fault));
}

}  // namespace Tessarine::Game
