// The Classic race: one unending retro stage driven until the first damaging hit, under a rising minimum speed.
// The score is the distance alone.
#pragma once

#include "game/data/records/refresh_records.h"
#include "game/race/session_controller.h"

namespace Tessarine::Game {

// Classic adds no fields, so its write face is the base's.
using IWritableClassicSessionState = IWritableGameSessionStateBase;

class ClassicSessionState final : public GameSessionStateBase {
public:
    static constexpr int MAX_HIT_POINTS = 2;    // what the race stage gives the car
    static constexpr int START_HIT_POINTS = 1;  // what the race leaves it once it runs: one hit ends it

    ClassicSessionState();
    eSession SessionType() const override { return eSession::Classic; }
    GameDataTypes::eRaceType RaceType() const override { return GameDataTypes::eRaceType::Classic; }
};

class ClassicSessionController final : public GameSessionControllerBase {
public:
    eSession Kind() const override { return eSession::Classic; }

    void ChangePhase(eGamePhase zPhase) override;
    void OnGameOver() override;
    void RequestRewards() override;
    int GetHighscore() const override;
    void GoToResultsScreen() override;
    void OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) override;
};

class ClassicSessionEventProcessor final : public GameSessionEventProcessorBase {
public:
    ClassicSessionController& Controller() override;
    // The same controller by its own kind's name, as the Challenge's processor has its ChallengeController.
    ClassicSessionController& ClassicController() { return Controller(); }
    using GameSessionEventProcessorBase::HandleEvent;
    void HandleEvent(GameCompleteSetupEvent& zEvent) override;
};

// Where an event that only the Classic race handles would go; the Classic race has none of its own yet.
using ClassicSessionEventBase = EventArea<SessionEventBase, ClassicSessionEventProcessor>;

struct ClassicSessionHelper {
    static bool HasSession();
    static ClassicSessionState* ObtainSessionState();
    static ClassicSessionController* Controller();
};

}  // namespace Tessarine::Game
