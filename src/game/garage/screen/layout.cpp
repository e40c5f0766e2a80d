// The garage screen, built in code: the title, the car panel over the showroom picture, the unlock panel, the four
// layouts and the tab bar that switches between them.
#include "game/garage/screen/layout.h"

#include "game/data/game_data_helper.h"
#include "game/garage/screen/garage_screen.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {
namespace {

using platform::Node;
using platform::Vec2;
using platform::ui::RectOf;
using namespace theme;
using L = Localization;
using A = Atlas::UIAtlas::eAtlases;
using Anchor = platform::ui::eTextAnchor;

// Canvas units, from the top of the 2048-unit canvas; the top bar takes the first 210.
constexpr float CONTENT_WIDTH = 1060.0f;
constexpr float HEADER_TOP = 222.0f;
constexpr float HEADER_HEIGHT = 110.0f;
constexpr float PANEL_TOP = 330.0f;
constexpr float NAME_HEIGHT = 96.0f;
constexpr float STAR_SIZE = 60.0f;
constexpr float CAR_TOP = 480.0f;         // the showroom picture
constexpr Vec2 CAR_SIZE{960.0f, 650.0f};  // the texture's own shape, 0.9 of the width by 700
constexpr float ACTION_TOP = 1140.0f;     // level-up, unlock
constexpr float ACTION_HEIGHT = 140.0f;
constexpr float LAYOUT_TOP = 1300.0f;      // upgrades and customisation
constexpr float FULL_LAYOUT_TOP = 350.0f;  // crates and inventory, with the car panel hidden
constexpr float LAYOUT_BOTTOM = 1845.0f;
constexpr float TAB_BAR_HEIGHT = 170.0f;
constexpr float TAB_BAR_BOTTOM = 22.0f;
constexpr float TAB_ICON = 128.0f;
constexpr float GAP = 20.0f;
constexpr float PIN = 60.0f;
// With the present numbers a cell is (1845 - 1300 - 20) / 2 = 262.5 units high, so two rows and
// the gap between them fill the band from LAYOUT_TOP to LAYOUT_BOTTOM exactly.
constexpr float UPGRADE_CELL_HEIGHT = (LAYOUT_BOTTOM - LAYOUT_TOP - GAP) / 2.0f;
constexpr float CUSTOM_TAB_HEIGHT = 120.0f;
constexpr float BUMPER_WIDTH = 70.0f;
constexpr float LIST_INSET = BUMPER_WIDTH + 8.0f;  // a variant list's edge, clear of its bumper
// 1060 - 2 * 78 = 904 units, the strip left between the two bumpers and their clearance.
constexpr float LIST_WIDTH = CONTENT_WIDTH - 2 * LIST_INSET;
constexpr int TILES_SHOWN = 4;  // whole, so that no tile's count is cut at the list's edge before it scrolls
// The width comes out of the list, not the other way round: (904 - 3 * 20) / 4 = 211 units, so
// four tiles and three gaps make 904 again. Changing GAP, BUMPER_WIDTH or TILES_SHOWN resizes the
// tiles.
constexpr Vec2 TILE_SIZE{(LIST_WIDTH - (TILES_SHOWN - 1) * GAP) / TILES_SHOWN, 276.0f};
constexpr float CUSTOM_ACTION_HEIGHT = 110.0f;
constexpr int CRATE_ROWS = 5;  // one for each kind of crate
// Five rows and four gaps fill the whole band: (1845 - 350 - 80) / 5 = 283 units a row.
constexpr float CRATE_ROW_HEIGHT = (LAYOUT_BOTTOM - FULL_LAYOUT_TOP - (CRATE_ROWS - 1) * GAP) / CRATE_ROWS;
constexpr Vec2 INVENTORY_TILE{244.0f, 260.0f};
constexpr platform::Color VEIL = Rgb(0x05070E, 0.55f);
constexpr platform::Color LOCKED_VEIL = Rgb(0x05070E, 0.72f);
constexpr platform::Color UPGRADES_LOCKED_VEIL = Rgb(0x05070E, 0.45f);
constexpr platform::Color SELECTED_RIM = Rgb(0xFF8A1F, 0.95f);
constexpr platform::Color TRACK = Rgb(0x000000, 0.45f);
constexpr float BAR_RIM = 6.0f;  // the track showing round an upgrade bar's fill
// A phone taller than 9:16 gives the panel more height than the 2048 units above; it is shared out down the screen.
// The band of the car takes this share of it, with the car in its middle, and the layout under the car the rest; the
// crates and the inventory, without the car, take it all.
constexpr float CAR_SHARE = 0.5f;

// Copies the entry's text at the moment of the call. Captions made with it are set once, while the
// screen is built, and do not follow a later change of the entry.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Places a node by the distance of its top edge from the parent's top, centred across plus zX. The
// y axis points up, hence the minus sign. Hang relies on this placement when it reads the distance
// back.
Node& FromTop(Node& zParent, std::string zName, float zTop, Vec2 zSize, float zX = 0.0f) {
    return Placed(zParent, std::move(zName), {0.5f, 1.0f}, zSize, {zX, -zTop});
}

// Gives a node hung from the top of a full-height parent its share of a tall screen's extra height: on a 9:16 screen
// it stays where it was placed, and on a taller one its top edge moves down by zTopShare of the extra height and its
// bottom edge by zBottomShare (0 stays with the top of the screen, 1 goes with its foot), so that it grows by the
// difference of the two.
Node& Hang(Node& zNode, float zTopShare, float zBottomShare) {
    // The shares are fractions of this design height. An edge anchored at share s lies at s *
    // height on the real screen, so subtracting s * HEIGHT minus its old place puts it back where
    // it was on the design canvas.
    constexpr float HEIGHT = platform::ui::UiScreen::CANVAS_HEIGHT;
    auto& rect = RectOf(zNode);
    // Reads the position as a distance below the parent's top, which holds only while the node is
    // still anchored there. Call Hang once, straight after placing the node: a second call would
    // take the new offset for that distance.
    const float top = -rect.AnchoredPosition().y;
    const float bottom = top + rect.SizeDelta().y;
    // For the car picture, with top 480, bottom 1130 and both shares 0.25, the offsets are 512 -
    // 480 = 32 and 512 - 1130 = -618. On a canvas of 2448 units its top lies at 612 - 32 = 580,
    // which is 480 plus a quarter of the extra 400.
    const float topOffset = zTopShare * HEIGHT - top;
    const float bottomOffset = zBottomShare * HEIGHT - bottom;
    // Anchors count from the foot of the parent while the shares count from its top, so they are
    // inverted and the bottom share gives the lower anchor. The horizontal anchors are kept, which
    // lets nodes on the left or right side be hung too.
    rect.SetAnchors({rect.AnchorMin().x, 1.0f - zBottomShare}, {rect.AnchorMax().x, 1.0f - zTopShare});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, topOffset});
    // The size is relative to the span between the anchors. With equal shares that span is zero
    // and this is the plain height, 32 + 618 = 650 for the car; with different shares the span
    // adds the growth.
    rect.SetSizeDelta({rect.SizeDelta().x, topOffset - bottomOffset});
    return zNode;
}

Atlas::UISprite& Sprite(Node& zNode, A zAtlas, std::string_view zName) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetSprite(zAtlas, zName);
    // Fits the picture inside its rect without distorting it, so callers can give a square or
    // rough box. A caller that wants the rect filled has to switch this off again, as the list
    // bumpers do.
    sprite.SetPreserveAspect(true);
    return sprite;
}

// The pin sits on the owner's top right corner and juts out 8 units both ways. As a child it moves
// and hides with the owner, and it starts hidden until something sets it active.
Node& Pin(Node& zOwner) {
    Node& pin = Placed(zOwner, "NotificationPin", {1.0f, 1.0f}, {PIN, PIN}, {8.0f, 8.0f});
    Sprite(pin, A::IconAtlas, "icon_notification_pin");
    pin.SetActive(false);
    return pin;
}

// The bar of an upgrade: a dark track with a warm fill.
platform::ui::Slider& LevelBar(Node& zNode) {
    Panel(zNode, TRACK);
    return ShareBar(zNode, ACCENT, BAR_RIM).slider;
}

// ---- Car panel and unlock ----

GarageCarSelectView& BuildCarPanel(Node& zPanel, platform::ui::Button*& oNext, platform::ui::Button*& oPrevious) {
    Node& container = Stretched(zPanel, "CarPanel");
    auto& view = container.Add<GarageCarSelectView>();
    view.m_container = &container;
    view.m_vehicleName =
        &Label(FromTop(container, "VehicleName", PANEL_TOP, {CONTENT_WIDTH - 360.0f, NAME_HEIGHT}), "", eType::heading);
    view.m_starLevelViewDisplay =
        &GaragePopups::StarRow(FromTop(container, "Stars", PANEL_TOP + NAME_HEIGHT + 8.0f, {CONTENT_WIDTH, STAR_SIZE}));
    // Equal shares move the picture without stretching it. The action row below moves by the full
    // CAR_SHARE, so half of that keeps the car in the middle of the band: with 400 extra units the
    // row drops 200 and the car 100.
    Node& image = Hang(FromTop(container, "CarDisplay", CAR_TOP, CAR_SIZE), CAR_SHARE / 2, CAR_SHARE / 2);
    view.m_carDisplay = &image.Add<platform::ui::RawImage>();

    Node& navigation = Stretched(zPanel, "Navigation");
    view.m_navigationButtonsContainer = &navigation;
    // Makes one arrow at a side of the screen: zSide 0 is the left edge and 1 the right, and the
    // sign turns the 24 unit margin inwards. Its top lies at 480 + 650 * 0.45 = 772.5, and it
    // takes the same shares as the picture, so both move together on a tall screen.
    const auto arrow = [&](const char* zName, float zSide, bool zFlip) -> platform::ui::Button& {
        Node& node = Hang(Placed(navigation, zName, {zSide, 1.0f}, {ICON_BUTTON, ICON_BUTTON},
                                 {(zSide < 0.5f ? 1.0f : -1.0f) * 24.0f, -(CAR_TOP + CAR_SIZE.y * 0.45f)}),
                          CAR_SHARE / 2, CAR_SHARE / 2);
        Panel(node, Rgb(0x0B1122, 0.7f));
        auto& button = node.Add<platform::ui::Button>();
        // Panel has to run before this, as Get looks up the image that Panel put on the node.
        button.SetTargetGraphic(node.Get<platform::ui::Image>());
        button.SetPressedScale(PRESSED_SCALE);
        node.Add<InteractivityObject>();
        Node& icon = Stretched(node, "Icon", 30.0f);
        Sprite(icon, A::IconAtlas, "icon_arrow");
        // The arrow art serves the next button as drawn and is mirrored for the previous one. The
        // flip is on the icon child, which leaves the scale of the button's own node alone.
        if (zFlip) icon.SetLocalScale({-1.0f, 1.0f, 1.0f});
        return button;
    };
    oPrevious = &arrow("PreviousCar", 0.0f, true);
    oNext = &arrow("NextCar", 1.0f, false);
    // Has to follow the assignment of oNext, which it dereferences.
    view.m_notificatioPin = &Pin(oNext->GetNode());

    // The star level-up part, for the upgrade layout.
    Node& upgrade =
        Hang(FromTop(container, "LevelUp", ACTION_TOP, {CONTENT_WIDTH, ACTION_HEIGHT}), CAR_SHARE, CAR_SHARE);
    view.m_upgradeContainer = &upgrade;
    // The level-up button, the skip button and the info panel lie over each other in this one row,
    // so two of them active at once would overlap.
    Node& levelUp = Placed(upgrade, "LevelUpButton", {0.5f, 0.5f}, {WIDE_BUTTON_WIDTH, ACTION_HEIGHT});
    view.m_levelUpButton = &Button(levelUp, Text(L::Screen_Garage_LevelUpButton), eButton::accent).button;
    Node& skip = Placed(upgrade, "SkipLevelUpButton", {0.5f, 0.5f}, {WIDE_BUTTON_WIDTH, ACTION_HEIGHT});
    // The caption is left empty here and kept in m_skipLevelUpLabel, so that its text can be
    // filled in later.
    ButtonParts skipParts = Button(skip, "", eButton::neutral);
    skipParts.caption.SetFontSize(TypeSize(eType::body));
    view.m_skipLevelUpButton = &skipParts.button;
    view.m_skipLevelUpLabel = &skipParts.caption;
    Node& info = Stretched(upgrade, "LevelUpInfo");
    Panel(info, PANEL);
    view.m_levelUpInfo = &info;
    view.m_levelUpLabel = &Label(Stretched(info, "Label", 16.0f), "", eType::body, Anchor::middleCenter, TEXT_DIM);

    // The previewed variant's part, for the customise layout: under the variant list.
    Node& custom = Placed(container, "Customisation", {0.5f, 0.0f}, {CONTENT_WIDTH, CUSTOM_ACTION_HEIGHT},
                          {0.0f, 2048.0f - LAYOUT_BOTTOM});
    // Anchored to the foot of the screen, this part needs no Hang: it goes down with the foot on a
    // tall screen. Its 203 units of offset (2048 - 1845) put it between 1735 and 1845 on a 9:16
    // one.
    view.m_customisationContainer = &custom;
    Node& equip = Placed(custom, "EquipButton", {0.5f, 0.5f}, {BUTTON_WIDTH, CUSTOM_ACTION_HEIGHT});
    view.m_equipButton = &Button(equip, Text(L::Button_Equip), eButton::accent).button;
    Node& buy = Placed(custom, "BuyButton", {0.5f, 0.5f}, {WIDE_BUTTON_WIDTH, CUSTOM_ACTION_HEIGHT});
    ButtonParts buyParts = Button(buy, Text(L::Button_Buy), eButton::accent);
    // Confines the caption to the left half of the button, because the cost view takes the right
    // side. Without this a centred caption would run under the price.
    RectOf(buyParts.caption.GetNode()).Stretch(SPACING, 0.0f, WIDE_BUTTON_WIDTH * 0.5f, 0.0f);
    view.m_buyButton = &buyParts.button;
    view.m_buyCostView = &Currency(Placed(buy, "Cost", {1.0f, 0.5f}, {320.0f, 80.0f}, {-SPACING, 0.0f}), eType::body);
    Node& installed = Placed(custom, "Installed", {0.5f, 0.5f}, {BUTTON_WIDTH, CUSTOM_ACTION_HEIGHT});
    Panel(installed, Rgb(0x47F91E, 0.16f));
    Label(Stretched(installed, "Caption"), Text(L::Screen_Garage_Installed), eType::body, Anchor::middleCenter,
          PLAYER_ROW);
    view.m_installedContainer = &installed;
    // Stretched over the full width of the row, the locked part would cover the equip, buy and
    // installed parts, which share its centre.
    Node& locked = Stretched(custom, "Locked");
    Panel(locked, PANEL);
    view.m_lockedContainer = &locked;
    Sprite(Placed(locked, "Lock", {0.0f, 0.5f}, {80.0f, 80.0f}, {SPACING, 0.0f}), A::IconAtlas, "icon_locked");
    view.m_blueprintsRequirements = &Currency(Placed(locked, "Blueprints", {0.5f, 0.5f}, {360.0f, 86.0f}), eType::body);
    // Wire comes after the members above have been assigned. Keep it last when adding a part to
    // this panel.
    view.Wire();
    return view;
}

// Takes the same rect and shares as the LevelUp row of the car panel, so the two stand in for each
// other under the car. Both of its buttons are centred on one spot as well. The buttons go to the
// caller for the inputs, the containers and figures to the view.
GarageUnlockCarView& BuildUnlockPanel(Node& zPanel, platform::ui::Button*& oGold, platform::ui::Button*& oBlueprints) {
    Node& panel = Hang(FromTop(zPanel, "UnlockCar", ACTION_TOP, {CONTENT_WIDTH, ACTION_HEIGHT}), CAR_SHARE, CAR_SHARE);
    auto& view = panel.Add<GarageUnlockCarView>();
    Node& gold = Placed(panel, "UnlockGold", {0.5f, 0.5f}, {WIDE_BUTTON_WIDTH, ACTION_HEIGHT});
    view.m_unlockGoldContainer = &gold;
    ButtonParts goldParts = Button(gold, Text(L::Unlock_Button), eButton::accent);
    RectOf(goldParts.caption.GetNode()).Stretch(SPACING, 0.0f, WIDE_BUTTON_WIDTH * 0.5f, 0.0f);
    oGold = &goldParts.button;
    view.m_unlockGoldCostView = &Currency(Placed(gold, "Cost", {1.0f, 0.5f}, {320.0f, 86.0f}, {-SPACING, 0.0f}));
    Node& blueprints = Placed(panel, "UnlockBlueprints", {0.5f, 0.5f}, {WIDE_BUTTON_WIDTH, ACTION_HEIGHT});
    view.m_unlockBlueprintsContainer = &blueprints;
    ButtonParts blueprintParts = Button(blueprints, Text(L::Unlock_Button), eButton::accent);
    // Leaves the right half of the button to the blueprint count, as the gold button does for its
    // price.
    RectOf(blueprintParts.caption.GetNode()).Stretch(SPACING, 0.0f, WIDE_BUTTON_WIDTH * 0.5f, 0.0f);
    oBlueprints = &blueprintParts.button;
    // The icon takes 96 units from the left and the figure 210 from the right of these 320, which
    // leaves 14 between them.
    Node& count = Placed(blueprints, "Count", {1.0f, 0.5f}, {320.0f, 86.0f}, {-SPACING, 0.0f});
    Sprite(Placed(count, "Icon", {0.0f, 0.5f}, {96.0f, 96.0f}), A::IconAtlas, "icon_blueprint");
    view.m_blueprintRequirement = &Label(Placed(count, "Figure", {1.0f, 0.5f}, {210.0f, 86.0f}), "", eType::figure,
                                         Anchor::middleLeft, TEXT_ON_ACCENT);
    return view;
}

// ---- Layout tabs ----

struct TabArt {
    const char* name;
    const char* icon;
    // Drawn at the same place and size as icon, and after it, so it covers the plain icon when
    // shown.
    const char* activeIcon;
};

// A tab of the bar: its highlight icon is the "WhiteIcon" child of the toggle's graphic, and its pin sits on it,
// outside the layout that hides.
platform::ui::Toggle& LayoutTab(Node& zBar, platform::ui::ToggleGroup& zGroup, const TabArt& zArt, int zIndex,
                                platform::Node*& oPin) {
    // Four tabs and three gaps fill the bar: (1060 - 60) / 4 = 250 units each, at x 0, 270, 540
    // and 810. A fifth tab would need this divisor changed as well as the loop in
    // BuildGarageScreen.
    const float width = (CONTENT_WIDTH - 3 * GAP) / 4.0f;
    Node& tab = Placed(zBar, zArt.name, {0.0f, 0.5f}, {width, TAB_BAR_HEIGHT}, {zIndex * (width + GAP), 0.0f});
    auto& background = Panel(tab, NEUTRAL);
    auto& toggle = tab.Add<platform::ui::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetPressedScale(PRESSED_SCALE);
    // Joining the bar's shared group ties the four toggles together as one choice of layout.
    toggle.SetGroup(&zGroup);
    tab.Add<InteractivityObject>();
    Node& selected = Stretched(tab, "Selected");
    Panel(selected, Rgb(0xFF8A1F, 0.22f));
    // The translucent orange panel is the toggle's checkmark, so the toggle shows and hides it
    // with its own state.
    toggle.SetCheckmark(selected.Get<platform::ui::Image>());
    Sprite(Placed(tab, "Icon", {0.5f, 0.5f}, {TAB_ICON, TAB_ICON}), A::IconAtlas, zArt.icon);
    // Keep this node directly under the tab and under this name: the tab carries the toggle's
    // target graphic, and the highlight belongs to that graphic's children.
    Node& white = Placed(tab, "WhiteIcon", {0.5f, 0.5f}, {TAB_ICON, TAB_ICON});
    Sprite(white, A::IconAtlas, zArt.activeIcon);
    white.SetActive(false);
    // Handed out by reference because the pin is kept by the layout's view, not by the tab.
    oPin = &Pin(tab);
    return toggle;
}

// ---- Upgrade layout ----

GarageUpgradeButton& UpgradeCell(Node& zLayout, eCarUpgrade zKind, int zIndex) {
    // Each cell is (1060 - 20) / 2 = 520 wide and its centre lies 270 to the left or right of the
    // middle, which leaves the 20 unit gap between the columns.
    const float width = (CONTENT_WIDTH - GAP) / 2.0f;
    const float x = (zIndex % 2 == 0 ? -1.0f : 1.0f) * (width + GAP) / 2.0f;
    // The index fills the grid row by row: 0 and 1 are the upper row, 2 and 3 the lower.
    const int row = zIndex / 2;
    const float rowShare = (1.0f - CAR_SHARE) / 2.0f;  // each of the two rows grows by its half of the layout's share
    // With 400 extra units the upper row's edges move by 200 and 300 and the lower row's by 300
    // and 400. Both rows grow by 100, and the gap keeps its 20 units because the edges on either
    // side of it have the same share.
    Node& cell = Hang(FromTop(zLayout, platform::EnumName(zKind), LAYOUT_TOP + row * (UPGRADE_CELL_HEIGHT + GAP),
                              {width, UPGRADE_CELL_HEIGHT}, x),
                      CAR_SHARE + row * rowShare, CAR_SHARE + (row + 1) * rowShare);
    Panel(cell);
    auto& view = cell.Add<GarageUpgradeButton>();
    view.Initialise(zKind);
    Sprite(Placed(cell, "Icon", {0.0f, 1.0f}, {84.0f, 84.0f}, {20.0f, -16.0f}), A::IconAtlas,
           Game::GameDataHelper::GetUpgradeSprite(zKind).SpriteName);
    view.m_upgradeNameLabel = &Label(Placed(cell, "Name", {0.0f, 1.0f}, {width - 140.0f, 84.0f}, {120.0f, -16.0f}), "",
                                     eType::caption, Anchor::middleLeft);
    // The bar across the middle, between the name at the top and the button at the foot, however tall the cell.
    view.m_levelSlider = &LevelBar(Placed(cell, "Level", {0.5f, 0.5f}, {width - 40.0f, 30.0f}));

    // The 480 units are divided between the 200 of the parts and the 270 of the pill, with 10 to
    // spare. The timer state uses the same division, with 190 for the time left.
    const Vec2 area{width - 40.0f, 92.0f};
    // The whole foot of the cell is the upgrade button, whatever it shows, so that a kind at its maximum still takes
    // the tap that answers with the maximum-level alert; a running timer's skip button inside it takes its own.
    Node& button = Placed(cell, "UpgradeButton", {0.5f, 0.0f}, area, {0.0f, 16.0f});
    Fill(button, platform::CLEAR);  // takes the taps between the parts and the pill
    auto& upgradeButton = button.Add<platform::ui::Button>();
    upgradeButton.SetPressedScale(PRESSED_SCALE);
    button.Add<InteractivityObject>();
    view.m_upgradeButton = &upgradeButton;
    Node& upgrade = Stretched(button, "Upgrade");
    view.m_upgradeContainer = &upgrade;
    Node& parts = Placed(upgrade, "Parts", {0.0f, 0.5f}, {200.0f, 80.0f});
    Sprite(Placed(parts, "Icon", {0.0f, 0.5f}, {64.0f, 64.0f}), A::IconAtlas, "icon_upgrade_arrow_small");
    view.m_upgradeRequirementLabel =
        &Label(Placed(parts, "Figure", {1.0f, 0.5f}, {130.0f, 80.0f}), "", eType::body, Anchor::middleLeft);
    Node& pill = Placed(upgrade, "Pill", {1.0f, 0.5f}, {270.0f, area.y});
    Node& ready = Stretched(pill, "Ready");
    // The press feedback goes to the ready pill, since the fill on the button's own node is clear
    // and would show nothing.
    upgradeButton.SetTargetGraphic(&Panel(ready, ACCENT));
    Label(Stretched(ready, "Caption", 8.0f), Text(L::Button_Upgrade), eType::body, Anchor::middleCenter,
          TEXT_ON_ACCENT);
    view.m_upgradeReadyContainer = &ready;
    // Has the same rect as the ready pill and differs in colours, so switching between the two
    // does not move the caption.
    Node& notReady = Stretched(pill, "NotReady");
    Panel(notReady, NEUTRAL);
    Label(Stretched(notReady, "Caption", 8.0f), Text(L::Button_Upgrade), eType::body, Anchor::middleCenter, TEXT_DIM);
    view.m_upgradeNotReadyContainer = &notReady;
    // The upgrade, maximum-level and upgrading parts all stretch over the same button, one for
    // each state; showing two would draw one over the other.
    Node& max = Stretched(button, "MaxLevel");
    Panel(max, Rgb(0x47F91E, 0.16f));
    Label(Stretched(max, "Caption"), Text(L::Screen_Garage_MaxLevelUpgrade), eType::body, Anchor::middleCenter,
          PLAYER_ROW);
    view.m_maxLevelContainer = &max;

    Node& upgrading = Stretched(button, "Upgrading");
    view.m_upgradingContainer = &upgrading;
    view.m_upgradingLabel = &Label(Placed(upgrading, "TimeLeft", {0.0f, 0.5f}, {area.x - 290.0f, 80.0f}), "",
                                   eType::body, Anchor::middleLeft);
    Node& skip = Placed(upgrading, "Skip", {1.0f, 0.5f}, {270.0f, area.y});
    Panel(skip, ACCENT);
    auto& skipButton = skip.Add<platform::ui::Button>();
    skipButton.SetTargetGraphic(skip.Get<platform::ui::Image>());
    skipButton.SetPressedScale(PRESSED_SCALE);
    skip.Add<InteractivityObject>();
    view.m_skipUpgradeButton = &skipButton;
    view.m_costView = &Currency(Placed(skip, "Cost", {0.5f, 0.5f}, {190.0f, 80.0f}), eType::body);

    // Runs once the kind is set and the parts above are assigned, so new members belong before it.
    view.Wire();
    return view;
}

GarageUpgradeLayoutView& BuildUpgradeLayout(Node& zPanel) {
    Node& layout = Stretched(zPanel, "UpgradeLayout");
    auto& view = layout.Add<GarageUpgradeLayoutView>();
    view.m_upgradeEngineView = &UpgradeCell(layout, eCarUpgrade::Engine, 0);
    view.m_upgradeTiresView = &UpgradeCell(layout, eCarUpgrade::Tires, 1);
    view.m_upgradeWeightView = &UpgradeCell(layout, eCarUpgrade::Weight, 2);
    view.m_upgradeNitrousView = &UpgradeCell(layout, eCarUpgrade::Nitrous, 3);
    // Over the four upgrades of a locked car, so that it takes their taps; they stay readable beneath.
    Node& locked =
        Hang(FromTop(layout, "Locked", LAYOUT_TOP, {CONTENT_WIDTH, LAYOUT_BOTTOM - LAYOUT_TOP}), CAR_SHARE, 1.0f);
    // Its shares run from CAR_SHARE to 1, the same span as the two rows together, so the veil
    // still covers the cells exactly when they grow. It is added after them to lie on top.
    Panel(locked, UPGRADES_LOCKED_VEIL);
    Sprite(Placed(locked, "Lock", {0.5f, 0.5f}, {120.0f, 120.0f}), A::IconAtlas, "icon_locked");
    view.m_lockedOverlay = &locked;
    locked.SetActive(false);
    return view;
}

// ---- Customise layout ----

// A variant tile: its picture, the warm frame of the previewed one, the tick of the equipped one, the price of one
// that can be bought, and a veil with its blueprint count over one still locked.
void BuildVariantTile(Node& zTile) {
    // This function fills in a bare node for one tile. VariantList passes it to the list as the
    // item template, so a change here reaches the tiles of all four kinds.
    RectOf(zTile).SetSizeDelta(TILE_SIZE);
    auto& element = zTile.Add<platform::ui::LayoutElement>();
    // The row's layout group and its size fitter work from preferred sizes. These keep four tiles
    // and their gaps at exactly the 904 units of the list.
    element.preferredWidth = TILE_SIZE.x;
    element.preferredHeight = TILE_SIZE.y;
    auto& background = Panel(zTile, NEUTRAL);
    auto& view = zTile.Add<CustomizationItemView>();
    auto& button = zTile.Add<platform::ui::Button>();
    button.SetTargetGraphic(&background);
    button.SetPressedScale(PRESSED_SCALE);
    zTile.Add<InteractivityObject>();
    view.m_itemButton = &button;
    // The negative inset lets the rim stand 6 units outside the tile, and the inner panel is inset
    // by 10, which leaves a frame 10 units wide. It comes before the icon so that the inner panel
    // covers the tile's background and not the picture.
    Node& selected = Stretched(zTile, "Selected", -6.0f);
    Panel(selected, SELECTED_RIM);
    Panel(Stretched(selected, "Inner", 10.0f), NEUTRAL);
    view.m_selectedContainer = &selected;
    view.m_itemIcon =
        &Sprite(Placed(zTile, "Icon", {0.5f, 1.0f}, {196.0f, 196.0f}, {0.0f, -16.0f}), A::CustomizationAtlas, "empty");
    Node& buy = Placed(zTile, "Buy", {0.5f, 0.0f}, {TILE_SIZE.x - 20.0f, 64.0f}, {0.0f, 8.0f});
    view.m_buyContainer = &buy;
    view.m_costView = &Currency(Placed(buy, "Cost", {0.5f, 0.5f}, {170.0f, 64.0f}), eType::small);
    Node& equipped = Placed(zTile, "Equipped", {1.0f, 1.0f}, {72.0f, 72.0f}, {-8.0f, -8.0f});
    Sprite(equipped, A::IconAtlas, "icon_tick");
    view.m_equippedContainer = &equipped;
    // Added after the picture, price and tick so that the veil dims whatever of them is shown.
    Node& locked = Stretched(zTile, "Locked");
    Panel(locked, LOCKED_VEIL);
    Sprite(Placed(locked, "Lock", {0.5f, 0.5f}, {96.0f, 96.0f}, {0.0f, 30.0f}), A::IconAtlas, "icon_locked");
    Node& requirement = Placed(locked, "Requirement", {0.5f, 0.0f}, {TILE_SIZE.x - 20.0f, 64.0f}, {0.0f, 10.0f});
    auto& requirementView = requirement.Add<CustomizationUnlockRequirementView>();
    Sprite(Placed(requirement, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {8.0f, 0.0f}), A::IconAtlas, "icon_blueprint");
    // The figure gets what is left after the icon: 72 is the 8 unit margin, the 56 of the icon and
    // another 8 between them.
    requirementView.m_requirementText =
        &Label(Placed(requirement, "Figure", {1.0f, 0.5f}, {TILE_SIZE.x - 20.0f - 72.0f, 64.0f}), "", eType::small,
               Anchor::middleLeft);
    view.m_requirementView = &requirementView;
    view.m_lockedContainer = &locked;
}

GarageCustomizationLayoutButton& CustomTab(Node& zRow, const char* zName, const char* zIcon, const LocString& zCaption,
                                           int zIndex) {
    // Gives 250 units a tab, as in the bar at the foot, so the two rows of four line up.
    const float width = (CONTENT_WIDTH - 3 * GAP) / 4.0f;
    Node& tab = Placed(zRow, zName, {0.0f, 0.5f}, {width, CUSTOM_TAB_HEIGHT}, {zIndex * (width + GAP), 0.0f});
    auto& view = tab.Add<GarageCustomizationLayoutButton>();
    Node& selected = Stretched(tab, "Selected");
    Panel(selected, ACCENT);
    view.m_selectedObject = &selected;
    // The face lies 6 units inside the accent panel and hides its middle, so a selected tab shows
    // just a rim of accent. The order matters: the face has to be added after the panel.
    auto& background = Panel(Stretched(tab, "Face", 6.0f), NEUTRAL);
    auto& button = tab.Add<platform::ui::Button>();
    button.SetTargetGraphic(&background);
    button.SetPressedScale(PRESSED_SCALE);
    view.m_layoutButton = &button;
    view.m_interactivityObject = &tab.Add<InteractivityObject>();
    Sprite(Placed(tab, "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {14.0f, 0.0f}), A::IconAtlas, zIcon);
    Label(Placed(tab, "Caption", {1.0f, 0.5f}, {width - 104.0f, 90.0f}, {-8.0f, 0.0f}), Text(zCaption), eType::small,
          Anchor::middleLeft);
    // A badge on the icon's lower corner, clear of the caption.
    Node& locked = Placed(tab, "Locked", {0.0f, 0.0f}, {44.0f, 44.0f}, {48.0f, 12.0f});
    Sprite(locked, A::IconAtlas, "icon_locked");
    view.m_lockedObject = &locked;
    view.m_notificationPin = &Pin(tab);
    return view;
}

// Builds one horizontally scrolling list: a viewport that masks and takes the drags, and a content
// row in it that grows with its tiles. The lists of the four kinds cover the same rect, so they
// are meant to be shown one at a time.
CustomizationItemsScrollView& VariantList(Node& zArea, const char* zName, eCustomisation zKind) {
    Node& viewport = Stretched(zArea, zName);
    RectOf(viewport).Stretch(LIST_INSET, 0.0f, LIST_INSET, 0.0f);
    Fill(viewport, platform::CLEAR);  // takes the drags
    viewport.Add<platform::ui::RectMask>();
    Node& content = Element(viewport, "Content");
    // Full height and zero width, held at the left edge: the size fitter below supplies the width,
    // and the left pivot makes it grow to the right, so the first tile stays at the start of the
    // list.
    RectOf(content).SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f}).SetPivot({0.0f, 0.5f}).SetSizeDelta({0.0f, 0.0f});
    auto& row = content.Add<platform::ui::HorizontalLayoutGroup>();
    row.spacing = GAP;
    row.childAlignment = platform::ui::eChildAlignment::middleLeft;
    content.Add<platform::ui::ContentSizeFitter>().horizontal = platform::ui::ContentSizeFitter::eFit::preferredSize;
    auto& scroll = viewport.Add<platform::ui::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.SetViewport(&RectOf(viewport));
    scroll.SetContent(&RectOf(content));
    viewport.Add<InteractivityScrollRect>();
    auto& list = viewport.Add<CustomizationItemsScrollView>();
    // The kind is what sets the four lists apart, as their nodes and tile template are the same.
    list.SetKind(zKind);
    list.m_itemScrollRect = &scroll;
    // The template is a function that builds the parts of a tile on a node, not a node to be
    // copied.
    list.m_itemTemplate = &BuildVariantTile;
    return list;
}

GarageCustomizeLayoutView& BuildCustomizeLayout(Node& zPanel) {
    Node& layout = Stretched(zPanel, "CustomizeLayout");
    auto& view = layout.Add<GarageCustomizeLayoutView>();
    Node& tabs = Hang(FromTop(layout, "Tabs", LAYOUT_TOP, {CONTENT_WIDTH, CUSTOM_TAB_HEIGHT}), CAR_SHARE, CAR_SHARE);
    view.m_buttonsContainer = &tabs;
    view.m_rimsButton = &CustomTab(tabs, "Rims", "icon_custom_rim", L::Screen_Garage_CustomRimTitle, 0);
    view.m_lightingButton =
        &CustomTab(tabs, "Lighting", "icon_custom_lighting", L::Screen_Garage_CustomLightingTitle, 1);
    view.m_decalsButton = &CustomTab(tabs, "Decals", "icon_custom_decal", L::Screen_Garage_CustomDecalTitle, 2);
    view.m_smokeButton = &CustomTab(tabs, "Smoke", "icon_custom_smoke", L::Screen_Garage_CustomSmokeTitle, 3);

    // 1300 + 120 + 20 = 1440. The lists take 276 + 12 units from there, 6 above and below a tile
    // for the rim of the selected one, which the mask would otherwise cut. They end at 1728, just
    // above the customisation part at 1735.
    const float listTop = LAYOUT_TOP + CUSTOM_TAB_HEIGHT + GAP;
    // The lists reach down to the previewed variant's part at the foot, their tiles in the middle.
    Node& area = Hang(FromTop(layout, "Lists", listTop, {CONTENT_WIDTH, TILE_SIZE.y + 12.0f}), CAR_SHARE, 1.0f);
    // Makes one end stop of the lists and returns its bar and arrow, so the view can hold both and
    // change their sprites. The node keeps the height of a tile and stays centred, beside the
    // tiles, when the area grows.
    const auto bumper = [&](const char* zName, float zSide, const char* zBar, const char* zArrow, bool zFlip) {
        Node& node = Placed(area, zName, {zSide, 0.5f}, {BUMPER_WIDTH, TILE_SIZE.y});
        auto& bar = Sprite(node, A::LayoutAtlas, zBar);
        // Undoes what Sprite sets, so that the bar fills its 70 by 276 rect whatever the shape of
        // its art.
        bar.SetPreserveAspect(false);
        Node& arrowNode = Placed(node, "Arrow", {0.5f, 0.5f}, {56.0f, 56.0f});
        if (zFlip) arrowNode.SetLocalScale({-1.0f, 1.0f, 1.0f});
        return std::pair{&bar, &Sprite(arrowNode, A::IconAtlas, zArrow)};
    };
    const auto [leftBar, leftArrow] = bumper("LeftBumper", 0.0f, "scroll_bumper_unlit_left", "icon_arrow_unlit", true);
    const auto [rightBar, rightArrow] =
        bumper("RightBumper", 1.0f, "scroll_bumper_unlit_right", "icon_arrow_unlit", false);
    view.m_leftBar = leftBar;
    view.m_leftArrow = leftArrow;
    view.m_rightBar = rightBar;
    view.m_rightArrow = rightArrow;
    view.m_rimsScrollView = &VariantList(area, "RimsList", eCustomisation::Rim);
    view.m_lightingScrollView = &VariantList(area, "LightingList", eCustomisation::Lighting);
    view.m_decalsScrollView = &VariantList(area, "DecalsList", eCustomisation::Decal);
    view.m_smokesScrollView = &VariantList(area, "SmokeList", eCustomisation::Smoke);
    // Over the lists and the tabs of a locked car, so that it takes their taps.
    Node& locked =
        Hang(FromTop(layout, "Locked", LAYOUT_TOP, {CONTENT_WIDTH, listTop - LAYOUT_TOP + TILE_SIZE.y + 12.0f}),
             CAR_SHARE, 1.0f);
    // The veil covers 140 units of tabs and gap and 288 of lists, and its shares make it grow with
    // the lists. It stops above the customisation part, which belongs to the car panel.
    Panel(locked, LOCKED_VEIL);
    Sprite(Placed(locked, "Lock", {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 40.0f}), A::IconAtlas, "icon_locked");
    Label(Placed(locked, "Caption", {0.5f, 0.5f}, {CONTENT_WIDTH - 80.0f, 80.0f}, {0.0f, -60.0f}),
          Text(L::Screen_Garage_CarNotUnlocked), eType::caption);
    view.m_lockedScrollView = &locked;
    // Comes last, when the tabs, lists, bumpers and veil have all been handed to the view.
    view.CreateManual();
    return view;
}

// ---- Crates and inventory ----

GarageCrateButtonView& CrateRow(Node& zLayout, eCrate zCrate) {
    // The enum's value is the row number, so the crates have to count up from 0 without holes. A
    // value of CRATE_ROWS or more would put the row below LAYOUT_BOTTOM.
    const int index = static_cast<int>(zCrate);
    // Rows start 283 + 20 = 303 units apart, the last at 1562, ending at 1845. Neighbouring rows
    // meet at the same share, so each grows by a fifth of the extra height and the gaps stay as
    // they are.
    Node& row = Hang(FromTop(zLayout, platform::EnumName(zCrate), FULL_LAYOUT_TOP + index * (CRATE_ROW_HEIGHT + GAP),
                             {CONTENT_WIDTH, CRATE_ROW_HEIGHT}),
                     static_cast<float>(index) / CRATE_ROWS, static_cast<float>(index + 1) / CRATE_ROWS);
    Panel(row);
    auto& view = row.Add<GarageCrateButtonView>();
    const float iconSize = CRATE_ROW_HEIGHT - 24.0f;
    view.m_crateIcon = &Sprite(Placed(row, "Icon", {0.0f, 0.5f}, {iconSize, iconSize}, {16.0f, 0.0f}), A::CrateAtlas,
                               "icon_crate_regular_closed");
    const float textLeft = iconSize + 40.0f;
    // The last 60 units are the button's 24 unit margin and 36 of clear space before it.
    const float textWidth = CONTENT_WIDTH - textLeft - (BUTTON_WIDTH - 80.0f) - 60.0f;  // clear of the button
    view.m_crateNameLabel = &Label(Placed(row, "Name", {0.0f, 1.0f}, {textWidth, 90.0f}, {textLeft, -34.0f}), "",
                                   eType::caption, Anchor::middleLeft);
    view.m_timeLeftLabel = &Label(Placed(row, "TimeLeft", {0.0f, 0.0f}, {textWidth, 70.0f}, {textLeft, 34.0f}), "",
                                  eType::body, Anchor::middleLeft, TEXT_DIM);
    const Vec2 buttonSize{BUTTON_WIDTH - 80.0f, 150.0f};
    // Open and buy take the same place and size at the right of the row, as alternatives to each
    // other.
    Node& open = Placed(row, "Open", {1.0f, 0.5f}, buttonSize, {-24.0f, 0.0f});
    ButtonParts openParts = Button(open, Text(L::Button_Open), eButton::accent);
    view.m_openButton = &openParts.button;
    // The badge is a child of the open button, so it goes when the button is hidden. It stands out
    // 16 units to the right, within the 24 unit margin, and so stays inside the row.
    Node& quantity = Placed(open, "Quantity", {1.0f, 1.0f}, {120.0f, 70.0f}, {16.0f, 24.0f});
    Panel(quantity, Rgb(0x47F91E));
    view.m_quantityLabel =
        &Label(Stretched(quantity, "Figure"), "", eType::small, Anchor::middleCenter, TEXT_ON_ACCENT);
    Node& buy = Placed(row, "Buy", {1.0f, 0.5f}, buttonSize, {-24.0f, 0.0f});
    Panel(buy, NEUTRAL);
    auto& buyButton = buy.Add<platform::ui::Button>();
    buyButton.SetTargetGraphic(buy.Get<platform::ui::Image>());
    buyButton.SetPressedScale(PRESSED_SCALE);
    buy.Add<InteractivityObject>();
    view.m_buyButton = &buyButton;
    Sprite(Placed(buy, "Gold", {0.0f, 0.5f}, {84.0f, 84.0f}, {24.0f, 0.0f}), A::IconAtlas, "icon_gold");
    view.m_costLabel = &Label(Placed(buy, "Cost", {1.0f, 0.5f}, {buttonSize.x - 130.0f, 90.0f}, {-16.0f, 0.0f}), "",
                              eType::figure, Anchor::middleLeft);
    view.Wire();
    return view;
}

GarageCratesLayoutView& BuildCratesLayout(Node& zPanel) {
    Node& layout = Stretched(zPanel, "CratesLayout");
    auto& view = layout.Add<GarageCratesLayoutView>();
    // The count comes from the view's array, while the row height comes from CRATE_ROWS. The two
    // must agree, or the rows no longer fill the screen.
    for (int crate = 0; crate < static_cast<int>(view.m_crateButtons.size()); ++crate) {
        view.m_crateButtons[static_cast<size_t>(crate)] = &CrateRow(layout, static_cast<eCrate>(crate));
    }
    return view;
}

// An inventory tile: a rarity card, the item's icon (or a large one for cars and crates) and how many are held.
void BuildInventoryTile(Node& zTile) {
    RectOf(zTile).SetSizeDelta(INVENTORY_TILE);
    auto& view = zTile.Add<InventoryItemView>();
    // Added directly and not through Sprite, because a sliced card has to fill the tile and must
    // not keep its art's proportions. No sprite is chosen here.
    auto& background = zTile.Add<Atlas::UISprite>();
    background.SetType(platform::ui::eImageType::sliced);
    view.m_background = &background;
    auto& button = zTile.Add<platform::ui::Button>();
    button.SetTargetGraphic(&background);
    button.SetPressedScale(PRESSED_SCALE);
    zTile.Add<InteractivityObject>();
    view.m_itemButton = &button;
    view.m_iconSprite =
        &Sprite(Placed(zTile, "Icon", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -22.0f}), A::IconAtlas, "icon_cash");
    // The large icon overlaps the normal one, so just one of them should be visible on a tile. The
    // sprites given to both are starting values.
    Node& large = Placed(zTile, "LargeIcon", {0.5f, 1.0f}, {212.0f, 180.0f}, {0.0f, -10.0f});
    view.m_largeIconContainer = &large;
    view.m_largeIconSprite = &Sprite(large, A::CrateAtlas, "icon_crate_regular_closed");
    view.m_quantityLabel = &Label(
        Placed(zTile, "Quantity", {0.5f, 0.0f}, {INVENTORY_TILE.x - 20.0f, 66.0f}, {0.0f, 10.0f}), "", eType::body);
}

GarageInventoryLayoutView& BuildInventoryLayout(Node& zPanel) {
    Node& layout = Stretched(zPanel, "InventoryLayout");
    auto& view = layout.Add<GarageInventoryLayoutView>();
    // Shares of 0 and 1 keep the top edge in place and give the list all of a tall screen's extra
    // height.
    Node& viewport =
        Hang(FromTop(layout, "Items", FULL_LAYOUT_TOP, {CONTENT_WIDTH, LAYOUT_BOTTOM - FULL_LAYOUT_TOP}), 0.0f, 1.0f);
    Fill(viewport, platform::CLEAR);
    viewport.Add<platform::ui::RectMask>();
    Node& content = Element(viewport, "Content");
    // Full width and zero height, held at the top: the size fitter sets the height from the grid,
    // and the top pivot makes the content grow downwards.
    RectOf(content).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.Add<platform::ui::GridLayoutGroup>();
    grid.cellSize = INVENTORY_TILE;
    // The gaps across take up what four tiles leave of the width: (1060 - 4 * 244) / 3 = 28 units.
    // If the tile gets wider than 265 units this turns negative and the columns overlap.
    grid.spacing = {(CONTENT_WIDTH - 4 * INVENTORY_TILE.x) / 3.0f, GAP};
    grid.constraint = platform::ui::GridLayoutGroup::eConstraint::fixedColumnCount;
    grid.constraintCount = 4;
    content.Add<platform::ui::ContentSizeFitter>().vertical = platform::ui::ContentSizeFitter::eFit::preferredSize;
    auto& scroll = viewport.Add<platform::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.SetViewport(&RectOf(viewport));
    scroll.SetContent(&RectOf(content));
    viewport.Add<InteractivityScrollRect>();
    auto& list = viewport.Add<GarageInventoryItemsScrollView>();
    list.m_itemScrollRect = &scroll;
    list.m_itemTemplate = &BuildInventoryTile;
    view.m_inventoryScrollView = &list;
    return view;
}

}  // namespace

GarageModeView& BuildGarageScreen() {
    Frame frame = ModeFrame("GarageScreen");
    Node& panel = frame.panel;
    // Built first so that it lies beneath everything else and dims just the background.
    Fill(Stretched(panel, "Veil"), VEIL);
    auto& header = Label(FromTop(panel, "Title", HEADER_TOP, {CONTENT_WIDTH, HEADER_HEIGHT}),
                         Text(L::Screen_Garage_GarageTitle), eType::title);

    // Starts with null pointers. BuildCarPanel and BuildUnlockPanel fill in these four by
    // reference, so both have to run before Bind below.
    GarageModeInputs::Buttons buttons{};
    GarageCarSelectView& car = BuildCarPanel(panel, buttons.nextCar, buttons.previousCar);
    GarageUnlockCarView& unlock = BuildUnlockPanel(panel, buttons.unlockGold, buttons.unlockBlueprint);
    GarageUpgradeLayoutView& upgrade = BuildUpgradeLayout(panel);
    GarageCustomizeLayoutView& customise = BuildCustomizeLayout(panel);
    GarageCratesLayoutView& crates = BuildCratesLayout(panel);
    GarageInventoryLayoutView& inventory = BuildInventoryLayout(panel);

    Node& bar = Placed(panel, "LayoutTabs", {0.5f, 0.0f}, {CONTENT_WIDTH, TAB_BAR_HEIGHT}, {0.0f, TAB_BAR_BOTTOM});
    auto& group = bar.Add<platform::ui::ToggleGroup>();
    const TabArt tabs[] = {{"UpgradeTab", "icon_upgrade", "icon_upgrade_active"},
                           {"CustomiseTab", "icon_customise", "icon_customise_active"},
                           {"CratesTab", "icon_crates", "icon_crates_active"},
                           {"InventoryTab", "icon_inventory", "icon_inventory_active"}};
    // Matched to tabs by index: the two arrays must keep the same order and length, or a tab would
    // be tied to the wrong layout.
    GarageLayoutViewBase* layouts[] = {&upgrade, &customise, &crates, &inventory};
    for (int i = 0; i < 4; ++i) {
        platform::Node* pin = nullptr;
        // LayoutTab writes pin during this call, which is why the pin is stored in a statement of
        // its own afterwards.
        layouts[i]->m_layoutToggle = &LayoutTab(bar, group, tabs[i], i, pin);
        layouts[i]->m_notificatioPin = pin;
        // All four layouts leave here hidden, so none shows until one is activated. They overlap
        // on the screen, and this keeps them from being drawn together at the start.
        layouts[i]->GetNode().SetActive(false);
    }

    // The mode's components go on a node of their own under the root, beside the panel, so hiding
    // the panel does not deactivate them.
    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<GarageModeView>();
    mode.m_headerTitle = &header;
    mode.m_carSelectView = &car;
    mode.m_unlockCarView = &unlock;
    mode.m_upgradeLayoutView = &upgrade;
    mode.m_customizeLayoutView = &customise;
    mode.m_cratesLayoutView = &crates;
    mode.m_inventoryLayoutView = &inventory;
    // Last, because Bind is given both the mode with its views set and the buttons gathered from
    // the builders above.
    screen.Add<GarageModeInputs>().Bind(mode, buttons);
    return mode;
}

}  // namespace Tessarine
