/*
 * Carries a Classic or Challenge race from the pre-race screen to the loading of its play stage,
 * and turns reward replies into tiles. A race is registered with the server first; only a
 * successful reply raises the set-up event and opens the loading screen. The chosen car, stage,
 * boost and play parameters wait in the registration object until then. Three start-up functions
 * hook the same seven modes into the processors, the controllers and the state factory.
 */
#include "game/race/race_modes.h"

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_prerace/challenge_mode.h"
#include "game/race/challenge_select/challenge_select_mode.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/classic_prerace/classic_mode.h"
#include "game/race/endless_session.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/race/race_results/race_results_mode.h"
#include "game/services/audio.h"
#include "game/shell/startup/startup_modes.h"

namespace Tessarine::Game {

RaceModeScreens& RaceModeScreens::Instance() {
    static RaceModeScreens s_screens;
    return s_screens;
}

void RaceModeScreens::ReturnHome() {
    // The one way home after a race, shared with the Endless race.
    if (const auto home = EndlessScreens::Instance().returnHome) home();
}

void RaceModeScreens::OpenGarage() {
    const auto garage = PreRaceCarPreview::Instance().garageParams;
    ModeParamsPtr params = garage ? garage() : std::make_shared<ModeParams>(eMode::Garage);
    // STACK keeps the present screen beneath the garage, where the CLEAR in Open drops the whole
    // stack.
    EventProcessor::TriggerUserInputEvent(ChangeModeEvent(std::move(params), eNavStackAction::STACK));
}

void RaceModeScreens::Open(ModeParamsPtr zParams) {
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(zParams), eNavStackAction::CLEAR));
}

// Only stores the race and asks; OnRaceRegistered does the rest. The reply handler holds a bare
// this, so the object must outlive the request, and a second call before the reply overwrites the
// race it will set up.
void RaceRegistration::RegisterRace(GameDataTypes::eRaceType zRaceType, VehicleTypes::eVehicle zVehicle,
                                    StageGameData::eStage zStage, BoostGameData::eBoost zBoost,
                                    ModeParamsPtr zPlayParams) {
    Audio::GoToRace();
    m_raceVehicleID = zVehicle;
    m_raceStageID = zStage;
    m_raceBoostID = zBoost;
    m_playParams = std::move(zPlayParams);
    // Raised before the request, so that the reply, however soon it comes, ends a wait that has
    // already begun.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // A Classic race pays its token on the server; no travel token is spent here.
    EventProcessor::TriggerEvent(RegisterRaceMetaEvent(
        zRaceType, [this](bool zSuccess) { OnRaceRegistered(zSuccess); }, 0));
}

void RaceRegistration::OnRaceRegistered(bool zSuccess) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    // The wait ends before the result is tested, so a refused race does not leave the game
    // waiting; it sets nothing up and changes no screen.
    if (!zSuccess) return;
    EventProcessor::TriggerEvent(GameCompleteSetupEvent(m_raceVehicleID, m_raceStageID, m_raceBoostID));
    RaceModeScreens::Open(std::make_shared<LoadingModeParams>(StagesState::eStages::play, m_playParams));
}

// A mode needs its entry here, in AddRaceModeControllers and in RegisterRaceModeStates; one added
// to a single list is only partly wired.
void AddRaceModeProcessors(EventProcessorNode& zModes) {
    zModes.AddChild<ClassicModeEventProcessor>();
    zModes.AddChild<ClassicPlayModeEventProcessor>();
    zModes.AddChild<ChallengeModeEventProcessor>();
    zModes.AddChild<ClassicResultsModeEventProcessor>();
    zModes.AddChild<ChallengeResultsModeEventProcessor>();
    zModes.AddChild<ChallengeSelectModeEventProcessor>();
    zModes.AddChild<ChallengePlayModeEventProcessor>();
}

void AddRaceModeControllers(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<ClassicModeController>();
    zHolder.CreateController<ClassicPlayModeController>();
    zHolder.CreateController<ChallengeModeController>();
    zHolder.CreateController<ClassicResultsModeController>();
    zHolder.CreateController<ChallengeResultsModeController>();
    zHolder.CreateController<ChallengeSelectModeController>();
    zHolder.CreateController<ChallengePlayModeController>();
}

void RegisterRaceModeStates() {
    ModeStateFactory::Register(eMode::Classic, &ModeStateFactory::Create<ClassicModeState>);
    ModeStateFactory::Register(eMode::ClassicPlay, &ModeStateFactory::Create<ClassicPlayModeState>);
    ModeStateFactory::Register(eMode::Challenge, &ModeStateFactory::Create<ChallengeModeState>);
    ModeStateFactory::Register(eMode::ClassicResults, &ModeStateFactory::Create<ClassicResultsModeState>);
    ModeStateFactory::Register(eMode::ChallengeResults, &ModeStateFactory::Create<ChallengeResultsModeState>);
    ModeStateFactory::Register(eMode::ChallengeSelect, &ModeStateFactory::Create<ChallengeSelectModeState>);
    ModeStateFactory::Register(eMode::ChallengePlay, &ModeStateFactory::Create<ChallengePlayModeState>);
}

RaceRewardTiles MakeRewardTiles(bool zSuccess, const std::vector<RewardItem>& zRewards,
                                GameDataTypes::eRaceType zRaceType) {
    using R = RewardsGameData::eRewards;
    RaceRewardTiles made;
    if (!zSuccess) return made;
    const bool pending = MetaData::Instance().User().Inventory().HasFreeCratePending(zRaceType);
    for (const RewardItem& reward : zRewards) {
        const R type = GameDataHelper::GetRewardType(reward.name);
        // The first value is the count of tiles so far, so three rewards are numbered 0, 1 and 2.
        made.tiles.push_back({static_cast<int>(made.tiles.size()), type, reward.quantity});
        const bool crate =
            type == R::crate0 || type == R::crate1 || type == R::crate2 || type == R::crate3 || type == R::crate4;
        // The flag is only ever raised, so one match is enough. For a shard followed by crate1
        // with nothing pending, the shard leaves it false and the crate sets it; with a free crate
        // pending the shard alone does.
        if (crate || (type == R::crateShard && pending)) made.hasFreeCrate = true;
    }
    return made;
}

}  // namespace Tessarine::Game
