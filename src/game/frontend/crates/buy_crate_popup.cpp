// The crate purchase popup: a crate's picture and gold price, and the purchase that opens the crate at once or, short
// of gold, offers the store.
#include "game/frontend/crates/crate_popups.h"

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/store/store_mode.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using Game::GameData;
using Game::GameDataHelper;

// Gives null for a missing state manager, for a popup that is not active and for a state of
// another type, since dynamic_cast passes null through.
template <class S>
S* ActiveState(ePopupTypes zType) {
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<S*>(StateManager::Common().Popups().GetActiveState(zType));
}

void Dismiss(ePopupTypes zType) { EventProcessor::TriggerEvent(ChangePopupPhaseEvent(zType, ePopupPhase::DISMISSED)); }
}  // namespace

// Null params fall back to eCrate::none, and the lookups below then run with that value. The base
// gets a copy of zParams, not a move, because the next initialiser still reads it.
BuyCratePopupState::BuyCratePopupState(std::shared_ptr<const BuyCratePopupParams> zParams)
    : PopupState(zParams),
      CrateID(zParams ? zParams->CrateID : eCrate::none),
      Sprite(GameDataHelper::GetCrateSprite(CrateID)),
      Title(Localization::Format(Localization::Popup_BuyCrateTitle_Format, GameDataHelper::GetCrateName(CrateID))),
      Cost(GameData::Instance().BuyPrices.GetCratesGoldPrice(CrateID)) {}

const BuyCratePopupState* BuyCratePopupController::State() const {
    return ActiveState<const BuyCratePopupState>(ePopupTypes::buyCrate);
}

BuyCratePopupController* BuyCratePopupController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<BuyCratePopupController>(ePopupTypes::buyCrate) : nullptr;
}

// Settles whether the purchase may go ahead, then hands it to the opening popup. The price is read
// again from the game data, not taken from the state's Cost. No gold is deducted in this method.
void BuyCratePopupController::Buy() {
    const BuyCratePopupState* state = State();
    if (!state) return;
    // Copied out so that nothing below reads the state after the dismissal.
    const eCrate crate = state->CrateID;
    const int price = GameData::Instance().BuyPrices.GetCratesGoldPrice(crate);
    // A balance equal to the price is enough: at a price of 500, a balance of 500 goes on and 499
    // brings up the alert.
    if (Game::MetaData::Instance().User().Gold.Balance < price) {
        // Both answers find the controller again when they run, as it may be gone by the time the
        // player replies. The purchase popup is not dismissed here, so it is still there if the
        // alert is merely closed.
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNotEnoughGoldAlert(
            [] {
                if (auto* self = Find()) self->OnNotEnoughGoldDismissed();
            },
            [] {
                if (auto* self = Find()) self->OnNotEnoughGoldGoToStore();
            })));
        return;
    }
    Audio::MakePurchase();
    Dismiss(ePopupTypes::buyCrate);
    // One crate, marked as bought, which sets this opening apart from one of a crate already
    // owned.
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(crate, 1, true)));
}

// Closes the purchase popup before asking for the store, so that the popup is not left up over the
// new mode.
void BuyCratePopupController::OnNotEnoughGoldGoToStore() {
    Dismiss(ePopupTypes::buyCrate);
    EventProcessor::TriggerUserInputEvent(ChangeModeEvent(std::make_shared<StoreModeParams>(eStoreCurrency::Gold),
                                                          eNavStackAction::STACK, eAnimationType::Default_Out,
                                                          eAnimationType::Default_In));
}

void BuyCratePopupEventProcessor::HandleEvent(BuyCratePopupBuyEvent&) {
    if (BuyCratePopupController* controller = BuyCratePopupController::Find()) controller->Buy();
}

// Fills the widgets once from the state. A state of another type leaves them as built, and each
// widget reference is tested because it may be unset.
void BuyCratePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const BuyCratePopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_title.Get()) title->SetText(state->Title);
    if (auto* icon = m_crateIcon.Get()) icon->SetSprite(state->Sprite);
    if (auto* cost = m_costView.Get()) cost->Set(eStoreCurrency::Gold, state->Cost);
}

void BuyCratePopupInputs::Bind(platform::ui::Button* zDismiss, platform::ui::Button* zBuy) {
    if (zDismiss) zDismiss->SetOnClick(&OnDismissPressed);
    if (zBuy) zBuy->SetOnClick(&OnBuyPressed);
}

void BuyCratePopupInputs::OnBuyPressed() { EventProcessor::TriggerUserInputEvent(BuyCratePopupBuyEvent()); }

// Serves the close button through Bind and the cancel button, which the layout connects directly.
void BuyCratePopupInputs::OnDismissPressed() {
    Audio::ClosePopup();
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(ePopupTypes::buyCrate, ePopupPhase::DISMISSED));
}

}  // namespace Tessarine
