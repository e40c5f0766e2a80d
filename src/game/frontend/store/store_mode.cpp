// The store screen: the controller that asks the platform's store for its list, the tiles that show the products, the
// scroll to a chosen group, the purchase of a pressed product, and the monitor that asks for the list on arrival.
#include "game/frontend/store/store_mode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/state/korvane_state.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/services/notifications.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"
#include "game/shell/overlays/top_bar.h"
#include "platform/sdk/store_service.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;

// A span of 99 days and more reads as no limit at all.
constexpr platform::TimeSpan LONGEST_TIME_LEFT = std::chrono::hours(24 * 99);

// With no game instance yet this answers false, so a caller that needs the state manager as well
// has to test for it separately, as StoreMonitor::IsActive does.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }
bool IsStoreShown() { return StateManager::Instance && StateManager::Common().Modes().IsCurrentMode(eMode::Store); }

// Decides whether a successful purchase rebuilds the menu in OnPurchaseComplete. A limited bundle
// missing from this list would keep its tile on screen after being bought, until something else
// rebuilt the menu.
bool IsLimitedBundle(eStoreItem zItem) {
    return zItem == eStoreItem::BSTARTER || zItem == eStoreItem::BVETERAN || zItem == eStoreItem::BVALUE;
}

// Lets a caller fetch and test a reference in one if statement. A null result means that part of
// the screen is skipped and the rest is still filled in.
template <class T>
T* Alive(const platform::Ref<T>& zRef) {
    return zRef.Get();
}
}  // namespace

// Controller and events

StoreModeState* StoreModeController::StoreState() const { return dynamic_cast<StoreModeState*>(State()); }

// Looked up afresh by the event handlers and the store callback instead of being kept, since the
// game may have gone by the time they run. Null when there is no game instance.
StoreModeController* StoreModeController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<StoreModeController>(eMode::Store) : nullptr;
}

void StoreModeController::FocusOnItem(eStoreCurrency zCurrency) {
    IwritableStoreModeState* state = StoreState();
    if (!state) return;
    // Any currency but Gold or Cash becomes None. Passing None is also how the screen withdraws a
    // request once its scroll has begun.
    state->SetFocusCurrency(
        zCurrency == eStoreCurrency::Gold || zCurrency == eStoreCurrency::Cash ? zCurrency : eStoreCurrency::None);
}

void StoreModeController::RetrieveIAPs() {
    StoreModeState* state = StoreState();
    if (!state) return;
    platform::StoreService& store = platform::StoreService::Instance();
    // The answer may come after the player has left, so the callback captures nothing and finds
    // the controller again when it runs.
    store.Retrieve([](bool zSuccess) {
        if (StoreModeController* self = Find()) self->OnRetrieveIAPCompleted(zSuccess);
    });
    // Read after Retrieve, so the flag tells whether a request is really under way. While it is
    // true the monitor raises no further request.
    state->SetRetrievingIAPs(store.IsRetrieving());
    // No request running and no list to show means that nothing more will arrive, so the player is
    // told now. A list that is already available keeps this quiet.
    if (!state->IsRetrievingIAPs() && !state->IAPsAvailable()) {
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetIAPsRetrieveFailAlert()));
    }
}

void StoreModeController::OnRetrieveIAPCompleted(bool zSuccess) {
    // A result that arrives while another screen is shown is dropped, alert included. Nothing is
    // lost by that: the next StoreModeState asks the store itself whether it is ready.
    StoreModeState* state = IsStoreShown() ? StoreState() : nullptr;
    if (!state) return;
    state->SetRetrievingIAPs(false);
    if (zSuccess) {
        state->RegenerateState(true, eStoreCurrency::None);
    } else {
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetIAPsRetrieveFailAlert()));
    }
}

void StoreModeEventProcessor::HandleEvent(FocusOnItemStoreEvent& zEvent) {
    if (StoreModeController* controller = StoreModeController::Find()) controller->FocusOnItem(zEvent.FocusCurrency);
}

void StoreModeEventProcessor::HandleEvent(RetrieveIAPStoreEvent&) {
    if (StoreModeController* controller = StoreModeController::Find()) controller->RetrieveIAPs();
}

// Tiles

void StoreTileView::Bind(platform::ui::Button* zButton) {
    m_itemButton = zButton;
    if (!zButton) return;
    zButton->SetOnClick([this] {
        if (m_callback && m_storeItemID != eStoreItem::none) {
            // Works on a copy because the call may end in StoreMode::DestroyMenu, if the purchase
            // completes within it. That destroys a bundle tile together with its m_callback while
            // the function would still be running.
            const StoreItemCallback callback = m_callback;
            callback(m_storeItemID);
        }
    });
}

// Has to run before ShowPictureAndPrice, which looks up the sprite by the id stored here. Until
// then the id is none and the tap handler ignores presses.
void StoreTileView::SetProduct(const StoreItemState& zState) {
    m_storeItemID = zState.ItemID();
    if (auto* text = Alive(m_textLabel)) text->SetText(zState.DisplayName());
}

void StoreTileView::ShowPictureAndPrice(const StoreItemState& zState) {
    if (auto* icon = Alive(m_itemIcon)) {
        icon->SetSprite(Atlas::UIAtlas::eAtlases::StoreAtlas,
                        GameDataHelper::GetStoreItemSpriteNameForID(m_storeItemID));
    }
    if (auto* cost = Alive(m_costLabel)) cost->SetText(zState.Cost());
}

void StoreItemView::BeforeFirstRefresh(const StoreItemState& zState) {
    SetProduct(zState);
    ShowPictureAndPrice(zState);
    if (auto* quantity = Alive(m_quantityLabel)) {
        const auto& rewards = zState.Rewards();
        // A pack tile has room for one amount, so just the first reward in catalogue order is
        // shown. A product without rewards gets an empty label instead of the template's text.
        quantity->SetText(rewards.empty() ? std::string() : Extensions::ToNumberString(rewards.front().Quantity));
    }
}

void StoreGroupView::BeforeFirstRefresh(const StoreGroupState& zState) {
    if (auto* title = Alive(m_titleLabel)) title->SetText(zState.Name());
    GroupCurrency = zState.GroupCurrency();
    const auto& items = zState.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        // The group has a fixed set of tiles, so products are matched to them by position. With 6
        // tiles and 8 products, the items at index 6 and 7 are logged and left out.
        StoreItemView* tile = i < m_itemViews.size() ? m_itemViews[i].Get() : nullptr;
        if (!tile) {
            ConsoleOut::LogError("Couldn't add item {} to group {}", items[i].ItemID(), zState.Name());
            continue;
        }
        tile->BeforeFirstRefresh(items[i]);
    }
    // A tile without a product would sell whatever its template last showed: it is hidden.
    for (size_t i = 0; i < m_itemViews.size(); ++i) {
        if (StoreItemView* tile = m_itemViews[i].Get()) tile->SetNodeActive(i < items.size());
    }
}

void StoreGroupView::SetCallback(const StoreItemCallback& zCallback) {
    for (const auto& tile : m_itemViews) {
        if (StoreItemView* view = tile.Get()) view->SetCallback(zCallback);
    }
}

void StoreBundleView::BeforeFirstRefresh(const StoreItemState& zState) {
    SetProduct(zState);
    m_isLimitedTime = zState.IsLimitedTime();
    m_bundleEndDate = zState.BundleEndDate();
    // Clears the reward lines of an earlier refresh, as the loop below appends and would otherwise
    // show them twice.
    AfterLastRefresh();
    if (platform::Node* container = Alive(m_rewardsContainer); container && m_rewardTemplate) {
        for (const StoreItemState::StoreReward& reward : zState.Rewards()) {
            platform::Node& line = platform::Node::Instantiate(m_rewardTemplate, "RewardItem", container);
            if (auto* view = line.Get<CurrencyView>()) {
                view->SetForSprite(reward.RewardSprite, reward.Quantity);
                m_rewards.emplace_back(view);
            }
        }
    }
    RefreshTimeLeft();
    ShowPictureAndPrice(zState);
}

// Destroys the reward lines and forgets them, so a second call finds an empty list and does
// nothing. DestroyMenu calls it just before it destroys the tile's own node.
void StoreBundleView::AfterLastRefresh() {
    for (const auto& reward : m_rewards) {
        if (CurrencyView* line = reward.Get()) line->GetNode().DestroyNow();
    }
    m_rewards.clear();
}

// Runs once when the tile is filled and then on each update of the fully active screen, which
// keeps the countdown moving. It works from the stored end date and does not ask the profile
// again.
void StoreBundleView::RefreshTimeLeft() {
    platform::ui::Text* label = Alive(m_timeLeftLabel);
    // Set before the label is tested, so a tile without a time label still shows or hides its rim.
    if (platform::Node* rim = Alive(m_limitedRim)) rim->SetActive(m_isLimitedTime);
    if (!label) return;
    label->SetNodeActive(m_isLimitedTime);
    // An end date that has passed gives zero instead of a negative span: two hours past the end
    // reads as no time left.
    const platform::TimeSpan remaining =
        std::max(m_bundleEndDate - platform::Clock::LocalNow(), platform::TimeSpan::zero());
    // The comparison is strict. A span of 98 days gets a text, while exactly 99 days gets an empty
    // one.
    label->SetText(remaining < LONGEST_TIME_LEFT
                       ? Localization::Format(Localization::Screen_Store_TimeleftFormat,
                                              GameDataHelper::GetStringFromUpgradeTimeLeft(remaining))
                       : std::string());
}

// Screen

const StoreModeState* StoreMode::StoreState() const {
    // The cast gives null when the current mode's state is not the store's, and the methods that
    // call this then return without touching the screen.
    return dynamic_cast<const StoreModeState*>(StateManager::Common().Modes().CurrentState());
}

void StoreMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    // Must be cleared before UpdateVisualsPanels, which builds the tiles only while this flag is
    // false. Left true from an earlier visit, it would leave the screen without tiles.
    m_wasAvailable = false;
    m_scrollToFocus = false;
    UpdateVisualsPanels();
}

void StoreMode::AfterLastUpdate() {
    ModeBase::AfterLastUpdate();
    DestroyMenu();
    m_wasAvailable = false;
    m_scrollToFocus = false;
}

// Appends to the view lists without clearing them, so a rebuild has to call DestroyMenu first.
// Bundles are created before groups, in the order the state holds them.
void StoreMode::CreateMenu() {
    const StoreModeState* state = StoreState();
    platform::ui::ScrollRect* scroll = Alive(m_storeScrollView);
    platform::Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : nullptr;
    if (!state || !content) return;
    for (const StoreItemState& bundle : state->Bundles()) {
        if (!m_bundleTemplate) break;
        platform::Node& node = platform::Node::Instantiate(m_bundleTemplate, "BundleView", content);
        if (auto* view = node.Get<StoreBundleView>()) {
            view->BeforeFirstRefresh(bundle);
            // Tiles receive the callback as it stands now. StoreModeInputs::OnCreate must
            // therefore have set it before the menu is built, or presses on these tiles would do
            // nothing.
            view->SetCallback(m_callback);
            m_bundleViews.emplace_back(view);
        }
    }
    for (const StoreGroupState& group : state->Groups()) {
        if (!m_groupTemplate) break;
        platform::Node& node = platform::Node::Instantiate(m_groupTemplate, "StoreGroupView", content);
        if (auto* view = node.Get<StoreGroupView>()) {
            view->BeforeFirstRefresh(group);
            view->SetCallback(m_callback);
            m_groupViews.emplace_back(view);
        }
    }
}

// Leaves m_wasAvailable alone, so a caller that destroys the menu while the screen stays open has
// to call CreateMenu itself, as OnPurchaseComplete does.
void StoreMode::DestroyMenu() {
    for (const auto& bundle : m_bundleViews) {
        if (StoreBundleView* view = bundle.Get()) {
            view->AfterLastRefresh();
            view->GetNode().DestroyNow();
        }
    }
    m_bundleViews.clear();
    for (const auto& group : m_groupViews) {
        if (StoreGroupView* view = group.Get()) view->GetNode().DestroyNow();
    }
    m_groupViews.clear();
}

// Exactly one of three conditions holds: offline shows the offline panel, online without a
// finished list shows the checking panel, and online with one shows the scroll view. Being offline
// wins, so a list that is already available is hidden when the connection goes.
void StoreMode::UpdateVisualsPanels() {
    const StoreModeState* state = StoreState();
    if (!state) return;
    const bool offline = IsOffline();
    const bool retrieving = state->IsRetrievingIAPs();
    const bool available = state->IAPsAvailable();
    if (platform::Node* checking = Alive(m_checkingIAPContainer))
        checking->SetActive(!offline && (retrieving || !available));
    if (platform::ui::ScrollRect* scroll = Alive(m_storeScrollView)) {
        scroll->SetNodeActive(!retrieving && available && !offline);
    }
    if (platform::Node* panel = Alive(m_offlineContainer)) panel->SetActive(offline);
    // This method runs on each update, so the tiles are built just on the first pass that finds
    // the list available. The flag is reset on entering and on leaving the screen.
    if (available && !m_wasAvailable) {
        CreateMenu();
        if (platform::ui::ScrollRect* scroll = Alive(m_storeScrollView)) scroll->SetVerticalNormalizedPosition(1.0f);
        m_focusCurrency = state->FocusCurrency();
        m_instantFocus = m_focusCurrency != eStoreCurrency::None;
        m_wasAvailable = true;
    }
}

// Turns a group's place in the content into a scroll position, where 1 is the top. With an
// anchored y of -600, a group height of 400 and a content height of 2000, the distance is 800, the
// share 0.4 and the result 0.6.
float StoreMode::GetFocusNormalisedVerticalPosition(platform::Node& zGroup) const {
    platform::ui::ScrollRect* scroll = Alive(m_storeScrollView);
    platform::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const platform::ui::RectTransform& rect = platform::ui::RectOf(zGroup);
    const float height = content ? content->Size().y : 0.0f;
    // Content that is missing or has no height yet would mean dividing by zero, so the answer is
    // the top.
    if (height <= 0.0f) return 1.0f;
    return 1.0f - std::clamp(std::abs(rect.AnchoredPosition().y - 0.5f * rect.Size().y) / height, 0.0f, 1.0f);
}

void StoreMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    const StoreModeState* state = StoreState();
    if (!state) return;
    // A requested currency stays in the state until a group with that currency has a view, so a
    // request made before the tiles exist is picked up later.
    if (state->FocusCurrency() != eStoreCurrency::None) {
        m_focusTimer = 0.0f;
        for (const auto& group : m_groupViews) {
            StoreGroupView* view = group.Get();
            if (!view || view->GroupCurrency != state->FocusCurrency()) continue;
            m_scrollToFocus = true;
            m_focusTarget = GetFocusNormalisedVerticalPosition(view->GetNode());
            // Withdraws the request through the controller, because the state is read-only here.
            // If it stayed set, the timer would go back to zero on each update and the scroll
            // would not advance.
            EventProcessor::TriggerEvent(FocusOnItemStoreEvent(eStoreCurrency::None));
            m_instantFocus = false;
            m_focusDuration = FOCUS_ANIM_DURATION;
            break;
        }
    }
    if (m_scrollToFocus) {
        if (platform::ui::ScrollRect* scroll = Alive(m_storeScrollView)) {
            const float t = std::clamp(m_focusDuration > 0.0f ? m_focusTimer / m_focusDuration : 1.0f, 0.0f, 1.0f);
            const float position = scroll->VerticalNormalizedPosition();
            // Moves from the current position, not from a stored start, so the steps add up to a
            // quick ease. From 1.0 to 0.2 with t at 0, 0.5 and 1, the position reads 1.0, 0.6 and
            // 0.2.
            scroll->SetVerticalNormalizedPosition(position + (m_focusTarget - position) * t);
        }
        // Tested after the move and before the timer grows, so the update that ends the scroll has
        // already used t = 1 and landed on the target.
        if (m_focusTimer >= m_focusDuration) m_scrollToFocus = false;
        m_focusTimer += zDT;
    }
    if (state->IAPsAvailable() && m_wasAvailable) {
        for (const auto& bundle : m_bundleViews) {
            if (StoreBundleView* view = bundle.Get()) view->RefreshTimeLeft();
        }
    }
    UpdateVisualsPanels();
}

// Inputs

namespace {
platform::Ref<StoreModeInputs> s_inputs;  // the screen's one inputs component
}

StoreModeInputs* StoreModeInputs::Find() { return s_inputs.Get(); }

void StoreModeInputs::OnCreate() {
    s_inputs = this;
    m_mode = GetNode().Get<StoreMode>();
    // Presses on any tile reach OnStoreItemPressed through this one callback, which StoreMode
    // hands to the tiles as it creates them.
    if (StoreMode* mode = m_mode.Get()) mode->SetCallback([this](eStoreItem zItem) { OnStoreItemPressed(zItem); });
}

void StoreModeInputs::Restart() {
    if (StoreModeInputs* inputs = Find()) inputs->m_processingRequest = false;
}

void StoreModeInputs::OnStoreItemPressed(eStoreItem zItem) {
    // One purchase at a time: presses are ignored until the running request completes or Restart
    // clears the flag.
    if (m_processingRequest) return;
    m_processingRequest = true;
    Audio::MakePurchase();
    // Noted at the press because OnPurchaseComplete relies on this flag to know what kind of
    // product was bought.
    m_wasLimitedOffer = IsLimitedBundle(zItem);
    InAppMetaEvent request(platform::EnumName(zItem), false);
    // The completion may come after this component has gone, so it is looked up again instead of
    // being captured.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (StoreModeInputs* inputs = Find()) inputs->OnPurchaseComplete(zData);
    });
    EventProcessor::TriggerEvent(request);
}

void StoreModeInputs::OnPurchaseComplete(const MetaEngineRequestBase::RequestCallbackData& zData) {
    // Cleared before any of the returns below, so the store accepts presses again after a failure
    // as well.
    m_processingRequest = false;
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    // Only a success is a grant: a failure reported without purchase data is still a failure.
    if (!zData.Success) {
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetFailIAPAlert()));
        return;
    }
    if (!m_wasLimitedOffer) return;
    // Comes before the test for the shown screen, so notifications are recreated even if the
    // player left the store during the purchase.
    NotificationHandler::RecreateAll();
    if (!IsStoreShown()) return;
    if (auto* state = dynamic_cast<StoreModeState*>(StateManager::Common().Modes().CurrentState())) {
        // The state's lists are rebuilt first, since CreateMenu reads them. A limited bundle that
        // the profile no longer offers drops out here, and its tile with it.
        state->CreateIAPGroups();
    }
    if (StoreMode* mode = m_mode.Get()) {
        mode->DestroyMenu();
        mode->CreateMenu();
    }
}

// Monitor

bool StoreMonitor::IsActive() {
    if (IsOffline() || !StateManager::Instance) return false;
    const GameStateBase& game = StateManager::Common();
    const ModeStateBase* current = game.Modes().CurrentState();
    // Waits until both the game's mode change and the store state's own entry have finished, so no
    // request or failure alert is raised in the middle of a transition.
    return game.Transitions().TransitionPhase() == eModeTransProgressPhase::COMPLETE && current &&
           current->ModeID() == eMode::Store && current->TransitionPhase() == eTransitionPhase::IN;
}

// Uses the state manager without a test, which holds only after IsActive has returned true. The
// event leads to RetrieveIAPs, whose retrieving flag keeps later updates quiet while the request
// runs.
void StoreMonitor::Update() {
    const auto* state = dynamic_cast<const StoreModeState*>(StateManager::Common().Modes().CurrentState());
    if (state && !state->IAPsAvailable() && !state->IsRetrievingIAPs()) {
        EventProcessor::TriggerEvent(RetrieveIAPStoreEvent());
    }
}

}  // namespace Tessarine
