// What the store sells as the screen lists it: each product that the platform's store lists, with its name, picture,
// rewards and price text, sorted into the limited bundles still offered, the other bundles and the gold and cash
// groups.
#include "game/frontend/store/store_mode.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/ui_kit/formats.h"
#include "game/services/localization.h"
#include "platform/sdk/store_service.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using Game::MetaData;
using eRewards = Game::RewardsGameData::eRewards;

std::string Upper(std::string_view zText) {
    std::string upper(zText);
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}
}  // namespace

// Takes a snapshot: names, price and end date are fixed here and change only when the lists are
// built again.
StoreItemState::StoreItemState(eStoreItem zItem, std::string_view zStoreID) : m_itemID(zItem) {
    const std::string id = platform::EnumName(zItem);
    m_isBundle = id.starts_with('B');
    m_isLimitedTime = Game::ProfileData::IsTimeLimitedBundle(id);
    if (m_isBundle) {
        // An offer past its end has no time left, not a time before now.
        const platform::TimeSpan remaining =
            std::max(MetaData::Instance().User().Profile().GetBundleTimeRemaining(id), platform::TimeSpan::zero());
        // Stored as a moment so that the tile can count down by itself. Three hours left at 14:00
        // gives 17:00, and at 15:30 the tile works out an hour and a half.
        m_bundleEndDate = platform::Clock::LocalNow() + remaining;
    }
    m_name = GameDataHelper::GetStoreItemNameForID(zItem);
    m_displayName = GameDataHelper::GetStoreItemDisplayNameForID(zItem);
    // The price is looked up under the id exactly as the store spelled it, since the upper-case
    // name may not match. Without a store id the product's own name serves.
    m_cost =
        GameUtils::FormatAppStorePrice(platform::StoreService::Instance().PriceText(zStoreID.empty() ? id : zStoreID));
    const Game::ProductDeserialisedJsonData* product = Game::GameData::Instance().InAppPurchases.GetInAppGameData(id);
    // A product missing from the catalogue keeps its name and price but has no rewards and zero
    // cash.
    if (!product) return;
    m_cash = product->GetCashReward();
    for (const Game::ProductReward& reward : product->Rewards) {
        StoreReward line;
        line.RewardID = platform::ParseEnumOrNone<eRewards>(reward.reward);
        line.Quantity = reward.quantity;
        line.RewardSprite = GameDataHelper::GetRewardSprite(line.RewardID);
        line.RewardString = fmt::format("{0} {1}", Extensions::ToNumberString(reward.quantity),
                                        GameDataHelper::GetRewardName(line.RewardID));
        m_rewards.push_back(std::move(line));
    }
}

StoreGroupState::StoreGroupState(bool zBundleGroup, eStoreCurrency zCurrency, const std::vector<eStoreItem>& zItems,
                                 const std::vector<std::string>& zStoreIDs)
    : m_isBundleGroup(zBundleGroup), m_groupCurrency(zCurrency) {
    switch (zCurrency) {
        case eStoreCurrency::Gold: m_name = std::string(Localization::Gold_Name.Str); break;
        case eStoreCurrency::Cash: m_name = std::string(Localization::Cash_Name.Str); break;
        default: m_name = "NOT FOUND"; break;
    }
    m_items.reserve(zItems.size());
    for (size_t i = 0; i < zItems.size(); ++i) {
        // The two lists are matched by index. When zStoreIDs is shorter, the remaining items get
        // an empty id and fall back to their own names for the price.
        m_items.emplace_back(zItems[i], i < zStoreIDs.size() ? std::string_view(zStoreIDs[i]) : std::string_view());
    }
}

StoreModeState::StoreModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {
    // When the store already has its list, for instance on a second visit, the screen can show it
    // at once and the monitor has nothing to ask for.
    m_iapsAvailable = platform::StoreService::Instance().IsReady();
    if (const StoreModeParams* params = Params()) m_focusCurrency = params->FocusCurrency;
    CreateIAPGroups();
}

// Called when a retrieval has succeeded. Besides rebuilding the lists it ends the retrieving
// state, so the scroll view can replace the checking panel.
void StoreModeState::RegenerateState(bool zAvailableIAPs, eStoreCurrency zFocusCurrency) {
    m_iapsAvailable = zAvailableIAPs;
    m_retrievingIAPs = false;
    m_focusCurrency = zFocusCurrency;
    CreateIAPGroups();
}

// Starts from empty lists, so it can be called repeatedly. References to earlier groups or bundles
// are invalid afterwards.
void StoreModeState::CreateIAPGroups() {
    m_groups.clear();
    m_bundles.clear();
    const platform::StoreService& store = platform::StoreService::Instance();
    const Game::ProfileData& profile = MetaData::Instance().User().Profile();
    const Game::InAppGameData& catalogue = Game::GameData::Instance().InAppPurchases;
    // Each list keeps the ids as the store wrote them, for their price texts.
    struct Listed {
        std::vector<eStoreItem> items;
        std::vector<std::string> storeIDs;
        // The one place that fills both vectors, which keeps them equally long so that an index
        // means the same product in each.
        void Add(eStoreItem zItem, std::string zStoreID) {
            items.push_back(zItem);
            storeIDs.push_back(std::move(zStoreID));
        }
    };
    Listed limited, bundles, gold, cash;
    for (int n = 0; n < store.ProductCount(); ++n) {
        // Upper case is for matching enum and catalogue names: a listed "bstarter" is found as
        // BSTARTER. The store's own spelling goes into the lists.
        const std::string id = Upper(store.ProductId(n));
        const auto item = platform::ParseEnum<eStoreItem>(id, false);
        if (!item || *item == eStoreItem::none || !catalogue.GetInAppGameData(id)) {
            ConsoleOut::LogError("The store lists {}, which the product catalogue lacks", store.ProductId(n));
            continue;
        }
        // Tested before the prefix because limited bundles such as BSTARTER begin with B too. One
        // that is no longer offered ends here and is dropped, and does not slip in among the
        // ordinary bundles.
        if (Game::ProfileData::IsTimeLimitedBundle(id)) {
            if (profile.IsBundleAvailable(id)) limited.Add(*item, store.ProductId(n));
        } else if (id.starts_with('B')) {
            bundles.Add(*item, store.ProductId(n));
        } else if (id.starts_with('H')) {
            gold.Add(*item, store.ProductId(n));
        } else if (id.starts_with('S')) {
            cash.Add(*item, store.ProductId(n));
        }
    }
    // This order is the order on screen, with limited bundles ahead of the others.
    for (const Listed* list : {&limited, &bundles}) {
        for (size_t i = 0; i < list->items.size(); ++i) m_bundles.emplace_back(list->items[i], list->storeIDs[i]);
    }
    // An empty group is not created, so no heading appears without products.
    if (!gold.items.empty()) m_groups.emplace_back(false, eStoreCurrency::Gold, gold.items, gold.storeIDs);
    if (!cash.items.empty()) m_groups.emplace_back(false, eStoreCurrency::Cash, cash.items, cash.storeIDs);
}

}  // namespace Tessarine
