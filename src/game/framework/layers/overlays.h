// The overlay layer: panels between the mode screens and the popups that belong to modes (top bar, pause,
// leaderboards). Each mode lists its overlays; one shared by two modes stays on screen, with its state, across them.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/screen_types.h"
#include "game/framework/state/state.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

class UIAnimationController;
using OverlayList = std::vector<eOverlayType>;

struct OverlaysHelper {
    static const OverlayList EmptyList;
    static const OverlayList JustCommonTopBar;
    static const OverlayList TopBarLeaderboard;
    static const OverlayList JustPause;
    static const OverlayList PauseTopBar;

    static const OverlayList& GetListOfOverlaysForMode(eMode zModeID);
    static OverlayList GetOverlaysToShowBetweenModes(eMode zToModeID);
    // The from-mode's overlays that the to-mode does not list, in the from-mode's order.
    static OverlayList GetOverlaysToHideBetweenModes(eMode zFromModeID, eMode zToModeID);
    static int GetSortOrderForOverlay(eOverlayType zType) {
        return zType == eOverlayType::CommonTopBar ? TOP_BAR_SORT_ORDER : DEFAULT_OVERLAY_SORT_ORDER;
    }
};

// The write face of an overlay's state, held only by the overlays controller.
class IWritableOverlayStateBase {
public:
    virtual void OverlayPhase(eOverlayPhase zPhase) = 0;

protected:
    ~IWritableOverlayStateBase() = default;
};

class OverlayStateBase : public StateBase, private IWritableOverlayStateBase {
public:
    eOverlayType OverlayType() const { return getType(); }
    eOverlayPhase OverlayPhase() const { return m_overlayPhase; }

protected:
    virtual eOverlayType getType() const = 0;

private:
    friend class OverlaysController;
    void OverlayPhase(eOverlayPhase zPhase) override { m_overlayPhase = zPhase; }
    eOverlayPhase m_overlayPhase = eOverlayPhase::None;
};
using OverlayStatePtr = std::shared_ptr<OverlayStateBase>;

template <eOverlayType Type>
class OverlayState : public OverlayStateBase {
protected:
    eOverlayType getType() const override { return Type; }
};

class OverlayStateFactory {
public:
    using Creator = OverlayStatePtr (*)();
    static OverlayStatePtr CreateOverlayState(eOverlayType zType);
    static void Register(eOverlayType zType, Creator zCreator);
    static void Clear();
    template <class State>
    static OverlayStatePtr Create() {
        return std::make_shared<State>();
    }
};

// The cash and gold that the top bar shows; kept for the whole run. The top bar's own code refreshes it.
class ICommonTopBarCurrencies {
public:
    virtual ~ICommonTopBarCurrencies() = default;
    virtual void RefreshDisplayCurrency(bool zRefreshCash, bool zRefreshGold) = 0;
};

// The write face of the overlays state, held only by the overlays controller.
class IWritableOverlaysState {
public:
    virtual void AddOverlay(const std::shared_ptr<OverlayStateBase>& zState) = 0;
    virtual void RemoveOverlay(eOverlayType zType) = 0;

protected:
    ~IWritableOverlaysState() = default;
};

class OverlaysState final : public StateBase, private IWritableOverlaysState {
public:
    bool IsOverlayActive(eOverlayType zType) const;
    // Each overlay's state while it is enabled, else null.
    OverlayStateBase* CommonTopBarState() const { return m_commonTopBarState.get(); }
    OverlayStateBase* PauseState() const { return m_pauseState.get(); }
    OverlayStateBase* LeaderboardOverlayState() const { return m_leaderboardOverlayState.get(); }
    // Null, and logged for a type that is no overlay, when not enabled.
    OverlayStateBase* GetActiveOverlayState(eOverlayType zType) const;
    const OverlayList& ActiveOverlays() const { return m_activeOverlays; }
    ICommonTopBarCurrencies* CommonTopBarStatePermanent() const { return m_commonTopBarStatePermanent.get(); }
    void SetCommonTopBarStatePermanent(std::unique_ptr<ICommonTopBarCurrencies> zState) {
        m_commonTopBarStatePermanent = std::move(zState);
    }

private:
    friend class OverlaysController;
    void AddOverlay(const OverlayStatePtr& zState) override;
    void RemoveOverlay(eOverlayType zType) override;
    bool SetOverlayState(eOverlayType zType, OverlayStatePtr zValue);

    OverlayList m_activeOverlays;  // in the order enabled
    OverlayStatePtr m_commonTopBarState;
    OverlayStatePtr m_pauseState;
    OverlayStatePtr m_leaderboardOverlayState;
    std::unique_ptr<ICommonTopBarCurrencies> m_commonTopBarStatePermanent;
};

class OverlaysController {
public:
    virtual ~OverlaysController() = default;
    OverlaysState& State() const { return StateManager::Common().Overlays(); }
    IWritableOverlaysState& WritableState() const { return State(); }
    void EnableOverlays(const OverlayList& zOverlays);
    // Dropped at once: no outgoing animation plays.
    void DisableOverlays(const OverlayList& zOverlays);
    void ChangeOverlayPhase(eOverlayType zType, eOverlayPhase zPhase);
    void RefreshTopBarCurrencies(bool zRefreshCash, bool zRefreshGold);
    // Overlays keep their states across a game restart.
    void Restart() {}
};

struct ChangeOverlaysActivityEvent;
struct ChangeOverlayPhaseEvent;
struct RefreshTopBarDisplayEvent;

// Owns the pause and leaderboards processors, which their overlays' wiring adds.
class OverlaysEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChangeOverlaysActivityEvent& zEvent);
    void HandleEvent(ChangeOverlayPhaseEvent& zEvent);
    void HandleEvent(RefreshTopBarDisplayEvent& zEvent);
};

using OverlaysEventBase = EventArea<GameEventBase, OverlaysEventProcessor>;

struct ChangeOverlaysActivityEvent final : Event<ChangeOverlaysActivityEvent, OverlaysEventBase> {
    NAMED_ENUM(eActivity, None, Enable, Disable);
    ChangeOverlaysActivityEvent(eActivity zActivity, OverlayList zTypes)
        : Activity(zActivity), OverlayTypes(std::move(zTypes)) {}
    const eActivity Activity;
    const OverlayList OverlayTypes;
};

struct ChangeOverlayPhaseEvent final : Event<ChangeOverlayPhaseEvent, OverlaysEventBase> {
    ChangeOverlayPhaseEvent(eOverlayType zType, eOverlayPhase zPhase) : OverlayType(zType), Phase(zPhase) {}
    const eOverlayType OverlayType;
    const eOverlayPhase Phase;
};

// The only way the top bar's numbers change: raised after every purchase, reward or reply that moves cash or gold.
struct RefreshTopBarDisplayEvent final : Event<RefreshTopBarDisplayEvent, OverlaysEventBase> {
    RefreshTopBarDisplayEvent(bool zRefreshCash, bool zRefreshGold)
        : RefreshCash(zRefreshCash), RefreshGold(zRefreshGold) {}
    const bool RefreshCash;
    const bool RefreshGold;
};

// An overlay's view, in the scene for the whole run. It reads its state and raises events; it writes nothing.
class OverlayBase : public platform::Component {
public:
    eOverlayType OverlayType() const { return getType(); }
    virtual eOverlayType getType() const = 0;
    virtual void CreateManual();
    virtual bool IsVisible() = 0;
    virtual void BeforeFirstRefresh() = 0;
    virtual void RefreshView() = 0;
    virtual void AfterLastRefresh() {}

    bool IsActive() const { return GetNode().IsActive(); }
    void SetActive(bool zActive) { GetNode().SetActive(zActive); }
    UIAnimationController* GetAnimation(eAnimationType zType) const;
    void UpdateOverlay(const OverlayStateBase& zState, float zDt);
    // The view found no state this frame: it starts afresh next time.
    void ForgetPhase();
    platform::Node* Canvas() const { return m_overlayCanvas.Get(); }

    bool IsTransitionComplete = false;

private:
    platform::Ref<platform::Node> m_overlayCanvas;
    std::vector<platform::Ref<UIAnimationController>> m_animations;
    platform::Ref<UIAnimationController> m_currentAnimation;
    eOverlayPhase m_lastPhase = eOverlayPhase::None;
};

class OverlaysManager {
public:
    explicit OverlaysManager(platform::Node& zOverlaysContainer) : m_root(zOverlaysContainer) {}
    void StartManual();
    // On scaled time: an overlay's animation stands still while the game is paused.
    void UpdateManual(float zRealDt, float zDt);

private:
    std::vector<platform::Ref<OverlayBase>> m_overlays;
    platform::Ref<platform::Node> m_root;
};

}  // namespace Tessarine
