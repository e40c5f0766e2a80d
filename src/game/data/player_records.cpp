/*
 * Keeps the player's records from the server's replies and answers the game's questions about
 * them, from currencies and progress to crates and leaderboards. Replies are stored first and
 * looked up later, so a lookup such as GetCrateProgress needs its record in place. Timed bundles
 * and free crates share one countdown against the estimated server time. Bundle availability and
 * achievement progress reach other records through MetaData, so they depend on those being filled
 * too.
 */
#include "game/data/player_records.h"

#include <cmath>

#include "game/data/achievements.h"
#include "game/data/data_seams.h"
#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "platform/core/text.h"

namespace Tessarine::Game {

namespace {

// Reads an element by value, or gives a zero or empty one for an index outside the array, so that
// a short server array needs no check at the call.
template <class Array>
auto At(const Array& zArray, int zIndex) -> typename Array::value_type {
    return zIndex >= 0 && zIndex < static_cast<int>(zArray.size()) ? zArray[zIndex] : typename Array::value_type{};
}

platform::TimeSpan SpanUntilServerTime(int64_t zMilliseconds) {
    const platform::TimeSpan left =
        Utils::GetDateTimeFromJavaScriptTime(zMilliseconds) - Utils::GetEstimatedServerTimeNow();
    // Stopping at zero lets callers test for the end of the wait with an equality, as
    // IsFreeCrateReady does; a date five minutes past gives zero, not minus five minutes.
    return std::max(left, platform::TimeSpan::zero());
}

std::string Upper(std::string_view zText) {
    std::string upper(zText);
    // std::toupper is undefined for most negative values, which a plain char above 0x7F can be,
    // hence the cast.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

}  // namespace

void CurrencyData::Update(const CurrencyCallbackData& zData) {
    Balance = zData.balance;
    Consumed = zData.consumed;
    Purchased = zData.purchased;
    Awarded = zData.awarded;
}

void SessionData::SetWithAuthenticationData(const AuthenticateCallbackData& zData) {
    sessionId = zData.sessionId;
    lastLogin = zData.lastLogin;
    previousLogin = zData.previousLogin;
    playerSessionExpiry = zData.playerSessionExpiry;
    serverTime = zData.serverTime;
    abTestingId = zData.abTestingId;
    isTester = zData.isTester;
    profileId = zData.profileId;
}

// Profile

int ProfileData::GetOfferwallTokensEarned() const {
    // -1 marks m_tokensNow as unset; 0 counts as a real value and hides the profile's figure.
    return m_tokensNow != -1 ? m_tokensNow : m_profile->offerwallTokensEarned;
}

VehicleTypes::eVehicle ProfileData::GetSelectedVehicle() {
    // The default is written into the profile record itself, so reading the selection can change
    // what later readers of that record find.
    if (!m_profile->selectedVehicle) m_profile->selectedVehicle = "Car1";
    return platform::ParseEnumOrNone<VehicleTypes::eVehicle>(*m_profile->selectedVehicle);
}

// The comparison ignores case, so bStarter and BSTARTER are the same bundle.
bool ProfileData::IsTimeLimitedBundle(std::string_view zID) {
    const std::string id = Upper(zID);
    return id == "BSTARTER" || id == "BVETERAN" || id == "BVALUE";
}

int ProfileData::GetLogCode() const {
    if (!m_profile) {
        ConsoleOut::LogError("GetLogCode fail");
        return 0;
    }
    return m_profile->log;
}

platform::TimeSpan ProfileData::GetBundleTimeRemaining(std::string_view zID) const {
    const std::string id = Upper(zID);
    int64_t expiry = 0;
    if (id == "BSTARTER") expiry = m_profile->expiryDateBSTARTER;
    if (id == "BVETERAN") expiry = m_profile->expiryDateBVETERAN;
    if (id == "BVALUE") expiry = m_profile->expiryDateBVALUE;
    // An id that matches none of the three leaves 0 here and counts as no time left, as does a
    // stored expiry of 0.
    return expiry > 0 ? SpanUntilServerTime(expiry) : platform::TimeSpan::zero();
}

bool ProfileData::IsBundleAvailable(std::string_view zID) const {
    if (!IsTimeLimitedBundle(zID)) return true;
    const std::string id = Upper(zID);
    UserData& user = MetaData::Instance().User();
    // The chain ends in BVALUE without testing for it, which holds because the early return lets
    // only the three timed ids through.
    const CurrencyData& record = id == "BSTARTER" ? user.BSTARTER : id == "BVETERAN" ? user.BVETERAN : user.BVALUE;
    // A bundle bought or awarded once is gone even if time is left; with both at 0 and an hour
    // left it is available.
    if (record.Purchased > 0 || record.Awarded > 0) return false;
    return GetBundleTimeRemaining(id) > platform::TimeSpan::zero();
}

// Progress

void ProgressData::SetDataFromCallback(Shared<ProgressCallbackData> zData) {
    m_progress = std::move(zData);
    // The list is rebuilt from the reply: a step marked only locally and not in the reply is
    // dropped, and names that do not parse are skipped.
    OnBoardingCompleted.clear();
    for (const std::string& name : m_progress->onboardingCompleted) {
        if (const auto step = platform::ParseEnum<eOnBoarding>(name, false)) OnBoardingCompleted.push_back(*step);
    }
}

bool ProgressData::IsOnBoardingComplete(eOnBoarding zStep) const {
    return std::find(OnBoardingCompleted.begin(), OnBoardingCompleted.end(), zStep) != OnBoardingCompleted.end();
}

void ProgressData::SetOnBoardingCompleteLocal(eOnBoarding zStep) {
    // Changes the local list only, not m_progress; the check keeps a step from being listed twice.
    if (!IsOnBoardingComplete(zStep)) OnBoardingCompleted.push_back(zStep);
}

void ProgressData::SetOnBoardingCompleteLocal(std::string_view zStepName) {
    if (const auto step = platform::ParseEnum<eOnBoarding>(zStepName, false)) SetOnBoardingCompleteLocal(*step);
}

bool ProgressData::HasPlayedStage(int zStage) const {
    if (!m_progress->endlessStagesPlayed) {
        ConsoleOut::LogError("endlessStagesPlayed == null");
        return false;
    }
    const IntArray& played = *m_progress->endlessStagesPlayed;
    return std::find(played.begin(), played.end(), zStage) != played.end();
}

bool ProgressData::HasPlayedAnyStageOtherThanDefault() const {
    if (!m_progress->endlessStagesPlayed) return false;
    const IntArray& played = *m_progress->endlessStagesPlayed;
    // Stage 0 is the default: a list of just 0 gives false, while 0 and 3 give true.
    return std::any_of(played.begin(), played.end(), [](int zStage) { return zStage != 0; });
}

int ProgressData::Status(eChallengeType zType, StageGameData::eStage zStage) const {
    // An unknown stage gives an empty row, which in turn gives status 0, so it reads as not
    // played.
    return At(At(m_progress->challenges, static_cast<int>(zStage)), static_cast<int>(zType));
}

bool ProgressData::HasPlayed(eChallengeType zType, StageGameData::eStage zStage) const {
    return Status(zType, zStage) != 0;
}

int ProgressData::GetMaxMedals() const {
    const auto& rows = m_progress->challenges;
    // Takes the first row's length for every row, so the rows must be equally long; nine rows of
    // three give 27.
    return rows.empty() ? 0 : static_cast<int>(rows.size() * rows.front().size());
}

int ProgressData::GetNumMedalsAtLeast(eChallengeMedals zMedal) const {
    constexpr int FIRST_MEDAL_STATUS = 2;  // statuses 0 and 1 carry no medal
    // A medal of value 1 asks for a status of at least 3, so a row with the statuses 0, 1, 2, 3
    // and 4 adds two.
    const int least = static_cast<int>(zMedal) + FIRST_MEDAL_STATUS;
    int count = 0;
    for (const IntArray& row : m_progress->challenges) {
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [&](int zStatus) { return zStatus >= least; }));
    }
    return count;
}

// Inventory

int InventoryData::GetBoostQuantity(BoostGameData::eBoost zBoost) const {
    switch (zBoost) {
        case BoostGameData::eBoost::nitrous: return m_oneShots->nitrous;
        case BoostGameData::eBoost::shield: return m_oneShots->shield;
        case BoostGameData::eBoost::repellent: return m_oneShots->repellent;
        case BoostGameData::eBoost::health: return m_oneShots->health;
        default: break;
    }
    ConsoleOut::LogError("Couldn't find quantity for boost {}", zBoost);
    return 0;
}

int InventoryData::GetNumCratesOwned(eCrate zKind) const {
    const int kind = static_cast<int>(zKind);
    if (kind < 0 || kind >= static_cast<int>(m_crates->owned.size())) {
        ConsoleOut::LogError("INVALID CRATE QUALITY {}", zKind);
        return 0;
    }
    return m_crates->owned[kind];
}

int InventoryData::GetTotalNumCratesOpened() const {
    if (!m_crates->opened) {
        ConsoleOut::LogError("CRATE DATA OUT OF DATE - CREATE A NEW PROFILE");
        return 0;
    }
    int sum = 0;
    for (int opened : *m_crates->opened) sum += opened;
    return sum;
}

int InventoryData::GetCrateProgress(eRaceType zRaceType) const {
    return At(m_crates->progress, static_cast<int>(zRaceType));
}

int InventoryData::GetQualityOfNextCrate(eRaceType zRaceType) const {
    return At(m_crates->qualityOfNext, static_cast<int>(zRaceType));
}

int InventoryData::GetRarityOfPendingCrate(eRaceType zRaceType) const {
    const int index = static_cast<int>(zRaceType);
    // Gives -1 rather than the 0 of At, so a missing entry cannot be mistaken for a stored 0.
    return index >= 0 && index < static_cast<int>(m_crates->gotFree.size()) ? m_crates->gotFree[index] : -1;
}

platform::TimeSpan InventoryData::GetTimeToNextCrate(eCrate zKind) const {
    const int kind = static_cast<int>(zKind);
    if (kind < 0 || kind >= static_cast<int>(m_crates->nextFreeCrate.size())) return platform::TimeSpan::zero();
    return SpanUntilServerTime(m_crates->nextFreeCrate[kind]);
}

platform::DateTime InventoryData::GetNextFreeCrateDate(eCrate zKind) const {
    if (!CratesGameData::CanHaveFreeCrate(zKind)) {
        ConsoleOut::LogError("Failing to get next free crate time for crate type {}", zKind);
        return platform::EARLIEST_DATE;
    }
    // The span comes from server time and is added to the local clock, so the date suits a display
    // on the device even when its clock differs from the server's.
    return platform::Clock::LocalNow() + GetTimeToNextCrate(zKind);
}

bool InventoryData::IsFreeCrateReady(eCrate zKind) const {
    const int kind = static_cast<int>(zKind);
    // The range is checked here as well because GetTimeToNextCrate gives zero for an unknown kind,
    // which would otherwise pass as ready.
    return kind >= 0 && kind < static_cast<int>(m_crates->nextFreeCrate.size()) &&
           GetTimeToNextCrate(zKind) == platform::TimeSpan::zero();
}

int InventoryData::GetTotalCratesOwned(eCrate zKind) const {
    return GetNumCratesOwned(zKind) + (IsFreeCrateReady(zKind) ? 1 : 0);
}

int InventoryData::GetTotalCratesOwned() const {
    int sum = 0;
    for (eCrate kind : platform::EnumRange(eCrate::regular, eCrate::legendary)) sum += GetTotalCratesOwned(kind);
    return sum;
}

// Daily tasks

const DailyTaskItem* DailyTaskData::Find(std::string_view zTaskID) const {
    if (!m_data) return nullptr;
    for (const DailyTaskItem& task : m_data->tasks) {
        if (task.ID == zTaskID) return &task;
    }
    return nullptr;
}

int DailyTaskData::GetProgress(std::string_view zTaskID) const {
    const DailyTaskItem* task = Find(zTaskID);
    // Truncated, so 2.9 shows as 2 and a step counts only once it is complete.
    return task ? static_cast<int>(std::trunc(task->progress)) : 0;
}

bool DailyTaskData::HasBeenCollected(std::string_view zTaskID) const {
    const DailyTaskItem* task = Find(zTaskID);
    return task && task->collected;
}

// Achievements

bool AchievementData::IsAchievementCollected(std::string_view zID) const {
    if (!m_data->completedIDs) {
        ConsoleOut::LogError("ACHIEVEMENT DATA NOT FOUND - PROFILE BAD OR NOT LOADED YET.");
        return false;
    }
    const StringArray& ids = *m_data->completedIDs;
    return std::find(ids.begin(), ids.end(), zID) != ids.end();
}

bool AchievementData::CanAchievementBeCollected(std::string_view zID) const {
    return !IsAchievementCollected(zID) && GameData::Instance().Achievements.IsAchievementComplete(zID);
}

// Some types answer with a total and others with yes or no. ReachStage and AcquireStars test
// zRequired themselves and give 1 or 0, so a met requirement of 3 stars gives 1, not 3; the other
// types ignore zRequired. An unknown type gives 0.
int AchievementData::GetAchievementProgress(std::string_view zAchievementType, int zRequired) const {
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    UserData& user = MetaData::Instance().User();
    const ProgressData& progress = user.Progress();
    const InventoryData& inventory = user.Inventory();
    const GarageData& garage = user.Garage();
    if (zAchievementType == "ReachStage") return progress.HasPlayedStage(zRequired) ? 1 : 0;
    if (zAchievementType == "BronzeChallenge") return progress.GetNumMedalsAtLeast(eChallengeMedals::bronze);
    if (zAchievementType == "SilverChallenge") return progress.GetNumMedalsAtLeast(eChallengeMedals::silver);
    if (zAchievementType == "GoldChallenge") return progress.GetNumMedalsAtLeast(eChallengeMedals::gold);
    if (zAchievementType == "OwnVehicles") return garage.GetNumberOfUnlockedVehicles();
    if (zAchievementType == "AcquireStars") return garage.HasGotVehicleWithAtLeastThisManyStars(zRequired) ? 1 : 0;
    if (zAchievementType == "Upgrade") return garage.GetTotalUpgrades();
    if (zAchievementType == "OpenSupply") return inventory.GetTotalNumCratesOpened();
    if (zAchievementType == "DriveMiles") return static_cast<int>(std::floor(progress.GetTotalDistanceTravelled()));
    if (zAchievementType == "UseNitrous") return inventory.GetNitrousUsed();
    if (zAchievementType == "UseShield") return inventory.GetShieldsUsed();
    if (zAchievementType == "UseRepellent") return inventory.GetRepellentsUsed();
    if (zAchievementType == "PlayClassic") return progress.GetNumClassicPlays();
    return 0;
}

// Leaderboards

const LeaderboardCallbackData* LeaderboardData::GetLeaderboard(std::string_view zID) const {
    // Offline, boards stored earlier are hidden too, so GetHighScore then gives 0.
    if (DataSeams::IsOffline()) return nullptr;
    for (const LeaderboardCallbackData& board : m_Leaderboards) {
        // The pointer leads into the stored boards, so it should not be kept across an
        // UpdateALeaderboard.
        if (board.ID == zID) return &board;
    }
    return nullptr;
}

const SocialLeaderboardCallbackData* LeaderboardData::GetSocialLeaderboard(std::string_view zID) const {
    if (DataSeams::IsOffline()) return nullptr;
    for (const SocialLeaderboardCallbackData& board : m_SocialLeaderboards) {
        if (board.leaderboardId == zID) return &board;
    }
    return nullptr;
}

int LeaderboardData::GetHighScore(std::string_view zID) const {
    const LeaderboardCallbackData* board = GetLeaderboard(zID);
    return board && board->player ? board->player->score : 0;
}

void LeaderboardData::UpdateALeaderboard(const LeaderboardCallbackData& zBoard) {
    // Searches the stored boards directly: GetLeaderboard gives null offline, and a known board
    // would then be added a second time.
    for (LeaderboardCallbackData& board : m_Leaderboards) {
        if (board.ID != zBoard.ID) continue;
        board.topTen = zBoard.topTen;
        board.player = zBoard.player;
        board.totalNumber = zBoard.totalNumber;
        return;
    }
    m_Leaderboards.push_back(zBoard);
}

void LeaderboardData::UpdateALeaderboard(const SocialLeaderboardUpdateCallbackData& zBoard) {
    for (SocialLeaderboardCallbackData& board : m_SocialLeaderboards) {
        if (board.leaderboardId != zBoard.leaderboardId) continue;
        board.leaderboard = zBoard.social_leaderboard;
        return;
    }
    // Reached only when no stored board has the id, so an update does not add a duplicate.
    m_SocialLeaderboards.push_back({zBoard.leaderboardId, zBoard.social_leaderboard});
}

}  // namespace Tessarine::Game
