#include "game/race/race_modes.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/startup/startup_modes.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_select/challenge_select_mode.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/endless_session.h"

namespace Tessarine::Game {

RaceModeScreens& RaceModeScreens::Instance() {
    static RaceModeScreens s_screens;
    return s_screens;
}

void RaceModeScreens::ReturnHome() {
    // The one way home after a race, shared with the Endless race.
    if (const auto home = EndlessScreens::Instance().returnHome) home();
}

void RaceModeScreens::Open(ModeParamsPtr zParams) {
    EventProcessor::TriggerEvent(ChangeModeEvent(std::move(zParams), eNavStackAction::CLEAR));
}

void AddRaceModeProcessors(EventProcessorNode& zModes) {
    zModes.AddChild<ClassicPlayModeEventProcessor>();
    zModes.AddChild<ChallengeSelectModeEventProcessor>();
    zModes.AddChild<ChallengePlayModeEventProcessor>();
}

void AddRaceModeControllers(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<ClassicPlayModeController>();
    zHolder.CreateController<ChallengeSelectModeController>();
    zHolder.CreateController<ChallengePlayModeController>();
}

void RegisterRaceModeStates() {
    ModeStateFactory::Register(eMode::ClassicPlay, &ModeStateFactory::Create<ClassicPlayModeState>);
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
        made.tiles.push_back({static_cast<int>(made.tiles.size()), type, reward.quantity});
        const bool crate =
            type == R::crate0 || type == R::crate1 || type == R::crate2 || type == R::crate3 || type == R::crate4;
        if (crate || (type == R::crateShard && pending)) made.hasFreeCrate = true;
    }
    return made;
}

}  // namespace Tessarine::Game
