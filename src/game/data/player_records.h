// The player's data, area by area, as the backend last sent it. Anyone reads; only reply handlers write, through
// the write interface that each record's Edit() returns.
#pragma once

#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/data/records/refresh_records.h"
#include "platform/core/clock.h"

namespace Tessarine::Game {

// Holds the latest server replies in memory and answers questions about them. Each area is a pair:
// an abstract interface with the setters, and a final class that derives from it and stores the
// data. In most of the classes the setter overrides are private, so outside code reaches them just
// through the interface that Edit() returns. Most setters swap in a whole reply without merging,
// and the getters read whichever reply is held at that moment. Until the first one arrives they
// work on default values or an absent record, depending on the class.
class ICurrencyData {
public:
    virtual void Update(const CurrencyCallbackData& zData) = 0;

protected:
    // Protected and not virtual, so code that holds the interface can't delete the record through
    // it: Edit() gives access, not ownership. The other interfaces below follow the same rule.
    ~ICurrencyData() = default;
};

class CurrencyData final : public ICurrencyData {
public:
    CurrencyData() = default;
    // The call is qualified because virtual dispatch in a constructor doesn't reach beyond the
    // class under construction; this names the override that runs.
    explicit CurrencyData(const CurrencyCallbackData& zData) { CurrencyData::Update(zData); }
    ICurrencyData& Edit() { return *this; }

    // These start at 0, so a reader can't tell an empty balance from one that no reply has filled
    // in yet.
    int Balance = 0;
    int Consumed = 0;
    int Purchased = 0;
    int Awarded = 0;

private:
    void Update(const CurrencyCallbackData& zData) override;
};

class ISessionData {
public:
    virtual void SetWithAuthenticationData(const AuthenticateCallbackData& zData) = 0;

protected:
    ~ISessionData() = default;
};

class SessionData final : public ISessionData {
public:
    ISessionData& Edit() { return *this; }

    std::string sessionId;
    int64_t lastLogin = 0;
    int64_t previousLogin = 0;
    int playerSessionExpiry = 0;
    int64_t serverTime = 0;
    int abTestingId = 0;
    bool isTester = false;
    std::string profileId;

    // Takes no argument, so a caller can raise the flag but not lower it.
    void SetHasCreatedData() { m_hasCreatedData = true; }
    bool HasCreatedData() const { return m_hasCreatedData; }
    // Returns a new string, since the placeholder isn't stored: with no id, the public profileId
    // stays empty while this gives "NO_PROFILE_ID". Test profileId itself to learn whether an id
    // is present.
    std::string GetProfileId() const { return profileId.empty() ? "NO_PROFILE_ID" : profileId; }

private:
    void SetWithAuthenticationData(const AuthenticateCallbackData& zData) override;

    bool m_hasCreatedData = false;  // the first create-or-load reply has been applied
};

// The read methods sit beside the setter so that code holding just this interface can consult the
// current profile before it replaces it.
class IProfileData {
public:
    virtual void SetDataFromCallback(Shared<ProfileCallbackData> zData) = 0;
    virtual int GetLogCode() const = 0;
    virtual platform::TimeSpan GetBundleTimeRemaining(std::string_view zID) const = 0;
    virtual bool IsBundleAvailable(std::string_view zID) const = 0;

protected:
    ~IProfileData() = default;
};

class ProfileData final : public IProfileData {
public:
    IProfileData& Edit() { return *this; }
    // The reference belongs to the record held now. SetDataFromCallback() puts another in its
    // place, so fetch it again after a reply and don't keep it.
    const ProfileCallbackData& Profile() const { return *m_profile; }

    // Reported on the device and not by a server reply, which is why it bypasses Edit(). A new
    // profile leaves this value as it was.
    void SetTokensToCollect(int zTokens) { m_tokensNow = zTokens; }
    int GetOfferwallTokensEarned() const;
    // The field the server calls earned is what this class reports as claimed. The balance below
    // doesn't use it; it starts from GetOfferwallTokensEarned().
    int GetOfferwallTokensClaimed() const { return m_profile->offerwallTokensEarned; }
    int GetOfferwallTokensConsumed() const { return m_profile->offerwallTokensSpent; }
    // With 120 earned and 50 spent the balance is 70. The difference is returned as it is, with no
    // floor at 0.
    int GetOfferwallTokensBalance() const { return GetOfferwallTokensEarned() - m_profile->offerwallTokensSpent; }
    // "Car1" when the server has not said; that default is kept in the shared record.
    VehicleTypes::eVehicle GetSelectedVehicle();
    static bool IsTimeLimitedBundle(std::string_view zID);

    int GetLogCode() const override;
    platform::TimeSpan GetBundleTimeRemaining(std::string_view zID) const override;
    bool IsBundleAvailable(std::string_view zID) const override;

private:
    void SetDataFromCallback(Shared<ProfileCallbackData> zData) override { m_profile = std::move(zData); }

    // Starts with a default record because the getters dereference it without a test, and they may
    // be called before the first reply.
    Shared<ProfileCallbackData> m_profile{ProfileCallbackData{}};
    int m_tokensNow = -1;  // offerwall credits last reported on the device, -1 before any report
};

// HasPlayedStage() takes a plain number here, so a caller with just the interface needs no stage
// enum.
class IProgressData {
public:
    virtual void SetDataFromCallback(Shared<ProgressCallbackData> zData) = 0;
    virtual bool HasPlayedStage(int zStage) const = 0;

protected:
    ~IProgressData() = default;
};

class ProgressData final : public IProgressData {
public:
    using eOnBoarding = OnBoardingTypes::eOnBoarding;
    using eChallengeType = ChallengeGameData::eChallengeType;
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;

    IProgressData& Edit() { return *this; }
    // Valid for the progress record held now; a later reply replaces that record, so ask again
    // afterwards.
    const ProgressCallbackData& Progress() const { return *m_progress; }

    // Kept outside m_progress, as a member of its own, so it isn't part of the record that a reply
    // supplies.
    std::vector<eOnBoarding> OnBoardingCompleted;  // as known on this device

    bool IsOnBoardingComplete(eOnBoarding zStep) const;
    void SetOnBoardingCompleteLocal(eOnBoarding zStep);
    // An unknown name does nothing.
    void SetOnBoardingCompleteLocal(std::string_view zStepName);
    bool HasPlayedStage(int zStage) const override;
    // The cast picks the int overload, which does the work. Without it the call would resolve to
    // this same overload and recurse without end.
    bool HasPlayedStage(StageGameData::eStage zStage) const { return HasPlayedStage(static_cast<int>(zStage)); }
    bool HasPlayedAnyStageOtherThanDefault() const;
    float GetTotalDistanceTravelled() const { return m_progress->totalDistance; }  // miles
    int GetNumClassicPlays() const { return m_progress->classicPlays; }
    int GetNumEndlessPlays() const { return m_progress->endlessPlays; }
    int GetNumCollectionPlays() const { return m_progress->collectionPlays; }
    int GetNumBeatTheClockPlays() const { return m_progress->beatTheClockPlays; }
    int GetNumSurvivalPlays() const { return m_progress->survivalPlays; }
    bool HasPlayed(eChallengeType zType, StageGameData::eStage zStage) const;
    int GetMaxMedals() const;
    int GetNumMedalsAtLeast(eChallengeMedals zMedal) const;

private:
    void SetDataFromCallback(Shared<ProgressCallbackData> zData) override;
    int Status(eChallengeType zType, StageGameData::eStage zStage) const;

    Shared<ProgressCallbackData> m_progress{ProgressCallbackData{}};
};

// Three setters, because one-shots, crates and car parts arrive as separate replies and each
// replaces just its own part of the inventory.
class IInventoryData {
public:
    virtual void SetOneShots(Shared<OneShotCallbackData> zData) = 0;
    virtual void SetSupplyCrates(Shared<SupplyCrateCallbackData> zData) = 0;
    virtual void SetCarParts(Shared<CarPartsCallbackData> zData) = 0;

protected:
    ~IInventoryData() = default;
};

// Counts that come from one reply agree with each other, such as GetNitrous() and
// GetNitrousUsed(). Counts from different replies may stem from different moments, so don't assume
// that they match.
class InventoryData final : public IInventoryData {
public:
    using eCrate = CratesGameData::eCrate;
    using eRaceType = GameDataTypes::eRaceType;

    IInventoryData& Edit() { return *this; }

    int GetNitrous() const { return m_oneShots->nitrous; }
    int GetShields() const { return m_oneShots->shield; }
    int GetRepellents() const { return m_oneShots->repellent; }
    int GetHealth() const { return m_oneShots->health; }
    // Not related to GetNitrous(): this one reads the car parts reply, that one the one-shot
    // reply.
    int GetNitrousParts() const { return m_carParts->NitrousParts; }
    int GetEngineParts() const { return m_carParts->EngineParts; }
    int GetWeightParts() const { return m_carParts->WeightParts; }
    int GetTiresParts() const { return m_carParts->TiresParts; }
    int GetNitrousUsed() const { return m_oneShots->nitrousUsed; }
    int GetShieldsUsed() const { return m_oneShots->shieldUsed; }
    int GetRepellentsUsed() const { return m_oneShots->repellentUsed; }
    int GetHealthUsed() const { return m_oneShots->healthUsed; }
    int GetBoostQuantity(BoostGameData::eBoost zBoost) const;
    int GetNumCratesOwned(eCrate zKind) const;
    int GetTotalNumCratesOpened() const;
    int GetCrateProgress(eRaceType zRaceType) const;
    int GetQualityOfNextCrate(eRaceType zRaceType) const;
    // A rarity of 0 is a real crate, so the test is >= 0 and not > 0: a result of 0 means a crate
    // is waiting, -1 means none is.
    bool HasFreeCratePending(eRaceType zRaceType) const { return GetRarityOfPendingCrate(zRaceType) >= 0; }
    int GetRarityOfPendingCrate(eRaceType zRaceType) const;
    platform::TimeSpan GetTimeToNextCrate(eCrate zKind) const;
    platform::DateTime GetNextFreeCrateDate(eCrate zKind) const;  // on the device's local clock
    bool IsFreeCrateReady(eCrate zKind) const;
    int GetTotalCratesOwned(eCrate zKind) const;  // a ready free crate counts
    int GetTotalCratesOwned() const;

private:
    void SetOneShots(Shared<OneShotCallbackData> zData) override { m_oneShots = std::move(zData); }
    void SetSupplyCrates(Shared<SupplyCrateCallbackData> zData) override { m_crates = std::move(zData); }
    void SetCarParts(Shared<CarPartsCallbackData> zData) override { m_carParts = std::move(zData); }

    // All three parts begin as default records, so the getters can dereference them before any
    // reply has come.
    Shared<OneShotCallbackData> m_oneShots{OneShotCallbackData{}};
    Shared<SupplyCrateCallbackData> m_crates{SupplyCrateCallbackData{}};
    Shared<CarPartsCallbackData> m_carParts{CarPartsCallbackData{}};
};

class IDailyTaskData {
public:
    virtual void SetDataFromCallback(Shared<DailyTaskCallbackData> zData) = 0;
    virtual int GetProgress(std::string_view zTaskID) const = 0;
    virtual bool HasBeenCollected(std::string_view zTaskID) const = 0;

protected:
    ~IDailyTaskData() = default;
};

class DailyTaskData final : public IDailyTaskData {
public:
    IDailyTaskData& Edit() { return *this; }
    int GetProgress(std::string_view zTaskID) const override;  // rounded toward zero; 0 for an unknown task
    bool HasBeenCollected(std::string_view zTaskID) const override;

private:
    void SetDataFromCallback(Shared<DailyTaskCallbackData> zData) override { m_data = std::move(zData); }
    const DailyTaskItem* Find(std::string_view zTaskID) const;

    // Unlike the profile and progress records, this one has no default object, so code must test
    // it before it dereferences it.
    Shared<DailyTaskCallbackData> m_data;  // absent until the first reply
};

class IDailyLoyaltyData {
public:
    virtual void SetDataFromCallback(Shared<DailyLoyaltyCallbackData> zData) = 0;
    virtual bool HasBeenCollected() const = 0;

protected:
    ~IDailyLoyaltyData() = default;
};

// Before the first reply HasBeenCollected() gives true and the streak is 0. After a reply with
// claimed false and successive 3 they give false and 3. Both getters test m_data first, because it
// starts out absent.
class DailyLoyaltyData final : public IDailyLoyaltyData {
public:
    IDailyLoyaltyData& Edit() { return *this; }
    // True until a reply has said otherwise, so that nothing is offered before the server knows.
    bool HasBeenCollected() const override { return !m_data || m_data->claimed; }
    int GetNumSuccessiveRewards() const { return m_data ? m_data->successive : 0; }

private:
    void SetDataFromCallback(Shared<DailyLoyaltyCallbackData> zData) override { m_data = std::move(zData); }

    Shared<DailyLoyaltyCallbackData> m_data;
};

class IAchievementData {
public:
    virtual void SetDataFromCallback(Shared<AchievementUserCallbackData> zData) = 0;
    virtual bool IsAchievementCollected(std::string_view zID) const = 0;

protected:
    ~IAchievementData() = default;
};

class AchievementData final : public IAchievementData {
public:
    IAchievementData& Edit() { return *this; }
    bool IsAchievementCollected(std::string_view zID) const override;
    bool CanAchievementBeCollected(std::string_view zID) const;
    // The player's value toward an achievement of that type; 0 for a type without progress.
    int GetAchievementProgress(std::string_view zAchievementType, int zRequired) const;

private:
    void SetDataFromCallback(Shared<AchievementUserCallbackData> zData) override { m_data = std::move(zData); }

    // Begins as a default record and not as an absent one, so a lookup before the first reply has
    // an object to search.
    Shared<AchievementUserCallbackData> m_data{AchievementUserCallbackData{}};
};

// The overloads are told apart by argument type alone. An update to a social board has a record
// type of its own, different from the elements of the social list.
class ILeaderboardData {
public:
    virtual void SetDataFromCallback(const std::vector<LeaderboardCallbackData>& zBoards) = 0;
    virtual void SetDataFromCallback(const std::vector<SocialLeaderboardCallbackData>& zBoards) = 0;
    virtual void UpdateALeaderboard(const LeaderboardCallbackData& zBoard) = 0;
    virtual void UpdateALeaderboard(const SocialLeaderboardUpdateCallbackData& zBoard) = 0;
    virtual int GetHighScore(std::string_view zID) const = 0;

protected:
    ~ILeaderboardData() = default;
};

class LeaderboardData final : public ILeaderboardData {
public:
    ILeaderboardData& Edit() { return *this; }
    // Null while offline.
    const LeaderboardCallbackData* GetLeaderboard(std::string_view zID) const;
    const SocialLeaderboardCallbackData* GetSocialLeaderboard(std::string_view zID) const;
    // The player's own score on that board; 0 without one, and always offline.
    int GetHighScore(std::string_view zID) const override;

private:
    // Copies the caller's list over the old one. The assignment may overwrite or reallocate the
    // elements, so no pointer into the list may be kept across a reply.
    void SetDataFromCallback(const std::vector<LeaderboardCallbackData>& zBoards) override { m_Leaderboards = zBoards; }
    void SetDataFromCallback(const std::vector<SocialLeaderboardCallbackData>& zBoards) override {
        // Leaves m_Leaderboards alone: ordinary and social boards are refreshed independently.
        m_SocialLeaderboards = zBoards;
    }
    void UpdateALeaderboard(const LeaderboardCallbackData& zBoard) override;
    void UpdateALeaderboard(const SocialLeaderboardUpdateCallbackData& zBoard) override;

    std::vector<LeaderboardCallbackData> m_Leaderboards;
    std::vector<SocialLeaderboardCallbackData> m_SocialLeaderboards;
};

class IPrefsData {
public:
    virtual void SetDataFromCallback(Shared<PrefsCallbackData> zData) = 0;

protected:
    ~IPrefsData() = default;
};

class PrefsData final : public IPrefsData {
public:
    // The reference is to the preferences held now; get it anew after a reply has replaced them.
    const PrefsCallbackData& Prefs() const { return *m_prefs; }
    IPrefsData& Edit() { return *this; }
    void SetDataFromCallback(Shared<PrefsCallbackData> zData) override { m_prefs = std::move(zData); }

private:
    Shared<PrefsCallbackData> m_prefs{PrefsCallbackData{}};
};

// One server-side preference to store; the value is JSON text.
struct PrefsPair {
    // Both arguments are taken by value and moved, so a caller that passes temporaries pays for no
    // copy. Declaring this constructor also removes the implicit default one, so a pair is made
    // with both parts given.
    PrefsPair(std::string zName, platform::RawJson zValue) : name(std::move(zName)), value(std::move(zValue)) {}
    std::string name;
    // Must already be valid JSON, so a text preference carries its own quotes: "en" with the
    // quotes, not the bare letters.
    platform::RawJson value;
    JSON_RECORD(name, value)
};

}  // namespace Tessarine::Game
