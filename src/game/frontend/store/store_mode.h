// The store: the real-money bundles, gold packs and cash packs that the platform's store lists, with their pictures,
// rewards and price texts, the limited bundles while the profile offers them, and the purchase of a pressed product.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/backend/meta_engine.h"
#include "game/data/records/game_types.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/state/controllers.h"
#include "game/services/ui_sprite.h"
#include "platform/core/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;

using eStoreItem = Game::StoreGameData::eStoreItem;
using eStoreCurrency = Game::GameDataTypes::eCurrency;

struct StoreModeParams final : ModeParams {
    explicit StoreModeParams(eStoreCurrency zCurrency = eStoreCurrency::None)
        : ModeParams(eMode::Store), FocusCurrency(zCurrency) {}
    const eStoreCurrency FocusCurrency;  // None, Gold or Cash: the group scrolled to on arrival
};

// One product as the screen shows it, taken from the catalogue and the store's price text when the list is built.
class StoreItemState {
public:
    struct StoreReward {
        Game::RewardsGameData::eRewards RewardID = Game::RewardsGameData::eRewards::none;
        int Quantity = 0;
        Atlas::UISpriteDetails RewardSprite;
        std::string RewardString;  // "5000 CASH"
    };

    // zStoreID is the id as the store lists it, which its price text is found by; the product's own name by default.
    explicit StoreItemState(eStoreItem zItem, std::string_view zStoreID = {});

    eStoreItem ItemID() const { return m_itemID; }
    bool IsBundle() const { return m_isBundle; }
    bool IsLimitedTime() const { return m_isLimitedTime; }
    platform::DateTime BundleEndDate() const { return m_bundleEndDate; }
    const std::string& Name() const { return m_name; }
    const std::string& DisplayName() const { return m_displayName; }
    const std::string& Cost() const { return m_cost; }
    int Cash() const { return m_cash; }
    const std::vector<StoreReward>& Rewards() const { return m_rewards; }

private:
    eStoreItem m_itemID = eStoreItem::none;
    bool m_isBundle = false;
    bool m_isLimitedTime = false;
    platform::DateTime m_bundleEndDate{};  // device local time
    std::string m_name;
    std::string m_displayName;
    std::string m_cost;
    int m_cash = 0;
    std::vector<StoreReward> m_rewards;  // in catalogue order
};

class StoreGroupState {
public:
    StoreGroupState(bool zBundleGroup, eStoreCurrency zCurrency, const std::vector<eStoreItem>& zItems,
                    const std::vector<std::string>& zStoreIDs = {});
    const std::string& Name() const { return m_name; }
    const std::vector<StoreItemState>& Items() const { return m_items; }
    eStoreCurrency GroupCurrency() const { return m_groupCurrency; }

private:
    bool m_isBundleGroup = false;
    std::string m_name;
    std::vector<StoreItemState> m_items;
    eStoreCurrency m_groupCurrency = eStoreCurrency::None;
};

class IwritableStoreModeState {
public:
    virtual void SetRetrievingIAPs(bool zRetrieving) = 0;
    virtual void SetFocusCurrency(eStoreCurrency zCurrency) = 0;
    virtual void RegenerateState(bool zAvailableIAPs, eStoreCurrency zFocusCurrency) = 0;
    virtual void CreateIAPGroups() = 0;

protected:
    ~IwritableStoreModeState() = default;
};

class StoreModeState final : public ModeState<eMode::Store, StoreModeParams>, public IwritableStoreModeState {
public:
    explicit StoreModeState(ModeParamsPtr zParams);

    bool IAPsAvailable() const { return m_iapsAvailable; }
    bool IsRetrievingIAPs() const { return m_retrievingIAPs; }
    eStoreCurrency FocusCurrency() const { return m_focusCurrency; }
    const std::vector<StoreGroupState>& Groups() const { return m_groups; }
    const std::vector<StoreItemState>& Bundles() const { return m_bundles; }

    void SetRetrievingIAPs(bool zRetrieving) override { m_retrievingIAPs = zRetrieving; }
    void SetFocusCurrency(eStoreCurrency zCurrency) override { m_focusCurrency = zCurrency; }
    void RegenerateState(bool zAvailableIAPs, eStoreCurrency zFocusCurrency) override;
    // From the store's list, in its order: limited bundles still offered, other bundles, then gold and cash groups.
    // An id that names no product, or that the catalogue lacks, is left out.
    void CreateIAPGroups() override;

private:
    bool m_iapsAvailable = false;
    bool m_retrievingIAPs = false;
    eStoreCurrency m_focusCurrency = eStoreCurrency::None;
    std::vector<StoreGroupState> m_groups;
    std::vector<StoreItemState> m_bundles;
};

class StoreModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Store; }
    void OnBack() override {}  // the back step itself returns to the previous screen
    StoreModeState* StoreState() const;

    void FocusOnItem(eStoreCurrency zCurrency);
    void RetrieveIAPs();
    void OnRetrieveIAPCompleted(bool zSuccess);
    static StoreModeController* Find();
};

struct FocusOnItemStoreEvent;
struct RetrieveIAPStoreEvent;

class StoreModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(FocusOnItemStoreEvent& zEvent);
    void HandleEvent(RetrieveIAPStoreEvent& zEvent);
};

using StoreModeEventBase = EventArea<ModeEventBase, StoreModeEventProcessor>;

// Also raised by the top bar while the store is shown.
struct FocusOnItemStoreEvent final : UserInput<FocusOnItemStoreEvent, StoreModeEventBase> {
    explicit FocusOnItemStoreEvent(eStoreCurrency zCurrency) : FocusCurrency(zCurrency) {}
    const eStoreCurrency FocusCurrency;
};
struct RetrieveIAPStoreEvent final : Event<RetrieveIAPStoreEvent, StoreModeEventBase> {};

using StoreItemCallback = std::function<void(eStoreItem)>;

// What a pack tile and a bundle tile share: the product they sell, its name, picture and price, and the tap that
// reports it.
class StoreTileView : public platform::Component {
public:
    void Bind(platform::ui::Button* zButton);
    void SetCallback(StoreItemCallback zCallback) { m_callback = std::move(zCallback); }
    eStoreItem ItemID() const { return m_storeItemID; }

    platform::Ref<platform::ui::Button> m_itemButton;
    platform::Ref<platform::ui::Text> m_textLabel;
    platform::Ref<Atlas::UISprite> m_itemIcon;
    platform::Ref<platform::ui::Text> m_costLabel;

protected:
    void SetProduct(const StoreItemState& zState);
    void ShowPictureAndPrice(const StoreItemState& zState);

    eStoreItem m_storeItemID = eStoreItem::none;

private:
    StoreItemCallback m_callback;
};

// A gold or cash pack.
class StoreItemView final : public StoreTileView {
public:
    void BeforeFirstRefresh(const StoreItemState& zState);

    platform::Ref<platform::ui::Text> m_quantityLabel;
};

// A heading and a fixed set of pack tiles.
class StoreGroupView final : public platform::Component {
public:
    void BeforeFirstRefresh(const StoreGroupState& zState);
    void SetCallback(const StoreItemCallback& zCallback);
    eStoreCurrency GroupCurrency = eStoreCurrency::None;

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<platform::ui::LayoutElement> m_layoutElement;
    std::vector<platform::Ref<StoreItemView>> m_itemViews;
};

// A bundle: picture, name, reward lines, price and, for a limited one, the time left.
class StoreBundleView final : public StoreTileView {
public:
    void BeforeFirstRefresh(const StoreItemState& zState);
    void AfterLastRefresh();
    void RefreshTimeLeft();

    platform::Ref<platform::ui::Text> m_timeLeftLabel;
    platform::Template m_rewardTemplate;  // one reward line, a CurrencyView
    platform::Ref<platform::Node> m_rewardsContainer;
    platform::Ref<platform::Node> m_limitedRim;  // shown with the time left
    std::vector<platform::Ref<CurrencyView>> m_rewards;

private:
    bool m_isLimitedTime = false;
    platform::DateTime m_bundleEndDate{};
};

class StoreMode final : public ModeBase {
public:
    static constexpr float FOCUS_ANIM_DURATION = 0.2f;  // seconds of the scroll to a group

    eMode getMode() const override { return eMode::Store; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    void CreateMenu();
    void DestroyMenu();
    void SetCallback(StoreItemCallback zCallback) { m_callback = std::move(zCallback); }
    const std::vector<platform::Ref<StoreBundleView>>& BundleViews() const { return m_bundleViews; }
    const std::vector<platform::Ref<StoreGroupView>>& GroupViews() const { return m_groupViews; }
    bool IsScrollingToFocus() const { return m_scrollToFocus; }

    platform::Ref<platform::ui::ScrollRect> m_storeScrollView;
    platform::Template m_groupTemplate;
    platform::Template m_bundleTemplate;
    platform::Ref<platform::Node> m_offlineContainer;
    platform::Ref<platform::Node> m_checkingIAPContainer;

private:
    const StoreModeState* StoreState() const;
    void UpdateVisualsPanels();
    float GetFocusNormalisedVerticalPosition(platform::Node& zGroup) const;

    StoreItemCallback m_callback;
    std::vector<platform::Ref<StoreGroupView>> m_groupViews;
    std::vector<platform::Ref<StoreBundleView>> m_bundleViews;
    bool m_instantFocus = false;
    bool m_scrollToFocus = false;
    float m_focusTimer = 0.0f;
    float m_focusDuration = 0.0f;
    float m_focusTarget = 0.0f;
    eStoreCurrency m_focusCurrency = eStoreCurrency::None;
    bool m_wasAvailable = false;  // the list has been built
};

class StoreModeInputs final : public platform::Component {
public:
    void OnCreate() override;
    void OnStoreItemPressed(eStoreItem zItem);
    void OnPurchaseComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    bool IsProcessingRequest() const { return m_processingRequest; }
    // A restart drops the request that was running, and its completion with it.
    static void Restart();

    platform::Ref<StoreMode> m_mode;

private:
    static StoreModeInputs* Find();
    bool m_wasLimitedOffer = false;
    bool m_processingRequest = false;
};

// Asks for the product list once per arrival at the store, online, when it is neither ready nor on its way.
class StoreMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

// The screen's objects in the root scene.
StoreMode& BuildStoreScreen();

}  // namespace Tessarine
