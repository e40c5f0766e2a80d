/*
 * Carries a stage request through to a loaded scene. A request event fills the requested slot in
 * StagesState; the manager's next Update sees it, raises the loading phase and starts the scene.
 * When the scene reports back, the loaded phase makes the requested stage current and frees the
 * slot. The manager only reads the state and changes it through events, which the controller
 * applies.
 */
#include "game/framework/stages/stages.h"

#include "game/framework/core/console_out.h"
#include "game/framework/state/controllers.h"
#include "platform/scene/scene.h"

namespace Tessarine {

using eStages = StagesState::eStages;
using eStagePhase = StagesState::eStagePhase;

std::string StagesState::SceneNameFor(eStages zStage) {
    switch (zStage) {
        case eStages::boot: return "BootStage";
        case eStages::play: return "PlayStage";
        case eStages::frontend: return "FrontEndStage";
        default: ConsoleOut::LogError("Scene name not found for stage {}", zStage); return "frontEndStage";
    }
}

void StagesController::RequestStage(eStages zStage, bool zWithLoading) {
    StagesState& state = State();
    // The slot is freed only when loading has finished, so a request made during a load is refused
    // too, not queued.
    if (state.RequestedStage() != eStages::none) {
        ConsoleOut::LogError("Requesting stage {} but stage {} is already requested.", zStage, state.RequestedStage());
        return;
    }
    state.Edit().RequestedStage(zStage);
    state.Edit().RequestLoading(zWithLoading);
}

void StagesController::ChangeStagePhase(eStagePhase zPhase) {
    StagesState& state = State();
    switch (zPhase) {
        case eStagePhase::none:
        case eStagePhase::loading: state.Edit().StagePhase(zPhase); break;
        case eStagePhase::loaded: {
            // The notification for the scene the game started in arrives with no load of ours running.
            if (state.StagePhase() != eStagePhase::loading) break;
            StagesState::IWritableStagesState edit = state.Edit();
            // Copied before the next line clears the request, which is the only record of what was
            // being loaded.
            edit.CurrentStage(state.RequestedStage());
            edit.RequestedStage(eStages::none);
            edit.RequestLoading(false);
            edit.StagePhase(eStagePhase::loaded);
            break;
        }
    }
}

void StagesEventProcessor::HandleEvent(StageRequestEvent& zEvent) {
    GameController::Instance->Stages().RequestStage(zEvent.RequestStage, zEvent.UseLoading);
}

void StagesEventProcessor::HandleEvent(StagePhaseChangeEvent& zEvent) {
    GameController::Instance->Stages().ChangeStagePhase(zEvent.NewPhase);
}

StagesManager::StagesManager() : m_alive(std::make_shared<char>()) {
    // The scene keeps its listeners as long as it lives, which may be longer than this manager.
    platform::Scene::Instance().AddLoadListener([this, alive = std::weak_ptr<char>(m_alive)](const std::string& zName) {
        if (!alive.expired()) OnSceneLoaded(zName);
    });
}

void StagesManager::Update(const StagesState& zState) {
    // Without the phase test, the request, still set during loading, would start the scene again
    // on every call.
    if (zState.StagePhase() == eStagePhase::loading || zState.RequestedStage() == eStages::none) return;
    const std::string sceneName = StagesState::SceneNameFor(zState.RequestedStage());
    // Raised before Load, because ChangeStagePhase ignores a loaded report in any other phase and
    // the request would then stay pending.
    EventProcessor::TriggerEvent(StagePhaseChangeEvent(eStagePhase::loading));
    platform::Scene::Instance().Load(sceneName);
}

// The scene's name is not compared; the current phase alone decides whether the report counts.
void StagesManager::OnSceneLoaded(const std::string&) {
    EventProcessor::TriggerEvent(StagePhaseChangeEvent(eStagePhase::loaded));
}

}  // namespace Tessarine
