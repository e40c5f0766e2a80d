// Economy and race requests.
#include "game/backend/requests.h"

#include "game/backend/request_support.h"
#include "game/data/user_data.h"
#include "game/framework/state/korvane_state.h"
#include "game/services/analytics.h"
#include "platform/core/backend_wire.h"

namespace Tessarine {
namespace {

using G::CurrenciesCallbackData;
using G::RefreshAllCallbackData;

// The analytics values that compare balances read the player data before the reply is applied.
int CashBefore(const RefreshAllCallbackData& zReply) {
    // Positive means spent and negative means gained: with 500 held and 300 in the reply the
    // result is 200. A reply without a cash balance gives 0, the same as no change.
    return zReply.currency && zReply.currency->Cash ? User().Cash.Balance - zReply.currency->Cash->balance : 0;
}
// Works like CashBefore, so it too must run before the reply's balances replace the held ones;
// afterwards the difference would be lost.
int GoldBefore(const RefreshAllCallbackData& zReply) {
    return zReply.currency && zReply.currency->Gold ? User().Gold.Balance - zReply.currency->Gold->balance : 0;
}

using G::CrateArguments;
using G::CustomisationArguments;
using G::ItemArguments;
using G::RegisterArguments;
using G::UnlockArguments;
using G::UpgradeArguments;

// Sends a finished race and applies its rewards. It is a class of its own rather than a
// ScriptRequest because it also overrides SendOfflineRequest, and because it writes into its race
// data while building the JSON.
class RewardRaceMetaRequest final : public CloudScriptRequest<G::RewardRaceCallbackData> {
public:
    RewardRaceMetaRequest(RewardRaceRequestJsonData zData, RewardCallback zCallback)
        : CloudScriptRequest("RewardRace", "Tessarine::RewardRaceMetaRequest"),
          m_data(std::move(zData)),
          m_rewardCallback(std::move(zCallback)) {}

    std::string BuildJson() override {
        // Filled in when the request is sent, since SendRequest calls BuildJson, so the log code
        // is the profile's at that moment. A value the event put in m_randomSeed is overwritten.
        m_data.m_randomSeed = platform::wire::RaceCheckValue(User().Profile().GetLogCode());
        return platform::ToJson(m_data);
    }
    // A race finished offline still counts its distance toward the next log-in.
    void SendOfflineRequest() override {
        User().UpdateAndSaveOfflineProgressFromRace(m_data.m_distanceInFeet);
        // The inherited offline handling still has to run once the distance is recorded.
        CloudScriptRequest::SendOfflineRequest();
    }

protected:
    // The order matters: the prizes are differences against the held balances, so they are worked
    // out before FullRefresh, and the callback comes last so that it sees the refreshed player
    // data.
    void Apply(const G::RewardRaceCallbackData& zReply) override {
        Analytics& analytics = Analytics::Instance();
        analytics.ResetProperties("Race", true);
        // The helper counts spending as positive, so the sign is turned for a prize: 1000 held and
        // 1250 in the reply give -250, reported as 250.
        analytics.AddProperty("PrizeCash", -CashBefore(zReply));
        analytics.AddProperty("PrizeGold", -GoldBefore(zReply));
        using eChallengeType = G::ChallengeGameData::eChallengeType;
        // For a challenge the number in m_challengeType is turned into its enum name; other races
        // report their own type string, for example "Endless".
        analytics.AddProperty("RaceType", m_data.m_type == "Challenge"
                                              ? platform::EnumName(static_cast<eChallengeType>(m_data.m_challengeType))
                                              : m_data.m_type);
        analytics.AddProperty("Distance", m_data.m_distanceInFeet);
        analytics.AddProperty("Time", m_data.m_time);
        analytics.AddProperty("Score", m_data.m_score);
        analytics.AddProperty("Grade", m_data.m_grade);
        analytics.AddProperty("Drift", m_data.m_driftDistanceFeet);
        analytics.AddProperty("CleanRun", m_data.m_cleanRunTime);
        analytics.AddProperty("NearMisses", m_data.m_nearMisses);
        analytics.AddProperty("Collected", static_cast<float>(m_data.m_collected));
        analytics.SendEvent("Race", true);
        FullRefresh(zReply);
        // The local copy keeps the callable alive during the call, even if the callback causes
        // this request to be released. An empty callback is skipped.
        if (const auto callback = m_rewardCallback) callback(true, zReply.rewards);
    }
    // The player data stays as it was; the caller just gets false and an empty reward list.
    void Failed() override {
        if (const auto callback = m_rewardCallback) callback(false, {});
    }

private:
    RewardRaceRequestJsonData m_data;
    RewardCallback m_rewardCallback;
};

}  // namespace

std::vector<UpdatedCustom> UnlockedCarsCustom() {
    std::vector<UpdatedCustom> custom;
    const G::GarageData& garage = User().Garage();
    // Empty slots and locked cars are skipped, so positions in the result are not garage indices:
    // if car 1 of cars 0 to 2 is locked, car 2 ends up at position 1.
    for (int i = 0; i < garage.NumberOfVehicles(); ++i) {
        const G::VehicleData* car = garage.GetVehicle(i);
        if (car && car->IsUnlocked) custom.push_back({car->Name, car->Decal, car->Rim, car->Lighting, car->Smoke});
    }
    return custom;
}

// The enum values become names here because the script arguments and the analytics both use the
// strings.
BuyCustomisationMetaEvent::BuyCustomisationMetaEvent(G::VehicleTypes::eVehicle zVehicleID,
                                                     G::GameDataTypes::eCustomisation zCustomType, int zWhichVariant)
    : mCarName(platform::EnumName(zVehicleID)),
      mCustomisationName(platform::EnumName(zCustomType)),
      mWhichVariant(zWhichVariant) {}

// The script requests of the economy, each named for its script and reply.
using UpgradeMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using BuyUpgradeMetaRequest = UpgradeMetaRequest;
using AccelerateUpgradeMetaRequest = UpgradeMetaRequest;
using UnlockCarMetaRequest = ScriptRequest<G::UnlockCarCallbackData>;
using BuyCustomisationMetaRequest = ScriptRequest<G::CustomisationCallbackData>;
using BuyMiscMetaRequest = ScriptRequest<G::BuyMiscCallbackData>;
using OpenCrateMetaRequest = ScriptRequest<G::OpenCrateCallbackData>;
using RegisterRaceMetaRequest = ScriptRequest<RefreshAllCallbackData>;

void KorvaneMetaEngineController::BuyUpgrade(BuyUpgradeMetaEvent& zEvent) {
    // The arguments are serialised now and wrapped by Fixed, so a change made while the request
    // waits in the queue does not reach them.
    const std::string arguments =
        platform::ToJson(UpgradeArguments{zEvent.mWhichCar, platform::EnumName(zEvent.mWhichPart), zEvent.mPayGold});
    // Car and part are captured by value because the reply arrives later, when the event passed by
    // reference may be gone.
    const auto apply = [car = zEvent.mWhichCar, part = zEvent.mWhichPart](const RefreshAllCallbackData& zReply) {
        Analytics& analytics = Analytics::Instance();
        analytics.ResetProperties("BuyUpgrade", true);
        analytics.AddProperty("WhichCar", car);
        analytics.AddProperty("WhichUpgrade", std::string(platform::EnumName(part)));
        // Left out when the reply has no currency section; a section without cash still reports 0.
        if (zReply.currency) analytics.AddProperty("CashCost", CashBefore(zReply));
        if (const G::VehicleData* held = User().Garage().GetVehicle(car)) {
            analytics.AddProperty("NewLevel",
                                  part == eCarUpgrade::Star ? held->GetStarLevel() : held->GetEffectiveUpgrades(part));
        }
        analytics.SendEvent("BuyUpgrade", true);
        // Has to follow the cost calculation, as it replaces the balance that CashBefore subtracts
        // from.
        FullRefresh(zReply);
    };
    QueueOnDefault(MakeScriptRequest<BuyUpgradeMetaRequest>("BuyUpgrade", Fixed(arguments), apply),
                   zEvent.CallbackMethod);
}

// Shares the argument record of BuyUpgrade. This event carries no choice of currency, so the
// pay-gold field is sent as false, while the cost is reported as the drop in gold.
void KorvaneMetaEngineController::AccelerateUpgrade(AccelerateUpgradeMetaEvent& zEvent) {
    const std::string arguments =
        platform::ToJson(UpgradeArguments{zEvent.mWhichCar, platform::EnumName(zEvent.mWhichPart), false});
    const auto apply = [car = zEvent.mWhichCar, part = zEvent.mWhichPart](const RefreshAllCallbackData& zReply) {
        Analytics& analytics = Analytics::Instance();
        analytics.ResetProperties("SkipUpgrade", true);
        // With 50 gold held and 42 in the reply this reports 8, which works only because
        // CurrenciesAndCars runs further down.
        if (zReply.currency) analytics.AddProperty("GoldCost", GoldBefore(zReply));
        analytics.AddProperty("WhichCar", car);
        analytics.AddProperty("WhichUpgrade", std::string(platform::EnumName(part)));
        analytics.SendEvent("SkipUpgrade", true);
        // Narrower than the FullRefresh in BuyUpgrade: balances, cars and looks are updated
        // without saving the reply as server state.
        CurrenciesAndCars(zReply);
    };
    QueueOnDefault(MakeScriptRequest<AccelerateUpgradeMetaRequest>("AccelerateUpgrade", Fixed(arguments), apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::UnlockCar(UnlockCarMetaEvent& zEvent) {
    // The choice to pay with gold goes to the script alone; the analytics event below names just
    // the car.
    const std::string arguments = platform::ToJson(UnlockArguments{zEvent.mWhichCar, zEvent.mPayHard});
    const auto apply = [car = zEvent.mWhichCar](const G::UnlockCarCallbackData& zReply) {
        Analytics::Instance().ResetProperties("UnlockCar", true);
        Analytics::Instance().AddProperty("WhichCar", car);
        Analytics::Instance().SendEvent("UnlockCar", true);
        CurrenciesAndCars(zReply);
    };
    QueueOnDefault(MakeScriptRequest<UnlockCarMetaRequest>("UnlockCar", Fixed(arguments), apply),
                   zEvent.CallbackMethod);
}

// Sends the purchase together with the looks of all unlocked cars. Car, kind and variant are fixed
// by the event, so build and apply each hold their own copies.
void KorvaneMetaEngineController::BuyCustom(BuyCustomisationMetaEvent& zEvent) {
    // The equipped looks are read when the request is sent, not when it is queued.
    auto build = [car = zEvent.mCarName, kind = zEvent.mCustomisationName, variant = zEvent.mWhichVariant] {
        return platform::ToJson(CustomisationArguments{car, kind, variant, UnlockedCarsCustom()});
    };
    const auto apply = [car = zEvent.mCarName, kind = zEvent.mCustomisationName,
                        variant = zEvent.mWhichVariant](const G::CustomisationCallbackData& zReply) {
        Analytics& analytics = Analytics::Instance();
        analytics.ResetProperties("BuyCustom", true);
        analytics.AddProperty("WhichCar", car);
        analytics.AddProperty("WhichCustom", kind);
        analytics.AddProperty("WhichVariant", variant);
        if (zReply.currency) analytics.AddProperty("CashCost", CashBefore(zReply));
        analytics.SendEvent("BuyCustom", true);
        CurrenciesAndCars(zReply);
    };
    // The script is "BuyCustomisation" while the analytics event is "BuyCustom"; the script name
    // also forms the request's type name, Tessarine::BuyCustomisationMetaRequest.
    QueueOnDefault(MakeScriptRequest<BuyCustomisationMetaRequest>("BuyCustomisation", build, apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::BuyMisc(BuyMiscMetaEvent& zEvent) {
    // Crates and one-shots are replaced only when the reply has that section, so a reply with just
    // oneShots leaves the crates as they were. The check for new content runs last, on the updated
    // inventory.
    const auto apply = [](const G::BuyMiscCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        if (zReply.supplyCrates) User().Inventory().Edit().SetSupplyCrates(zReply.supplyCrates);
        if (zReply.oneShots) User().Inventory().Edit().SetOneShots(zReply.oneShots);
        G::MetaData::Instance().Notification().CheckForNewContent();
    };
    // The type name is built from the script name, so this request calls itself
    // Tessarine::BuyItemMetaRequest, not BuyMiscMetaRequest.
    QueueOnDefault(MakeScriptRequest<BuyMiscMetaRequest>(
                       "BuyItem", Fixed(platform::ToJson(ItemArguments{zEvent.mItemName})), apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::OpenCrate(OpenCrateMetaEvent& zEvent) {
    const std::string arguments =
        platform::ToJson(CrateArguments{platform::ToInt(zEvent.mCrateQuality), zEvent.mBuy, zEvent.mOnlyOpenOne});
    // Copied out of the event because both the success and the failure path need it after this
    // method has returned.
    const CrateCallback callback = zEvent.CrateCallback;
    const auto apply = [callback,
                        quality = platform::ToInt(zEvent.mCrateQuality)](const G::OpenCrateCallbackData& zReply) {
        // The refresh goes first here, unlike in the purchases: no balance is compared, and the
        // crate count tested below must already include this reply.
        FullRefresh(zReply);
        Analytics& analytics = Analytics::Instance();
        analytics.ResetProperties("OpenCrate", true);
        analytics.AddProperty("Quality", quality);
        analytics.AddProperty("NumRewards", static_cast<int>(zReply.rewards.size()));
        // Each item gets a property keyed by its name: three of an item called nitrous give
        // "Prizenitrous" with the value 3.
        for (const G::CrateItem& item : zReply.rewards) analytics.AddProperty("Prize" + item.name, item.quantity);
        analytics.SendEvent("OpenCrate", true);
        // The notification goes away once no crate of any quality is left; opening one of three
        // keeps it.
        if (User().Inventory().GetTotalCratesOwned() == 0) {
            G::MetaData::Instance().Notification().ClearNotification(G::Notifications::eType::SupplyCrate);
        }
        if (callback) callback(true, zReply.rewards);
    };
    const auto failed = [callback] {
        if (callback) callback(false, {});
    };
    QueueOnDefault(MakeScriptRequest<OpenCrateMetaRequest>("OpenSupplyCrate", Fixed(arguments), apply, failed),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::RegisterRace(RegisterRaceMetaEvent& zEvent) {
    const auto registered = zEvent.RegisterCallback;
    // The instance is tested before Game() is used. Without a game state the race is registered
    // through the server like an online one.
    if (KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode()) {
        if (registered) registered(true);  // offline races need no registration
        return;
    }
    using eRaceType = G::GameDataTypes::eRaceType;
    const std::string type = zEvent.RaceType == eRaceType::Endless     ? "Endless"
                             : zEvent.RaceType == eRaceType::Challenge ? "Challenge"
                             : zEvent.RaceType == eRaceType::Classic   ? "Classic"
                                                                       : "???";
    // Type and token cost are fixed by the event, but the current car and the looks are read when
    // the request is sent, so a car selected while it waits is the one registered.
    auto build = [type, tokens = zEvent.TokenCost] {
        return platform::ToJson(
            RegisterArguments{type, platform::EnumName(User().GetCurrentVehicle()), tokens, UnlockedCarsCustom()});
    };
    const auto apply = [registered](const RefreshAllCallbackData& zReply) {
        // Done before the callback, so whoever starts the race from it finds the player data
        // already refreshed.
        FullRefresh(zReply);
        if (registered) registered(true);
    };
    const auto failed = [registered] {
        if (registered) registered(false);
    };
    QueueOnDefault(MakeScriptRequest<RegisterRaceMetaRequest>("RegisterRace", build, apply, failed),
                   zEvent.CallbackMethod);
}

// Needs no offline branch as in RegisterRace, because the request handles that case itself in
// SendOfflineRequest. The event's data is const, so the request takes a copy, into which BuildJson
// can write the check value.
void KorvaneMetaEngineController::RewardRace(RewardRaceMetaEvent& zEvent) {
    QueueOnDefault(std::make_shared<RewardRaceMetaRequest>(zEvent.m_data, zEvent.RewardCallback),
                   zEvent.CallbackMethod);
}

}  // namespace Tessarine
