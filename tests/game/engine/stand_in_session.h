// A race as the stage sees it, with plain fields in place of the race's rules; it counts what the stage raises.
#pragma once

#include "game/engine/stage_controls.h"

namespace Tessarine::Game::KVEngine {

// A test sets the fields at the bottom, and the overrides read them at each call, so a change
// takes effect the next time the stage asks. Questions without a field get a fixed answer.
struct StandInSession final : IRaceStageSession {
    eKind Kind() const override { return kind; }
    eStage StartStage() const override { return start; }
    eStage ChallengeStage() const override { return challenge; }
    int ChallengeIndex() const override { return index; }
    bool IsCollection() const override { return false; }
    int CurrentStageNumber() const override { return 0; }
    int ChallengeDifficulty() const override { return 0; }
    VehicleTypes::eVehicleModel CarModel() const override { return VehicleTypes::eVehicleModel::Lemons; }
    VehicleFactory::eWheelModel WheelModel() const override { return VehicleFactory::eWheelModel::Set0; }
    VehicleFactory::ePaintJob PaintJob() const override { return VehicleFactory::ePaintJob::Default; }
    platform::Color UnderCarLightColor() const override { return platform::WHITE; }
    platform::Color SmokeColor() const override { return platform::WHITE; }
    BoostGameData::eBoost SelectedBoost() const override { return BoostGameData::eBoost::none; }
    int MaxHitPoints() const override { return 4; }
    std::array<float, 4> EffectiveUpgrades() const override { return {0.5f, 0.5f, 0.5f, 0.5f}; }
    // True from the start, so a test has no phase to enter before the stage treats the race as
    // running.
    bool IsInGamePhase() const override { return true; }
    // Speed, car reset and collecting are accepted and dropped; near misses are the one event that
    // is counted.
    void RaiseSpeed(float) override {}
    void RaiseNearMiss() override { ++nearMisses; }
    void RaiseResetCar() override {}
    void RaiseCollect() override {}

    // Left untouched, this is an endless race that starts in City. A challenge needs kind set as
    // well as challenge and index, because the kind decides which road is built.
    eKind kind = eKind::Endless;
    eStage start = eStage_City;
    eStage challenge = eStage_City;
    int index = 1;
    int nearMisses = 0;
};

}  // namespace Tessarine::Game::KVEngine
