/*
 * Supplies the saved state of a brand-new player as one constant JSON text, with keys that match
 * the members of RefreshAllCallbackData and its section records. It can therefore be read through
 * the same records as a server reply. Renaming a record member means renaming its key here as
 * well. Sections written as null stand for absent ones, while updatedData is present with every
 * catalogue inside it null. No state is kept and nothing is computed, so each call gives the same
 * text.
 */
#include "game/data/records/refresh_records.h"

namespace Tessarine::Game {

// Times are server milliseconds since 1970.
std::string_view StartingProfileJson() {
    // The raw literal runs to the closing )json" mark, so quotes need no escapes, but a comment
    // placed inside would become part of the JSON. Array lengths carry meaning: owned and opened
    // have one entry for each of the five crate kinds, nextFreeCrate has two because only regular
    // and special crates have a timer, and challenges holds eight stages of three types. Car1's
    // 999999 blueprints equal OWNED_BLUEPRINTS, so changing that constant means changing this
    // number too, and selectedVehicle names that same owned car. Opening balances are also entered
    // as awarded, for example 50 and 50 for gold.
    static constexpr std::string_view PROFILE = R"json({
 "currency": {"Gold": {"balance": 50, "consumed": 0, "purchased": 0, "awarded": 50}, "Cash": {"balance": 5000, "consumed": 0, "purchased": 0, "awarded": 5000}, "TravelToken": {"balance": 1, "consumed": 0, "purchased": 0, "awarded": 1}, "ClassicToken": {"balance": 5, "consumed": 0, "purchased": 0, "awarded": 5}, "StarParts": {"balance": 0, "consumed": 0, "purchased": 0, "awarded": 0}, "BSTARTER": {"balance": 0, "consumed": 0, "purchased": 0, "awarded": 0}, "BVETERAN": {"balance": 0, "consumed": 0, "purchased": 0, "awarded": 0}, "BVALUE": {"balance": 0, "consumed": 0, "purchased": 0, "awarded": 0}},
 "vehicles": [
  {"ID": "Car1", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 999999, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car2", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car3", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car4", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car5", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car6", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car7", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0},
  {"ID": "Car8", "EngineUpgrades": 0, "TiresUpgrades": 0, "WeightUpgrades": 0, "NitrousUpgrades": 0, "StarUpgrades": 0, "EngineUpgradeFinish": 0, "NitrousUpgradeFinish": 0, "WeightUpgradeFinish": 0, "TiresUpgradeFinish": 0, "StarUpgradeFinish": 0, "Blueprints": 0, "DecalBlueprints": [0, 0, 0, 0, 0], "RimBlueprints": [0, 0, 0, 0], "LightingBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "SmokeBlueprints": [0, 0, 0, 0, 0, 0, 0, 0], "Decal": 0, "Rim": 0, "Lighting": 0, "Smoke": 0}],
 "oneShots": {"nitrous": 0, "shield": 0, "ram": 0, "repellent": 0, "autoDrive": 0, "health": 0, "nitrousUsed": 0, "shieldUsed": 0, "ramUsed": 0, "repellentUsed": 0, "autoDriveUsed": 0, "healthUsed": 0},
 "cosmetics": null,
 "supplyCrates": {"owned": [0, 0, 0, 0, 0], "opened": [0, 0, 0, 0, 0], "progress": [4, 0, 0], "gotFree": [-1, -1, -1], "qualityOfNext": [1, 1, 1], "nextFreeCrate": [1515797189093, 1515926789093]},
 "carParts": {"NitrousParts": 0, "EngineParts": 0, "WeightParts": 0, "TiresParts": 0},
 "prefs": null,
 "profile": {"selectedVehicle": "Car1", "facebookId": "", "classicTokens": 0, "mod": 0, "lastLoginVersion": 0.136, "hasFriends": false, "claimedFacebookReward": false, "claimedTwitterReward": false, "lastRecordedDate": 20180112, "offsetHours": 0, "offsetSetAt": 0, "log": 0, "offerwallTokensEarned": 0, "offerwallTokensSpent": 0, "expiryDateBVETERAN": 0, "expiryDateBSTARTER": 1516013189093, "expiryDateBVALUE": 0, "totalSpend": 0},
 "progress": {"endlessStagesPlayed": [0], "challenges": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0]], "endlessPlays": 0, "classicPlays": 0, "beatTheClockPlays": 0, "collectionPlays": 0, "survivalPlays": 0, "totalDistance": 0, "onboardingCompleted": []},
 "dailyTasks": {"tasks": []},
 "dailyRewards": {"claimed": false, "successive": 0},
 "leaderboards": null,
 "socialLeaderboards": null,
 "achievements": {"completedIDs": []},
 "leaderboard": null,
 "socialLeaderboard": null,
 "updatedData": {"challenges": null, "upgrades": null, "dailyTasks": null, "achievements": null, "dailyLoyalties": null, "blueprints": null, "customisations": null, "buyPrices": null, "inAppPurchases": null}
})json";
    // The view points into a literal with static storage, so it stays valid for the whole run and
    // returning it copies no text. A caller that wants different values has to change its own copy
    // or the parsed records. The times inside are fixed numbers and do not move with the clock:
    // the special crate's free time is 129,600,000 ms, or 36 hours, after the regular one's, and
    // expiryDateBSTARTER falls 24 hours after that.
    return PROFILE;
}

}  // namespace Tessarine::Game
