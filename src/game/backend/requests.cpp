// Economy and race requests, and what the request files share.
#include "game/backend/requests.h"

#include "game/backend/request_support.h"
#include "game/data/user_data.h"
#include "game/framework/title/korvane_state.h"
#include "platform/core/backend_wire.h"

namespace Tessarine {
namespace {

using G::CurrenciesCallbackData;
using G::RefreshAllCallbackData;

struct UpgradeArguments {
    std::string whichCar;
    eCarUpgrade whichUpgrade = eCarUpgrade::None;
    bool payGold = false;
    JSON_RECORD(whichCar, whichUpgrade, payGold)
};
struct UnlockArguments {
    std::string whichCar;
    bool payHard = false;
    JSON_RECORD(whichCar, payHard)
};
struct CustomisationArguments {
    std::string whichCar;
    std::string whichCustom;
    int whichVariant = 0;
    std::vector<UpdatedCustom> m_updatedCustom;
    JSON_RECORD(whichCar, whichCustom, whichVariant, m_updatedCustom)
};
struct ItemArguments {
    std::string item;
    JSON_RECORD(item)
};
struct CrateArguments {
    int whichCrate = 0;
    bool buy = false;
    bool onlyOpenOne = false;
    JSON_RECORD(whichCrate, buy, onlyOpenOne)
};
struct RegisterArguments {
    std::string m_type;
    std::string m_whichCar;
    int m_fastTravel = 0;
    std::vector<UpdatedCustom> m_updatedCustom;
    JSON_RECORD(m_type, m_whichCar, m_fastTravel, m_updatedCustom)
};

class RewardRaceMetaRequest final : public CloudScriptRequest<G::RewardRaceCallbackData> {
public:
    RewardRaceMetaRequest(RewardRaceRequestJsonData zData, RewardCallback zCallback)
        : CloudScriptRequest("RewardRace", "Tessarine::RewardRaceMetaRequest"),
          m_data(std::move(zData)),
          m_rewardCallback(std::move(zCallback)) {}

    std::string BuildJson() override {
        m_data.m_randomSeed = platform::wire::RaceCheckValue(User().Profile().GetLogCode());
        return platform::ToJson(m_data);
    }
    // A race finished offline still counts its distance toward the next log-in.
    void SendOfflineRequest() override {
        User().UpdateAndSaveOfflineProgressFromRace(m_data.m_distanceInFeet);
        CloudScriptRequest::SendOfflineRequest();
    }

protected:
    void Apply(const G::RewardRaceCallbackData& zReply) override {
        FullRefresh(zReply);
        if (const auto callback = m_rewardCallback) callback(true, zReply.rewards);
    }
    void Failed() override {
        if (const auto callback = m_rewardCallback) callback(false, {});
    }

private:
    RewardRaceRequestJsonData m_data;
    RewardCallback m_rewardCallback;
};

}  // namespace

G::UserData& User() { return G::MetaData::Instance().User(); }

void FullRefresh(const RefreshAllCallbackData& zReply) {
    User().RefreshAllData(std::make_shared<RefreshAllCallbackData>(zReply), true, false);
}

void CurrenciesAndCars(const RefreshAllCallbackData& zReply) {
    User().UpdateCurrenciesFromCallback(zReply.currency.get());
    if (zReply.vehicles) {
        for (const G::VehicleCallbackData& car : *zReply.vehicles) User().Garage().Edit().UpdateVehicle(car);
    }
    User().Garage().Edit().UpdateCustomisationData();
    G::MetaData::Instance().Notification().CheckForNewContent();
}

void QueueOnDefault(std::shared_ptr<MetaEngineRequestBase> zRequest,
                    const MetaEngineRequestBase::RequestCallback& zCallback) {
    zRequest->SetCallback(zCallback);
    KorvaneMetaEngineController::Instance().QueueRequest(std::move(zRequest), MetaEngineManager::eQueueID::Default);
}

std::vector<UpdatedCustom> UnlockedCarsCustom() {
    std::vector<UpdatedCustom> custom;
    const G::GarageData& garage = User().Garage();
    for (int i = 0; i < garage.NumberOfVehicles(); ++i) {
        const G::VehicleData* car = garage.GetVehicle(i);
        if (car && car->IsUnlocked) custom.push_back({car->Name, car->Decal, car->Rim, car->Lighting, car->Smoke});
    }
    return custom;
}

BuyCustomisationMetaEvent::BuyCustomisationMetaEvent(G::VehicleTypes::eVehicle zVehicleID,
                                                     G::GameDataTypes::eCustomisation zCustomType, int zWhichVariant)
    : mCarName(platform::EnumName(zVehicleID)),
      mCustomisationName(platform::EnumName(zCustomType)),
      mWhichVariant(zWhichVariant) {}

void QueueRequestFor(BuyUpgradeMetaEvent& zEvent) {
    const std::string arguments =
        platform::ToJson(UpgradeArguments{zEvent.mWhichCar, zEvent.mWhichPart, zEvent.mPayGold});
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>("BuyUpgrade", Fixed(arguments), FullRefresh),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(AccelerateUpgradeMetaEvent& zEvent) {
    const std::string arguments = platform::ToJson(UpgradeArguments{zEvent.mWhichCar, zEvent.mWhichPart, false});
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>("AccelerateUpgrade", Fixed(arguments), CurrenciesAndCars),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(UnlockCarMetaEvent& zEvent) {
    const std::string arguments = platform::ToJson(UnlockArguments{zEvent.mWhichCar, zEvent.mPayHard});
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>("UnlockCar", Fixed(arguments), CurrenciesAndCars),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(BuyCustomisationMetaEvent& zEvent) {
    // The equipped looks are read when the request is sent, not when it is queued.
    auto build = [car = zEvent.mCarName, kind = zEvent.mCustomisationName, variant = zEvent.mWhichVariant] {
        return platform::ToJson(CustomisationArguments{car, kind, variant, UnlockedCarsCustom()});
    };
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>("BuyCustomisation", build, CurrenciesAndCars),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(BuyMiscMetaEvent& zEvent) {
    const auto apply = [](const RefreshAllCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        if (zReply.supplyCrates) User().Inventory().Edit().SetSupplyCrates(zReply.supplyCrates);
        if (zReply.oneShots) User().Inventory().Edit().SetOneShots(zReply.oneShots);
        G::MetaData::Instance().Notification().CheckForNewContent();
    };
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>(
                       "BuyItem", Fixed(platform::ToJson(ItemArguments{zEvent.mItemName})), apply),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(OpenCrateMetaEvent& zEvent) {
    const std::string arguments =
        platform::ToJson(CrateArguments{platform::ToInt(zEvent.mCrateQuality), zEvent.mBuy, zEvent.mOnlyOpenOne});
    const CrateCallback callback = zEvent.CrateCallback;
    const auto apply = [callback](const G::OpenCrateCallbackData& zReply) {
        FullRefresh(zReply);
        if (User().Inventory().GetTotalCratesOwned() == 0) {
            G::MetaData::Instance().Notification().ClearNotification(G::Notifications::eType::SupplyCrate);
        }
        if (callback) callback(true, zReply.rewards);
    };
    const auto failed = [callback] {
        if (callback) callback(false, {});
    };
    QueueOnDefault(MakeScriptRequest<G::OpenCrateCallbackData>("OpenSupplyCrate", Fixed(arguments), apply, failed),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(RegisterRaceMetaEvent& zEvent) {
    const auto registered = zEvent.RegisterCallback;
    if (KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode()) {
        if (registered) registered(true);  // offline races need no registration
        return;
    }
    using eRaceType = G::GameDataTypes::eRaceType;
    const std::string type = zEvent.RaceType == eRaceType::Endless     ? "Endless"
                             : zEvent.RaceType == eRaceType::Challenge ? "Challenge"
                             : zEvent.RaceType == eRaceType::Classic   ? "Classic"
                                                                       : "???";
    auto build = [type, tokens = zEvent.TokenCost] {
        return platform::ToJson(
            RegisterArguments{type, platform::EnumName(User().GetCurrentVehicle()), tokens, UnlockedCarsCustom()});
    };
    const auto apply = [registered](const RefreshAllCallbackData& zReply) {
        FullRefresh(zReply);
        if (registered) registered(true);
    };
    const auto failed = [registered] {
        if (registered) registered(false);
    };
    QueueOnDefault(MakeScriptRequest<RefreshAllCallbackData>("RegisterRace", build, apply, failed),
                   zEvent.CallbackMethod);
}

void QueueRequestFor(RewardRaceMetaEvent& zEvent) {
    QueueOnDefault(std::make_shared<RewardRaceMetaRequest>(zEvent.m_data, zEvent.RewardCallback),
                   zEvent.CallbackMethod);
}

}  // namespace Tessarine
