// The screen requests of the Classic and Challenge races, and the crate and claim rules their sessions share.
#pragma once

#include <functional>

#include "game/data/records/refresh_records.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/session_state.h"

namespace Tessarine::Game {

struct ClassicModeParams final : ModeParams {
    ClassicModeParams() : ModeParams(eMode::Classic) {}
};
struct ClassicPlayModeParams final : ModeParams {
    ClassicPlayModeParams() : ModeParams(eMode::ClassicPlay) {}
};
struct ClassicResultsModeParams final : ModeParams {
    ClassicResultsModeParams() : ModeParams(eMode::ClassicResults) {}
};
struct ChallengeSelectModeParams final : ModeParams {
    ChallengeSelectModeParams() : ModeParams(eMode::ChallengeSelect) {}
};
struct ChallengeModeParams final : ModeParams {
    ChallengeModeParams() : ModeParams(eMode::Challenge) {}
};
struct ChallengePlayModeParams final : ModeParams {
    ChallengePlayModeParams() : ModeParams(eMode::ChallengePlay) {}
};
struct ChallengeResultsModeParams final : ModeParams {
    ChallengeResultsModeParams() : ModeParams(eMode::ChallengeResults) {}
};

// Where a finished Classic or Challenge race goes; the home screen and the claim popup fill in their parts.
struct RaceModeScreens {
    // Opens the classic-token purchase; with zExitToGame a purchase starts the race.
    std::function<void(bool zExitToGame)> openClassicTokens;
    static RaceModeScreens& Instance();
    // Through the loading screen for the front-end stage to the home screen.
    static void ReturnHome();
    // The garage over the screen, as user input, by the garage's own request when it has one.
    static void OpenGarage();
    // Replaces the whole stack with a screen.
    static void Open(ModeParamsPtr zParams);
};

// The registration of a race with the server, then its set-up and the loading of the play stage with the play
// screen to follow; a pre-race controller keeps one, since the reply comes on a later frame.
class RaceRegistration {
public:
    void RegisterRace(GameDataTypes::eRaceType zRaceType, VehicleTypes::eVehicle zVehicle, StageGameData::eStage zStage,
                      BoostGameData::eBoost zBoost, ModeParamsPtr zPlayParams);
    void OnRaceRegistered(bool zSuccess);

private:
    VehicleTypes::eVehicle m_raceVehicleID = VehicleTypes::eVehicle::none;
    StageGameData::eStage m_raceStageID = StageGameData::eStage::none;
    BoostGameData::eBoost m_raceBoostID = BoostGameData::eBoost::none;
    ModeParamsPtr m_playParams;
};

// The Classic and Challenge screens' processors under the modes' processor, their controllers in the title's
// holder, and their states in the factory.
void AddRaceModeProcessors(EventProcessorNode& zModes);
void AddRaceModeControllers(KorvaneModesControllerHolder& zHolder);
// Also links the token purchase to the Classic screen, both ways.
void RegisterRaceModeStates();

// The tiles of a reward reply, and whether one of them is a crate to open: a crate, or a shard while a free
// crate of the race type is waiting.
struct RaceRewardTiles {
    std::vector<RewardItemState> tiles;
    bool hasFreeCrate = false;
};
RaceRewardTiles MakeRewardTiles(bool zSuccess, const std::vector<RewardItem>& zRewards,
                                GameDataTypes::eRaceType zRaceType);

}  // namespace Tessarine::Game
