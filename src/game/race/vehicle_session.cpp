/*
 * Builds the race's snapshot of one car from the player's garage and turns its fitted parts into
 * the models and colours the car is drawn with. The constructor copies the IDs once, and the
 * getters look them up on each call.
 */
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/race/session_state.h"

namespace Tessarine::Game {

VehicleSessionState::VehicleSessionState(VehicleTypes::eVehicle zVehicleID)
    : m_vehicleID(zVehicleID), m_model(VehicleTypes::GetModelForVehicleID(zVehicleID)) {
    // A car missing from the garage keeps its ID and model, while the remaining fields stay at
    // their defaults.
    const VehicleData* car = MetaData::Instance().User().Garage().GetVehicle(zVehicleID);
    if (!car) return;
    using U = UpgradeGameData::eCarUpgrade;
    m_starLevel = car->GetStarLevel();
    // Both lists use the same order, engine, tires, weight, nitrous, so an index means the same
    // upgrade in each; change them together.
    m_upgradeLevels = {car->GetNumCompletedUpgrades(U::Engine), car->GetNumCompletedUpgrades(U::Tires),
                       car->GetNumCompletedUpgrades(U::Weight), car->GetNumCompletedUpgrades(U::Nitrous)};
    m_effectiveUpgrades = {car->GetEffectiveUpgrades01(U::Engine), car->GetEffectiveUpgrades01(U::Tires),
                           car->GetEffectiveUpgrades01(U::Weight), car->GetEffectiveUpgrades01(U::Nitrous)};
    m_rimID = car->Rim;
    m_decalID = car->Decal;
    m_lightID = car->Lighting;
    m_smokeID = car->Smoke;
}

// A fitted variant the car builder has no set for (logged by the lookup) races on the plain set.
KVEngine::VehicleFactory::eWheelModel VehicleSessionState::WheelModel() const {
    using W = KVEngine::VehicleFactory::eWheelModel;
    const W wheel = GameDataHelper::GetCarWheel(m_rimID);
    return wheel == W::_NotSet ? W::Set0 : wheel;
}

KVEngine::VehicleFactory::ePaintJob VehicleSessionState::Painjob() const {
    using P = KVEngine::VehicleFactory::ePaintJob;
    const P paintJob = GameDataHelper::GetCarPaintjob(m_decalID);
    return paintJob == P::_NotSet ? P::Default : paintJob;
}

platform::Color VehicleSessionState::LightingColor() const {
    // The lookup takes the vehicle as well as the light ID.
    return GameDataHelper::GetCarLighting(m_vehicleID, m_lightID);
}

platform::Color VehicleSessionState::SmokeColor() const { return GameDataHelper::GetCarSmoke(m_vehicleID, m_smokeID); }

}  // namespace Tessarine::Game
