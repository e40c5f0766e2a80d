/*
 * Fills the static catalogues from the shipped files and later lets the server's sections replace
 * some of them. LoadData has to come first, since a section that is absent, empty or broken leaves
 * in place whatever was loaded. A fault in a shipped file ends loading with an exception, while a
 * fault in a server section is only logged.
 */
#include "game/data/game_data.h"

#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "platform/core/run_scope.h"

namespace Tessarine::Game {

namespace {

// A server section that is not of its catalogue's shape is logged, and the loaded catalogue stays.
template <class Root, class Catalogue>
void Replace(const std::optional<platform::RawJson>& zSection, std::string_view zName, Catalogue& oCatalogue) {
    // An absent or empty section means no change and is not logged.
    if (!zSection || zSection->text.empty()) return;
    std::string fault;
    // The section is parsed in full before the catalogue is touched, so a parse fault cannot leave
    // it half replaced.
    if (auto root = platform::TryFromJson<Root>(zSection->text, &fault)) {
        oCatalogue.SetFromData(*root);
    } else {
        ConsoleOut::LogError("Keeping the loaded {} catalogue, the server's is broken: {}", zName, fault);
    }
}

// An absent or empty link keeps the current one, so an update cannot blank it.
void ReplaceLink(const std::optional<std::string>& zLink, std::string& oLink) {
    if (zLink && !zLink->empty()) oLink = *zLink;
}

}  // namespace

GameData& GameData::Instance() { return platform::RunScoped<GameData>(); }

std::string ReadShippedText(std::string_view zFileName) {
    std::string text = Utils::ReadStreamingAssetsJson(zFileName);
    if (text.empty()) throw GameDataLoadError(fmt::format("{}: missing, unreadable or empty", zFileName));
    return text;
}

void GameData::LoadData() {
    try {
        // The first fault ends the sequence: if Blueprints fails, Stages, Boosts and Achievements
        // are already filled and BuyPrices onward is not loaded.
        Stages.Load();
        Boosts.Load();
        Achievements.Load();
        Blueprints.Load();
        BuyPrices.Load();
        Challenges.Load();
        Customisations.Load();
        DailyTasks.Load();
        DailyLoyalties.Load();
        InAppPurchases.Load();
        Upgrades.Load();
        Vehicles.Load();
        Score.Load();
        Credits.Load();
    } catch (const GameDataLoadError& error) {
        ConsoleOut::LogError("The game data cannot be loaded: {}", error.what());
        throw;
    }
}

void GameData::SetUpdatedDataFromServer(const GameDataCallback& zData) {
    ReplaceLink(zData.appRaterReviewAndroid, AppRaterReviewLink);
    ReplaceLink(zData.appRaterFeedback, AppRaterFeedbackLink);
    // Stages, Boosts, Vehicles, Score and Credits have no section here and keep their shipped
    // values.
    Replace<AchievementsAllDeserialisedJsonData>(zData.achievements, "achievement", Achievements);
    Replace<BlueprintsAllDeserialisedJsonData>(zData.blueprints, "blueprint", Blueprints);
    Replace<DailyLoyaltiesAllDeserialisedJsonData>(zData.dailyLoyalties, "log-in reward", DailyLoyalties);
    Replace<ChallengeRewardsDeserialisedJsonData>(zData.challenges, "challenge", Challenges);
    Replace<UpgradesAllDeserialisedJsonData>(zData.upgrades, "upgrade", Upgrades);
    Replace<DailyTasksAllDeserialisedJsonData>(zData.dailyTasks, "daily-task", DailyTasks);
    Replace<CustomisationGameDataDeserialisedJsonData>(zData.customisations, "customisation", Customisations);
    Replace<BuyPricesDeserialisedJsonData>(zData.buyPrices, "price", BuyPrices);
    Replace<InAppDeserialisedJsonData>(zData.inAppPurchases, "in-app product", InAppPurchases);
}

}  // namespace Tessarine::Game
