// The player's state as the backend sends it: the full-refresh reply with its seventeen optional sections, the
// replies that extend it, the reward items and the authentication reply. They are also the saved server state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records/catalogue_records.h"
#include "game/data/records/shared_section.h"

namespace Tessarine::Game {

using Int64Array = std::vector<int64_t>;

// Marks an owned car (in Blueprints) and an owned customisation variant (in a variant's blueprint count).
inline constexpr int OWNED_BLUEPRINTS = 999999;

struct CurrencyCallbackData {
    int balance = 0;
    int consumed = 0;   // lifetime spent
    int purchased = 0;  // lifetime bought
    int awarded = 0;    // lifetime given
    JSON_RECORD(balance, consumed, purchased, awarded)
};

// A currency that a reply leaves out keeps its value.
struct CurrenciesCallbackData {
    std::optional<CurrencyCallbackData> Gold;
    std::optional<CurrencyCallbackData> Cash;
    std::optional<CurrencyCallbackData> TravelToken;
    std::optional<CurrencyCallbackData> ClassicToken;
    std::optional<CurrencyCallbackData> StarParts;
    std::optional<CurrencyCallbackData> BSTARTER;  // the three bundle offers: bought or given once
    std::optional<CurrencyCallbackData> BVETERAN;
    std::optional<CurrencyCallbackData> BVALUE;
    JSON_RECORD(Gold, Cash, TravelToken, ClassicToken, StarParts, BSTARTER, BVETERAN, BVALUE)
};

// Finish times are server milliseconds since 1970, 0 when nothing runs.
struct VehicleCallbackData {
    std::string ID;
    int EngineUpgrades = 0;
    int TiresUpgrades = 0;
    int WeightUpgrades = 0;
    int NitrousUpgrades = 0;
    int StarUpgrades = 0;  // the star level, 0 to 4
    int64_t EngineUpgradeFinish = 0;
    int64_t NitrousUpgradeFinish = 0;
    int64_t WeightUpgradeFinish = 0;
    int64_t TiresUpgradeFinish = 0;
    int64_t StarUpgradeFinish = 0;
    int Blueprints = 0;  // OWNED_BLUEPRINTS once the car is owned
    IntArray DecalBlueprints;
    IntArray RimBlueprints;
    IntArray LightingBlueprints;
    IntArray SmokeBlueprints;
    int Decal = 0;
    int Rim = 0;
    int Lighting = 0;
    int Smoke = 0;
    JSON_RECORD(ID, EngineUpgrades, TiresUpgrades, WeightUpgrades, NitrousUpgrades, StarUpgrades, EngineUpgradeFinish,
                NitrousUpgradeFinish, WeightUpgradeFinish, TiresUpgradeFinish, StarUpgradeFinish, Blueprints,
                DecalBlueprints, RimBlueprints, LightingBlueprints, SmokeBlueprints, Decal, Rim, Lighting, Smoke)
};

struct OneShotCallbackData {
    int nitrous = 0;
    int shield = 0;
    int ram = 0;
    int repellent = 0;
    int autoDrive = 0;
    int health = 0;
    int nitrousUsed = 0;
    int shieldUsed = 0;
    int ramUsed = 0;
    int repellentUsed = 0;
    int autoDriveUsed = 0;
    int healthUsed = 0;
    JSON_RECORD(nitrous, shield, ram, repellent, autoDrive, health, nitrousUsed, shieldUsed, ramUsed, repellentUsed,
                autoDriveUsed, healthUsed)
};

struct CosmeticCallbackData {
    int customDecal = 0;
    int customLights = 0;
    int customTires = 0;
    int customRims = 0;
    JSON_RECORD(customDecal, customLights, customTires, customRims)
};

// Crate arrays are by crate kind; race arrays by race type (Endless, Challenge, Classic).
struct SupplyCrateCallbackData {
    IntArray owned;
    std::optional<IntArray> opened;  // absent in profiles older than the crate data
    IntArray progress;
    IntArray gotFree;  // rarity of a pending free crate, -1 when none
    IntArray qualityOfNext;
    Int64Array nextFreeCrate;  // regular, then special
    JSON_RECORD(owned, opened, progress, gotFree, qualityOfNext, nextFreeCrate)
};

struct CarPartsCallbackData {
    int NitrousParts = 0;
    int EngineParts = 0;
    int WeightParts = 0;
    int TiresParts = 0;
    JSON_RECORD(NitrousParts, EngineParts, WeightParts, TiresParts)
};

struct PrefsCallbackData {
    int DontShowNotificationPopup = 0;
    int64_t LastNotificationPopupShown = 0;
    JSON_RECORD(DontShowNotificationPopup, LastNotificationPopupShown)
};

struct ProfileCallbackData {
    std::optional<std::string> selectedVehicle;
    std::string facebookId;
    int classicTokens = 0;
    int mod = 0;
    float lastLoginVersion = 0.0f;
    bool hasFriends = false;
    bool claimedFacebookReward = false;
    bool claimedTwitterReward = false;
    int lastRecordedDate = 0;  // YYYYMMDD
    int offsetHours = 0;
    int64_t offsetSetAt = 0;
    int log = 0;  // mixed into request check values
    int offerwallTokensEarned = 0;
    int offerwallTokensSpent = 0;
    int64_t expiryDateBVETERAN = 0;  // 0 or less when not offered
    int64_t expiryDateBSTARTER = 0;
    int64_t expiryDateBVALUE = 0;
    float totalSpend = 0.0f;
    JSON_RECORD(selectedVehicle, facebookId, classicTokens, mod, lastLoginVersion, hasFriends, claimedFacebookReward,
                claimedTwitterReward, lastRecordedDate, offsetHours, offsetSetAt, log, offerwallTokensEarned,
                offerwallTokensSpent, expiryDateBVETERAN, expiryDateBSTARTER, expiryDateBVALUE, totalSpend)
};

struct ProgressCallbackData {
    std::optional<IntArray> endlessStagesPlayed;  // stage numbers reached in Endless
    std::vector<IntArray> challenges;  // by stage, then by challenge type: 0 unplayed, 1 no medal, 2-4 bronze-gold
    int endlessPlays = 0;
    int classicPlays = 0;
    int beatTheClockPlays = 0;
    int collectionPlays = 0;
    int survivalPlays = 0;
    float totalDistance = 0.0f;  // miles
    StringArray onboardingCompleted;
    JSON_RECORD(endlessStagesPlayed, challenges, endlessPlays, classicPlays, beatTheClockPlays, collectionPlays,
                survivalPlays, totalDistance, onboardingCompleted)
};

struct DailyTaskItem {
    std::string ID;
    float progress = 0.0f;
    bool collected = false;
    JSON_RECORD(ID, progress, collected)
};
struct DailyTaskCallbackData {
    std::vector<DailyTaskItem> tasks;
    JSON_RECORD(tasks)
};

struct DailyLoyaltyCallbackData {
    bool claimed = false;  // today's reward
    int successive = 0;    // rewards claimed in a row
    JSON_RECORD(claimed, successive)
};

struct LeaderboardEntry {
    int score = 0;
    std::string name;
    int index = 0;
    int rank = 0;  // 1 is the top
    std::string playerId;
    JSON_RECORD(score, name, index, rank, playerId)
};
struct LeaderboardCallbackData {
    std::string ID;
    std::vector<LeaderboardEntry> topTen;
    std::optional<LeaderboardEntry> player;
    int totalNumber = 0;
    JSON_RECORD(ID, topTen, player, totalNumber)
};

struct SocialLeaderboardEntry {
    int score = 0;
    std::string playerName;
    std::string playerId;
    std::string pictureUrl;
    JSON_RECORD(score, playerName, playerId, pictureUrl)
};
struct SocialLeaderboardCallbackData {
    std::string leaderboardId;
    std::vector<SocialLeaderboardEntry> leaderboard;
    JSON_RECORD(leaderboardId, leaderboard)
};
struct SocialLeaderboardUpdateCallbackData {
    std::vector<SocialLeaderboardEntry> social_leaderboard;
    std::string leaderboardId;
    JSON_RECORD(social_leaderboard, leaderboardId)
};

struct AchievementUserCallbackData {
    std::optional<StringArray> completedIDs;  // achievements whose reward has been collected
    JSON_RECORD(completedIDs)
};

// Every section is optional: an absent one leaves its area of the player data as it was.
struct RefreshAllCallbackData {
    Shared<CurrenciesCallbackData> currency;
    Shared<std::vector<VehicleCallbackData>> vehicles;
    Shared<OneShotCallbackData> oneShots;
    Shared<CosmeticCallbackData> cosmetics;
    Shared<SupplyCrateCallbackData> supplyCrates;
    Shared<CarPartsCallbackData> carParts;
    Shared<PrefsCallbackData> prefs;
    Shared<ProfileCallbackData> profile;
    Shared<ProgressCallbackData> progress;
    Shared<DailyTaskCallbackData> dailyTasks;
    Shared<DailyLoyaltyCallbackData> dailyRewards;
    Shared<std::vector<LeaderboardCallbackData>> leaderboards;
    Shared<std::vector<SocialLeaderboardCallbackData>> socialLeaderboards;
    Shared<AchievementUserCallbackData> achievements;
    Shared<LeaderboardCallbackData> leaderboard;
    Shared<SocialLeaderboardUpdateCallbackData> socialLeaderboard;
    Shared<GameDataCallback> updatedData;
    JSON_RECORD(currency, vehicles, oneShots, cosmetics, supplyCrates, carParts, prefs, profile, progress, dailyTasks,
                dailyRewards, leaderboards, socialLeaderboards, achievements, leaderboard, socialLeaderboard,
                updatedData)
};

// One reward of a crate-opening or race-reward reply; the name is a reward kind's.
struct CrateItem {
    std::string name;
    int quantity = 0;
    JSON_RECORD(name, quantity)
};
using RewardItem = CrateItem;

// The replies that fill only some sections of the full refresh; each script's reply has its own name.
using UnlockCarCallbackData = RefreshAllCallbackData;
using CustomisationCallbackData = RefreshAllCallbackData;
using BuyMiscCallbackData = RefreshAllCallbackData;
using ClaimDailyLoyaltyCallbackData = RefreshAllCallbackData;
using ClaimDailyTaskCallbackData = RefreshAllCallbackData;
using ClaimAchievementCallbackData = RefreshAllCallbackData;

struct OpenCrateCallbackData : RefreshAllCallbackData {
    std::vector<CrateItem> rewards;
    JSON_RECORD_EXTENDING(RefreshAllCallbackData, rewards)
};

struct RewardRaceCallbackData : RefreshAllCallbackData {
    std::vector<RewardItem> rewards;
    JSON_RECORD_EXTENDING(RefreshAllCallbackData, rewards)
};

struct CreateOrLoadUserCallbackData : RefreshAllCallbackData {
    int64_t serverTime = 0;
    JSON_RECORD_EXTENDING(RefreshAllCallbackData, serverTime)
};

// The backend's log-in reply; the game reads the session values, the player's name, mail and creation time, and id.
struct AuthenticateCallbackData {
    int abTestingId = 0;
    int64_t lastLogin = 0;
    int64_t serverTime = 0;
    int refundCount = 0;
    int timeZoneOffset = 0;
    int experiencePoints = 0;
    int maxBundleMsgs = 0;
    int64_t createdAt = 0;
    std::string parentProfileID;
    std::string emailAddress;
    int experienceLevel = 0;
    std::string countryCode;
    int vcClaimed = 0;
    std::optional<CurrenciesCallbackData> currency;
    std::string id;
    int amountSpent = 0;
    int64_t previousLogin = 0;
    std::string playerName;
    std::string pictureUrl;
    std::string sessionId;
    std::string languageCode;
    int vcPurchased = 0;
    bool isTester = false;
    int loginCount = 0;
    int xpCapped = 0;
    std::string profileId;
    std::string newUser;
    int playerSessionExpiry = 0;
    int maxKillCount = 0;
    JSON_RECORD(abTestingId, lastLogin, serverTime, refundCount, timeZoneOffset, experiencePoints, maxBundleMsgs,
                createdAt, parentProfileID, emailAddress, experienceLevel, countryCode, vcClaimed, currency, id,
                amountSpent, previousLogin, playerName, pictureUrl, sessionId, languageCode, vcPurchased, isTester,
                loginCount, xpCapped, profileId, newUser, playerSessionExpiry, maxKillCount)
};

// The profile a new player starts with, in the full-refresh shape: 50 gold, 5,000 cash, the first car.
std::string_view StartingProfileJson();

}  // namespace Tessarine::Game
