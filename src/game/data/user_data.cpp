/*
 * Holds the player's state in two forms that move together: live records the game asks, and
 * m_dataFromServer, the last server sections, which is what gets saved. RefreshAllData feeds both,
 * from a server reply, a saved file or the built-in starting profile. Local files pass through
 * ReadLocal and WriteLocal, which check them on the way in and report failures. An offline start
 * goes LoadLocal, RestoreDataForOffline, LoadOfflineProgress, in that order, so that progress made
 * offline lands on top of the restored state. The questions and pin counts at the end are computed
 * on demand and store nothing.
 */
#include "game/data/user_data.h"

#include <cmath>

#include "game/data/data_seams.h"
#include "game/data/game_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "platform/core/json.h"
#include "platform/core/run_scope.h"

namespace Tessarine::Game {

namespace {

using eCustomisation = GameDataTypes::eCustomisation;
using eCarUpgrade = UpgradeGameData::eCarUpgrade;

// File times count 100 ns ticks from 1601-01-01; the platform's dates count them from 1970.
constexpr int64_t FILE_TIME_AT_1970 = 116'444'736'000'000'000;
constexpr platform::TimeSpan APP_RATER_WAIT = std::chrono::hours(24);

// The inverse of FromFileTime: adding the constant here and subtracting it there must stay paired,
// or saved app-rater dates shift by centuries.
int64_t FileTimeNow() { return platform::Clock::LocalNow().time_since_epoch().count() + FILE_TIME_AT_1970; }
platform::DateTime FromFileTime(int64_t zTicks) {
    return platform::DateTime(platform::TimeSpan(zTicks - FILE_TIME_AT_1970));
}

// A saved file's fault: the shape is checked by the reader, the rest here. Empty when the record is whole.
std::string FaultOf(const RefreshAllCallbackData& zState) {
    // Must come first, as the checks below dereference this pointer.
    if (!zState.currency) return "no currencies";
    const CurrenciesCallbackData& currency = *zState.currency;
    // Only the five spendable currencies are required. The three others that
    // UpdateCurrenciesFromCallback handles may be absent from a whole record.
    if (!currency.Gold || !currency.Cash || !currency.TravelToken || !currency.ClassicToken || !currency.StarParts) {
        return "a spendable currency is missing";
    }
    if (!zState.vehicles || zState.vehicles->empty()) return "no cars";
    for (const VehicleCallbackData& car : *zState.vehicles) {
        // The smallest of the five counts stands for all of them: one negative count, say 3, 0,
        // -1, 2, 4, condemns the car, and one bad car condemns the file.
        const bool counts = std::min({car.NitrousUpgrades, car.EngineUpgrades, car.WeightUpgrades, car.TiresUpgrades,
                                      car.Blueprints}) >= 0;
        if (!counts || car.StarUpgrades < 0 || car.StarUpgrades > UpgradeGameData::MAX_STAR_UPGRADES) {
            return fmt::format("car {} out of range", car.ID);
        }
    }
    return {};
}

std::string FaultOf(const UserData::LocalPrefs& zPrefs) {
    return zPrefs.m_lastAppRaterDate < 0 ? "an app-rater date before 1601" : std::string();
}

std::string FaultOf(const UserData::OfflineProgress& zProgress) {
    const double distance = zProgress.mDistanceTravelled;
    // An infinite distance would pass the sign test alone and then swallow every later race added
    // to it, so finiteness is tested as well.
    return std::isfinite(distance) && distance >= 0.0 ? std::string() : "a distance that is no length";
}

// Reads a local file into a record. Missing is normal and silent; a damaged file is logged and kept aside.
template <class Record>
std::optional<Record> ReadLocal(const char* zName) {
    const platform::Path file = UserData::LocalFile(zName);
    if (!platform::Files::Exists(file)) return std::nullopt;
    // The reason logged when the file exists but can't be read; a parse failure or FaultOf
    // replaces it with its own.
    std::string fault = "unreadable";
    std::optional<Record> record;
    if (const auto text = platform::Files::Read(file)) record = platform::TryFromJson<Record>(*text, &fault);
    // The record's type picks the overload. The saved state has none of its own and is checked
    // through its base, RefreshAllCallbackData.
    if (record) fault = FaultOf(*record);
    // Both conditions are needed: a record that parsed but has a fault must go the same way as one
    // that didn't parse.
    if (record && fault.empty()) return record;
    const auto aside = platform::Files::KeepAside(file);
    ConsoleOut::LogError("{} is damaged ({}); kept aside as {} and treated as missing", zName, fault,
                         aside ? aside->filename().string() : std::string("nothing"));
    return std::nullopt;
}

template <class Record>
bool WriteLocal(const char* zName, const Record& zRecord) {
    // Every member is written, the absent ones as null, so a file always shows the record's whole shape.
    const std::string text = platform::ToJson(zRecord, platform::json::eAbsent::null);
    // A false result reaches the caller through the Save methods; the record in memory is
    // unchanged either way.
    if (platform::Files::Write(UserData::LocalFile(zName), text)) return true;
    ConsoleOut::LogError("Couldn't save {}; the previous file is kept", zName);
    return false;
}

}  // namespace

MetaData& MetaData::Instance() { return platform::RunScoped<MetaData>(); }

// Local choices

UserLocalData::UserLocalData() {
    // A negative total is raised to 0 before the cast, which would otherwise turn it into an
    // enormous size.
    const auto count = static_cast<size_t>(std::max(GameData::Instance().Vehicles.TotalVehicles(), 0));
    m_decalIDs.assign(count, 0);
    m_rimIDs.assign(count, 0);
    m_lightingIDs.assign(count, 0);
    m_smokdeIDs.assign(count, 0);
}

std::vector<int>* UserLocalData::Choices(eCustomisation zCustomType) {
    // The cast only takes off the const that as_const put on; this object is not const here, so
    // writing through the result is allowed.
    return const_cast<std::vector<int>*>(std::as_const(*this).Choices(zCustomType));
}

// Null means that the type has no per-car list. Both callers log that and give up.
const std::vector<int>* UserLocalData::Choices(eCustomisation zCustomType) const {
    switch (zCustomType) {
        case eCustomisation::Decal: return &m_decalIDs;
        case eCustomisation::Rim: return &m_rimIDs;
        case eCustomisation::Lighting: return &m_lightingIDs;
        case eCustomisation::Smoke: return &m_smokdeIDs;
        default: return nullptr;
    }
}

int UserLocalData::GetCustomization(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustomType) const {
    const std::vector<int>* choices = Choices(zCustomType);
    if (!choices) {
        ConsoleOut::LogError("Couldn't get customization for {}", zCustomType);
        return 0;
    }
    // Lists start at car id 1, so id 3 reads index 2. An id of 0 gives -1 and falls through to the
    // stock look, as does a car beyond the end of the list.
    const int index = static_cast<int>(zVehicleID) - 1;
    return index >= 0 && index < static_cast<int>(choices->size()) ? (*choices)[index] : 0;
}

void UserLocalData::SetCustomization(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustomType, int zCustomID) {
    std::vector<int>* choices = Choices(zCustomType);
    if (!choices) {
        ConsoleOut::LogError("Couldn't set customization for {}", zCustomType);
        return;
    }
    const int index = static_cast<int>(zVehicleID) - 1;
    // Negative indexes are dropped, while indexes past the end are kept: setting car 5 in a list
    // of three grows it to five, with 0 for car 4.
    if (index < 0) return;
    // The catalogue may not have been loaded when the choices were made; grow rather than lose a choice.
    if (index >= static_cast<int>(choices->size())) choices->resize(index + 1, 0);
    (*choices)[index] = zCustomID;
}

// Refresh

void UserData::RefreshAllData(std::shared_ptr<RefreshAllCallbackData> zAllEntities, bool zSaveLocal, bool zIsOffline) {
    // A section that is null in the refresh leaves both its live record and its cached copy as
    // they were, so a partial reply can be passed in as it is.
    if (!zAllEntities) return;
    // The first refresh becomes the cache itself, not a copy. From here on in and cache may be the
    // same object, as they are on every offline restore, so the assignments below must tolerate
    // assigning a section to itself.
    if (!m_dataFromServer) m_dataFromServer = zAllEntities;
    RefreshAllCallbackData& in = *zAllEntities;
    RefreshAllCallbackData& cache = *m_dataFromServer;
    if (in.currency) {
        UpdateCurrenciesFromCallback(in.currency.get());
        cache.currency = in.currency;
    }
    // The assignment inside the call updates the cache and hands the same shared section to the
    // live record, so the two can't be given different data. The lines below follow this pattern.
    if (in.oneShots) m_inventory.Edit().SetOneShots(cache.oneShots = in.oneShots);
    if (in.supplyCrates) m_inventory.Edit().SetSupplyCrates(cache.supplyCrates = in.supplyCrates);
    if (in.carParts) m_inventory.Edit().SetCarParts(cache.carParts = in.carParts);
    if (in.dailyTasks) m_dailyTasks.Edit().SetDataFromCallback(cache.dailyTasks = in.dailyTasks);
    if (in.dailyRewards) m_dailyLoyalty.Edit().SetDataFromCallback(cache.dailyRewards = in.dailyRewards);
    if (in.achievements) m_achievements.Edit().SetDataFromCallback(cache.achievements = in.achievements);
    if (in.leaderboards) m_leaderboards.Edit().SetDataFromCallback(*(cache.leaderboards = in.leaderboards));
    if (in.socialLeaderboards) {
        m_leaderboards.Edit().SetDataFromCallback(*(cache.socialLeaderboards = in.socialLeaderboards));
    }
    if (in.leaderboard) {
        // A single leaderboard is merged into the live set and then dropped from the cache. When
        // in and cache are the same object the reset also clears in, so it has to follow the
        // update.
        m_leaderboards.Edit().UpdateALeaderboard(*in.leaderboard);
        cache.leaderboard.reset();
    }
    if (in.socialLeaderboard) {
        m_leaderboards.Edit().UpdateALeaderboard(*in.socialLeaderboard);
        cache.socialLeaderboard.reset();
    }
    if (in.prefs) m_prefs.Edit().SetDataFromCallback(cache.prefs = in.prefs);
    if (in.profile) m_profile.Edit().SetDataFromCallback(cache.profile = in.profile);
    if (in.progress) m_progress.Edit().SetDataFromCallback(cache.progress = in.progress);
    if (in.vehicles) {
        // Decided once, before the loop. Asked again for each car, it would turn false after the
        // first AddVehicle, and the remaining cars would be sent to UpdateVehicle without ever
        // having been added.
        const bool filling = m_garage.NumberOfVehicles() == 0;
        for (const VehicleCallbackData& car : *in.vehicles) {
            filling ? m_garage.Edit().AddVehicle(car) : m_garage.Edit().UpdateVehicle(car);
        }
        cache.vehicles = in.vehicles;
        // Runs once, after the whole list has been applied, not per car.
        m_garage.Edit().UpdateCustomisationData();
    }
    // Comes after every section has reached the cache, because SaveLocal writes the cache and not
    // the live records.
    if (zSaveLocal) SaveLocal();
    // Skipped offline, where RestoreDataForOffline clears the pins instead.
    if (!zIsOffline) MetaData::Instance().Notification().CheckForNewContent();
}

void UserData::UpdateCurrenciesFromCallback(const CurrenciesCallbackData* zData) {
    if (!zData) return;
    const auto update = [](CurrencyData& oCurrency, const std::optional<CurrencyCallbackData>& zRecord) {
        // An absent currency is skipped and not set to zero, so its balance stays as it was.
        if (zRecord) oCurrency.Edit().Update(*zRecord);
    };
    update(Cash, zData->Cash);
    update(Gold, zData->Gold);
    update(StarParts, zData->StarParts);
    update(TravelTokens, zData->TravelToken);
    update(ClassicTokens, zData->ClassicToken);
    update(BVALUE, zData->BVALUE);
    update(BVETERAN, zData->BVETERAN);
    update(BSTARTER, zData->BSTARTER);
}

void UserData::SetWithAuthenticationData(const AuthenticateCallbackData& zData) {
    PlayerName = zData.playerName;
    EmailAddress = zData.emailAddress;
    CreatedAt = zData.createdAt;
}

// Reads the profile and the cached cars, so a refresh has to come first. Without cached cars only
// the selected car is taken over and the customisation lists stay as they are.
void UserData::SetLocalData() {
    m_useLocalData.Edit().SelectedVehicle(m_profile.GetSelectedVehicle());
    if (!m_dataFromServer || !m_dataFromServer->vehicles) return;
    for (const VehicleCallbackData& car : *m_dataFromServer->vehicles) {
        const auto id = platform::ParseEnumOrNone<VehicleTypes::eVehicle>(car.ID);
        // The setters are private in UserLocalData and public in its interface, so a write has to
        // go through Edit().
        IUserLocalData& local = m_useLocalData.Edit();
        local.SetCustomization(id, eCustomisation::Decal, car.Decal);
        local.SetCustomization(id, eCustomisation::Lighting, car.Lighting);
        local.SetCustomization(id, eCustomisation::Rim, car.Rim);
        local.SetCustomization(id, eCustomisation::Smoke, car.Smoke);
    }
}

// Local files

bool UserData::SaveLocal() {
    // Before the first refresh there is nothing to save; returning here leaves an existing file
    // untouched.
    if (!m_dataFromServer) return false;
    const RefreshAllCallbackData& cache = *m_dataFromServer;
    // The log-in reply's shape: a whole state and the server time it was saved at, which an offline start shows its
    // timers at. Leaderboards and preferences are not kept across runs.
    CreateOrLoadUserCallbackData saved;
    // LoadLocal hands this value back to Utils, so it must be taken at the moment of saving.
    saved.serverTime = Utils::GetKnownServerTimeTicksNow();
    saved.achievements = cache.achievements;
    saved.carParts = cache.carParts;
    saved.cosmetics = cache.cosmetics;
    saved.currency = cache.currency;
    saved.dailyRewards = cache.dailyRewards;
    saved.dailyTasks = cache.dailyTasks;
    saved.oneShots = cache.oneShots;
    saved.profile = cache.profile;
    saved.progress = cache.progress;
    saved.supplyCrates = cache.supplyCrates;
    saved.updatedData = cache.updatedData;
    saved.vehicles = cache.vehicles;
    return WriteLocal(SAVED_STATE_FILE, saved);
}

void UserData::LoadLocal() {
    if (auto saved = ReadLocal<CreateOrLoadUserCallbackData>(SAVED_STATE_FILE)) {
        // Set before the restore, so that whatever asks for the server time from then on gets the
        // time that belongs to this state.
        Utils::StoreLastKnownServerTime(saved->serverTime);
        // Moves only the base part out of the log-in record; the server time, read just above, is
        // not part of the cache.
        m_dataFromServer =
            std::make_shared<RefreshAllCallbackData>(std::move(static_cast<RefreshAllCallbackData&>(*saved)));
        RestoreDataForOffline();
    } else {
        // No saved state, so no server time is known either; 0 replaces any earlier value.
        Utils::StoreLastKnownServerTime(0);
        CreateInitProfile();
    }
    // Has to follow both branches, since it marks steps in the progress record that they have just
    // filled.
    LoadOfflineProgress();
    if (DataSeams::RaiseInitLocalUser) DataSeams::RaiseInitLocalUser();
}

void UserData::RestoreDataForOffline() {
    // The cache is applied to the live records without saving, as it has just come from the file
    // or the starting profile, and as offline, so no new-content check runs.
    RefreshAllData(m_dataFromServer, false, true);
    MetaData::Instance().Notification().ClearAll();
}

void UserData::CreateInitProfile() {
    // The cache must be filled before the restore, which passes this pointer on; a null one would
    // be ignored by RefreshAllData and leave the records empty.
    m_dataFromServer =
        std::make_shared<RefreshAllCallbackData>(platform::FromJson<RefreshAllCallbackData>(StartingProfileJson()));
    // Only the starting profile sets this name. A start from a saved state leaves PlayerName
    // alone, as the file doesn't carry it.
    PlayerName = "OFFLINE";
    RestoreDataForOffline();
}

bool UserData::SaveLocalPrefs() { return WriteLocal(PREFS_FILE, m_localPrefs); }

void UserData::LoadLocalPrefs() {
    const auto prefs = ReadLocal<LocalPrefs>(PREFS_FILE);
    m_localPrefs = prefs.value_or(LocalPrefs());
    // The sound hook runs only for settings that were read from the file; with defaults it is not
    // called.
    if (prefs && DataSeams::ApplySoundSettings) DataSeams::ApplySoundSettings(m_localPrefs.m_sfx, m_localPrefs.m_music);
}

// Starts at the present and not at 0, so a player without a preferences file is not asked for a
// rating during the first 24 hours.
UserData::LocalPrefs::LocalPrefs() : m_lastAppRaterDate(FileTimeNow()) {}

bool UserData::SaveOfflineProgress() { return WriteLocal(OFFLINE_PROGRESS_FILE, m_offlineProgress); }

void UserData::LoadOfflineProgress() {
    m_offlineProgress = ReadLocal<OfflineProgress>(OFFLINE_PROGRESS_FILE).value_or(OfflineProgress());
    // Steps seen offline are marked again at every load until ResetOfflineProgress empties the
    // list.
    for (const std::string& step : m_offlineProgress.mOnBoarding) m_progress.SetOnBoardingCompleteLocal(step);
}

// Overwrites the file with an empty record instead of deleting it, so the next load finds a valid
// file with nothing to add.
void UserData::ResetOfflineProgress() {
    m_offlineProgress = OfflineProgress();
    SaveOfflineProgress();
}

void UserData::UpdateAndSaveOfflineProgressFromRace(double zDistanceInFeet) {
    // A running total over races: 500 feet and then 700 feet leave 1200 in the file. It is saved
    // after each race, so closing the game loses nothing already added.
    m_offlineProgress.mDistanceTravelled += zDistanceInFeet;
    SaveOfflineProgress();
}

void UserData::UpdateAndSaveOfflineProgressFromSeenOnBoarding(OnBoardingTypes::eOnBoarding zStep) {
    // Only records the step by name for the file; this method does not touch the live progress
    // record.
    m_offlineProgress.mOnBoarding.push_back(platform::EnumName(zStep));
    SaveOfflineProgress();
}

// Questions

VehicleData* UserData::GetCurrentVehicleData() const {
    // Returns null, with an error logged, when the selected car is not in the garage, so callers
    // have to check the result.
    VehicleData* vehicle = m_garage.GetVehicle(GetCurrentVehicle());
    if (!vehicle) {
        ConsoleOut::LogError("Not found: {} in {} vehicles.", GetCurrentVehicle(), m_garage.NumberOfVehicles());
    }
    return vehicle;
}

int UserData::GetNumOwnedUpgradeParts(eCarUpgrade zType) const {
    switch (zType) {
        case eCarUpgrade::Nitrous: return m_inventory.GetNitrousParts();
        case eCarUpgrade::Engine: return m_inventory.GetEngineParts();
        case eCarUpgrade::Weight: return m_inventory.GetWeightParts();
        case eCarUpgrade::Tires: return m_inventory.GetTiresParts();
        // Star parts are a currency with a balance; the parts for the four properties are counted
        // in the inventory.
        case eCarUpgrade::Star: return StarParts.Balance;
        default: return 0;
    }
}

bool UserData::IsClassicModeUnlocked() const {
    for (int i = 0; i < m_garage.NumberOfVehicles(); ++i) {
        // One star on one car is enough to open the mode.
        if (m_garage.GetVehicle(i)->GetStarLevel() > 0) return true;
    }
    return false;
}

bool UserData::IsCustomisationUnlocked(VehicleTypes::eVehicle zVehicleID, eCustomisation zCustom, int zVariant) const {
    const VehicleData* vehicle = m_garage.GetVehicle(zVehicleID);
    // A car that is not in the garage counts as locked. The count must equal the marker exactly; a
    // different number, larger or smaller, is not ownership.
    return vehicle && vehicle->GetNumCustomBlueprints(zCustom, zVariant) == OWNED_BLUEPRINTS;
}

bool UserData::IsDailyLoyaltyCollectable() const {
    // Offline the answer is false, whatever the record says.
    return !DataSeams::IsOffline() && !m_dailyLoyalty.HasBeenCollected();
}

int UserData::GetNextDailyLoyaltyRewardNumber() const {
    const int days = GameData::Instance().DailyLoyalties.GetTotalDailyRewards();
    // Wraps round the reward cycle: with 7 rewards, 6 successive days give 6, 7 give 0 and 9 give
    // 2. An empty catalogue also gives 0, which keeps the division from failing.
    return days > 0 ? m_dailyLoyalty.GetNumSuccessiveRewards() % days : 0;
}

int UserData::GetDailyTaskProgress(std::string_view zTaskID) const {
    const DailyTaskGameData* task = GameData::Instance().DailyTasks.GetDailyTaskGameData(zTaskID);
    const int progress = m_dailyTasks.GetProgress(zTaskID);
    // Capped for a known task: 7 done of 5 required reads as 5. A task missing from the catalogue
    // has no limit to apply and returns its raw progress.
    return task ? std::min(progress, task->Data().Required) : progress;
}

bool UserData::IsDailyTaskCollectable(std::string_view zTaskID) const {
    const DailyTaskGameData* task = GameData::Instance().DailyTasks.GetDailyTaskGameData(zTaskID);
    // The cap in GetDailyTaskProgress does no harm here, as capped progress still reaches the
    // requirement exactly when the raw progress does. An unknown task is never collectable.
    return task && GetDailyTaskProgress(zTaskID) >= task->Data().Required && !IsDailyTaskCollected(zTaskID);
}

int UserData::GetEndlessHighScore() const {
    return m_leaderboards.GetHighScore(LeaderboardIds::GetEndlessLeaderboardID());
}

int UserData::GetClassicHighScore() const {
    return m_leaderboards.GetHighScore(LeaderboardIds::GetClassicLeaderboardID());
}

int UserData::GetChallengeHighScore(eChallengeType zType, StageGameData::eStage zStage) const {
    return m_leaderboards.GetHighScore(LeaderboardIds::GetChallengeLeaderboardID(zStage, zType));
}

ChallengeGameData::eChallengeMedals UserData::GetChallengeMedal(eChallengeType zType,
                                                                StageGameData::eStage zStage) const {
    // The medal is worked out from the high score on every call and not stored, so it can't
    // disagree with the leaderboards.
    return GameData::Instance().Challenges.GetMedalForScore(zType, zStage, GetChallengeHighScore(zType, zStage));
}

platform::DateTime UserData::GetCreatedTime() const { return Utils::GetLocalDateTimeFromJavaScriptTime(CreatedAt); }

bool UserData::CanShowAppRater() const {
    // An unset hook doesn't block the rater; a set one blocks it by returning true.
    if (DataSeams::IsAppRaterOnBoardingDone && DataSeams::IsAppRaterOnBoardingDone()) return false;
    const platform::DateTime now = platform::Clock::LocalNow();
    const platform::DateTime last = FromFileTime(m_localPrefs.m_lastAppRaterDate);
    if (std::chrono::floor<std::chrono::days>(now) == std::chrono::floor<std::chrono::days>(last)) return false;
    // A new calendar day is not enough: asked at 20:00 and checked at 10:00 the next morning, only
    // 14 hours have passed. If the device clock was turned back the difference is negative and the
    // answer is false.
    return now - last >= APP_RATER_WAIT;
}

// Pin counts

int UserData::GetNumDailyTaskCollectable() const {
    int count = 0;
    // Goes through the display order, so a task left out of that list adds nothing to the pin.
    for (DailyTaskTypes::eDailyTask task : DailyTaskTypes::DailyTaskDisplayOrder) {
        if (IsDailyTaskCollectable(DailyTaskTypes::GetTaskIDForEnum(task))) ++count;
    }
    return count;
}

int UserData::GetNumAchievementCollectable() const {
    const AchievementsAllGameData& achievements = GameData::Instance().Achievements;
    int count = 0;
    for (int i = 0; i < achievements.GetNum(); ++i) {
        if (m_achievements.CanAchievementBeCollected(achievements.GetAchievement(i).Data().ID)) ++count;
    }
    return count;
}

int UserData::GetNumCrateCollectable() const {
    int count = 0;
    for (auto kind : platform::EnumRange(CratesGameData::eCrate::regular, CratesGameData::eCrate::legendary)) {
        // Counts kinds, not crates: five crates of a single kind add 1.
        if (m_inventory.GetTotalCratesOwned(kind) > 0) ++count;
    }
    return count;
}

int UserData::GetNumCarUnlockableByBlueprints() const {
    int count = 0;
    for (int i = 0; i < m_garage.NumberOfVehicles(); ++i) count += m_garage.GetVehicle(i)->CanUnlockByBlueprints();
    return count;
}

int UserData::GetNumCustomisationUnlockableByBlueprints() const {
    int count = 0;
    for (int i = 0; i < m_garage.NumberOfVehicles(); ++i) {
        count += m_garage.GetVehicle(i)->CanUnlockCustomisationByBlueprints();
    }
    return count;
}

int UserData::GetNumVehiclesCanLevelUp() const {
    int count = 0;
    for (int i = 0; i < m_garage.NumberOfVehicles(); ++i) {
        // As a pin count this leaves out the price in cash, so a car can count while the player is
        // still short of money for it.
        count += m_garage.GetVehicle(i)->CanBuyUpgrade(eCarUpgrade::Star, true);
    }
    return count;
}

int UserData::GetNumVehiclesUpgradeableByParts() const {
    int count = 0;
    for (int i = 0; i < m_garage.NumberOfVehicles(); ++i) {
        const VehicleData& vehicle = *m_garage.GetVehicle(i);
        // Locked cars are passed over before their upgrades are looked at.
        if (!vehicle.IsUnlocked) continue;
        for (eCarUpgrade type : platform::EnumRange(eCarUpgrade::Nitrous, eCarUpgrade::Star)) {
            if (vehicle.CanBuyUpgrade(type, true)) {
                ++count;
                // Counts cars, not upgrades: one with three affordable upgrades adds 1, and the
                // types after the first match are not asked.
                break;
            }
        }
    }
    return count;
}

int UserData::GetNumUnplayedChallengeStage() const {
    using eStage = StageGameData::eStage;
    int count = 0;
    for (eStage stage : platform::EnumRange(eStage::City, eStage::Classic)) {
        // A stage the player has not reached yet is no reminder; only stages already played can
        // add to the pin.
        if (!m_progress.HasPlayedStage(stage)) continue;
        bool played = false;
        for (eChallengeType type : platform::EnumRange(eChallengeType::BeatTheClock, eChallengeType::Collection)) {
            // Stays true once one challenge type has been played. A stage with one of its
            // challenges tried adds 0, and one with none tried adds 1, however many types there
            // are.
            played = played || m_progress.HasPlayed(type, stage);
        }
        if (!played) ++count;
    }
    return count;
}

}  // namespace Tessarine::Game
