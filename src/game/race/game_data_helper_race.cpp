// The presentation helper's mappings from the race sessions, defined beside the sessions' types.
#include "game/data/game_data_helper.h"
#include "game/race/session_state.h"
#include "game/services/localization.h"

namespace Tessarine::Game {

::eStage GameDataHelper::GetStageFromData(const GameSessionStateBase& zSessionState) {
    // Endless and Challenge follow the stage the race started on, not the one it has reached.
    // Classic has a stage of its own, and any other race type gives the unset value.
    switch (zSessionState.RaceType()) {
        case GameDataTypes::eRaceType::Endless:
        case GameDataTypes::eRaceType::Challenge: return GetInGameStageFromDataStage(zSessionState.StartingStage());
        case GameDataTypes::eRaceType::Classic: return eStage_Classic;
        default: return eStage__NotSet;
    }
}

std::string GameDataHelper::GetGameOverMessage(eHowRaceEnded zHowEnded) {
    // Both out-of-time endings share one message, and an ending not listed gives an empty text.
    switch (zHowEnded) {
        case eHowRaceEnded::completed: return std::string(Localization::Game_Message_Completed.Str);
        case eHowRaceEnded::outOfTime:
        case eHowRaceEnded::outOfTimeCompleted: return std::string(Localization::Game_Message_OutOfTime.Str);
        default: return {};
    }
}

}  // namespace Tessarine::Game
