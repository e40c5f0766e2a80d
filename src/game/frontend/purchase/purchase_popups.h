// The boost and token purchase popups of the race screens: their params, states, events, processors, controllers,
// views and inputs, and the links through which they reach the screens that open them.
#pragma once

#include <functional>
#include <string>

#include "game/backend/meta_engine.h"
#include "game/data/records/catalogue_rules.h"
#include "game/data/records/game_types.h"
#include "game/framework/layers/popups.h"
#include "game/services/ui_atlas.h"
#include "game/services/ui_sprite.h"
#include "game/shell/currency_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

using eBoost = Game::BoostGameData::eBoost;
using eCurrency = Game::GameDataTypes::eCurrency;
using eRewards = Game::RewardsGameData::eRewards;

// What these popups ask of the screens around them; the race screens' and the store's wiring fills it. An unset link
// is logged and skipped.
struct PurchaseLinks {
    std::function<void(eBoost)> selectEndlessBoost;  // the Endless pre-race screen selects the boost just bought
    std::function<void()> endlessDrive;              // the Endless pre-race screen's drive, raised again
    std::function<void()> classicDrive;              // the Classic pre-race screen's drive, raised again
    std::function<void(eCurrency)> openStore;        // stacks the store focused on that currency
    static PurchaseLinks& Instance();
};

// Boost popup

struct PurchaseBoostPopupParams final : PopupParams {
    explicit PurchaseBoostPopupParams(eBoost zBoostID)
        : PopupParams(ePopupTypes::purchaseBoost, true), BoostID(zBoostID) {}
    const eBoost BoostID;
};

class PurchaseBoostPopupState final : public PopupState<ePopupTypes::purchaseBoost, PurchaseBoostPopupParams> {
public:
    explicit PurchaseBoostPopupState(std::shared_ptr<const PurchaseBoostPopupParams> zParams);
    const eBoost BoostID;
    const std::string BoostName;
    const eCurrency BoostCostCurrency;
    const int BoostCost;
    const Atlas::UISpriteDetails BoostIcon;
};

class PurchaseBoostPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::purchaseBoost; }
    const PurchaseBoostPopupState* State() const;
};

struct PurchaseBoostPopupConfirmBoostEvent;

class PurchaseBoostPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(PurchaseBoostPopupConfirmBoostEvent& zEvent);
    void OnPurchaseBoostComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    void OnNotEnoughGoldDismissed() {}  // the alert closes; the popup stays open
    void OnNotEnoughCashDismissed() {}  // likewise
    void OnNotEnoughGoldGoToStore() { GoToStore(eCurrency::Gold); }
    void OnNotEnoughCashGoToStore() { GoToStore(eCurrency::Cash); }
    // The run's processor, looked up afresh: a reply may arrive after a restart replaced the tree.
    static PurchaseBoostPopupEventProcessor* Find();

private:
    static void GoToStore(eCurrency zCurrency);
    eBoost m_cachedBoost = eBoost::none;  // the boost of the last purchase sent; never reset
};

using PurchaseBoostPopupEventBase = EventArea<PopupsEventBase, PurchaseBoostPopupEventProcessor>;

struct PurchaseBoostPopupConfirmBoostEvent final
    : UserInput<PurchaseBoostPopupConfirmBoostEvent, PurchaseBoostPopupEventBase> {
    explicit PurchaseBoostPopupConfirmBoostEvent(eBoost zBoostID) : BoostID(zBoostID) {}
    const eBoost BoostID;
};

class PurchaseBoostPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::purchaseBoost; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // everything shown is set before the first frame

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<Atlas::UISprite> m_boostIcon;
    platform::Ref<CurrencyView> m_costView;
};

class PurchaseBoostPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zConfirm, platform::ui::Button* zRefuse, platform::ui::Button* zDismiss);
    void OnConfirmPressed();
    void OnDismissPressed();

private:
    ePopupTypes m_popupType = ePopupTypes::none;
};

// Token popup

struct PurchaseTokensPopupParams final : PopupParams {
    // Only travel and classic tokens are sold here; another currency is logged and leaves the type at None.
    PurchaseTokensPopupParams(eCurrency zTokenType, bool zExitToGame);
    eCurrency TokenType = eCurrency::None;
    bool ExitToGame = false;  // a successful purchase raises the screen's drive again
};

class PurchaseTokensPopupState final : public PopupState<ePopupTypes::purchaseTokens, PurchaseTokensPopupParams> {
public:
    explicit PurchaseTokensPopupState(std::shared_ptr<const PurchaseTokensPopupParams> zParams);
    std::string Title;
    Atlas::UISpriteDetails TokenIcon;
    eCurrency CostCurrency = eCurrency::None;  // None until a price is found
    int Cost = 0;
    bool ExitToGame = false;
    eRewards RewardID = eRewards::none;  // the item bought
};

class PurchaseTokensPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::purchaseTokens; }
    const PurchaseTokensPopupState* State() const;
    void PurchaseToken();
    void OnPurchaseTokensComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    void DoNothing() {}  // the alert closes; the popup stays open
    void GoToStore();
    static PurchaseTokensPopupController* Find();
};

struct PurchaseTokensPopupPurchaseEvent;

class PurchaseTokensPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(PurchaseTokensPopupPurchaseEvent& zEvent);
};

using PurchaseTokensPopupEventBase = EventArea<PopupsEventBase, PurchaseTokensPopupEventProcessor>;

struct PurchaseTokensPopupPurchaseEvent final
    : UserInput<PurchaseTokensPopupPurchaseEvent, PurchaseTokensPopupEventBase> {};

class PurchaseTokensPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::purchaseTokens; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // everything shown is set before the first frame

    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<Atlas::UISprite> m_icon;
    platform::Ref<CurrencyView> m_costView;
};

class PurchaseTokensPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zPurchase, platform::ui::Button* zCancel, platform::ui::Button* zDismiss);
    void OnPurchasePressed();
    void OnDismissPressed();
};

// The two popups' objects in the root scene.
PurchaseBoostPopup& BuildPurchaseBoostPopup();
PurchaseTokensPopup& BuildPurchaseTokensPopup();
// Their states, processors and controllers, put into the title's tables.
void RegisterPurchasePopupStates();
void AddPurchasePopupProcessors(PopupsEventProcessor& zPopups);
void AddPurchasePopupControllers(class KorvanePopupsControllerHolder& zHolder);

}  // namespace Tessarine
