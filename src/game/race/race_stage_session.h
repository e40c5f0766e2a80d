// The current race as the race stage sees it: what to build and drive, and the events the stage raises into it.
#pragma once

#include "game/engine/stage_controls.h"
#include "game/race/session_events.h"

namespace Tessarine::Game {

// Stands between the race stage and the current race: the stage asks through the engine's
// interface what to build and drive, and raises its events back through the same object. The only
// state it holds is the session kind given at construction; it keeps no pointer to a session, car
// or challenge, and the private lookups hand these out for reading only.
class RaceStageSession final : public KVEngine::IRaceStageSession {
public:
    explicit RaceStageSession(eSession zKind) : m_kind(zKind) {}

    // Carries the number over unchanged, so eSession and eKind must give each kind the same value.
    // Reordering one enum alone would still compile, but the stage would see another kind of race.
    eKind Kind() const override { return static_cast<eKind>(static_cast<int>(m_kind)); }
    ::eStage StartStage() const override;
    ::eStage ChallengeStage() const override;
    int ChallengeIndex() const override;
    bool IsCollection() const override;
    int CurrentStageNumber() const override;
    int ChallengeDifficulty() const override;
    VehicleTypes::eVehicleModel CarModel() const override;
    KVEngine::VehicleFactory::eWheelModel WheelModel() const override;
    KVEngine::VehicleFactory::ePaintJob PaintJob() const override;
    platform::Color UnderCarLightColor() const override;
    platform::Color SmokeColor() const override;
    BoostGameData::eBoost SelectedBoost() const override;
    int MaxHitPoints() const override;
    std::array<float, 4> EffectiveUpgrades() const override;
    bool IsInGamePhase() const override;

    void RaiseSpeed(float zSpeed) override;
    void RaiseNearMiss() override;
    void RaiseResetCar() override;
    void RaiseCollect() override;

private:
    const GameSessionStateBase* Session() const;
    const VehicleSessionState* Car() const;
    const ChallengeGameData* Challenge() const;
    eSession m_kind;
};

}  // namespace Tessarine::Game
