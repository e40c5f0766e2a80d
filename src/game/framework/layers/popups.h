// The popup layer: modal panels over the current screen, one view per type, stacked in the order opened.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/screen_types.h"
#include "game/framework/state/state.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

// A request to open a popup; subclasses add what their popup shows.
class PopupParams {
public:
    PopupParams() = default;
    PopupParams(ePopupTypes zType, bool zDismissOnOutsideTap)
        : PopupType(zType), DismissOnOutsideTap(zDismissOnOutsideTap) {}
    virtual ~PopupParams() = default;
    ePopupTypes PopupType = ePopupTypes::none;
    bool DismissOnOutsideTap = false;  // whether the back key closes it
};
using PopupParamsPtr = std::shared_ptr<PopupParams>;

// The write face of a popup's state; only the popups state holds it, as it moves the popup through its phases.
class IWritablePopupBaseState {
public:
    virtual void SetSortOrder(int zOrder) = 0;
    virtual void SetRequested() = 0;
    virtual void SetComplete() = 0;  // the popup is on
    virtual void SetDismissed() = 0;

protected:
    ~IWritablePopupBaseState() = default;
};

class PopupBaseState : public StateBase, private IWritablePopupBaseState {
public:
    PopupBaseState() = default;
    explicit PopupBaseState(const PopupParams* zParams)
        : m_dismissOnOutsideTap(zParams && zParams->DismissOnOutsideTap) {}

    ePopupTypes PopupType() const { return getPopupType(); }
    ePopupPhase Phase() const { return m_popupPhase; }
    int SortOrder() const { return m_canvasSortOrder; }
    bool DismissOnOutsideTap() const { return m_dismissOnOutsideTap; }

protected:
    virtual ePopupTypes getPopupType() const = 0;

private:
    friend class PopupsState;
    void SetSortOrder(int zOrder) override { m_canvasSortOrder = zOrder; }
    void SetRequested() override { m_popupPhase = ePopupPhase::REQUESTED; }
    void SetComplete() override { m_popupPhase = ePopupPhase::ON; }
    void SetDismissed() override { m_popupPhase = ePopupPhase::DISMISSED; }

    ePopupPhase m_popupPhase = ePopupPhase::NONE;
    int m_canvasSortOrder = MINIMUM_POPUP_SORT_ORDER;
    bool m_dismissOnOutsideTap = false;
};
using PopupStatePtr = std::shared_ptr<PopupBaseState>;

// A popup's own state class, built from its own params class.
template <ePopupTypes Type, class P = PopupParams>
class PopupState : public PopupBaseState {
public:
    using ParamsType = P;
    explicit PopupState(std::shared_ptr<const P> zParams)
        : PopupBaseState(zParams.get()), m_params(std::move(zParams)) {}
    const P* Params() const { return m_params.get(); }

protected:
    ePopupTypes getPopupType() const override { return Type; }

private:
    std::shared_ptr<const P> m_params;
};

// Turns a request into its popup's state; the title wiring fills the table.
class PopupsStateFactory {
public:
    using Creator = PopupStatePtr (*)(const PopupParamsPtr&);
    static PopupStatePtr CreatePopupState(const PopupParamsPtr& zParams);
    static void Register(ePopupTypes zType, Creator zCreator);
    static void Clear();

    template <class State>
    static PopupStatePtr Create(const PopupParamsPtr& zParams) {
        using P = typename State::ParamsType;
        return std::make_shared<State>(std::dynamic_pointer_cast<const P>(zParams));
    }
};

// The write face of the popups state, held only by the popups controller.
class IWritablePopupsState {
public:
    virtual void AddActivePopup(const std::shared_ptr<PopupBaseState>& zState) = 0;
    virtual void CompletePopupTransition(ePopupTypes zType) = 0;
    virtual void DismissActivePopup(ePopupTypes zType) = 0;
    virtual void RemoveActivePopup(ePopupTypes zType) = 0;

protected:
    ~IWritablePopupsState() = default;
};

class PopupsState final : public StateBase, private IWritablePopupsState {
public:
    const std::vector<PopupStatePtr>& ActivePopups() const { return m_activePopups; }
    int CurrentSortOrder() const { return m_currentSortOrder; }
    bool HasActivePopups() const { return !m_activePopups.empty(); }
    bool IsPopupAvailable(ePopupTypes zType) const { return !GetActiveState(zType); }
    PopupBaseState* GetActiveState(ePopupTypes zType) const;
    // The highest sort order; the first in the list among equals.
    PopupBaseState* GetTopActiveState() const;

private:
    friend class PopupsController;
    void AddActivePopup(const PopupStatePtr& zState) override;
    void CompletePopupTransition(ePopupTypes zType) override;
    void DismissActivePopup(ePopupTypes zType) override;
    void RemoveActivePopup(ePopupTypes zType) override;

    std::vector<PopupStatePtr> m_activePopups;  // in the order opened
    int m_currentSortOrder = MINIMUM_POPUP_SORT_ORDER;
};

// The only writer of the popups state.
class PopupsController {
public:
    PopupsState& State() const { return StateManager::Common().Popups(); }
    IWritablePopupsState& WritableState() const { return State(); }
    void ShowPopup(const PopupParamsPtr& zPopupToShow);
    void CompletePopupTransition(ePopupTypes zType) { WritableState().CompletePopupTransition(zType); }
    void DismissPopup(ePopupTypes zType) { WritableState().DismissActivePopup(zType); }
    void RemovePopup(ePopupTypes zType) { WritableState().RemoveActivePopup(zType); }
    void Restart();
};

// A popup's controller: the only writer of its popup's state; found by type in the title's holder.
class PopupControllerBase {
public:
    virtual ~PopupControllerBase() = default;
    virtual ePopupTypes PopupType() const = 0;
};

struct ShowPopupEvent;
struct ChangePopupPhaseEvent;
struct RemovePopupEvent;

// Owns one processor per popup; each popup's wiring adds its own.
class PopupsEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ShowPopupEvent& zEvent);
    void HandleEvent(ChangePopupPhaseEvent& zEvent);
    void HandleEvent(RemovePopupEvent& zEvent);
};

using PopupsEventBase = EventArea<GameEventBase, PopupsEventProcessor>;

struct ShowPopupEvent final : UserInput<ShowPopupEvent, PopupsEventBase> {
    explicit ShowPopupEvent(PopupParamsPtr zParams) : Params(std::move(zParams)) {}
    const PopupParamsPtr Params;
};

struct ChangePopupPhaseEvent final : UserInput<ChangePopupPhaseEvent, PopupsEventBase> {
    ChangePopupPhaseEvent(ePopupTypes zType, ePopupPhase zToPhase) : PopupType(zType), ToPhase(zToPhase) {}
    const ePopupTypes PopupType;
    const ePopupPhase ToPhase;
};

struct RemovePopupEvent final : UserInput<RemovePopupEvent, PopupsEventBase> {
    explicit RemovePopupEvent(ePopupTypes zType) : PopupType(zType) {}
    const ePopupTypes PopupType;
};

// A popup's view: one per type, in the scene for the whole run, shown and hidden but never destroyed.
class PopupBase : public platform::Component {
public:
    ePopupTypes PopupType() const { return getPopupType(); }
    virtual ePopupTypes getPopupType() const = 0;
    virtual void InitManual() {}
    virtual void BeforeFirstFrame(const PopupBaseState& zState) = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() {}
    // Overrides call this first: it keeps only the top popup drawn and lets the back key close it.
    virtual void UpdatePopup(const PopupBaseState& zState);

    void Initialise();
    void Show(const PopupBaseState& zState);
    void Hide();
    bool IsPopupActive() const;
    platform::Node* Canvas() const { return m_popupCanvas.Get(); }

private:
    platform::Ref<platform::Node> m_popupCanvas;  // the child "Canvas"
};

class PopupsManager {
public:
    explicit PopupsManager(platform::Node& zPopupsContainer) : m_rootTransform(zPopupsContainer) {}
    void StartManual();
    void UpdateManual(float zRealDt, float zDt);
    PopupBase* GetPopup(ePopupTypes zType) const;

private:
    std::vector<platform::Ref<PopupBase>> m_popups;
    platform::Ref<platform::Node> m_rootTransform;
};

}  // namespace Tessarine
