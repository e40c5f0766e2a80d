// The root of the player data: the records, currencies, cached server state, local choices, the three local files
// and the offline start; and MetaData, which owns it with the session and the pins.
#pragma once

#include <memory>
#include <string>

#include "game/data/notifications.h"
#include "game/data/player_records.h"
#include "game/data/vehicle_data.h"
#include "platform/core/files.h"

namespace Tessarine::Game {

class IUserLocalData {
public:
    virtual VehicleTypes::eVehicle SelectedVehicle() const = 0;
    virtual void SelectedVehicle(VehicleTypes::eVehicle zVehicle) = 0;
    virtual void SetCustomization(VehicleTypes::eVehicle zVehicleID, GameDataTypes::eCustomisation zCustomType,
                                  int zCustomID) = 0;

protected:
    ~IUserLocalData() = default;
};

// The player's choices on this device, rebuilt at every log-in and never saved.
class UserLocalData final : public IUserLocalData {
public:
    using eCustomisation = GameDataTypes::eCustomisation;

    UserLocalData();
    IUserLocalData& Edit() { return *this; }

    VehicleTypes::eVehicle SelectedVehicle() const override { return m_selectedVehicle; }
    // 0, the stock look, until set.
    int GetCustomization(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustomType) const;

private:
    void SelectedVehicle(VehicleTypes::eVehicle zVehicle) override { m_selectedVehicle = zVehicle; }
    void SetCustomization(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustomType, int zCustomID) override;
    std::vector<int>* Choices(eCustomisation zCustomType);
    const std::vector<int>* Choices(eCustomisation zCustomType) const;

    VehicleTypes::eVehicle m_selectedVehicle = VehicleTypes::eVehicle::none;
    std::vector<int> m_decalIDs;  // by car id - 1
    std::vector<int> m_rimIDs;
    std::vector<int> m_lightingIDs;
    std::vector<int> m_smokdeIDs;
};

class IUserData {
public:
    virtual void SetWithAuthenticationData(const AuthenticateCallbackData& zData) = 0;
    virtual void SetLocalData() = 0;

protected:
    ~IUserData() = default;
};

class UserData final : public IUserData {
public:
    using eCarUpgrade = UpgradeGameData::eCarUpgrade;
    using eCustomisation = GameDataTypes::eCustomisation;
    using eChallengeType = ChallengeGameData::eChallengeType;

    static constexpr const char* SAVED_STATE_FILE = "Offline_v2.json";
    static constexpr const char* PREFS_FILE = "Prefs.json";
    static constexpr const char* OFFLINE_PROGRESS_FILE = "OfflineProgress.json";

    // "Prefs.json".
    struct LocalPrefs {
        LocalPrefs();
        bool m_sfx = true;
        bool m_music = true;
        bool m_invertedControl = false;
        bool m_analyticsNotificationsEnabled = false;
        int64_t m_lastAppRaterDate = 0;  // 100 ns ticks since 1601-01-01 on the device clock
        JSON_RECORD(m_sfx, m_music, m_invertedControl, m_analyticsNotificationsEnabled, m_lastAppRaterDate)
    };

    // "OfflineProgress.json": what the next log-in sends to the server.
    struct OfflineProgress {
        double mDistanceTravelled = 0.0;  // feet, of races finished offline
        StringArray mOnBoarding;          // step names in the order they happened, repeats allowed
        JSON_RECORD(mDistanceTravelled, mOnBoarding)
    };

    UserData() = default;
    IUserData& Edit() { return *this; }

    GarageData& Garage() { return m_garage; }
    const GarageData& Garage() const { return m_garage; }
    InventoryData& Inventory() { return m_inventory; }
    const InventoryData& Inventory() const { return m_inventory; }
    ProfileData& Profile() { return m_profile; }
    ProgressData& Progress() { return m_progress; }
    const ProgressData& Progress() const { return m_progress; }
    AchievementData& Achievements() { return m_achievements; }
    DailyTaskData& DailyTasks() { return m_dailyTasks; }
    DailyLoyaltyData& DailyLoyalty() { return m_dailyLoyalty; }
    LeaderboardData& Leaderboards() { return m_leaderboards; }
    const LeaderboardData& Leaderboards() const { return m_leaderboards; }
    UserLocalData& Local() { return m_useLocalData; }
    const UserLocalData& Local() const { return m_useLocalData; }
    const PrefsCallbackData& Prefs() const { return m_prefs.Prefs(); }
    LocalPrefs& GetLocalPrefs() { return m_localPrefs; }
    const OfflineProgress& GetOfflineProgress() const { return m_offlineProgress; }
    // Empty before the first refresh.
    const std::shared_ptr<RefreshAllCallbackData>& DataFromServer() const { return m_dataFromServer; }

    std::string PlayerName;
    std::string EmailAddress;
    int64_t CreatedAt = 0;  // server milliseconds since 1970
    CurrencyData Gold, Cash, StarParts, TravelTokens, ClassicTokens, BSTARTER, BVALUE, BVETERAN;
    bool IsAppRaterRequested = false;

    // Applies a full refresh; see the record for what is kept, saved and recounted.
    void RefreshAllData(std::shared_ptr<RefreshAllCallbackData> zAllEntities, bool zSaveLocal, bool zIsOffline);
    // A currency the section leaves out keeps its value.
    void UpdateCurrenciesFromCallback(const CurrenciesCallbackData* zData);
    void SetName(std::string zName) { PlayerName = std::move(zName); }
    void RequestAppRater() { IsAppRaterRequested = true; }
    void CancelAppRater() { IsAppRaterRequested = false; }

    // The local files. A damaged one is logged, kept aside and treated as missing; a failed write keeps the old file.
    bool SaveLocal();
    void LoadLocal();
    bool SaveLocalPrefs();
    void LoadLocalPrefs();
    bool SaveOfflineProgress();
    void LoadOfflineProgress();
    void ResetOfflineProgress();
    void UpdateAndSaveOfflineProgressFromRace(double zDistanceInFeet);
    void UpdateAndSaveOfflineProgressFromSeenOnBoarding(OnBoardingTypes::eOnBoarding zStep);
    void CreateInitProfile();
    void RestoreDataForOffline();

    VehicleTypes::eVehicle GetCurrentVehicle() const { return m_useLocalData.SelectedVehicle(); }
    VehicleData* GetCurrentVehicleData() const;
    int GetNumOwnedUpgradeParts(eCarUpgrade zType) const;
    bool IsClassicModeUnlocked() const;
    bool IsCustomisationUnlocked(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustom, int zVariant) const;
    bool IsDailyLoyaltyCollectable() const;
    int GetNextDailyLoyaltyRewardNumber() const;
    int GetDailyTaskProgress(std::string_view zTaskID) const;
    bool IsDailyTaskCollectable(std::string_view zTaskID) const;
    bool IsDailyTaskCollected(std::string_view zTaskID) const { return m_dailyTasks.HasBeenCollected(zTaskID); }
    int GetEndlessHighScore() const;
    int GetClassicHighScore() const;
    int GetChallengeHighScore(eChallengeType zType, StageGameData::eStage zStage) const;
    ChallengeGameData::eChallengeMedals GetChallengeMedal(eChallengeType zType, StageGameData::eStage zStage) const;
    platform::DateTime GetCreatedTime() const;
    bool CanShowAppRater() const;

    // The counts behind the pins.
    int GetNumDailyTaskCollectable() const;
    int GetNumAchievementCollectable() const;
    int GetNumCrateCollectable() const;
    int GetNumCarUnlockableByBlueprints() const;
    int GetNumCustomisationUnlockableByBlueprints() const;
    int GetNumVehiclesCanLevelUp() const;
    int GetNumVehiclesUpgradeableByParts() const;
    int GetNumUnplayedChallengeStage() const;

    static platform::Path LocalFile(const char* zName) { return platform::Files::DataFolder() / zName; }

private:
    void SetWithAuthenticationData(const AuthenticateCallbackData& zData) override;
    void SetLocalData() override;

    LocalPrefs m_localPrefs;
    OfflineProgress m_offlineProgress;
    UserLocalData m_useLocalData;
    GarageData m_garage;
    InventoryData m_inventory;
    PrefsData m_prefs;
    ProfileData m_profile;
    ProgressData m_progress;
    AchievementData m_achievements;
    DailyTaskData m_dailyTasks;
    DailyLoyaltyData m_dailyLoyalty;
    LeaderboardData m_leaderboards;
    std::shared_ptr<RefreshAllCallbackData> m_dataFromServer;  // the cached server state
};

// The single owner of everything the game knows about the player.
class MetaData {
public:
    static MetaData& Instance();

    SessionData& Session() { return m_sessionData; }
    UserData& User() { return m_userData; }
    Notifications& Notification() { return m_notifications; }

    void RequestMerge(std::string zOtherProfileId) { m_profileIdToMerge = std::move(zOtherProfileId); }
    bool WantToDoMerge() const { return !m_profileIdToMerge.empty(); }
    const std::string& GetMergeId() const { return m_profileIdToMerge; }
    void ClearMergeRequest() { m_profileIdToMerge.clear(); }

private:
    SessionData m_sessionData;
    UserData m_userData;
    Notifications m_notifications;
    std::string m_profileIdToMerge;
};

}  // namespace Tessarine::Game
