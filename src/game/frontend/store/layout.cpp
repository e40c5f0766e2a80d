/*
 * Builds the store screen's node tree in code. BuildStoreScreen lays out the title, the scrolling
 * list and the two message panels, then hands them to the StoreMode component. Groups and bundles
 * are not built at that point: the mode gets the functions that build them, and each such function
 * fills a node with empty labels and pictures and records them in a view component. Sizes come
 * from shared constants, so a row, its grid and its tiles have to be changed together.
 */
#include "game/framework/ui_kit/gated_controls.h"
#include "game/frontend/store/store_mode.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units; the screen sits under the 210-unit top bar.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float TITLE_TOP = 230.0f;
constexpr float LIST_TOP = 370.0f;
constexpr float LIST_BOTTOM = 40.0f;
constexpr float ROW_GAP = 32.0f;
constexpr float BUNDLE_HEIGHT = 440.0f;
constexpr float BUNDLE_PICTURE = 300.0f;
// Three of these with two 12-unit gaps take 3 * 196 + 24 = 612 units, which fits the 632-unit text
// column of a bundle. A wider line needs fewer columns there.
constexpr float REWARD_WIDTH = 196.0f;
constexpr float REWARD_HEIGHT = 64.0f;
constexpr float PRICE_WIDTH = 260.0f;
constexpr float PRICE_HEIGHT = 110.0f;
constexpr int PACKS_PER_GROUP = 6;  // the template's tiles; the catalogue has five of each kind
constexpr int PACKS_PER_ROW = 3;
constexpr float PACK_GAP = 24.0f;
// Three tiles and two gaps fill the content width exactly: (1040 - 2 * 24) / 3 is about 330.7.
constexpr float PACK_WIDTH = (CONTENT_WIDTH - (PACKS_PER_ROW - 1) * PACK_GAP) / PACKS_PER_ROW;
constexpr float PACK_HEIGHT = 470.0f;
constexpr float GROUP_HEADING = 110.0f;
// Heading, two rows of tiles and the gap between them: 110 + 940 + 24 = 1074. The 2 is six tiles
// at three to a row, so it must follow PACKS_PER_GROUP and PACKS_PER_ROW.
constexpr float GROUP_HEIGHT = GROUP_HEADING + 2 * PACK_HEIGHT + PACK_GAP;
constexpr platform::Color LIMITED_RIM = ACCENT;
constexpr platform::Color TILE = Rgb(0x1A2340, 0.94f);
constexpr platform::Color PICTURE_GLOW = Rgb(0xFF8A1F, 0.12f);

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Gives a list row its height and returns the element, so a caller can keep hold of it and change
// the height later, as BuildGroup allows its view to do.
platform::ui::LayoutElement& Row(Node& zNode, float zHeight) {
    platform::ui::RectOf(zNode);
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredHeight = zHeight;
    return element;
}

// The whole tile is the target; it shrinks while pressed.
platform::ui::Button& PressableTile(Node& zTile, platform::Color zColour) {
    return Pressable(zTile, Panel(zTile, zColour));
}

// The warm price pill of every tile.
platform::ui::Text& PricePill(Node& zTile, Vec2 zAnchor, Vec2 zSize, Vec2 zOffset) {
    Node& pill = Placed(zTile, "Price", zAnchor, zSize, zOffset);
    Panel(pill, ACCENT);
    // Only the text is returned, for the view to keep as its cost label; it starts empty.
    return Label(Stretched(pill, "Label"), "", eType::caption, Anchor::middleCenter, TEXT_ON_ACCENT);
}

Atlas::UISprite& Picture(Node& zNode) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    // Keeps the picture's proportions, since the boxes it is stretched into are not all square.
    sprite.SetPreserveAspect(true);
    return sprite;
}

// Builds one reward of a bundle. The size uses the same constants as the grid cells in
// BuildBundle, so the two stay equal.
void BuildRewardLine(Node& zNode) {
    platform::ui::RectOf(zNode).SetSize({REWARD_WIDTH, REWARD_HEIGHT});
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredWidth = REWARD_WIDTH;
    element.preferredHeight = REWARD_HEIGHT;
    CurrencyView& view = Currency(zNode, eType::small);
    // Keeps a long amount on one line within the narrow cell.
    if (platform::ui::Text* figure = view.m_valueLabel.Get()) figure->SetWrap(false);
}

// Builds a full-width offer: picture on the left, name, time left and rewards beside it, and the
// price in the lower right corner. The view sits on the row's own node, not on the tile, so it
// covers the rim as well.
void BuildBundle(Node& zNode) {
    Row(zNode, BUNDLE_HEIGHT);
    // A limited offer shows its time left and a warm rim; the rim sits behind the tile, which covers all but its edge.
    Node& rim = Stretched(zNode, "Rim", -8.0f);
    // The negative margin lets the rim reach 8 units past the row on each side. With 32 units
    // between rows, two neighbouring rims still stand 16 apart.
    Panel(rim, LIMITED_RIM);
    Node& tile = Stretched(zNode, "Tile");
    auto& button = PressableTile(tile, TILE);

    Node& glow = Placed(tile, "Glow", {0.0f, 0.5f}, {BUNDLE_PICTURE, BUNDLE_PICTURE}, {36.0f, 0.0f});
    Panel(glow, PICTURE_GLOW);
    auto& icon = Picture(Stretched(glow, "Picture", 18.0f));

    // The text starts after a 36-unit margin, the 300-unit picture and another 36 units, at 372.
    // With 36 units left free on the right, 1040 - 372 - 36 leaves 632 for it.
    const float textLeft = BUNDLE_PICTURE + 72.0f;
    const float textWidth = CONTENT_WIDTH - textLeft - 36.0f;
    auto& name = Label(Placed(tile, "Name", {0.0f, 1.0f}, {textWidth, 90.0f}, {textLeft, -26.0f}), "", eType::heading,
                       Anchor::middleLeft);
    // A long name shrinks to fit, but not below the caption size.
    name.SetBestFit(true, TypeSize(eType::caption), TypeSize(eType::heading));
    auto& timeLeft = Label(Placed(tile, "TimeLeft", {0.0f, 1.0f}, {textWidth, 60.0f}, {textLeft, -112.0f}), "",
                           eType::small, Anchor::middleLeft, ACCENT);

    // Has room for two rows, 2 * 64 + 12 = 140 units. At three to a row that is six rewards; a
    // seventh would run past the container.
    Node& rewards = Placed(tile, "Rewards", {0.0f, 1.0f}, {textWidth, 2 * REWARD_HEIGHT + 12.0f}, {textLeft, -178.0f});
    auto& grid = rewards.Add<platform::ui::GridLayoutGroup>();
    grid.cellSize = {REWARD_WIDTH, REWARD_HEIGHT};
    grid.spacing = {12.0f, 12.0f};
    grid.constraint = platform::ui::GridLayoutGroup::eConstraint::fixedColumnCount;
    grid.constraintCount = 3;

    auto& price = PricePill(tile, {1.0f, 0.0f}, {PRICE_WIDTH, PRICE_HEIGHT}, {-30.0f, 30.0f});

    auto& view = zNode.Add<StoreBundleView>();
    view.Bind(&button);
    view.m_textLabel = &name;
    view.m_timeLeftLabel = &timeLeft;
    view.m_itemIcon = &icon;
    view.m_costLabel = &price;
    // The view gets the builder, not a finished node, so the number of reward lines can follow the
    // bundle.
    view.m_rewardTemplate = &BuildRewardLine;
    view.m_rewardsContainer = &rewards;
    // The rim shows with the time left.
    rim.SetActive(false);
    // Marks the label as outside automatic layout, so it keeps the place given to it above.
    timeLeft.GetNode().Add<platform::ui::LayoutElement>().ignoreLayout = true;
    view.m_limitedRim = &rim;
}

// The tile gets no position of its own, as the grid in BuildGroup places it. The index serves only
// for the node's name, Pack0 to Pack5.
StoreItemView& BuildPack(Node& zGrid, int zIndex) {
    Node& tile = Element(zGrid, "Pack" + std::to_string(zIndex));
    auto& button = PressableTile(tile, TILE);
    auto& name = Label(Placed(tile, "Name", {0.5f, 1.0f}, {PACK_WIDTH - 24.0f, 90.0f}, {0.0f, -14.0f}), "",
                       eType::small, Anchor::middleCenter, TEXT_DIM);
    name.SetWrap(true);
    // Top to bottom, clear of each other: name, picture, quantity, price.
    Node& glow = Placed(tile, "Glow", {0.5f, 1.0f}, {210.0f, 160.0f}, {0.0f, -100.0f});
    Panel(glow, PICTURE_GLOW);
    auto& icon = Picture(Stretched(glow, "Picture", 10.0f));
    // Stands 130 units up from the tile's bottom, just clear of the price pill, which ends at 24 +
    // 100 = 124.
    auto& quantity =
        Label(Placed(tile, "Quantity", {0.5f, 0.0f}, {PACK_WIDTH, 76.0f}, {0.0f, 130.0f}), "", eType::figure);
    auto& price = PricePill(tile, {0.5f, 0.0f}, {PACK_WIDTH - 48.0f, 100.0f}, {0.0f, 24.0f});
    auto& view = tile.Add<StoreItemView>();
    view.Bind(&button);
    view.m_textLabel = &name;
    view.m_itemIcon = &icon;
    view.m_quantityLabel = &quantity;
    view.m_costLabel = &price;
    return view;
}

// Builds a heading with a grid of tiles under it. The view also receives the row's layout element,
// which gives it a hold on the row's height.
void BuildGroup(Node& zNode) {
    auto& element = Row(zNode, GROUP_HEIGHT);
    auto& title = Label(Placed(zNode, "Title", {0.5f, 1.0f}, {CONTENT_WIDTH, GROUP_HEADING}), "", eType::heading,
                        Anchor::middleLeft, ACCENT);
    Node& packs =
        Placed(zNode, "Packs", {0.5f, 1.0f}, {CONTENT_WIDTH, GROUP_HEIGHT - GROUP_HEADING}, {0.0f, -GROUP_HEADING});
    auto& grid = packs.Add<platform::ui::GridLayoutGroup>();
    grid.cellSize = {PACK_WIDTH, PACK_HEIGHT};
    grid.spacing = {PACK_GAP, PACK_GAP};
    grid.constraint = platform::ui::GridLayoutGroup::eConstraint::fixedColumnCount;
    grid.constraintCount = PACKS_PER_ROW;
    grid.childAlignment = platform::ui::eChildAlignment::upperCenter;
    auto& view = zNode.Add<StoreGroupView>();
    view.m_titleLabel = &title;
    view.m_layoutElement = &element;
    // All six tiles are made up front and in order, so position i in the view's list is the tile
    // named after i.
    for (int i = 0; i < PACKS_PER_GROUP; ++i) view.m_itemViews.emplace_back(&BuildPack(packs, i));
}

// A message in the middle of the list's place, for the offline and checking panels.
Node& MessagePanel(Node& zPanel, const char* zName, const LocString& zMessage, const char* zIcon) {
    Node& node = Placed(zPanel, zName, {0.5f, 0.5f}, {CONTENT_WIDTH, 520.0f}, {0.0f, -80.0f});
    Panel(node);
    // The checking panel passes null here and puts its spinner in the same spot, with the same
    // size and offset.
    if (zIcon) Icon(Placed(node, "Icon", {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -60.0f}), zIcon);
    auto& text = Label(Placed(node, "Message", {0.5f, 0.0f}, {CONTENT_WIDTH - 120.0f, 220.0f}, {0.0f, 50.0f}),
                       Text(zMessage), eType::caption);
    text.SetWrap(true);
    return node;
}
}  // namespace

StoreMode& BuildStoreScreen() {
    Frame frame = ModeFrame("StoreScreen");
    Node& panel = frame.panel;
    // Added first, so that it lies behind the rest of the panel.
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.55f));
    Label(Placed(panel, "Title", {0.5f, 1.0f}, {CONTENT_WIDTH, 130.0f}, {0.0f, -TITLE_TOP}),
          Text(L::Screen_Store_Title), eType::title);

    Node& viewport = Element(panel, "StoreScrollView");
    // Stretches with the panel's height and keeps fixed margins. The height is reduced by 370 + 40
    // = 410, which takes 205 from each end; moving the centre down by 165 then turns that into 370
    // at the top and 40 at the bottom.
    platform::ui::RectOf(viewport)
        .SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f})
        .SetSizeDelta({CONTENT_WIDTH + 40.0f, -(LIST_TOP + LIST_BOTTOM)})
        .SetAnchoredPosition({0.0f, (LIST_BOTTOM - LIST_TOP) / 2.0f});
    ScrollList list = VerticalScrollList(viewport);
    list.column.spacing = ROW_GAP;
    // The viewport is 40 units wider than the content, and the two 20-unit side paddings take that
    // up again, so rows come out at CONTENT_WIDTH.
    list.column.padding = {20.0f, 20.0f, 16.0f, 40.0f};

    // This panel and the offline one share the same place, and neither is hidden here; the mode
    // holds both so that it can choose which to show.
    Node& checking = MessagePanel(panel, "CheckingIAP", L::Screen_Store_Checking_Message, nullptr);
    Node& blade = Placed(checking, "Spinner", {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -60.0f});
    SpinnerBlade(blade);
    auto& spinner = blade.Add<ActivitySpinner>();
    spinner.Bind(&blade, nullptr);
    // The spinner is started as it is built, not when its panel is first shown.
    spinner.StartSpin("");
    Node& offline = MessagePanel(panel, "Offline", L::Screen_Store_Offline_Message, "icon_wifi_off");

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<StoreMode>();
    mode.m_storeScrollView = &list.scroll;
    // These are functions, so no group or bundle exists until one of them is called on a node.
    mode.m_groupTemplate = &BuildGroup;
    mode.m_bundleTemplate = &BuildBundle;
    mode.m_offlineContainer = &offline;
    mode.m_checkingIAPContainer = &checking;
    screen.Add<StoreModeInputs>();
    return mode;
}

}  // namespace Tessarine
