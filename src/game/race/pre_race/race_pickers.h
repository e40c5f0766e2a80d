// The two pickers of the pre-race screen: the row of stage tiles to start from and the row of boost toggles to arm,
// each a list view that makes one tile per entry and reports taps through a callback, with the entries' records.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/services/ui_sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;
class InteractivityObject;
class EndlessModeState;

// The catalogue's ids; the driving engine has a stage enum of its own.
using eRaceStage = Game::StageGameData::eStage;
using eRaceBoost = Game::BoostGameData::eBoost;

// One stage of the picker; the screen's state owns it and its controller moves the selection.
class StageViewState {
public:
    StageViewState(eRaceStage zStage, bool zUnlocked, bool zSelected);

    eRaceStage StageID() const { return m_stageID; }
    bool Unlocked() const { return m_unlocked; }
    const std::string& StageName() const { return m_stageName; }
    bool Selected() const { return m_selected; }

    struct IWritableStageViewState {
        StageViewState& m_self;
        bool Selected() const { return m_self.m_selected; }
        void SetSelected(bool zSelected) { m_self.m_selected = zSelected; }
    };
    IWritableStageViewState Edit() { return {*this}; }

private:
    std::string m_stageName;  // localised once, at construction
    bool m_selected = false;
    bool m_unlocked = false;
    eRaceStage m_stageID = eRaceStage::none;
};

// One boost kind of the selector.
class BoostViewState {
public:
    using eCurrency = Game::GameDataTypes::eCurrency;
    BoostViewState(eRaceBoost zBoost, int zQuantity, eCurrency zCurrency, int zCost, bool zSelected)
        : m_boostID(zBoost), m_quantity(zQuantity), m_cost(zCost), m_currency(zCurrency), m_selected(zSelected) {}

    eRaceBoost BoostID() const { return m_boostID; }
    int Quantity() const { return m_quantity; }
    eCurrency Currency() const { return m_currency; }
    int Cost() const { return m_cost; }
    bool Selected() const { return m_selected; }

    struct IWritableBoostViewState {
        BoostViewState& m_self;
        int Quantity() const { return m_self.m_quantity; }
        void SetQuantity(int zQuantity) { m_self.m_quantity = zQuantity; }
        bool Selected() const { return m_self.m_selected; }
        void SetSelected(bool zSelected) { m_self.m_selected = zSelected; }
    };
    IWritableBoostViewState Edit() { return {*this}; }

private:
    eRaceBoost m_boostID;
    int m_quantity;  // owned
    int m_cost;      // price of one
    eCurrency m_currency;
    bool m_selected;  // armed for the next race
};

class StageItemView final : public platform::Component {
public:
    using Callback = std::function<void(eRaceStage)>;
    static constexpr platform::Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1.0f};

    void OnCreate() override;
    void BeforeFirstRefresh(const StageViewState& zState);
    void RefreshView(const StageViewState& zState);
    void OnTogglePressed();
    void SetSelectCallback(Callback zCallback) { m_selectCallback = std::move(zCallback); }
    void SetToggle(bool zOn);
    eRaceStage StageID() const { return m_stageID; }

    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<platform::Node> m_highlightImage;
    platform::Ref<Atlas::UISprite> m_stagePreview;
    platform::Ref<CurrencyView> m_fastTravelView;
    platform::Ref<InteractivityObject> m_interactivity;
    platform::Ref<platform::Node> m_lockedBadge;  // the padlock over a stage not yet reached
    platform::Ref<platform::ui::Text> m_stageNameLabel;

private:
    eRaceStage m_stageID = eRaceStage::none;
    Callback m_selectCallback;
};

class StageSelectScrollView final : public platform::Component {
public:
    void SetSelectCallback(StageItemView::Callback zCallback) { m_selectCallback = std::move(zCallback); }
    void BeforeFirstRefresh(const std::vector<StageViewState>& zStates);
    void RefreshView(const EndlessModeState& zState);
    void AfterLastRefresh();
    // Null while no tiles exist.
    const std::vector<platform::Ref<StageItemView>>* StageViews() const { return m_hasViews ? &m_stageViews : nullptr; }

    platform::Template m_itemTemplate;
    platform::Ref<platform::Node> m_itemsContainer;

private:
    std::vector<platform::Ref<StageItemView>> m_stageViews;
    bool m_hasViews = false;
    StageItemView::Callback m_selectCallback;
};

class BoostItemView final : public platform::Component {
public:
    using Callback = std::function<void(eRaceBoost)>;

    void OnCreate() override;
    void BeforeFirstRefresh(const BoostViewState& zState);
    void RefreshView(const BoostViewState& zState);
    void SetToggle(bool zOn);
    void OnTogglePressed(bool zIsOn);
    void SetSelectCallback(Callback zCallback);
    // Set-up leaves the flag up when the toggle already had the wanted state and so reported nothing.
    void ClearIgnoreCallback() { m_ignoreCallback = false; }
    eRaceBoost BoostID() const { return m_boostID; }

    platform::Ref<platform::ui::Toggle> m_boostToggle;
    platform::Ref<Atlas::UISprite> m_itemIcon;
    platform::Ref<platform::ui::Text> m_itemQuantityLabel;
    platform::Ref<CurrencyView> m_costView;

private:
    void ShowQuantity(int zQuantity);

    eRaceBoost m_boostID = eRaceBoost::none;
    Callback m_selectCallback;
    bool m_ignoreCallback = false;  // the tile itself is changing the toggle
};

class BoostSelectView final : public platform::Component {
public:
    void SetSelectCallback(BoostItemView::Callback zCallback) { m_selectCallback = std::move(zCallback); }
    void BeforeFirstFrame(const std::vector<BoostViewState>& zStates);
    void RefreshView(const EndlessModeState& zState);
    void AfterLastRefresh();
    const std::vector<platform::Ref<BoostItemView>>* Boosts() const { return m_hasViews ? &m_boosts : nullptr; }

    platform::Template m_itemTemplate;
    platform::Ref<platform::Node> m_itemsContainer;

private:
    std::vector<platform::Ref<BoostItemView>> m_boosts;
    bool m_hasViews = false;
    BoostItemView::Callback m_selectCallback;
};

// Where the garage plugs into the pre-race screens: its car preview panel, and the request that opens it. Until the
// garage fills these in the screens show the car's name alone and open the garage as it first shows. zPanel is the
// screen's car panel, zDisplayIndex the car's place in the display order.
struct PreRaceCarPreview {
    std::function<std::shared_ptr<class ModeParams>()> garageParams;
    std::function<void(platform::Node& zPanel, int zDisplayIndex)> setUp;
    std::function<void(platform::Node& zPanel, int zDisplayIndex)> refresh;
    std::function<void(platform::Node& zPanel)> tearDown;
    static PreRaceCarPreview& Instance();
};

}  // namespace Tessarine
