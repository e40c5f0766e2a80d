/*
 * Builds rows of stage and boost tiles from the state's records and sends taps back out as ids. A
 * row's callback is set first, then the tiles are built once, refreshed as often as needed and
 * torn down, with a flag barring a second build in between. Refreshing matches tiles to records by
 * id, not by position. The tiles never write to the records: whoever receives the callback does,
 * and the next refresh shows the outcome.
 */
#include "game/race/pre_race/race_pickers.h"

#include <fmt/format.h>

#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;

void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

// Makes one tile per entry from the template, under the container, named by its place from 1.
template <class View, class State, class Callback>
void CreateTiles(std::vector<platform::Ref<View>>& zViews, const std::vector<State>& zStates,
                 const platform::Template& zTemplate, platform::Node* zContainer, const char* zName,
                 const Callback& zCallback) {
    // This drops the references but destroys no nodes, so the old tiles must already have gone
    // through DestroyTiles.
    zViews.clear();
    for (size_t i = 0; i < zStates.size(); ++i) {
        View* view = Utils::InstantiateViewAtIdentity<View>(zTemplate, fmt::format("{}{}", zName, i + 1), zContainer);
        // A tile that could not be made is left out, so places in zViews may lag behind those in
        // zStates. Names still follow the entry: if the second fails, the third is still numbered
        // 3.
        if (!view) continue;
        view->BeforeFirstRefresh(zStates[i]);
        // Each tile keeps its own copy, so a callback given to the list later does not reach tiles
        // already built. For boosts the order matters too: this call lowers the ignore flag that
        // BeforeFirstRefresh may have left raised.
        view->SetSelectCallback(zCallback);
        zViews.emplace_back(view);
    }
}

template <class View>
void DestroyTiles(std::vector<platform::Ref<View>>& zViews) {
    // A tile that is already gone reads as null and is skipped. The references are cleared only
    // after the walk, since they are the way to the nodes.
    for (const auto& view : zViews) {
        if (View* tile = view.Get()) tile->GetNode().Destroy();
    }
    zViews.clear();
}
}  // namespace

StageViewState::StageViewState(eRaceStage zStage, bool zUnlocked, bool zSelected)
    : m_stageName(GameDataHelper::GetStageDisplayName(zStage)),
      m_selected(zSelected),
      m_unlocked(zUnlocked),
      m_stageID(zStage) {}

// Stage tiles

void StageItemView::OnCreate() {
    if (platform::ui::Button* button = m_button.Get()) button->SetOnClick([this] { OnTogglePressed(); });
}

void StageItemView::BeforeFirstRefresh(const StageViewState& zState) {
    m_stageID = zState.StageID();
    const bool unlocked = zState.Unlocked();
    // A locked stage keeps its own picture but darkened, and below both its gate and its button
    // stop taking taps.
    if (Atlas::UISprite* preview = m_stagePreview.Get()) {
        preview->SetSprite(GameDataHelper::GetStageSpriteNameForID(m_stageID));
        preview->SetColor(unlocked ? platform::Color(1.0f) : LOCKED_TINT);
    }
    if (CurrencyView* badge = m_fastTravelView.Get()) badge->SetNodeActive(false);
    SetShown(m_highlightImage, unlocked);
    if (InteractivityObject* gate = m_interactivity.Get()) gate->SetInteractable(unlocked);
    if (platform::ui::Button* button = m_button.Get()) button->SetInteractable(unlocked);
    SetShown(m_lockedBadge, !unlocked);
    if (platform::ui::Text* name = m_stageNameLabel.Get()) name->SetText(zState.StageName());
    SetToggle(zState.Selected());
}

// Only the highlight changes here. Tint, padlock and tappability stay as BeforeFirstRefresh set
// them, so a change of lock shows only once the tiles are rebuilt.
void StageItemView::RefreshView(const StageViewState& zState) { SetToggle(zState.Unlocked() && zState.Selected()); }

void StageItemView::OnTogglePressed() {
    // The local copy keeps the function alive if the call itself replaces or destroys
    // m_selectCallback.
    const Callback callback = m_selectCallback;
    if (callback) callback(m_stageID);
}

void StageItemView::SetToggle(bool zOn) { SetShown(m_highlightImage, zOn); }

void StageSelectScrollView::BeforeFirstRefresh(const std::vector<StageViewState>& zStates) {
    // Building over live tiles would lose the references to them while their nodes stayed in the
    // container, so the second call is refused and the first tiles remain.
    if (m_hasViews) {
        ConsoleOut::LogError("Error generating StageItemViews, they aren't destroyed from previous usage");
        return;
    }
    // Raised even for an empty list, so StageViews then gives an empty vector rather than null.
    m_hasViews = true;
    CreateTiles(m_stageViews, zStates, m_itemTemplate, m_itemsContainer.Get(), "StageItem", m_selectCallback);
}

void StageSelectScrollView::RefreshView(const EndlessModeState& zState) {
    if (!m_hasViews) return;
    for (size_t i = 0; i < m_stageViews.size(); ++i) {
        StageItemView* tile = m_stageViews[i].Get();
        if (!tile) continue;
        // A tile whose id has no entry keeps its last look.
        if (const StageViewState* entry = zState.GetStageForID(tile->StageID())) tile->RefreshView(*entry);
    }
}

void StageSelectScrollView::AfterLastRefresh() {
    DestroyTiles(m_stageViews);
    m_hasViews = false;
}

// Boost toggles

void BoostItemView::OnCreate() {
    if (platform::ui::Toggle* toggle = m_boostToggle.Get()) {
        toggle->SetOnValueChanged([this](bool zIsOn) { OnTogglePressed(zIsOn); });
    }
    m_ignoreCallback = false;
}

void BoostItemView::BeforeFirstRefresh(const BoostViewState& zState) {
    m_boostID = zState.BoostID();
    if (Atlas::UISprite* icon = m_itemIcon.Get()) icon->SetSprite(GameDataHelper::GetBoostSpriteNameForID(m_boostID));
    ShowQuantity(zState.Quantity());
    if (CurrencyView* price = m_costView.Get()) {
        price->SetNodeActive(false);
        if (zState.Quantity() == 0) price->Set(zState.Currency(), zState.Cost());
    }
    SetToggle(zState.Selected());
}

void BoostItemView::RefreshView(const BoostViewState& zState) {
    const platform::ui::Toggle* toggle = m_boostToggle.Get();
    // Setting a toggle to the state it already has brings no report, which would leave the ignore
    // flag raised and swallow the player's next tap. Hence the comparison first.
    if (toggle && toggle->IsOn() != zState.Selected()) SetToggle(zState.Selected());
    ShowQuantity(zState.Quantity());
}

void BoostItemView::SetToggle(bool zOn) {
    // The flag must be up before SetIsOn, because the change is reported to OnTogglePressed, which
    // would otherwise pass it on as a tap.
    m_ignoreCallback = true;
    if (platform::ui::Toggle* toggle = m_boostToggle.Get()) toggle->SetIsOn(zOn);
}

// The flag works once: a change made by the tile is swallowed and lowers it, so the next one
// reaches the callback. The new value is not passed on, so the receiver has to work out the
// selection from the id.
void BoostItemView::OnTogglePressed(bool) {
    const Callback callback = m_selectCallback;
    if (!m_ignoreCallback && callback) callback(m_boostID);
    m_ignoreCallback = false;
}

void BoostItemView::SetSelectCallback(Callback zCallback) {
    m_selectCallback = std::move(zCallback);
    m_ignoreCallback = false;
}

void BoostItemView::ShowQuantity(int zQuantity) {
    if (platform::ui::Text* label = m_itemQuantityLabel.Get()) {
        label->SetNodeActive(true);
        label->SetText(fmt::format("x{0}", Extensions::ToNumberString(zQuantity)));
    }
}

void BoostSelectView::BeforeFirstFrame(const std::vector<BoostViewState>& zStates) {
    if (m_hasViews) {
        ConsoleOut::LogError("Boosts already exists, should have been cleared! ");
        return;
    }
    m_hasViews = true;
    CreateTiles(m_boosts, zStates, m_itemTemplate, m_itemsContainer.Get(), "BoostItem", m_selectCallback);
    for (const auto& view : m_boosts) {
        if (BoostItemView* tile = view.Get()) tile->ClearIgnoreCallback();
    }
}

void BoostSelectView::RefreshView(const EndlessModeState& zState) {
    if (!m_hasViews) return;
    for (size_t i = 0; i < m_boosts.size(); ++i) {
        BoostItemView* tile = m_boosts[i].Get();
        if (!tile) continue;
        if (const BoostViewState* entry = zState.GetBoostForID(tile->BoostID())) tile->RefreshView(*entry);
    }
}

// Lowering the flag after the tiles are gone lets BeforeFirstFrame build a new row.
void BoostSelectView::AfterLastRefresh() {
    DestroyTiles(m_boosts);
    m_hasViews = false;
}

PreRaceCarPreview& PreRaceCarPreview::Instance() {
    // Made on the first call and shared from then on. Its function slots start empty, and calling
    // an empty one throws, so test a slot before use.
    static PreRaceCarPreview s_preview;
    return s_preview;
}

}  // namespace Tessarine
