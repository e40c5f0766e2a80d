/*
 * Builds the Endless pre-race screen's node tree in code and hands its parts to the components
 * that run it. Sections are placed by their distance from the bottom edge, each with its own
 * panel, inside one container that can be hidden as a whole. The stage and boost tiles are not
 * built here directly: their build functions are given to the two pickers as item templates.
 * EndlessMode and EndlessModeInputs are added last, since they take pointers to parts that must
 * already exist.
 */
#include "platform/ui/layout.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/pre_race/pre_race_layout.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/scroll_rect.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units. The screen is built from the bottom up: Drive lowest, under the thumb.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float DRIVE_BOTTOM = 70.0f;
constexpr float DRIVE_WIDTH = 820.0f;
// The sections stack with 30 units between them: tokens end at 290 + 130 = 420 and stages start at
// 450, stages end at 880 and boosts start at 910, boosts end at 1240 and the car starts at 1270.
// Changing one height means moving every section above it.
constexpr float TOKENS_BOTTOM = 290.0f;
constexpr float TOKENS_HEIGHT = 130.0f;
constexpr float STAGES_BOTTOM = 450.0f;
constexpr float STAGES_HEIGHT = 430.0f;
constexpr float BOOSTS_BOTTOM = 910.0f;
constexpr float BOOSTS_HEIGHT = 330.0f;
constexpr float CAR_BOTTOM = 1270.0f;
constexpr float CAR_TOP = TOP_BAR_HEIGHT + 20.0f;  // from the top: the car takes all the height above its strip
constexpr float TITLE_WIDTH = 460.0f;              // in the car panel's top corner, across from the stars
constexpr float TITLE_HEIGHT = 110.0f;
constexpr float SECTION_LABEL = 64.0f;
constexpr float STAGE_TILE_WIDTH = 300.0f;
// A width of 300 gives 300 * 9 / 16 = 168.75, rounded up; change it together with the tile width.
constexpr float STAGE_PICTURE_HEIGHT = 169.0f;  // the pictures are 16:9
// Holds the 10 unit rim, the 169 unit picture and the 72 unit name, with 19 units to spare.
constexpr float STAGE_TILE_HEIGHT = 270.0f;
constexpr float STAGE_GAP = 28.0f;
constexpr float BUMPER_WIDTH = 48.0f;
constexpr float BOOST_TILE = 210.0f;
constexpr float BOOST_GAP = 40.0f;
constexpr float HIGHLIGHT_RIM = 10.0f;

// The label gets its own copy of the string, read once while the screen is built.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Anchored to the middle of the parent's bottom edge, so zBottom is a height above that edge and
// zX a shift from the centre line.
Node& FromBottom(Node& zParent, std::string zName, float zBottom, Vec2 zSize, float zX = 0.0f) {
    return Placed(zParent, std::move(zName), {0.5f, 0.0f}, zSize, {zX, zBottom});
}

void SectionLabel(Node& zSection, const LocString& zText) {
    Label(
        Placed(zSection, "Label", {0.5f, 1.0f}, {CONTENT_WIDTH - 2 * SPACING, SECTION_LABEL}, {0.0f, -SPACING * 0.5f}),
        Text(zText), eType::small, Anchor::middleLeft, TEXT_DIM);
}

CurrencyView& BoundCurrency(Node& zNode, eType zType) {
    CurrencyView& view = Currency(zNode, zType);
    return view;
}

// A stage to start from: its picture under a warm frame while chosen, its name below, a padlock while locked.
void BuildStageTile(Node& zNode) {
    auto& rect = platform::ui::RectOf(zNode);
    rect.SetSize({STAGE_TILE_WIDTH, STAGE_TILE_HEIGHT});
    // The row's layout group takes tile widths from this element, and the content's fitter adds
    // them up to find how far the row can scroll.
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredWidth = STAGE_TILE_WIDTH;
    element.preferredHeight = STAGE_TILE_HEIGHT;
    // Invisible, but it makes the whole tile, name included, take the tap, and it serves as the
    // button's target graphic.
    auto& hit = Fill(zNode, platform::CLEAR);
    auto& button = zNode.Add<platform::ui::Button>();
    button.SetTargetGraphic(&hit);
    button.SetPressedScale(PRESSED_SCALE);
    auto& gate = zNode.Add<InteractivityObject>();

    Node& picture =
        Placed(zNode, "Picture", {0.5f, 1.0f}, {STAGE_TILE_WIDTH, STAGE_PICTURE_HEIGHT}, {0.0f, -HIGHLIGHT_RIM});
    // The negative inset makes the panel 10 units larger than the picture on each side. It is
    // added before the preview so that the picture covers its middle and only the rim is seen.
    Node& highlight = Stretched(picture, "Highlight", -HIGHLIGHT_RIM);
    Panel(highlight, ACCENT);
    auto& preview = Stretched(picture, "Preview").Add<Atlas::UISprite>();
    Node& locked = Placed(picture, "Locked", {0.5f, 0.5f}, {96.0f, 96.0f});
    Icon(locked, "icon_locked");
    auto& name = Label(Placed(zNode, "Name", {0.5f, 0.0f}, {STAGE_TILE_WIDTH, 72.0f}, {0.0f, 0.0f}), "", eType::small);
    Node& badgeNode = Placed(picture, "FastTravelCost", {1.0f, 0.0f}, {120.0f, 60.0f}, {-10.0f, 10.0f});
    auto& badge = BoundCurrency(badgeNode, eType::small);

    // The view gets pointers to parts of its own tile. The name is created empty, and the preview
    // without a sprite, for the view to fill in.
    auto& view = zNode.Add<StageItemView>();
    view.m_button = &button;
    view.m_highlightImage = &highlight;
    view.m_stagePreview = &preview;
    view.m_fastTravelView = &badge;
    view.m_interactivity = &gate;
    view.m_lockedBadge = &locked;
    view.m_stageNameLabel = &name;
}

// A boost to arm: its icon on a dark tile that turns warm-framed while armed, the count owned in its corner.
void BuildBoostTile(Node& zNode) {
    platform::ui::RectOf(zNode).SetSize({BOOST_TILE, BOOST_TILE});
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredWidth = BOOST_TILE;
    element.preferredHeight = BOOST_TILE;
    Fill(zNode, platform::CLEAR);  // takes the taps
    // The warm rim shows round the tile while it is armed.
    auto& armed = Panel(Stretched(zNode, "Armed", -HIGHLIGHT_RIM), ACCENT);
    auto& background = Panel(Stretched(zNode, "Background"), NEUTRAL);
    auto& toggle = zNode.Add<platform::ui::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetPressedScale(PRESSED_SCALE);
    // The armed rim doubles as the toggle's checkmark, so switching the toggle is enough to show
    // or hide it. It is disabled just below so that a new tile starts unarmed.
    toggle.SetCheckmark(&armed);
    armed.SetEnabled(false);
    zNode.Add<InteractivityObject>();
    auto& icon = Stretched(zNode, "Icon", 26.0f).Add<Atlas::UISprite>();
    // The icon's box is square, so art of another shape would be stretched without this.
    icon.SetPreserveAspect(true);
    Node& quantityNode = Placed(zNode, "Quantity", {1.0f, 0.0f}, {120.0f, 64.0f}, {-8.0f, 4.0f});
    auto& quantity = Label(quantityNode, "", eType::small, Anchor::lowerRight);
    Node& priceNode = Placed(zNode, "Price", {0.5f, 0.0f}, {BOOST_TILE, 60.0f}, {0.0f, -64.0f});
    auto& price = BoundCurrency(priceNode, eType::small);

    auto& view = zNode.Add<BoostItemView>();
    view.m_boostToggle = &toggle;
    view.m_itemIcon = &icon;
    view.m_itemQuantityLabel = &quantity;
    view.m_costView = &price;
}

Atlas::UISprite& AtlasImage(Node& zNode, Atlas::UIAtlas::eAtlases zAtlas, const char* zSprite) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetSprite(zAtlas, zSprite);
    return sprite;
}
}  // namespace

EndlessMode& BuildEndlessScreen() {
    Frame frame = ModeFrame("EndlessScreen");
    Node& panel = frame.panel;
    // Holds all the pre-race controls except the leaderboard button, so that EndlessMode can hide
    // them with one call while the board is open.
    Node& bottom = Stretched(panel, "BottomContainer");

    // The car to race: the garage's preview fills the panel; its name and the way to the garage stay on it.
    // The live road shows through above the strip, where the garage's preview draws the car.
    CarToRaceParts car = BuildCarToRace(bottom, CONTENT_WIDTH, CAR_BOTTOM, CAR_TOP, "ChangeCar");
    Label(Placed(car.car, "Title", {1.0f, 1.0f}, {TITLE_WIDTH, TITLE_HEIGHT}, {-SPACING, 0.0f}),
          Text(L::Screen_Endless_Title), eType::heading, Anchor::middleRight);

    // Boosts.
    Node& boosts = FromBottom(bottom, "Boosts", BOOSTS_BOTTOM, {CONTENT_WIDTH, BOOSTS_HEIGHT});
    Panel(boosts);
    SectionLabel(boosts, L::Screen_Endless_ChooseBoost);
    // Four tiles take 4 * 210 + 3 * 40 = 960 units, which fits the 1040 of the row; a fifth would
    // need 1210.
    Node& boostRow = Placed(boosts, "Row", {0.5f, 0.0f}, {CONTENT_WIDTH, BOOST_TILE}, {0.0f, 30.0f});
    auto& boostLayout = boostRow.Add<platform::ui::HorizontalLayoutGroup>();
    boostLayout.spacing = BOOST_GAP;
    boostLayout.childAlignment = platform::ui::eChildAlignment::middleCenter;
    auto& boostSelect = boosts.Add<BoostSelectView>();
    // The picker is given the build function itself and makes its tiles under the row from the
    // state's list.
    boostSelect.m_itemTemplate = &BuildBoostTile;
    boostSelect.m_itemsContainer = &boostRow;

    // Start stages, scrolling sideways between two bumpers.
    Node& stages = FromBottom(bottom, "Stages", STAGES_BOTTOM, {CONTENT_WIDTH, STAGES_HEIGHT});
    Panel(stages);
    SectionLabel(stages, L::Screen_Endless_StartingStage);
    // Leaves each side a bumper's 48 units and 12 more: 1040 - 2 * 60 = 920.
    const float rowWidth = CONTENT_WIDTH - 2 * (BUMPER_WIDTH + 12.0f);
    Node& viewport = Placed(stages, "Viewport", {0.5f, 0.0f}, {rowWidth, STAGE_TILE_HEIGHT + 20.0f}, {0.0f, 24.0f});
    Fill(viewport, platform::CLEAR);  // takes the drags
    // Clips tiles that have scrolled past the ends, which would otherwise be drawn over the
    // bumpers.
    viewport.Add<platform::ui::RectMask>();
    Node& content = Element(viewport, "Content");
    // Pinned to the viewport's left edge and stretched to its height, with the pivot on the left,
    // so the content grows to the right as tiles are added and the first tile stays at the start.
    platform::ui::RectOf(content).SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f}).SetPivot({0.0f, 0.5f});
    auto& stageLayout = content.Add<platform::ui::HorizontalLayoutGroup>();
    stageLayout.spacing = STAGE_GAP;
    // The 14 units at each end are more than the 10 unit rim, so the mask does not cut the frame
    // of a chosen first or last tile.
    stageLayout.padding = {STAGE_GAP * 0.5f, STAGE_GAP * 0.5f, 0.0f, 0.0f};
    stageLayout.childAlignment = platform::ui::eChildAlignment::middleLeft;
    // Each tile adds 300 + 28 units once the end padding is counted. Two tiles need 656 and fit
    // the 920 of the viewport; three need 984, and the row starts to scroll.
    content.Add<platform::ui::ContentSizeFitter>().horizontal = platform::ui::ContentSizeFitter::eFit::preferredSize;
    // It has to sit on the viewport's node, because RefreshScrollIndicators takes the viewport's
    // size from the scroll rect's own node.
    auto& scroll = viewport.Add<platform::ui::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.SetViewport(&platform::ui::RectOf(viewport));
    scroll.SetContent(&platform::ui::RectOf(content));
    viewport.Add<InteractivityScrollRect>();
    auto& stageSelect = stages.Add<StageSelectScrollView>();
    stageSelect.m_itemTemplate = &BuildStageTile;
    stageSelect.m_itemsContainer = &content;

    using eAtlases = Atlas::UIAtlas::eAtlases;
    const Vec2 bumperSize{BUMPER_WIDTH, STAGE_PICTURE_HEIGHT + 40.0f};
    // Works out to 24 + 270 - 169 - 30 = 95, which with the height of 209 sets the bumper beside
    // the pictures and not beside the names.
    const float bumperY = 24.0f + STAGE_TILE_HEIGHT - STAGE_PICTURE_HEIGHT - 30.0f;
    Node& leftBarNode = Placed(stages, "LeftBar", {0.0f, 0.0f}, bumperSize, {8.0f, bumperY});
    auto& leftBar = AtlasImage(leftBarNode, eAtlases::LayoutAtlas, "scroll_bumper_unlit_left");
    Node& leftArrowNode = Placed(leftBarNode, "Arrow", {0.5f, 0.5f}, {56.0f, 56.0f});
    // Half a turn lets the left side use the same arrow sprites as the right, so the refresh code
    // can set one pair of names for both.
    leftArrowNode.SetLocalRotation(glm::angleAxis(glm::pi<float>(), platform::Vec3(0.0f, 0.0f, 1.0f)));
    auto& leftArrow = AtlasImage(leftArrowNode, eAtlases::IconAtlas, "icon_arrow_unlit");
    Node& rightBarNode = Placed(stages, "RightBar", {1.0f, 0.0f}, bumperSize, {-8.0f, bumperY});
    auto& rightBar = AtlasImage(rightBarNode, eAtlases::LayoutAtlas, "scroll_bumper_unlit_right");
    auto& rightArrow = AtlasImage(Placed(rightBarNode, "Arrow", {0.5f, 0.5f}, {56.0f, 56.0f}), eAtlases::IconAtlas,
                                  "icon_arrow_unlit");

    // Travel tokens: the balance with a way to buy more, and what the chosen start stage costs.
    Node& tokens = FromBottom(bottom, "Tokens", TOKENS_BOTTOM, {CONTENT_WIDTH, TOKENS_HEIGHT});
    Panel(tokens);
    Node& balanceNode = Placed(tokens, "Balance", {0.0f, 0.5f}, {260.0f, 90.0f}, {SPACING, 0.0f});
    auto& balance = BoundCurrency(balanceNode, eType::figure);
    // Starts 10 units after the balance, which is 260 wide from the same margin.
    Node& getTokensNode = Placed(tokens, "GetTravelTokens", {0.0f, 0.5f}, {110.0f, 100.0f}, {SPACING + 270.0f, 0.0f});
    ButtonParts getTokensParts = Button(getTokensNode, "+", eButton::neutral);
    getTokensParts.caption.SetColor(ACCENT);
    auto& getTokens = getTokensParts.button;
    Node& costNode = Placed(tokens, "FastTravelCost", {1.0f, 0.5f}, {170.0f, 90.0f}, {-SPACING, 0.0f});
    auto& cost = BoundCurrency(costNode, eType::figure);
    // A child of the cost's node, so it disappears with the figure when City is chosen. It starts
    // 410 units to the left and is 400 wide, which ends it 10 units short of the figure.
    Label(Placed(costNode, "Caption", {0.0f, 0.5f}, {400.0f, 100.0f}, {-410.0f, 0.0f}),
          Text(L::Screen_Endless_FastTravelCost), eType::small, Anchor::middleRight, TEXT_DIM);

    // The shift of (1040 - 820) / 2 = 110 lines Drive up with the right edge of the content and
    // leaves 220 units free at the left of its row.
    Node& driveNode =
        FromBottom(bottom, "Drive", DRIVE_BOTTOM, {DRIVE_WIDTH, BUTTON_HEIGHT}, (CONTENT_WIDTH - DRIVE_WIDTH) / 2.0f);
    auto& drive = Button(driveNode, Text(L::Button_Drive), eButton::accent).button;

    // The leaderboard button stays while the board covers the rest.
    auto& leaderboard = BuildLeaderboardButton(panel, CONTENT_WIDTH, DRIVE_BOTTOM);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<EndlessMode>();
    mode.m_carSelectView = &car.car;
    mode.m_carNameLabel = &car.name;
    mode.m_bottomContainer = &bottom;
    mode.m_boostSelectView = &boostSelect;
    mode.m_stageSelectView = &stageSelect;
    mode.m_costView = &cost;
    mode.m_travelTokens = &balance;
    mode.m_stageScrollRect = &scroll;
    mode.m_leftBar = &leftBar;
    mode.m_leftArrow = &leftArrow;
    mode.m_rightBar = &rightBar;
    mode.m_rightArrow = &rightArrow;
    // The values are matched to the fields of Controls by position. The last three are all
    // buttons, so swapping two of them would still compile but wire the wrong action.
    screen.Add<EndlessModeInputs>().Bind(
        {&car.changeCar, &boostSelect, &stageSelect, &getTokens, &drive, &leaderboard});
    // The reference is to a component owned by the node tree, so it is valid only as long as the
    // screen's nodes are.
    return mode;
}

}  // namespace Tessarine
