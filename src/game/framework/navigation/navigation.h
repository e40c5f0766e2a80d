// Screen modes as the state tree sees them: requests, the current mode's state, the back stack, and their events.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/screen_types.h"
#include "game/framework/state/state.h"

namespace Tessarine {

// A request for a mode; subclasses add what their screen needs. Shared: the back stack outlives the screen.
class ModeParams {
public:
    ModeParams() = default;
    explicit ModeParams(eMode zMode) : _mode(zMode) {}
    virtual ~ModeParams() = default;

    eMode ModeID() const { return _mode; }
    // Called on the current params just before they go on the back stack.
    virtual void SyncBeforeStack() {}

    bool UseCrossFade = true;
    float CrossFadeDuration = 0.5f;  // seconds

private:
    eMode _mode = eMode::MAX;
};
using ModeParamsPtr = std::shared_ptr<ModeParams>;

// The developer test screen.
struct TestModeParams final : ModeParams {
    TestModeParams() : ModeParams(eMode::Test) {}
};

class ModeStateBase : public StateBase {
public:
    explicit ModeStateBase(ModeParamsPtr zParams) : m_modeParams(std::move(zParams)) {}

    eMode ModeID() const { return getMode(); }
    const ModeParamsPtr& ModeParams() const { return m_modeParams; }
    eTransitionPhase TransitionPhase() const { return m_transitionPhase; }
    float TransitionProgress() const { return m_transitionProgress; }
    bool TransitionFirstFrame() const { return m_transitionFirstFrame; }
    bool TransitionDone() const { return m_transitionDone; }
    bool IsFullyActive() const { return m_transitionPhase == eTransitionPhase::IN; }
    bool IsMidTransition() const {
        return m_transitionPhase == eTransitionPhase::TRANSITIONING_IN ||
               m_transitionPhase == eTransitionPhase::TRANSITIONING_OUT;
    }

protected:
    virtual eMode getMode() const = 0;

private:
    friend class ModeController;
    // The mode controller's face: where the screen is in its transition.
    struct IWritableModeStateBase {
        ModeStateBase& m_self;
        void TransitionPhase(eTransitionPhase zPhase) { m_self.m_transitionPhase = zPhase; }
        void TransitionProgress(float zProgress) { m_self.m_transitionProgress = zProgress; }
        void TransitionFirstFrame(bool zFirstFrame) { m_self.m_transitionFirstFrame = zFirstFrame; }
        void TransitionDone(bool zDone) { m_self.m_transitionDone = zDone; }
    };
    IWritableModeStateBase Edit() { return {*this}; }

    ModeParamsPtr m_modeParams;
    eTransitionPhase m_transitionPhase = eTransitionPhase::NONE;
    float m_transitionProgress = 0.0f;  // 0..1 through the running phase
    bool m_transitionFirstFrame = false;
    bool m_transitionDone = false;
};

// A mode's own state class, built from its own params class.
template <eMode Mode, class P = ModeParams>
class ModeState : public ModeStateBase {
public:
    using ParamsType = P;
    explicit ModeState(ModeParamsPtr zParams) : ModeStateBase(std::move(zParams)) {}
    // Null when the request was made with another mode's params.
    const P* Params() const { return dynamic_cast<const P*>(ModeParams().get()); }

protected:
    eMode getMode() const override { return Mode; }
};

// Turns a request into the state of its mode; the title wiring fills the table.
class ModeStateFactory {
public:
    using Creator = std::shared_ptr<ModeStateBase> (*)(const ModeParamsPtr&);
    static std::shared_ptr<ModeStateBase> CreateModeState(const ModeParamsPtr& zParams);
    static void Register(eMode zMode, Creator zCreator);
    static bool IsRegistered(eMode zMode);
    static void Clear();

    // The params are passed on only when they are of the state's own params class.
    template <class State>
    static std::shared_ptr<ModeStateBase> Create(const ModeParamsPtr& zParams) {
        using P = typename State::ParamsType;
        return std::make_shared<State>(dynamic_cast<P*>(zParams.get()) ? zParams : nullptr);
    }
};

class NavigationState final : public StateBase {
public:
    eMode CurrentModeID() const { return m_currentModeID; }
    const ModeParamsPtr& CurrentModeParams() const { return m_currentModeParams; }
    eAnimationType CurrentModeAnimationType() const { return m_currentModeAnimationType; }
    eMode WantedModeID() const { return m_wantedModeID; }
    const ModeParamsPtr& WantedModeParams() const { return m_wantedModeParams; }
    eModeTransProgressPhase TransitionPhase() const { return m_transitionPhase; }
    float TransitionProgress() const { return m_transitionProgress; }
    float TransitionDuration() const { return m_transitionDuration; }

    bool IsTransitioning() const { return m_transitionPhase != eModeTransProgressPhase::NONE; }
    bool HasPreviousScreen() const { return !m_navigationStack.empty(); }
    ModeParamsPtr PeekNavigationStack() const { return m_navigationStack.empty() ? nullptr : m_navigationStack.back(); }
    int StackDepth() const { return static_cast<int>(m_navigationStack.size()); }

private:
    friend class NavigationController;
    // The navigation controller's face: a setter for each value of the screen change.
    struct IWritableNavigationState {
        NavigationState& m_self;
        void CurrentModeID(eMode zValue) { m_self.m_currentModeID = std::move(zValue); }
        void CurrentModeParams(ModeParamsPtr zValue) { m_self.m_currentModeParams = std::move(zValue); }
        void CurrentModeAnimationType(eAnimationType zValue) { m_self.m_currentModeAnimationType = std::move(zValue); }
        void WantedModeID(eMode zValue) { m_self.m_wantedModeID = std::move(zValue); }
        void WantedModeParams(ModeParamsPtr zValue) { m_self.m_wantedModeParams = std::move(zValue); }
        void WantedModeAnimationType(eAnimationType zValue) { m_self.m_wantedModeAnimationType = std::move(zValue); }
        void TransitionPhase(eModeTransProgressPhase zValue) { m_self.m_transitionPhase = std::move(zValue); }
        void TransitionProgress(float zValue) { m_self.m_transitionProgress = std::move(zValue); }
        void TransitionDuration(float zValue) { m_self.m_transitionDuration = std::move(zValue); }
    };
    IWritableNavigationState Edit() { return {*this}; }
    ModeParamsPtr PopNavigationStack();
    void PushNavigationStack(ModeParamsPtr zParams) { m_navigationStack.push_back(std::move(zParams)); }
    void ClearNavigationStack() { m_navigationStack.clear(); }

    std::vector<ModeParamsPtr> m_navigationStack;  // the top is the back
    eMode m_currentModeID = eMode::NONE;
    ModeParamsPtr m_currentModeParams;
    eAnimationType m_currentModeAnimationType = eAnimationType::None;  // set once, by the first request
    eMode m_wantedModeID = eMode::NONE;
    ModeParamsPtr m_wantedModeParams;
    eAnimationType m_wantedModeAnimationType = eAnimationType::None;
    eModeTransProgressPhase m_transitionPhase = eModeTransProgressPhase::NONE;
    float m_transitionProgress = -1.0f;  // 2 for the very first mode, which skips its incoming animation
    float m_transitionDuration = 0.5f;   // seconds
};

// A mode's controller: the only writer of its screen's state. It keeps no data of its own.
class ModeController {
public:
    virtual ~ModeController() = default;
    eMode ModeID() const { return getMode(); }
    // The current mode state, whatever this controller's mode; null while none exists.
    ModeStateBase* State() const { return StateManager::Common().Modes().CurrentState(); }

    void Transition(eModeTransProgressPhase zDirection, float zProgress, bool zFirstFrame, bool zDone);
    void EndTransition();

    virtual eMode getMode() const = 0;
    virtual void OnEnterScreen() {}
    virtual void OnLeaveScreen() {}
    virtual void OnBack() = 0;
};

// The only writer of the navigation state.
class NavigationController {
public:
    virtual ~NavigationController() = default;
    NavigationState& State() const { return StateManager::Common().Transitions(); }

    void RequestMode(ModeParamsPtr zParams, eNavStackAction zStackAction, eAnimationType zCurrentOutro,
                     eAnimationType zNextIntro);
    void Back();
    void TransitionBegin(eModeTransProgressPhase zPhase, float zDuration);
    void TransitionUpdate(float zProgress, bool zFirstFrame, bool zDone);
    void EndTransition();
    ModeController* GetCurrentModeController() const;
    ModeParamsPtr GetPreviousModeParams() { return State().PopNavigationStack(); }

    // When an in phase has ended and the navigation is idle again.
    virtual void OnTransitionComplete() {}

private:
    void CreateCurrentModeState();
    void PerformStackAction(eNavStackAction zStackAction);
    void EnsureOverlaysShown(eMode zToModeID);
    void EnsureOverlaysHidden(eMode zFromModeID, eMode zToModeID);
    void EnsureAtlasLoaded(eMode zToModeID);
    void EnsureAtlasUnloaded(eMode zFromModeID, eMode zToModeID);
};

struct ChangeModeEvent;
struct BackEvent;
struct ModeTransitionBeginEvent;
struct ModeTransitionUpdateEvent;
struct ModeTransitionCompleteEvent;

class NavigationEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChangeModeEvent& zEvent);
    void HandleEvent(BackEvent& zEvent);
    void HandleEvent(ModeTransitionBeginEvent& zEvent);
    void HandleEvent(ModeTransitionUpdateEvent& zEvent);
    void HandleEvent(ModeTransitionCompleteEvent& zEvent);
};

using NavigationEventBase = EventArea<GameEventBase, NavigationEventProcessor>;

struct ChangeModeEvent final : UserInput<ChangeModeEvent, NavigationEventBase> {
    // Every request in the game passes Default_Out and Default_In.
    explicit ChangeModeEvent(ModeParamsPtr zParams, eNavStackAction zStackAction = eNavStackAction::NONE,
                             eAnimationType zCurrentModeOutro = eAnimationType::Default_Out,
                             eAnimationType zWantedModeIntro = eAnimationType::Default_In)
        : Params(std::move(zParams)),
          StackAction(zStackAction),
          CurrentModeOutro(zCurrentModeOutro),
          WantedModeIntro(zWantedModeIntro) {}
    const ModeParamsPtr Params;
    const eNavStackAction StackAction;
    const eAnimationType CurrentModeOutro;
    const eAnimationType WantedModeIntro;
};

// One step back on the back stack.
struct BackEvent final : UserInput<BackEvent, NavigationEventBase> {};

struct ModeTransitionBeginEvent final : Event<ModeTransitionBeginEvent, NavigationEventBase> {
    ModeTransitionBeginEvent(eModeTransProgressPhase zPhase, float zDuration)
        : TransitionPhase(zPhase), Duration(zDuration) {}
    const eModeTransProgressPhase TransitionPhase;
    const float Duration;  // seconds
};

struct ModeTransitionUpdateEvent final : Event<ModeTransitionUpdateEvent, NavigationEventBase> {
    ModeTransitionUpdateEvent(float zProgress, bool zFirstFrame, bool zDone)
        : Progress(zProgress), FirstFrame(zFirstFrame), Done(zDone) {}
    const float Progress;
    const bool FirstFrame;
    const bool Done;
};

struct ModeTransitionCompleteEvent final : Event<ModeTransitionCompleteEvent, NavigationEventBase> {};

// Owns one processor per mode; each mode's wiring adds its own (`AddChild<HomeModeEventProcessor>()`).
class ModeEventProcessor final : public EventProcessorNode {};
using ModeEventBase = EventArea<GameEventBase, ModeEventProcessor>;

}  // namespace Tessarine
