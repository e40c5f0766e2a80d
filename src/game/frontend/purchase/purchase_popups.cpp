/*
 * Runs the boost and token purchase popups from button press to server reply. A popup's state
 * works out what is sold and its price from the params, and the view copies that into its labels
 * once. A press raises an event; the boost's processor or the token's controller then checks the
 * balance and either shows an alert that offers the store or sends a purchase request. The reply
 * ends the network wait and closes the popup, though a failed token purchase leaves it open.
 * Callbacks look their target up again through Find(), and PurchaseLinks carries the results to
 * the surrounding screens.
 */
#include "game/frontend/purchase/purchase_popups.h"

#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/alerts/alert_builders.h"

namespace Tessarine {

namespace {
using Game::GameData;
using Game::GameDataHelper;
using Game::MetaData;

// Only gold and cash have a balance here; another currency reads as 0, so callers check the
// currency first or can only arrive with one of these two.
int Balance(eCurrency zCurrency) {
    Game::UserData& user = MetaData::Instance().User();
    switch (zCurrency) {
        case eCurrency::Gold: return user.Gold.Balance;
        case eCurrency::Cash: return user.Cash.Balance;
        default: return 0;
    }
}

// Null when there is no state manager, when no popup of this type is active, or when its state is
// of another class. Callers look the state up for each use and don't keep the pointer.
template <class State>
const State* ActiveState(ePopupTypes zType) {
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<const State*>(StateManager::Common().Popups().GetActiveState(zType));
}

// The state uses this for the price on show and the processor for the balance check, so both
// follow the same rule.
eCurrency BoostCurrency(eBoost zBoost) {
    return GameData::Instance().BuyPrices.IsBoostSoldForGold(zBoost) ? eCurrency::Gold : eCurrency::Cash;
}

void Dismiss(ePopupTypes zType) { EventProcessor::TriggerEvent(ChangePopupPhaseEvent(zType, ePopupPhase::DISMISSED)); }

void OpenStore(eCurrency zCurrency) {
    if (const auto& open = PurchaseLinks::Instance().openStore) {
        // Calls a copy, because the callee may replace the link and destroy the function while it
        // is still running.
        const auto copy = open;
        copy(zCurrency);
    } else {
        ConsoleOut::LogError("No store to open for {}", zCurrency);
    }
}

// Null until the game's event processor exists, and the Find() built on this passes the null on.
PopupsEventProcessor* PopupsProcessor() {
    if (!KorvaneEventProcessor::GameInstance) return nullptr;
    return KorvaneEventProcessor::GameInstance->GameProcessor().Child<PopupsEventProcessor>();
}
}  // namespace

PurchaseLinks& PurchaseLinks::Instance() {
    // Built on the first call and shared from then on, so links set by one screen are seen by both
    // popups.
    static PurchaseLinks s_links;
    return s_links;
}

// Boost popup

PurchaseBoostPopupState::PurchaseBoostPopupState(std::shared_ptr<const PurchaseBoostPopupParams> zParams)
    : PopupState(zParams),
      BoostID(zParams ? zParams->BoostID : eBoost::none),
      BoostName(GameDataHelper::GetBoostName(BoostID)),
      BoostCostCurrency(BoostCurrency(BoostID)),
      BoostCost(GameData::Instance().BuyPrices.GetBoostPrice(BoostID)),
      BoostIcon(GameDataHelper::GetBoostSpriteNameForID(BoostID)) {}

const PurchaseBoostPopupState* PurchaseBoostPopupController::State() const {
    return ActiveState<PurchaseBoostPopupState>(ePopupTypes::purchaseBoost);
}

// Walks from the running game's processor through the popups node to this one; a null on the way
// gives null, which callers treat as nothing to do.
PurchaseBoostPopupEventProcessor* PurchaseBoostPopupEventProcessor::Find() {
    PopupsEventProcessor* popups = PopupsProcessor();
    return popups ? popups->Child<PurchaseBoostPopupEventProcessor>() : nullptr;
}

// Checks the balance against the current price and either offers the store or sends the purchase.
// Currency and price come from the game data again, so the event needs to carry only the boost.
// With a price of 500, a balance of 300 raises the alert, while exactly 500 goes through.
void PurchaseBoostPopupEventProcessor::HandleEvent(PurchaseBoostPopupConfirmBoostEvent& zEvent) {
    const eBoost boost = zEvent.BoostID;
    const eCurrency currency = BoostCurrency(boost);
    // Read afresh: the balance may have changed since the popup opened.
    if (Balance(currency) < GameData::Instance().BuyPrices.GetBoostPrice(boost)) {
        // The alert's handlers run later, when the player answers, so they capture nothing and
        // find the processor at that moment.
        auto decline = [] {
            if (auto* self = Find()) self->OnNotEnoughGoldDismissed();
        };
        if (currency == eCurrency::Gold) {
            EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNotEnoughGoldAlert(decline, [] {
                if (auto* self = Find()) self->OnNotEnoughGoldGoToStore();
            })));
        } else {
            EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNotEnoughCashAlert(
                [] {
                    if (auto* self = Find()) self->OnNotEnoughCashDismissed();
                },
                [] {
                    if (auto* self = Find()) self->OnNotEnoughCashGoToStore();
                })));
        }
        // Nothing has been sent and the wait has not begun, so the popup simply stays open under
        // the alert.
        return;
    }
    // Raised before the request goes out; OnPurchaseBoostComplete lowers it again, whether the
    // purchase worked or not.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    Audio::MakePurchase();
    // Stored before the request is triggered, because the completion handler takes the boost to
    // select from here and not from the reply.
    m_cachedBoost = boost;
    // The request names the boost by its enumerator, so renaming a value of eBoost changes what is
    // sent.
    BuyMiscMetaEvent request(platform::EnumName(boost));
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (auto* self = Find()) self->OnPurchaseBoostComplete(zData);
    });
    EventProcessor::TriggerEvent(request);
}

// Runs for success and failure alike: the wait ends, the top bar refreshes and the popup closes.
// Only a success selects the boost on the Endless screen.
void PurchaseBoostPopupEventProcessor::OnPurchaseBoostComplete(
    const MetaEngineRequestBase::RequestCallbackData& zData) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    if (zData.Success && m_cachedBoost != eBoost::none) {
        // A copy, so the function stays alive even if selecting the boost replaces the link. An
        // unset link takes the same logged branch as a mode other than Endless.
        const auto select = PurchaseLinks::Instance().selectEndlessBoost;
        if (StateManager::Common().Modes().IsCurrentMode(eMode::Endless) && select) {
            select(m_cachedBoost);
        } else {
            ConsoleOut::LogError("Expected to update endless mode state, but it isn't on screen");
        }
    }
    // The popup can be dismissed while the request runs, so its state is looked up again before
    // the dismissal is raised.
    if (!StateManager::Common().Popups().GetActiveState(ePopupTypes::purchaseBoost)) {
        ConsoleOut::LogError("Trying to dismiss purchase popup when it is already dismissed");
        return;
    }
    Dismiss(ePopupTypes::purchaseBoost);
}

// Closes this popup before the store is stacked. It is static and takes the currency as an
// argument, so it reads nothing from the processor or the popup state.
void PurchaseBoostPopupEventProcessor::GoToStore(eCurrency zCurrency) {
    Dismiss(ePopupTypes::purchaseBoost);
    OpenStore(zCurrency);
}

// Copies the state into the widgets once; later changes to balance or price don't reach them. A
// state of another class leaves the widgets as built, and an empty reference skips just its own
// widget.
void PurchaseBoostPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const PurchaseBoostPopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_titleLabel.Get()) {
        title->SetText(Localization::Format(Localization::Popup_PurchaseBoost_Title_Format, state->BoostName));
    }
    if (auto* cost = m_costView.Get()) cost->Set(state->BoostCostCurrency, state->BoostCost);
    if (auto* icon = m_boostIcon.Get()) icon->SetSprite(state->BoostIcon);
}

// Expects three non-null buttons. The popup type comes from the PopupBase on the same node;
// without one it stays none, and the handlers would then address no purchase popup.
void PurchaseBoostPopupInputs::Bind(platform::ui::Button* zConfirm, platform::ui::Button* zRefuse,
                                    platform::ui::Button* zDismiss) {
    if (const auto* popup = GetNode().Get<PopupBase>()) m_popupType = popup->PopupType();
    zConfirm->SetOnClick([this] { OnConfirmPressed(); });
    zRefuse->SetOnClick([this] { OnDismissPressed(); });
    zDismiss->SetOnClick([this] { OnDismissPressed(); });
}

// Sends the boost of the popup now on screen. With no active state there is nothing to buy, and
// the press is dropped.
void PurchaseBoostPopupInputs::OnConfirmPressed() {
    if (const auto* state = ActiveState<PurchaseBoostPopupState>(m_popupType)) {
        EventProcessor::TriggerUserInputEvent(PurchaseBoostPopupConfirmBoostEvent(state->BoostID));
    }
}

// Shared by the refuse button and the close cross, so both end the popup in the same way.
void PurchaseBoostPopupInputs::OnDismissPressed() {
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(m_popupType, ePopupPhase::DISMISSED));
}

// Token popup

PurchaseTokensPopupParams::PurchaseTokensPopupParams(eCurrency zTokenType, bool zExitToGame)
    : PopupParams(ePopupTypes::purchaseTokens, true), ExitToGame(zExitToGame) {
    // A rejected currency leaves the state with no title, no price and eRewards::none.
    if (zTokenType == eCurrency::TravelTokens || zTokenType == eCurrency::ClassicTokens) {
        TokenType = zTokenType;
    } else {
        ConsoleOut::LogError("Trying to purchase not supported token type {}", zTokenType);
    }
}

PurchaseTokensPopupState::PurchaseTokensPopupState(std::shared_ptr<const PurchaseTokensPopupParams> zParams)
    : PopupState(zParams) {
    // Missing params are treated like an unsupported token: the type is None and no drive follows.
    const eCurrency type = zParams ? zParams->TokenType : eCurrency::None;
    ExitToGame = zParams && zParams->ExitToGame;
    TokenIcon = GameDataHelper::GetSpriteForCurrency(type);
    if (type == eCurrency::TravelTokens) {
        Title = std::string(Localization::Popup_Purchase_TravelToken_Title.Str);
        RewardID = eRewards::fastTravelToken;
    } else if (type == eCurrency::ClassicTokens) {
        Title = std::string(Localization::Popup_Purchase_ClassicToken_Title.Str);
        RewardID = eRewards::classicEntryToken;
    }
    // Without a reward there is no price to look up, so the cost stays at None and 0.
    if (RewardID == eRewards::none) return;
    // A cash price wins over a gold one.
    const Game::BuyPricesGameData& prices = GameData::Instance().BuyPrices;
    // Cash 20 with gold 500 gives Cash and 20; cash 0 with gold 500 gives Gold and 500; with both
    // at 0 the cost stays None and 0.
    if (const int cash = prices.GetCashPrice(RewardID); cash > 0) {
        CostCurrency = eCurrency::Cash;
        Cost = cash;
    } else if (const int gold = prices.GetGoldPrice(RewardID); gold > 0) {
        CostCurrency = eCurrency::Gold;
        Cost = gold;
    }
}

const PurchaseTokensPopupState* PurchaseTokensPopupController::State() const {
    return ActiveState<PurchaseTokensPopupState>(ePopupTypes::purchaseTokens);
}

// Null before the game controller exists. The holder finds the controller by popup type, so it
// must have been added by AddPurchasePopupControllers.
PurchaseTokensPopupController* PurchaseTokensPopupController::Find() {
    if (!KorvaneGameController::GameInstance) return nullptr;
    return KorvaneGameController::GameInstance->GamePopups().GetController<PurchaseTokensPopupController>(
        ePopupTypes::purchaseTokens);
}

// Buys the token described by the active state. Unlike the boost path, the price is the one fixed
// when the popup's state was built, while the balance is read now.
void PurchaseTokensPopupController::PurchaseToken() {
    const PurchaseTokensPopupState* state = State();
    if (!state) {
        ConsoleOut::LogError("Trying to purchase tokens without the purchase popup");
        return;
    }
    const eCurrency currency = state->CostCurrency;
    if ((currency == eCurrency::Gold || currency == eCurrency::Cash) && Balance(currency) < state->Cost) {
        // Both answers look the controller up again when pressed, as the alert can outlast this
        // call.
        auto decline = [] {
            if (auto* self = Find()) self->DoNothing();
        };
        auto store = [] {
            if (auto* self = Find()) self->GoToStore();
        };
        EventProcessor::TriggerEvent(ShowAlertEvent(currency == eCurrency::Gold
                                                        ? GameAlertHelper::GetNotEnoughGoldAlert(decline, store)
                                                        : GameAlertHelper::GetNotEnoughCashAlert(decline, store)));
        return;
    }
    // Lowered first thing in OnPurchaseTokensComplete, ahead of its early returns.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    BuyMiscMetaEvent request(platform::EnumName(state->RewardID));
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (auto* self = Find()) self->OnPurchaseTokensComplete(zData);
    });
    EventProcessor::TriggerEvent(request);
}

// A failure is logged and leaves the popup open, so the player can try again or cancel. A success
// refreshes the top bar even if the popup has gone, because the balance changed either way.
void PurchaseTokensPopupController::OnPurchaseTokensComplete(const MetaEngineRequestBase::RequestCallbackData& zData) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    // The popup may have gone while the request ran; there is then nothing to close or drive.
    const PurchaseTokensPopupState* state = State();
    if (!zData.Success) {
        ConsoleOut::LogError("Fail to purchase token of type {}", state ? state->RewardID : eRewards::none);
        return;
    }
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    if (!state) return;
    if (state->ExitToGame) {
        const PurchaseLinks& links = PurchaseLinks::Instance();
        // The reward picks the drive: a fast travel token raises the Endless one, another reward
        // the Classic one. The copy keeps the function alive while it runs, and an unset link is
        // logged without stopping the dismissal below.
        const auto drive = state->RewardID == eRewards::fastTravelToken ? links.endlessDrive : links.classicDrive;
        if (drive) {
            drive();
        } else {
            ConsoleOut::LogError("No drive to raise after buying {}", state->RewardID);
        }
    }
    Dismiss(ePopupTypes::purchaseTokens);
}

void PurchaseTokensPopupController::GoToStore() {
    // The state is still readable in this frame: the dismissal only marks it.
    const PurchaseTokensPopupState* state = State();
    // The currency is taken before the dismissal, so opening the store does not depend on the
    // state afterwards.
    const eCurrency currency = state ? state->CostCurrency : eCurrency::None;
    Dismiss(ePopupTypes::purchaseTokens);
    OpenStore(currency);
}

// Only forwards to the controller, which holds the purchase logic for tokens; the event is dropped
// if there is no controller.
void PurchaseTokensPopupEventProcessor::HandleEvent(PurchaseTokensPopupPurchaseEvent&) {
    if (auto* controller = PurchaseTokensPopupController::Find()) controller->PurchaseToken();
}

void PurchaseTokensPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const PurchaseTokensPopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_title.Get()) title->SetText(state->Title);
    if (auto* icon = m_icon.Get()) icon->SetSprite(state->TokenIcon);
    if (auto* cost = m_costView.Get()) cost->Set(state->CostCurrency, state->Cost);
}

// Needs no type lookup, unlike the boost inputs, because the dismissal names purchaseTokens
// directly. The three buttons must not be null.
void PurchaseTokensPopupInputs::Bind(platform::ui::Button* zPurchase, platform::ui::Button* zCancel,
                                     platform::ui::Button* zDismiss) {
    zPurchase->SetOnClick([this] { OnPurchasePressed(); });
    zCancel->SetOnClick([this] { OnDismissPressed(); });
    zDismiss->SetOnClick([this] { OnDismissPressed(); });
}

// The event carries no data: the controller reads reward and price from the active state when it
// handles it.
void PurchaseTokensPopupInputs::OnPurchasePressed() {
    EventProcessor::TriggerUserInputEvent(PurchaseTokensPopupPurchaseEvent());
}

void PurchaseTokensPopupInputs::OnDismissPressed() {
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(ePopupTypes::purchaseTokens, ePopupPhase::DISMISSED));
}

// Ties each popup type to the function that creates its state, so a type and its state class must
// be changed together.
void RegisterPurchasePopupStates() {
    PopupsStateFactory::Register(ePopupTypes::purchaseBoost, &PopupsStateFactory::Create<PurchaseBoostPopupState>);
    PopupsStateFactory::Register(ePopupTypes::purchaseTokens, &PopupsStateFactory::Create<PurchaseTokensPopupState>);
}

// Find() and the event areas reach these processors as children of the popups node; without them a
// confirm press has no handler.
void AddPurchasePopupProcessors(PopupsEventProcessor& zPopups) {
    zPopups.AddChild<PurchaseBoostPopupEventProcessor>();
    zPopups.AddChild<PurchaseTokensPopupEventProcessor>();
}

// The holder takes ownership of both controllers.
void AddPurchasePopupControllers(KorvanePopupsControllerHolder& zHolder) {
    zHolder.AddController(std::make_unique<PurchaseBoostPopupController>());
    zHolder.AddController(std::make_unique<PurchaseTokensPopupController>());
}

}  // namespace Tessarine
