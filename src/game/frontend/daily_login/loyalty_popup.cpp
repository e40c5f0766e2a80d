/*
 * Shows the reward cycle and claims today's reward. The state's constructor combines the catalogue
 * with the player's count of successive rewards, and the popup copies the result into its tiles
 * before the first frame. The collect button raises an event that reaches the controller, which
 * turns on the network wait and sends the request. The reply turns the wait off, refreshes what
 * depends on the claim and dismisses the popup. Controller and state are looked up again at each
 * step, because either may be gone when the reply arrives.
 */
#include "game/frontend/daily_login/loyalty_popup.h"

#include <fmt/format.h>

#include "game/backend/backend_controller.h"
#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/frontend_kit.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/services/notifications.h"

namespace Tessarine {

namespace {
using eCurrency = Game::GameDataTypes::eCurrency;
using eCrate = Game::CratesGameData::eCrate;

// Null when there is no running game, so callers check the result before using it.
LoyaltyPopupController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<LoyaltyPopupController>(ePopupTypes::loyalty) : nullptr;
}

// A crate has no currency; the two token kinds are spelt in the catalogue without their plural.
eCurrency CurrencyOf(const Game::DailyLoyaltyItem& zReward) {
    if (zReward.Type == "ClassicToken") return eCurrency::ClassicTokens;
    if (zReward.Type == "TravelToken") return eCurrency::TravelTokens;
    // None sends the reward down the crate branch of the item state. A new currency therefore
    // needs a type name that parses to its enum value, or a line of its own here.
    if (zReward.Type == "SupplyCrate") return eCurrency::None;
    return platform::ParseEnumOrNone<eCurrency>(zReward.Type);
}
}  // namespace

LoyaltyRewardItemState::LoyaltyRewardItemState(int zRewardIndex, const Game::DailyLoyaltyItem& zReward, int zSuccessive,
                                               int zTotal)
    : m_rewardIndex(zRewardIndex) {
    const eCurrency currency = CurrencyOf(zReward);
    // Value has two meanings. For a currency it is the amount, so a TravelToken with Value 5 shows
    // x5; for a crate it selects the crate, so a SupplyCrate with Value 2 shows the sprite of
    // crate 2 and x1.
    if (currency != eCurrency::None) {
        m_sprite = Game::GameDataHelper::GetSpriteForCurrency(currency);
        m_quantity = zReward.Value;
    } else {
        m_sprite = Game::GameDataHelper::GetCrateSprite(static_cast<eCrate>(zReward.Value));
        m_quantity = 1;
    }
    // The count wraps round the cycle. With 7 rewards and a count of 9, today is 2: days 0 and 1
    // are collected and day 2 is lit. A count of 7 gives 0, a fresh cycle with nothing collected.
    // The check keeps an empty catalogue from dividing by zero.
    const int today = zTotal > 0 ? zSuccessive % zTotal : 0;
    m_focused = zRewardIndex == today;
    m_collected = zRewardIndex < today;
}

LoyaltyPopupState::LoyaltyPopupState(std::shared_ptr<const LoyaltyPopupParams> zParams)
    : PopupState(std::move(zParams)) {
    const auto& catalogue = Game::GameData::Instance().DailyLoyalties;
    const int total = catalogue.GetTotalDailyRewards();
    const int successive = Game::MetaData::Instance().User().DailyLoyalty().GetNumSuccessiveRewards();
    m_rewards.reserve(static_cast<size_t>(total));
    // Each item gets the same count and total, so they agree on which day is today.
    for (int i = 0; i < total; ++i) m_rewards.emplace_back(i, catalogue.GetReward(i), successive, total);
}

// Null when no loyalty popup is active, since dynamic_cast passes a null pointer through.
LoyaltyPopupState* LoyaltyPopupController::State() const {
    return dynamic_cast<LoyaltyPopupState*>(StateManager::Common().Popups().GetActiveState(ePopupTypes::loyalty));
}

void LoyaltyPopupController::Collect() {
    Audio::Prize();
    // Turned on before the request goes out, because the reply turns it off; in the other order an
    // immediate reply would leave the wait on.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    DailyLoyaltyMetaEvent request;
    // Captures nothing and finds the controller again, so a late reply does not use a pointer from
    // before the wait.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (LoyaltyPopupController* controller = FindController()) controller->OnCollectComplete(zData);
    });
    EventProcessor::TriggerEvent(request);
}

void LoyaltyPopupController::OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    // Does not depend on the popup's state, so the wait ends even when the popup has already
    // closed.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    NotificationHandler::RecreateAll();  // tomorrow's reminder follows today's claim
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    // A restart may have closed the popup while the claim travelled.
    if (LoyaltyPopupState* state = State(); state && state->Phase() != ePopupPhase::DISMISSED) {
        EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::loyalty, ePopupPhase::DISMISSED));
    }
}

void LoyaltyPopupEventProcessor::HandleEvent(LoyaltyPopupCollectEvent&) {
    if (LoyaltyPopupController* controller = FindController()) controller->Collect();
}

void LoyaltyRewardItemView::UpdateView(const LoyaltyRewardItemState& zState) {
    if (platform::ui::Image* background = m_background.Get()) {
        // Today's tile shows the focus panel instead of the background, so the colour set next is
        // visible only on the other days.
        background->SetNodeActive(!zState.Focused());
        background->SetColor(zState.Collected() ? COLLECTED_COLOUR : TILE_COLOUR);
    }
    if (platform::Node* focus = m_focusBackground.Get()) focus->SetActive(zState.Focused());
    if (platform::ui::Text* day = m_dayLabel.Get()) {
        // The index counts from 0 and the label from 1: index 0 is shown as day 1.
        day->SetText(frontend::Capitals(
            Localization::Format(Localization::Popup_Loyalty_Reward_Title_Format, zState.RewardIndex() + 1)));
    }
    if (Atlas::UISprite* icon = m_iconSprite.Get()) icon->SetSprite(zState.Sprite());
    if (platform::ui::Text* quantity = m_quantityLabel.Get()) quantity->SetText(fmt::format("x{0}", zState.Quantity()));
}

void LoyaltyPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const LoyaltyPopupState*>(&zState);
    // A state of another type leaves the tiles as they were built.
    if (!state) return;
    // A catalogue longer than the template shows its first days; spare tiles stay hidden.
    const auto& rewards = state->Rewards();
    for (size_t i = 0; i < m_rewardViews.size(); ++i) {
        LoyaltyRewardItemView* view = m_rewardViews[i].Get();
        if (!view) continue;
        // With 7 tiles and 5 rewards, tiles 5 and 6 are hidden. The second check keeps the index
        // inside the rewards.
        view->SetNodeActive(i < rewards.size());
        if (i < rewards.size()) view->UpdateView(rewards[i]);
    }
}

void LoyaltyPopupInputs::OnCollectButton() { EventProcessor::TriggerUserInputEvent(LoyaltyPopupCollectEvent()); }

void LoyaltyPopupInputs::Bind(platform::ui::Button* zCollect) {
    m_collectButton = zCollect;
    if (zCollect) zCollect->SetOnClick(&OnCollectButton);
}

}  // namespace Tessarine
