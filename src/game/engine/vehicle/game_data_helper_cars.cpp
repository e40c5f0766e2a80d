// The presentation helper's mappings to the driving engine's car looks, defined beside the engine's types.
#include "game/data/game_data_helper.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "game/framework/core/console_out.h"

namespace Tessarine::Game {

using KVEngine::VehicleFactory;

// Works in two steps: the ID gives a vehicle model, and the switch turns that into the factory's
// own enum. The enums spell some cars differently (MUSCLECAR_GT becomes MuscleGT), so the cases
// pair them by name and no numeric order is assumed.
VehicleFactory::eModel GameDataHelper::GetCarModel(eVehicle zVehicleID) {
    using M = VehicleTypes::eVehicleModel;
    using E = VehicleFactory::eModel;
    switch (VehicleTypes::GetModelForVehicleID(zVehicleID)) {
        case M::AmericanFerrigno: return E::AmericanFerrigno;
        case M::BuckRogairer: return E::BuckRogairer;
        case M::Lamberani: return E::Lamberani;
        case M::Lemons: return E::Lemons;
        case M::MUSCLECAR_GT: return E::MuscleGT;
        case M::Panthertura: return E::Panthertura;
        case M::Snakehipster: return E::Snakehipster;
        case M::Vetaweta: return E::Vetaweta;
        default: break;
    }
    // An unmatched model still yields a real car, so the log is the caller's only sign of failure.
    ConsoleOut::LogError("Couldn't find model for vehicle ID {}", zVehicleID);
    return E::AmericanFerrigno;
}

// Indices 0 to 3 are valid. Others, negatives included, are logged and give _NotSet rather than a
// default set, so callers must expect it.
VehicleFactory::eWheelModel GameDataHelper::GetCarWheel(int zWheelIndex) {
    using W = VehicleFactory::eWheelModel;
    switch (zWheelIndex) {
        case 0: return W::Set0;
        case 1: return W::Set1;
        case 2: return W::Set2;
        case 3: return W::Set3;
        default: break;
    }
    ConsoleOut::LogError("Couldn't find wheel for wheel index {}", zWheelIndex);
    return W::_NotSet;
}

// The index runs one ahead of the job number because 0 is the default paint: 1 gives Job0 and 4
// gives Job3, while 5 or -1 is logged and gives _NotSet.
VehicleFactory::ePaintJob GameDataHelper::GetCarPaintjob(int zPaintjobIndex) {
    using P = VehicleFactory::ePaintJob;
    switch (zPaintjobIndex) {
        case 0: return P::Default;
        case 1: return P::Job0;
        case 2: return P::Job1;
        case 3: return P::Job2;
        case 4: return P::Job3;
        default: break;
    }
    ConsoleOut::LogError("Couldn't find paintjob for paintjob index {}", zPaintjobIndex);
    return P::_NotSet;
}

}  // namespace Tessarine::Game
