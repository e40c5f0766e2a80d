// The alert layer: message boxes above everything, each request its own copy of its type's view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/screen_types.h"
#include "game/framework/state/state.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

// A request for an alert; subclasses carry its texts and callbacks. Each takes the next id of the run.
class AlertParams {
public:
    AlertParams();
    virtual ~AlertParams() = default;
    virtual eAlertType AlertType() const = 0;
    const int AlertID;
    bool DismissOnOutsideTap = false;
};
using AlertParamsPtr = std::shared_ptr<AlertParams>;

// The write face of an alert's state; only the alerts state holds it, as it moves the alert through its phases.
class IWritableAlertBaseState {
public:
    virtual void SetSortOrder(int zOrder) = 0;
    virtual void SetRequested() = 0;
    virtual void SetComplete() = 0;  // the alert is on
    virtual void SetDismissed() = 0;

protected:
    ~IWritableAlertBaseState() = default;
};

class AlertBaseState : public StateBase, private IWritableAlertBaseState {
public:
    explicit AlertBaseState(const AlertParams& zParams) : m_uniqueID(zParams.AlertID) {}

    int UniqueID() const { return m_uniqueID; }
    eAlertPhase Phase() const { return m_alertPhase; }
    int SortOrder() const { return m_canvasSortOrder; }
    eAlertType AlertType() const { return getAlertType(); }

protected:
    virtual eAlertType getAlertType() const = 0;

private:
    friend class AlertsState;
    void SetSortOrder(int zOrder) override { m_canvasSortOrder = zOrder; }
    void SetRequested() override { m_alertPhase = eAlertPhase::REQUESTED; }
    void SetComplete() override { m_alertPhase = eAlertPhase::ON; }
    void SetDismissed() override { m_alertPhase = eAlertPhase::DISMISSED; }

    int m_uniqueID;
    eAlertPhase m_alertPhase = eAlertPhase::NONE;
    int m_canvasSortOrder = MINIMUM_ALERT_SORT_ORDER;
};
using AlertStatePtr = std::shared_ptr<AlertBaseState>;

// An alert's own state class; it keeps its params, whose callbacks its buttons run.
template <eAlertType Type, class P>
class AlertState : public AlertBaseState {
public:
    using ParamsType = P;
    explicit AlertState(std::shared_ptr<const P> zParams) : AlertBaseState(*zParams), m_params(std::move(zParams)) {}
    const P& Params() const { return *m_params; }

protected:
    eAlertType getAlertType() const override { return Type; }

private:
    std::shared_ptr<const P> m_params;
};

class AlertsStateFactory {
public:
    using Creator = AlertStatePtr (*)(const AlertParamsPtr&);
    static AlertStatePtr CreateAlertState(const AlertParamsPtr& zParams);
    static void Register(eAlertType zType, Creator zCreator);
    static void Clear();

    template <class State>
    static AlertStatePtr Create(const AlertParamsPtr& zParams) {
        using P = typename State::ParamsType;
        auto params = std::dynamic_pointer_cast<const P>(zParams);
        return params ? std::make_shared<State>(std::move(params)) : nullptr;
    }
};

// The write face of the alerts state, held only by the alerts controller.
class IWritableAlertsState {
public:
    virtual void AddActiveAlert(const std::shared_ptr<AlertBaseState>& zState) = 0;
    virtual void CompleteAlertTransition(int zAlertID) = 0;
    virtual void DismissActiveAlert(int zAlertID) = 0;
    virtual void RemoveActiveAlert(int zAlertID) = 0;

protected:
    ~IWritableAlertsState() = default;
};

class AlertsState final : public StateBase, private IWritableAlertsState {
public:
    const std::vector<AlertStatePtr>& ActiveAlerts() const { return m_activeAlerts; }
    int GetTopSortOrder() const;
    int CurrentSortOrder() const { return GetTopSortOrder(); }
    bool HasActiveAlerts() const { return !m_activeAlerts.empty(); }
    // A miss is logged.
    AlertBaseState* GetStateForAlert(int zAlertID) const;
    bool IsShowingAlertOfType(eAlertType zType) const;

private:
    friend class AlertsController;
    void AddActiveAlert(const AlertStatePtr& zState) override;
    void CompleteAlertTransition(int zAlertID) override;
    void DismissActiveAlert(int zAlertID) override;
    void RemoveActiveAlert(int zAlertID) override;

    std::vector<AlertStatePtr> m_activeAlerts;  // in the order added
    int m_currentSortOrder = MINIMUM_ALERT_SORT_ORDER;
};

class AlertsController {
public:
    AlertsState& State() const { return StateManager::Common().Alerts(); }
    IWritableAlertsState& WritableState() const { return State(); }
    void ShowAlert(const AlertParamsPtr& zAlertToShow);
    void CompleteAlertTransition(int zAlertID) { WritableState().CompleteAlertTransition(zAlertID); }
    void DismissAlert(int zAlertID) { WritableState().DismissActiveAlert(zAlertID); }
    void DismissAlertsOfType(eAlertType zType);
    void RemoveAlert(int zAlertID) { WritableState().RemoveActiveAlert(zAlertID); }
    void Restart();
};

struct ShowAlertEvent;
struct ChangeAlertPhaseEvent;
struct RemoveAlertEvent;

class AlertsEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ShowAlertEvent& zEvent);
    void HandleEvent(ChangeAlertPhaseEvent& zEvent);
    void HandleEvent(RemoveAlertEvent& zEvent);
};

using AlertsEventBase = EventArea<GameEventBase, AlertsEventProcessor>;

struct ShowAlertEvent final : UserInput<ShowAlertEvent, AlertsEventBase> {
    explicit ShowAlertEvent(AlertParamsPtr zParams) : Params(std::move(zParams)) {}
    const AlertParamsPtr Params;
};

struct ChangeAlertPhaseEvent final : UserInput<ChangeAlertPhaseEvent, AlertsEventBase> {
    ChangeAlertPhaseEvent(int zAlertID, eAlertPhase zToPhase, std::function<void()> zThen = {})
        : AlertID(zAlertID), ToPhase(zToPhase), Then(std::move(zThen)) {}
    const int AlertID;
    const eAlertPhase ToPhase;
    const std::function<void()> Then;  // run once the change is made, when set
};

struct RemoveAlertEvent final : Event<RemoveAlertEvent, AlertsEventBase> {
    explicit RemoveAlertEvent(int zAlertID) : AlertID(zAlertID) {}
    const int AlertID;
};

// An alert's view: a fresh copy of its type's template for each alert, destroyed when the alert is removed.
class AlertBase : public platform::Component {
public:
    eAlertType AlertType() const { return getAlertType(); }
    virtual eAlertType getAlertType() const = 0;
    virtual void BeforeFirstFrame(const AlertBaseState& zState) = 0;
    virtual void OnShow() = 0;
    // Keeps only the top alert drawn and lets the back key close it; an override without it gives both up.
    virtual void UpdateAlert(const AlertBaseState& zState);

    static int GetUniqueID() { return s_alertUniqueID++; }
    // Ids restart with a new run of the game.
    static void ResetUniqueIDs() { s_alertUniqueID = 0; }

    void Initialise(int zUniqueID);
    void Show(const AlertBaseState& zState);
    void Hide() { GetNode().SetActive(false); }
    bool IsAlertActive() const { return GetNode().IsActive(); }
    platform::Node* Canvas() const { return m_alertCanvas.Get(); }
    int UniqueID = -1;

protected:
    // Closes this alert; a standard alert's buttons do so before they run their callbacks.
    void Dismiss() const;

private:
    static inline int s_alertUniqueID = 0;
    platform::Ref<platform::Node> m_alertCanvas;
};

class AlertsManager {
public:
    AlertsManager(platform::Node& zTemplatesContainer, platform::Node& zActiveContainer)
        : m_templateRoot(zTemplatesContainer), m_activeRoot(zActiveContainer) {}

    // Each type's view is built from a template; the first registered for a type wins.
    void RegisterTemplate(eAlertType zType, platform::Template zTemplate);
    void StartManual() {}
    void UpdateManual(float zRealDt, float zDt);
    const std::vector<platform::Ref<AlertBase>>& ActiveViews() const { return m_activeAlerts; }

private:
    struct AlertTemplate {
        eAlertType type;
        platform::Template build;
    };
    const AlertTemplate* GetAlertTemplate(eAlertType zType) const;
    AlertBase* FindActiveView(int zAlertID) const;
    void Create(const AlertBaseState& zState);
    void Remove(const AlertBaseState& zState);

    platform::Ref<platform::Node> m_templateRoot;
    std::vector<AlertTemplate> m_alertsTemplates;
    platform::Ref<platform::Node> m_activeRoot;
    std::vector<platform::Ref<AlertBase>> m_activeAlerts;  // in the order created
};

}  // namespace Tessarine
