/*
 * Answers questions about the race being run and passes its events on. The answers are read from
 * the session of m_kind at the time of the call and nothing is kept, so a session that starts or
 * ends shows at once. Where the session, car or challenge is absent, the plain-value getters fall
 * back on a fixed default. The Raise methods go the other way, through the event processor.
 */
#include "game/race/race_stage_session.h"

#include "game/data/game_data_helper.h"
#include "game/race/challenge_session.h"
#include "game/race/endless_session.h"
#include "game/race/game_sessions.h"

namespace Tessarine::Game {

const GameSessionStateBase* RaceStageSession::Session() const { return GameSessions::Instance().Session(m_kind); }

const ChallengeGameData* RaceStageSession::Challenge() const {
    // Endless and Classic give null without a lookup, and the challenge getters then fall back on
    // their defaults.
    const auto* challenge = m_kind == eSession::Challenge ? ChallengeSessionHelper::ObtainSessionState() : nullptr;
    return challenge ? challenge->ChallengeData() : nullptr;
}

const VehicleSessionState* RaceStageSession::Car() const {
    const GameSessionStateBase* session = Session();
    return session ? session->VehicleState() : nullptr;
}

::eStage RaceStageSession::StartStage() const {
    const GameSessionStateBase* session = Session();
    // The session names its stage by the data enum; the result is the in-game one, or the city
    // without a session.
    return session ? GameDataHelper::GetInGameStageFromDataStage(session->StartingStage()) : eStage_City;
}

::eStage RaceStageSession::ChallengeStage() const {
    const ChallengeGameData* challenge = Challenge();
    // A challenge gives its own stage, a session without one gives its starting stage, and no
    // session at all gives the city through StartStage.
    return challenge ? GameDataHelper::GetInGameStageFromDataStage(challenge->StageID()) : StartStage();
}

int RaceStageSession::ChallengeIndex() const {
    const ChallengeGameData* challenge = Challenge();
    return challenge ? challenge->ChallengeIndex() : 0;
}

bool RaceStageSession::IsCollection() const {
    const ChallengeGameData* challenge = Challenge();
    return challenge && challenge->ChallengeType() == ChallengeGameData::eChallengeType::Collection;
}

int RaceStageSession::CurrentStageNumber() const {
    const GameSessionStateBase* session = Session();
    // The data enum's own number, not converted as in StartStage, so the two must not be compared.
    return session ? static_cast<int>(session->CurrentStage()) : 0;
}

int RaceStageSession::ChallengeDifficulty() const {
    const ChallengeGameData* challenge = Challenge();
    return challenge ? StageGameData::GetChallengeDifficulty(challenge->StageID()) : 0;
}

VehicleTypes::eVehicleModel RaceStageSession::CarModel() const {
    const VehicleSessionState* car = Car();
    // Car is null without a session and also when the session has no car, so this default covers
    // both cases, as do those of the car getters below.
    return car ? car->CarModel() : VehicleTypes::eVehicleModel::Lemons;
}

KVEngine::VehicleFactory::eWheelModel RaceStageSession::WheelModel() const {
    const VehicleSessionState* car = Car();
    return car ? car->WheelModel() : KVEngine::VehicleFactory::eWheelModel::Set0;
}

KVEngine::VehicleFactory::ePaintJob RaceStageSession::PaintJob() const {
    const VehicleSessionState* car = Car();
    return car ? car->Painjob() : KVEngine::VehicleFactory::ePaintJob::Default;
}

platform::Color RaceStageSession::UnderCarLightColor() const {
    const VehicleSessionState* car = Car();
    return car ? car->LightingColor() : platform::WHITE;
}

platform::Color RaceStageSession::SmokeColor() const {
    const VehicleSessionState* car = Car();
    return car ? car->SmokeColor() : platform::WHITE;
}

BoostGameData::eBoost RaceStageSession::SelectedBoost() const {
    // SelectedBoost is read from the Endless session's own type, so the kind is tested first;
    // Classic and Challenge give none.
    const EndlessSessionState* endless =
        m_kind == eSession::Endless ? GameSessions::Instance().EndlessSession() : nullptr;
    return endless ? endless->SelectedBoost() : BoostGameData::eBoost::none;
}

int RaceStageSession::MaxHitPoints() const {
    const VehicleSessionState* car = Car();
    return car ? car->VehicleMaxHPInMode() : 0;
}

std::array<float, 4> RaceStageSession::EffectiveUpgrades() const {
    const VehicleSessionState* car = Car();
    // Without a car all four upgrades read 0.5, while the hit points above read 0.
    return car ? car->EffectiveUpgrades() : std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.5f};
}

bool RaceStageSession::IsInGamePhase() const {
    const GameSessionStateBase* session = Session();
    // False without a session as well as in any other phase.
    return session && session->GamePhase() == GameSessionStateBase::eGamePhase::game;
}

void RaceStageSession::RaiseSpeed(float zSpeed) { EventProcessor::TriggerEvent(GameUpdateSpeedEvent(zSpeed)); }
void RaceStageSession::RaiseNearMiss() { EventProcessor::TriggerEvent(GameRegisterNearMissEvent()); }
void RaceStageSession::RaiseResetCar() { EventProcessor::TriggerEvent(GameResetCarEvent()); }

void RaceStageSession::RaiseCollect() {
    // Straight to the session, not through the one input slot, so that two pick-ups in a frame both count.
    if (m_kind == eSession::Challenge) EventProcessor::TriggerEvent(ChallengeSessionCollectEvent());
}

}  // namespace Tessarine::Game
