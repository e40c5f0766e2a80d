// The state tree: all data that screens show and rules read. Only controllers write it, each through the write face
// of its state, named IWritable and the state's class name.
#pragma once

#include <memory>

#include "game/framework/events/event.h"
#include "game/framework/screen_types.h"

namespace Tessarine {

class ModeStateBase;
class StagesState;
class AssetState;
class NavigationState;
class PopupsState;
class AlertsState;
class OverlaysState;
class GameStateBase;

struct StateBase {
    virtual ~StateBase() = default;
};

// The write face of the user-input slot, held only by the user-input controller.
class IWritableUserInputState {
public:
    virtual void RegisterUserInput(std::shared_ptr<IUserInputEvent> zEvent) = 0;
    virtual void ClearUserInput() = 0;

protected:
    ~IWritableUserInputState() = default;
};

// The deferred user-input slot: the last event raised by the player since the previous frame update.
class UserInputState final : public StateBase, private IWritableUserInputState {
public:
    // The stored event as an event of the tree, or null.
    EventBase* UserInputEvent() const { return m_frameUserInputEvent ? m_frameUserInputEvent->AsEvent() : nullptr; }
    const std::shared_ptr<IUserInputEvent>& StoredEvent() const { return m_frameUserInputEvent; }

private:
    friend class UserInputController;
    void RegisterUserInput(std::shared_ptr<IUserInputEvent> zEvent) override {
        m_frameUserInputEvent = std::move(zEvent);
    }
    void ClearUserInput() override { m_frameUserInputEvent.reset(); }

    std::shared_ptr<IUserInputEvent> m_frameUserInputEvent;
};

// The write face of the mode holder, held only by the root of the tree.
class IWritableModesStateHolder {
public:
    virtual void SetCurrentState(std::shared_ptr<ModeStateBase> zState) = 0;

protected:
    ~IWritableModesStateHolder() = default;
};

// The state of the current mode screen; a new one replaces it each time a mode becomes current.
class ModesStateHolder final : public StateBase, private IWritableModesStateHolder {
public:
    ModeStateBase* CurrentState() const { return m_currentState.get(); }
    bool IsCurrentMode(eMode zMode) const;

    // Shared, because a screen's hooks may still hold the state of the frame it was replaced in.
    std::shared_ptr<ModeStateBase> SharedCurrentState() const { return m_currentState; }

private:
    friend class GameStateBase;
    void SetCurrentState(std::shared_ptr<ModeStateBase> zState) override { m_currentState = std::move(zState); }

    std::shared_ptr<ModeStateBase> m_currentState;
};

// The root of the tree; the title derives from it and adds its own parts.
class GameStateBase : public StateBase {
public:
    GameStateBase();
    ~GameStateBase() override;

    const ModesStateHolder& Modes() const { return *m_modes; }
    StagesState& Stages() const { return *m_stages; }
    AssetState& Assets() const { return *m_assets; }
    NavigationState& Transitions() const { return *m_transitions; }
    PopupsState& Popups() const { return *m_popups; }
    UserInputState& Inputs() const { return *m_inputs; }
    AlertsState& Alerts() const { return *m_alerts; }
    OverlaysState& Overlays() const { return *m_overlays; }

    // While a screen waits for a backend reply only the top network alert takes input; the title knows when.
    virtual bool IsWaitingForNetwork() const { return false; }

    // Only the navigation controller calls this.
    void RegisterNewModeState(std::shared_ptr<ModeStateBase> zState) {
        WritableModes().SetCurrentState(std::move(zState));
    }

private:
    IWritableModesStateHolder& WritableModes() const { return *m_modes; }

    std::unique_ptr<ModesStateHolder> m_modes;
    std::unique_ptr<StagesState> m_stages;
    std::unique_ptr<AssetState> m_assets;
    std::unique_ptr<NavigationState> m_transitions;
    std::unique_ptr<PopupsState> m_popups;
    std::unique_ptr<UserInputState> m_inputs;
    std::unique_ptr<AlertsState> m_alerts;
    std::unique_ptr<OverlaysState> m_overlays;
};

class StateManager {
public:
    static inline StateManager* Instance = nullptr;

    StateManager() { Instance = this; }
    virtual ~StateManager() {
        if (Instance == this) Instance = nullptr;
    }
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    static GameStateBase& Common() { return Instance->baseState(); }
    virtual GameStateBase& baseState() = 0;
};

}  // namespace Tessarine
