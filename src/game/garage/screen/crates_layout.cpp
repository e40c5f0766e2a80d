// The crates layout, one button per crate kind with its quantity or price and free-crate countdown, and the
// inventory layout, a list of tiles of everything the player holds.
#include <fmt/format.h>

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/garage/screen/garage_screen.h"
#include "game/services/localization.h"

namespace Tessarine {
namespace {

using ePin = Game::Notifications::eType;

Game::Notifications& Pins() { return Game::MetaData::Instance().Notification(); }

// Switches the whole node the component sits on, children included. An unset reference is skipped,
// so a view works with some of its parts left out.
template <class T>
void Show(const platform::Ref<T>& zRef, bool zShown) {
    if (T* object = zRef) object->GetNode().SetActive(zShown);
}

}  // namespace

// ---- Crates ----

void GarageCrateButtonView::Wire() {
    // Both buttons share one handler that sends only the crate's id, so the receiver has to find
    // out for itself whether the crate is to be opened or bought.
    for (platform::ui::Button* button : {m_openButton.Get(), m_buyButton.Get()}) {
        if (button) button->SetOnClick([this] { OnCratePressed(); });
    }
}

void GarageCrateButtonView::OnCratePressed() const {
    if (const auto callback = m_callback) callback(m_crateID);
}

// The record is taken by non-const reference because this method can mark its free crate as ready,
// as described at the countdown below.
void GarageCrateButtonView::UpdateView(CrateButtonState& zState) {
    m_crateID = zState.CrateID;
    if (platform::ui::Text* name = m_crateNameLabel) name->SetText(zState.Name);
    if (Atlas::UISprite* icon = m_crateIcon) icon->SetSprite(zState.Sprite);
    Show(m_openButton, zState.Quantity > 0);
    Show(m_buyButton, zState.Quantity <= 0);
    // A quantity of 3 shows the open button with "x3". At zero or below the buy button and the
    // cost take its place, and the quantity label is hidden so that an old figure does not linger.
    if (zState.Quantity <= 0) {
        Show(m_quantityLabel, false);
        if (platform::ui::Text* cost = m_costLabel) cost->SetText(Extensions::ToNumberString(zState.Cost));
    } else if (platform::ui::Text* quantity = m_quantityLabel) {
        quantity->SetText(fmt::format("x{0}", zState.Quantity));
        quantity->GetNode().SetActive(true);
    }
    // A crate that is never free, or whose free one is ready, has nothing to count down to.
    if (!zState.CanHaveFree || zState.IsFreeReady) {
        Show(m_timeLeftLabel, false);
        return;
    }
    const platform::TimeSpan remaining = Utils::GetTimeLeftShown(zState.NextFreeDate);
    // The flag is written into the garage's own record, so the next call with that record returns
    // early and hides the label. This call still shows the time that has run out.
    if (remaining <= platform::TimeSpan()) zState.IsFreeReady = true;  // hidden from the next frame
    if (platform::ui::Text* timeLeft = m_timeLeftLabel) {
        timeLeft->SetText(Localization::Format(Localization::Screen_Garage_NextFreeCrate_Format,
                                               Game::GameDataHelper::GetStringFromNextCrateTimeLeft(remaining)));
        // Switched on again here because an earlier call may have hidden it.
        timeLeft->GetNode().SetActive(true);
    }
}

void GarageCratesLayoutView::Refresh() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    for (const auto& record : state->CratesStates()) {
        // The crate's enum value is the index of its button, so m_crateButtons must be in enum
        // order. A null record becomes -1, and the range check below drops it along with kinds
        // that have no button.
        const int kind = record ? static_cast<int>(record->CrateID) : -1;
        if (kind < 0 || kind >= static_cast<int>(m_crateButtons.size())) continue;
        if (GarageCrateButtonView* button = m_crateButtons[static_cast<size_t>(kind)]) button->UpdateView(*record);
    }
}

void GarageCratesLayoutView::BeforeFirstRefresh() {
    Refresh();
    Pins().ClearNotification(ePin::SupplyCrate);
    // Clearing the notification does not touch the pin's node, so the pin is read again here to
    // take it off the screen.
    SetNotification();
}

void GarageCratesLayoutView::RefreshView() { Refresh(); }

void GarageCratesLayoutView::SetNotification() {
    if (platform::Node* pin = m_notificatioPin) pin->SetActive(Pins().IsNotificationActive(ePin::SupplyCrate));
}

void GarageCratesLayoutView::SetCrateCallback(const GarageCallbacks::Crate& zCallback) {
    for (const auto& button : m_crateButtons) {
        if (button) button->SetCallback(zCallback);
    }
}

// ---- Inventory ----

void InventoryItemView::Wire() {
    if (platform::ui::Button* button = m_itemButton) button->SetOnClick([this] { OnButtonPressed(); });
}

void InventoryItemView::BeforeFirstRefresh(const InventoryItemState& zState,
                                           GarageCallbacks::SelectInventoryItem zCallback) {
    // Stored before the tile can be pressed; OnButtonPressed sends the reward id saved on the next
    // line.
    m_callback = std::move(zCallback);
    m_rewardID = zState.RewardID;
    if (Atlas::UISprite* background = m_background) background->SetSprite(zState.RarityBackground);
    if (platform::Node* large = m_largeIconContainer) large->SetActive(zState.IsLargeIcon);
    Show(m_iconSprite, !zState.IsLargeIcon);
    // Only the icon that is shown gets the sprite. The other one keeps its old picture but is
    // hidden.
    if (Atlas::UISprite* icon = zState.IsLargeIcon ? m_largeIconSprite.Get() : m_iconSprite.Get()) {
        icon->SetSprite(zState.Icon);
    }
    if (platform::ui::Text* quantity = m_quantityLabel) {
        quantity->SetText(fmt::format("x{0}", Extensions::ToNumberString(zState.Quantity)));
    }
}

void InventoryItemView::OnButtonPressed() const {
    if (const auto callback = m_callback) callback(m_rewardID);
}

void GarageInventoryItemsScrollView::BeforeFirstRefresh(const InventoryList& zRecords) {
    // Starts an empty list, which AddItem needs before it can append. Any earlier references are
    // dropped without destroying their tiles, so DeleteItems has to run between two builds.
    m_items.emplace();
    for (const auto& record : zRecords) {
        if (record)
            AddItem(m_itemTemplate).BeforeFirstRefresh(*record, [this](eRewards zReward) { OnSelectItem(zReward); });
    }
}

InventoryItemView& GarageInventoryItemsScrollView::AddItem(const platform::Template& zTemplate) {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    // Without a scroll area or its content, the tiles go directly under this view's own node.
    platform::Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : &GetNode();
    platform::Node& tile = Utils::InstantiateTemplateAtIdentity(zTemplate, "InventoryItem", content);
    // The template may already carry the view component, and in that case its own is used rather
    // than a second one added.
    InventoryItemView& view = tile.GetOrAdd<InventoryItemView>();
    m_items->emplace_back(&view);
    return view;
}

void GarageInventoryItemsScrollView::OnSelectItem(eRewards zReward) const {
    if (const auto callback = m_callback) callback(zReward);
}

void GarageInventoryItemsScrollView::DeleteItems() {
    // An unset list means that nothing was built, so calling this twice, or before the first
    // build, does nothing.
    if (!m_items) return;
    for (const auto& tile : *m_items) {
        if (tile) tile->GetNode().Destroy();
    }
    m_items.reset();
}

void GarageInventoryLayoutView::BeforeFirstRefresh() {
    const GarageModeState* state = CurrentGarageState();
    GarageInventoryItemsScrollView* list = m_inventoryScrollView;
    // Tiles are built once from the records as they stand now; this class has no step that updates
    // them later.
    if (state && list) list->BeforeFirstRefresh(state->InventoryStates());
}

void GarageInventoryLayoutView::AfterLastRefresh() {
    if (GarageInventoryItemsScrollView* list = m_inventoryScrollView) list->DeleteItems();
}

void GarageInventoryLayoutView::SetSelectInventoryItemCallback(GarageCallbacks::SelectInventoryItem zCallback) {
    // The list holds the only copy of the callback, so without a list it is dropped. Tiles ask the
    // list for it when pressed, so it may be set before or after they are built.
    if (GarageInventoryItemsScrollView* list = m_inventoryScrollView) list->SetSelectItemCallback(std::move(zCallback));
}

}  // namespace Tessarine
