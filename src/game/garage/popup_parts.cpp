/*
 * Builds the parts that garage popups share and holds the helpers that close a popup or refresh
 * the garage. Each builder makes its nodes, attaches the component that will show the data and
 * hands that component back, so the caller fills in the values later. The star view finds its
 * sprites by searching its own node on first use, so the stars have to exist by then. The close
 * and refresh helpers look up the current state when they are called and do nothing if it has
 * gone.
 */
#include "game/garage/popup_parts.h"

#include <algorithm>

#include "game/garage/garage_controller.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "platform/scene/time.h"

namespace Tessarine {

namespace {
constexpr float BAR_RIM = 6.0f;        // canvas units of track showing round the fill
constexpr float STAR_PITCH = 1.15f;    // star centres apart, in star sizes
constexpr float PRICE_WIDTH = 300.0f;  // canvas units, the figure's room beside its icon
constexpr float TAG_WIDTH = 460.0f;
constexpr float TAG_HEIGHT = 130.0f;
}  // namespace

const std::vector<platform::Ref<Atlas::UISprite>>& StarLevelView::GetStars() {
    // The flag is kept apart from the vector, so a node with no sprites is also searched just
    // once. Sprites added after the first call are not picked up.
    if (!m_collected) {
        m_collected = true;
        for (Atlas::UISprite* sprite : GetNode().GetAllInChildren<Atlas::UISprite>()) m_stars.emplace_back(sprite);
    }
    return m_stars;
}

void StarLevelView::SetStarLevel(int zLevel) {
    const auto& stars = GetStars();
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Atlas::UISprite* star = stars[i].Get()) {
            // The index is cast to int so that a negative level compares as below star 0 and
            // lights nothing. Level 2 lights stars 0, 1 and 2, and with five stars any level from
            // 4 up lights the whole row.
            star->SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas,
                            static_cast<int>(i) <= zLevel ? "icon_star" : "icon_star_bg");
        }
    }
}

namespace GaragePopups {

using namespace theme;
using platform::Node;

void DismissIfOpen(ePopupTypes zType) {
    const PopupBaseState* state = StateManager::Common().Popups().GetActiveState(zType);
    // A popup already in its dismissed phase can still be the active state, so the phase is tested
    // too and the event is not raised twice.
    if (state && state->Phase() != ePopupPhase::DISMISSED) {
        EventProcessor::TriggerEvent(ChangePopupPhaseEvent(zType, ePopupPhase::DISMISSED));
    }
}

void RefreshGarage(bool zAfterPurchase) {
    if (!CurrentGarageState()) return;
    EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(zAfterPurchase));
    EventProcessor::TriggerEvent(GarageModeRefreshInventoryEvent());
}

namespace {
CurrencyView& Priced(Node& zNode, Atlas::UISprite& zIcon, platform::ui::Text& zFigure) {
    auto& view = zNode.Add<CurrencyView>();
    view.m_currencyIcon = &zIcon;
    view.m_valueLabel = &zFigure;
    return view;
}
}  // namespace

void PopIn::Restart() {
    // Putting the time back to zero wakes OnUpdate. Applying at once gives the card its small,
    // transparent start before the next update, rather than leaving it at the size it had.
    m_time = 0.0f;
    Apply();
}

void PopIn::OnUpdate() {
    // The test comes before the step, so the last step may run past DURATION. Apply clamps it,
    // which leaves the scale and alpha at exactly 1.
    if (m_time >= DURATION) return;
    m_time += platform::Time::UnscaledDelta();
    Apply();
}

void PopIn::Apply() {
    const float t = std::clamp(m_time / DURATION, 0.0f, 1.0f);
    // Halfway through, t is 0.5, eased is 0.75 and the scale is 0.9 + 0.1 * 0.75 = 0.975.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick at first, settling gently
    const float scale = START_SCALE + (1.0f - START_SCALE) * eased;
    GetNode().SetLocalScale({scale, scale, 1.0f});
    if (auto* group = GetNode().Get<platform::ui::CanvasGroup>()) group->SetAlpha(eased);
}

Shell PopupShell(std::string zName, float zCardHeight) {
    Node& root = Node::Create(std::move(zName));
    Frame frame = DialogFrame(root);
    Card card = PopupCard(frame.panel, "", zCardHeight);
    // The title keeps clear of the close button on both sides, so that it stays centred.
    platform::ui::RectOf(card.title.GetNode()).SetWidth(POPUP_WIDTH - 2.0f * (ICON_BUTTON + SPACING));
    card.node.Add<platform::ui::CanvasGroup>();
    // The new PopIn starts with its time at DURATION, so the card stays still until Restart is
    // called.
    return {root, card, card.node.Add<PopIn>()};
}

Atlas::UISprite& PictureTile(Node& zParent, std::string zName, float zSize, platform::Vec2 zOffset,
                             const Atlas::UISpriteDetails& zSprite) {
    Node& tile = Placed(zParent, std::move(zName), {0.5f, 1.0f}, {zSize, zSize}, zOffset);
    Panel(tile, NEUTRAL);
    Panel(Stretched(tile, "Glow", 10.0f), Rgb(0xFF8A1F, 0.08f));
    return Icon(Stretched(tile, "Picture", zSize * 0.12f), zSprite);
}

platform::ui::Slider& LevelBar(Node& zNode, platform::Color zFill, platform::ui::Image** oFillImage) {
    Panel(zNode, NEUTRAL);
    ShareBarParts bar = ShareBar(zNode, zFill, BAR_RIM);
    if (oFillImage) *oFillImage = &bar.fill;
    return bar.slider;
}

StarLevelView& StarRow(Node& zNode) {
    const float size = platform::ui::RectOf(zNode).Size().y;
    for (int i = 0; i < StarLevelView::STAR_COUNT; ++i) {
        // Centres the row on the node. Five stars of size 100 stand at -230, -115, 0, 115 and 230.
        const float x = (static_cast<float>(i) - (StarLevelView::STAR_COUNT - 1) / 2.0f) * size * STAR_PITCH;
        Icon(Placed(zNode, "Star", {0.5f, 0.5f}, {size, size}, {x, 0.0f}), "icon_star_bg");
    }
    return zNode.Add<StarLevelView>();
}

CurrencyView& ButtonPrice(Node& zNode, platform::Color zFigure) {
    const float size = TypeSize(eType::figure);
    Node& tag = Placed(zNode, "Price", {0.5f, 0.5f}, {PRICE_WIDTH, size * 1.4f});
    auto& icon = Icon(Placed(tag, "Icon", {0.0f, 0.5f}, {size * 1.2f, size * 1.2f}));
    // The figure takes what the icon leaves of PRICE_WIDTH, less half a SPACING as the gap between
    // them.
    auto& figure = Label(Placed(tag, "Figure", {1.0f, 0.5f}, {PRICE_WIDTH - size * 1.2f - SPACING * 0.5f, size * 1.4f}),
                         "", eType::figure, platform::ui::eTextAnchor::middleLeft, zFigure);
    return Priced(tag, icon, figure);
}

CurrencyView& PriceTag(Node& zParent, platform::Vec2 zOffset) {
    const float size = TypeSize(eType::figure);
    Node& tag = Placed(zParent, "Price", {0.5f, 0.0f}, {TAG_WIDTH, TAG_HEIGHT}, zOffset);
    Panel(tag, Rgb(0x000000, 0.35f));
    // The group is 300 plus the type size wide and 1.4 type sizes high, so it fits the 460 by 130
    // tag up to a type size of about 92.
    Node& inside = Placed(tag, "Inside", {0.5f, 0.5f}, {PRICE_WIDTH + size, size * 1.4f});
    auto& icon = Icon(Placed(inside, "Icon", {0.0f, 0.5f}, {size * 1.2f, size * 1.2f}));
    auto& figure =
        Label(Placed(inside, "Figure", {1.0f, 0.5f}, {PRICE_WIDTH + size - size * 1.2f - SPACING * 0.5f, size * 1.4f}),
              "", eType::figure, platform::ui::eTextAnchor::middleLeft);
    return Priced(tag, icon, figure);
}

}  // namespace GaragePopups
}  // namespace Tessarine
