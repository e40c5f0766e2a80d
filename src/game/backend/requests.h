// The game's cloud-script requests and their events: economy, races, reward claims, the profile and in-app purchases.
// Each event becomes one request on the Default queue; the server decides, the request applies what comes back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/backend_controller.h"
#include "game/data/records/catalogue_rules.h"
#include "game/data/records/refresh_records.h"
#include "game/data/records/script_arguments.h"

namespace Tessarine {

namespace G = Tessarine::Game;
using eCarUpgrade = G::UpgradeGameData::eCarUpgrade;

using UpdatedCustom = G::UpdatedCustom;
// One entry per unlocked car of the garage, in garage order.
std::vector<UpdatedCustom> UnlockedCarsCustom();

// A request that runs one script and, on success, applies its response R.
template <class R>
class CloudScriptRequest : public MetaEngineRequest<ScriptCallbackData<R>> {
public:
    using Base = MetaEngineRequest<ScriptCallbackData<R>>;
    CloudScriptRequest(std::string zScript, std::string zTypeName)
        : m_script(std::move(zScript)), m_typeName(std::move(zTypeName)) {}
    std::string TypeName() const override { return m_typeName; }
    void SendRequest() override { this->RunScript(m_script, this->BuildJson()); }
    void OnSuccess(const typename Base::Reply& zReply, const std::any&) override {
        if (zReply.data && zReply.data->response) Apply(*zReply.data->response);
    }
    void OnFailure(int, int, const std::string&, const std::any&) override { Failed(); }

protected:
    virtual void Apply(const R& zResponse) = 0;
    virtual void Failed() {}

private:
    std::string m_script;
    std::string m_typeName;
};

// Economy

struct BuyUpgradeMetaEvent final : Event<BuyUpgradeMetaEvent, MetaEngineEventBase> {
    BuyUpgradeMetaEvent(std::string zWhichCar, eCarUpgrade zWhichPart, bool zPayGold)
        : mWhichCar(std::move(zWhichCar)), mWhichPart(zWhichPart), mPayGold(zPayGold) {}
    const std::string mWhichCar;
    const eCarUpgrade mWhichPart;
    const bool mPayGold;
};
struct AccelerateUpgradeMetaEvent final : Event<AccelerateUpgradeMetaEvent, MetaEngineEventBase> {
    AccelerateUpgradeMetaEvent(std::string zWhichCar, eCarUpgrade zWhichPart)
        : mWhichCar(std::move(zWhichCar)), mWhichPart(zWhichPart) {}
    const std::string mWhichCar;
    const eCarUpgrade mWhichPart;
};
struct UnlockCarMetaEvent final : Event<UnlockCarMetaEvent, MetaEngineEventBase> {
    UnlockCarMetaEvent(std::string zWhichCar, bool zPayHard) : mWhichCar(std::move(zWhichCar)), mPayHard(zPayHard) {}
    const std::string mWhichCar;
    const bool mPayHard;  // with gold
};
struct BuyCustomisationMetaEvent final : Event<BuyCustomisationMetaEvent, MetaEngineEventBase> {
    BuyCustomisationMetaEvent(G::VehicleTypes::eVehicle zVehicleID, G::GameDataTypes::eCustomisation zCustomType,
                              int zWhichVariant);
    const std::string mCarName;
    const std::string mCustomisationName;
    const int mWhichVariant;
};
struct BuyMiscMetaEvent final : Event<BuyMiscMetaEvent, MetaEngineEventBase> {
    explicit BuyMiscMetaEvent(std::string zItemName) : mItemName(std::move(zItemName)) {}
    const std::string mItemName;  // a reward or boost name, such as continueGame or nitrous
};
using CrateCallback = std::function<void(bool zSuccess, const std::vector<G::CrateItem>& zItems)>;
struct OpenCrateMetaEvent final : Event<OpenCrateMetaEvent, MetaEngineEventBase> {
    OpenCrateMetaEvent(G::CratesGameData::eCrate zCrateQuality, bool zBuy, bool zOnlyOpenOne, CrateCallback zCallback)
        : mCrateQuality(zCrateQuality), mBuy(zBuy), mOnlyOpenOne(zOnlyOpenOne), CrateCallback(std::move(zCallback)) {}
    const G::CratesGameData::eCrate mCrateQuality;
    const bool mBuy;
    const bool mOnlyOpenOne;
    const Tessarine::CrateCallback CrateCallback;
};

// Races

struct RegisterRaceMetaEvent final : Event<RegisterRaceMetaEvent, MetaEngineEventBase> {
    RegisterRaceMetaEvent(G::GameDataTypes::eRaceType zType, std::function<void(bool)> zRegisterCallback,
                          int zTravelTokenCost)
        : RaceType(zType), RegisterCallback(std::move(zRegisterCallback)), TokenCost(zTravelTokenCost) {}
    const G::GameDataTypes::eRaceType RaceType;
    const std::function<void(bool)> RegisterCallback;
    const int TokenCost;
};

// The race result the server rewards.
struct RewardRaceRequestJsonData {
    std::string m_type;
    int m_distanceInFeet = 0;
    int m_time = 0;  // milliseconds of the race, for every kind
    int m_driftDistanceFeet = 0;
    int m_cleanRunTime = 0;
    int m_nearMisses = 0;
    int m_grade = 0;
    int m_challengeType = 0;
    bool m_finished = false;
    int m_stage = 0;
    std::optional<G::IntArray> m_stagesPlayed;
    std::string m_whichCar;  // always empty: the service rewards the car that was registered
    std::string m_boostUsed;
    double m_collected = 0.0;
    int m_randomSeed = 0;
    int m_ipAddress = 0;
    int m_score = 0;
    JSON_RECORD(m_type, m_distanceInFeet, m_time, m_driftDistanceFeet, m_cleanRunTime, m_nearMisses, m_grade,
                m_challengeType, m_finished, m_stage, m_stagesPlayed, m_whichCar, m_boostUsed, m_collected,
                m_randomSeed, m_ipAddress, m_score)
};
using RewardCallback = std::function<void(bool zSuccess, const std::vector<G::RewardItem>& zItems)>;
// Every kind of race sends this one event, with the result its session controller fills in; the one request sends
// it. The names of the kinds stand for it.
struct RewardRaceMetaEvent final : Event<RewardRaceMetaEvent, MetaEngineEventBase> {
    RewardRaceMetaEvent(RewardRaceRequestJsonData zData, Tessarine::RewardCallback zCallback)
        : m_data(std::move(zData)), RewardCallback(std::move(zCallback)) {}
    const RewardRaceRequestJsonData m_data;
    const Tessarine::RewardCallback RewardCallback;
};
using RewardEndlessRaceMetaEvent = RewardRaceMetaEvent;
using RewardClassicRaceMetaEvent = RewardRaceMetaEvent;
using RewardBeatClockChallengeRaceMetaEvent = RewardRaceMetaEvent;
using RewardSurvivalChallengeRaceMetaEvent = RewardRaceMetaEvent;
using RewardCollectionChallengeRaceMetaEvent = RewardRaceMetaEvent;

// Claims

struct DailyLoyaltyMetaEvent final : Event<DailyLoyaltyMetaEvent, MetaEngineEventBase> {};
struct DailyTaskMetaEvent final : Event<DailyTaskMetaEvent, MetaEngineEventBase> {
    explicit DailyTaskMetaEvent(std::string zTaskID) : mTaskID(std::move(zTaskID)) {}
    const std::string mTaskID;
};
struct AchievementMetaEvent final : Event<AchievementMetaEvent, MetaEngineEventBase> {
    explicit AchievementMetaEvent(std::string zID) : mID(std::move(zID)) {}
    const std::string mID;
};
struct ClaimOneOffRewardMetaEvent final : Event<ClaimOneOffRewardMetaEvent, MetaEngineEventBase> {
    explicit ClaimOneOffRewardMetaEvent(std::string zId) : mId(std::move(zId)) {}
    const std::string mId;  // "Facebook" or "Twitter"
};
struct ClaimOfferwallTokensMetaEvent final : Event<ClaimOfferwallTokensMetaEvent, MetaEngineEventBase> {
    // The check value mixes the tokens with the profile's log code and the counts the server last reported.
    explicit ClaimOfferwallTokensMetaEvent(int zTokensNow);
    const int tokensNow;
    const int checkSum;
};
// Shows the offerwall; the request holds the default queue until the offerwall closes or fails to show.
struct OfferwallEvent final : Event<OfferwallEvent, MetaEngineEventBase> {};

// Profile

struct OnBoardingMetaEvent final : Event<OnBoardingMetaEvent, MetaEngineEventBase> {
    // Offline, the step is marked complete on the device at once.
    explicit OnBoardingMetaEvent(G::OnBoardingTypes::eOnBoarding zWhich);
    const G::OnBoardingTypes::eOnBoarding which;
};
struct SetNameMetaEvent final : Event<SetNameMetaEvent, MetaEngineEventBase> {
    explicit SetNameMetaEvent(std::string zName) : name(std::move(zName)) {}
    const std::string name;
};
struct SetPrefsMetaEvent final : Event<SetPrefsMetaEvent, MetaEngineEventBase> {
    struct PrefsPair {
        std::string name;
        platform::RawJson value;
        JSON_RECORD(name, value)
    };
    SetPrefsMetaEvent() = default;
    SetPrefsMetaEvent(std::string zName, platform::RawJson zValue) { AddPair(std::move(zName), std::move(zValue)); }
    void AddPair(std::string zName, platform::RawJson zValue);
    std::optional<std::vector<PrefsPair>> pairs;  // null until a pair is added
};
struct FacebookMetaEvent final : Event<FacebookMetaEvent, MetaEngineEventBase> {
    FacebookMetaEvent(std::string zFacebookId, std::vector<std::string> zFriendIds)
        : mMyFacebookId(std::move(zFacebookId)), mFriendIds(std::move(zFriendIds)) {}
    const std::string mMyFacebookId;
    const std::vector<std::string> mFriendIds;
};
struct CheatMetaEvent final : Event<CheatMetaEvent, MetaEngineEventBase> {};
struct MergeMetaEvent final : Event<MergeMetaEvent, MetaEngineEventBase> {
    explicit MergeMetaEvent(std::string zID) : mID(std::move(zID)) {}
    const std::string mID;
};
struct OutOfDateMetaEvent final : Event<OutOfDateMetaEvent, MetaEngineEventBase> {};

// In-app purchase: the store sells the product, then the backend grants it once for the store's transaction.
struct InAppMetaEvent final : Event<InAppMetaEvent, MetaEngineEventBase> {
    InAppMetaEvent(std::string zID, bool zIsDebug) : mID(std::move(zID)), mIsDebug(zIsDebug) {}
    const std::string mID;
    const bool mIsDebug;
};
struct InAppCallbackData {
    bool Success = false;
    int PurchaseError = 0;  // the store's error, or 100 when the backend refused or could not be reached
    std::string ProductID;
    JSON_RECORD(Success, PurchaseError, ProductID)
};
// The purchase data of a failed purchase travels as the completion's Info, in this form.
inline constexpr int PURCHASE_ERROR_BACKEND = 100;

// Local events: they change only the player data on this device, online or offline, and send nothing.
struct InitLocalUserEvent final : Event<InitLocalUserEvent, MetaEngineEventBase> {};
struct SelectVehicleMetaEvent final : Event<SelectVehicleMetaEvent, MetaEngineEventBase> {
    explicit SelectVehicleMetaEvent(G::VehicleTypes::eVehicle zVehicle) : SelectVehicle(zVehicle) {}
    const G::VehicleTypes::eVehicle SelectVehicle;
};
struct SelectCustomizationEvent final : Event<SelectCustomizationEvent, MetaEngineEventBase> {
    SelectCustomizationEvent(G::VehicleTypes::eVehicle zVehicleID, G::GameDataTypes::eCustomisation zCustomType,
                             int zCustomID)
        : VehicleID(zVehicleID), CustomizationType(zCustomType), CustomizationID(zCustomID) {}
    const G::VehicleTypes::eVehicle VehicleID;
    const G::GameDataTypes::eCustomisation CustomizationType;
    const int CustomizationID;
};
struct RequestAppRaterMetaEvent final : Event<RequestAppRaterMetaEvent, MetaEngineEventBase> {};
struct CancelAppRaterMetaEvent final : Event<CancelAppRaterMetaEvent, MetaEngineEventBase> {};

}  // namespace Tessarine
