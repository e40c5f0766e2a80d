/*
 * Applies server replies to the one player record reached through MetaData, either whole or just
 * currencies and cars, and puts requests on the default queue.
 */
#include "game/backend/request_support.h"

#include "game/data/user_data.h"

namespace Tessarine {

using G::RefreshAllCallbackData;

G::UserData& User() { return G::MetaData::Instance().User(); }

void FullRefresh(const RefreshAllCallbackData& zReply) {
    // RefreshAllData takes a shared pointer, so the borrowed reply is copied into a new object
    // first.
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
    // Must come before the next line, which moves the pointer away.
    zRequest->SetCallback(zCallback);
    KorvaneMetaEngineController::Instance().QueueRequest(std::move(zRequest), MetaEngineManager::eQueueID::Default);
}

}  // namespace Tessarine
