#include "game/frontend/daily_login/layout.h"

#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

constexpr int TILE_COUNT = 7;  // a week, as long as the shipped cycle
constexpr int TILES_PER_ROW = 4;
constexpr float TILE_WIDTH = 200.0f;
constexpr float TILE_HEIGHT = 270.0f;
constexpr float TILE_GAP = 36.0f;
constexpr float CARD_HEIGHT = 1200.0f;
constexpr float FOCUS_RIM = 10.0f;  // how far today's warm frame stands out of the tile

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Each row is centred by its own width. Row 0 has four tiles: 4 * 200 + 3 * 36 = 908, so its first
// centre is at x = -454 + 100 = -354. Row 1 has three: 672 wide, starting at -236.
LoyaltyRewardItemView& DayTile(Node& zBody, int zIndex) {
    const int row = zIndex / TILES_PER_ROW;
    const int column = zIndex % TILES_PER_ROW;
    // Assumes exactly two rows, as gridHeight does, so TILE_COUNT has to stay between 5 and 8
    // unless both are changed.
    const int inRow = row == 0 ? TILES_PER_ROW : TILE_COUNT - TILES_PER_ROW;
    const float rowWidth = inRow * TILE_WIDTH + (inRow - 1) * TILE_GAP;
    const float x = -rowWidth / 2.0f + TILE_WIDTH / 2.0f + column * (TILE_WIDTH + TILE_GAP);
    // The two rows stand in the middle of the body, as far from the title as from the button.
    const float gridHeight = 2 * TILE_HEIGHT + TILE_GAP;
    // The grid is 2 * 270 + 36 = 576 high, which puts the row centres at y = 288 - 135 = 153 and
    // 153 - 306 = -153.
    const float y = gridHeight / 2.0f - TILE_HEIGHT / 2.0f - row * (TILE_HEIGHT + TILE_GAP);
    Node& tile = Placed(zBody, "Day", {0.5f, 0.5f}, {TILE_WIDTH, TILE_HEIGHT}, {x, y});

    // The negative inset makes the panel 10 units larger than the tile on each side. Inner is
    // inset by 16, so the accent shows as a rim 10 units outside the tile's edge and 6 inside it.
    Node& focus = Stretched(tile, "Focus", -FOCUS_RIM);
    Panel(focus, ACCENT);
    Panel(Stretched(focus, "Inner", FOCUS_RIM + 6.0f), Rgb(0x3A2210, 0.95f));
    // Shown in turn with Focus: the view switches the two from the same flag in opposite senses.
    auto& background = Panel(Stretched(tile, "Background"), LoyaltyRewardItemView::TILE_COLOUR);

    auto& day = Label(Placed(tile, "DayLabel", {0.5f, 1.0f}, {TILE_WIDTH, 70.0f}, {0.0f, -10.0f}), "", eType::caption);
    Node& iconNode = Placed(tile, "Icon", {0.5f, 0.5f}, {120.0f, 110.0f}, {0.0f, 0.0f});
    auto& icon = Icon(iconNode, "icon_cash");
    auto& quantity =
        Label(Placed(tile, "Quantity", {0.5f, 0.0f}, {TILE_WIDTH, 70.0f}, {0.0f, 10.0f}), "", eType::caption);

    auto& view = tile.Add<LoyaltyRewardItemView>();
    view.m_background = &background;
    view.m_focusBackground = &focus;
    view.m_dayLabel = &day;
    view.m_iconSprite = &icon;
    view.m_quantityLabel = &quantity;
    return view;
}
}  // namespace

LoyaltyPopup& BuildLoyaltyPopup() {
    Node& root = Node::Create("LoyaltyPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, Text(L::Popup_Loyalty_Title), CARD_HEIGHT);
    auto& view = root.Add<LoyaltyPopup>();
    for (int i = 0; i < TILE_COUNT; ++i) view.m_rewardViews.emplace_back(&DayTile(card.body, i));
    ButtonParts collect = RowButton(card, "Collect", Text(L::Popup_Claim_Button), eButton::accent, 0, 1);
    root.Add<LoyaltyPopupInputs>().Bind(&collect.button);
    return view;
}

}  // namespace Tessarine
