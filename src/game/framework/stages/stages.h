// Loading one of the game's three scenes on request, and the phases the loading passes through.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/state/state.h"

namespace Tessarine {

class StagesState final : public StateBase {
public:
    NAMED_ENUM(eStages, none, boot, play, frontend);
    NAMED_ENUM(eStagePhase, none, loading, loaded);

    eStages CurrentStage() const { return m_currentStage; }
    eStages RequestedStage() const { return m_requestedStage; }
    bool RequestLoading() const { return m_requestLoading; }
    eStagePhase StagePhase() const { return m_stagePhase; }

    // The engine's scene of a stage; an unknown stage is logged and gets the fallback.
    static std::string SceneNameFor(eStages zStage);

private:
    friend class StagesController;
    // The controller's face: a setter for each of the four values.
    struct IWritableStagesState {
        StagesState& m_self;
        void CurrentStage(eStages zStage) { m_self.m_currentStage = zStage; }
        void RequestedStage(eStages zStage) { m_self.m_requestedStage = zStage; }
        void RequestLoading(bool zLoading) { m_self.m_requestLoading = zLoading; }
        void StagePhase(eStagePhase zPhase) { m_self.m_stagePhase = zPhase; }
    };
    IWritableStagesState Edit() { return {*this}; }

    eStages m_currentStage = eStages::none;    // whose scene finished loading last
    eStages m_requestedStage = eStages::none;  // waiting or being loaded
    bool m_requestLoading = false;
    eStagePhase m_stagePhase = eStagePhase::none;
};

class StagesController {
public:
    StagesState& State() const { return StateManager::Common().Stages(); }
    // Refused, with a log line, while another request is pending.
    void RequestStage(StagesState::eStages zStage, bool zWithLoading);
    void ChangeStagePhase(StagesState::eStagePhase zPhase);
    void Restart() { RequestStage(StagesState::eStages::frontend, true); }
};

struct StageRequestEvent;
struct StagePhaseChangeEvent;

class StagesEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(StageRequestEvent& zEvent);
    void HandleEvent(StagePhaseChangeEvent& zEvent);
};

using StagesEventBase = EventArea<GameEventBase, StagesEventProcessor>;

struct StageRequestEvent final : Event<StageRequestEvent, StagesEventBase> {
    StageRequestEvent(StagesState::eStages zRequestStage, bool zWithLoading)
        : RequestStage(zRequestStage), UseLoading(zWithLoading) {}
    const StagesState::eStages RequestStage;
    const bool UseLoading;
};

struct StagePhaseChangeEvent final : Event<StagePhaseChangeEvent, StagesEventBase> {
    explicit StagePhaseChangeEvent(StagesState::eStagePhase zPhase) : NewPhase(zPhase) {}
    const StagesState::eStagePhase NewPhase;
};

// Watches the engine's scene loading and reports it as phase events.
class StagesManager {
public:
    StagesManager();
    StagesManager(const StagesManager&) = delete;
    StagesManager& operator=(const StagesManager&) = delete;
    void StartManual() { Update(StateManager::Common().Stages()); }
    void UpdateManual() { Update(StateManager::Common().Stages()); }
    void Update(const StagesState& zState);
    void OnSceneLoaded(const std::string& zSceneName);

private:
    std::shared_ptr<char> m_alive;  // the scene's listener outlives the manager and asks this first
};

}  // namespace Tessarine
