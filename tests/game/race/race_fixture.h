// A whole title with the race sessions wired in, the embedded service behind the backend, and the simulation
// loaded by name: a race is begun, set up and driven step by step through the real driving library.
#pragma once

#include "game/backend/backend_fixture.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/race/endless_session.h"
#include "game/race/game_sessions.h"
#include "game/race/race_feed.h"
#include "game/services/localization.h"
#include "platform/input/input.h"

namespace Tessarine::Game::test {

using KVEngine::Controller;
using eGamePhase = GameSessionStateBase::eGamePhase;
using eHowEnded = GameSessionStateBase::eHowEnded;
using eStage = StageGameData::eStage;
constexpr float STEP = 1.0f / 60.0f;  // seconds, one simulation step and one feed frame

class RaceTest : public Tessarine::test::BackendTest {
protected:
    RaceTest() {
        Localization::GetInstance();
        InstallRaceSessions();
        AttachRaceSessions();
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
    }
    ~RaceTest() override {
        Controller::Reset();
        RaceLink::Instance() = RaceLink{};
        EndlessScreens::Instance() = EndlessScreens{};
    }

    static void SetOffline(bool zOffline) { EventProcessor::TriggerEvent(SetGameOfflineEvent(zOffline)); }

    // Begun, set up and on the road, still in its intro.
    void BeginEndless(eStage zStage = eStage::City, BoostGameData::eBoost zBoost = BoostGameData::eBoost::none) {
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless));
        EventProcessor::TriggerEvent(GameCompleteSetupEvent(VehicleTypes::eVehicle::Car1, zStage, zBoost));
        ASSERT_TRUE(KVEngine::PlayStageControl::Session());
        ASSERT_TRUE(KVEngine::PlayStageControl::BuildStageList(*KVEngine::PlayStageControl::Session()));
        const KVEngine::IRaceStageSession& stage = *KVEngine::PlayStageControl::Session();
        Controller::SetPlayerVehicleModel(stage.CarModel());
        const auto upgrades = stage.EffectiveUpgrades();
        Controller::SetPlayerVehicleStats(upgrades[0], upgrades[1], upgrades[2], upgrades[3]);
        Controller::StartAutoTrans(Controller::eMode::Play);
        Controller::InitHealth(stage.MaxHitPoints());
    }
    // Through the intro into the game phase.
    void DriveToGame(int zLimit = 1200) {
        for (int i = 0; i < zLimit && Endless() && Endless()->GamePhase() == eGamePhase::intro; ++i) Step();
        ASSERT_TRUE(Endless());
        ASSERT_EQ(Endless()->GamePhase(), eGamePhase::game);
        Step();  // the feed learns the hit points on its first game frame
    }
    void Step() {
        Controller::FixedStep();
        feed.Step(STEP);
    }
    void Steps(int zCount) {
        for (int i = 0; i < zCount; ++i) Step();
    }
    void PumpBackend() {
        for (int pump = 0; pump < 6; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
    }

    static EndlessSessionState* Endless() { return EndlessSessionHelper::ObtainSessionState(); }
    static EndlessSessionController& Rules() { return *EndlessSessionHelper::Controller(); }
    static IWritableEndlessSessionState& EndlessFields() { return Endless()->WritableEndless(); }

    EndlessPlayDebugView feed;
};

}  // namespace Tessarine::Game::test
