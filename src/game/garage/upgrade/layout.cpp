/*
 * Builds the node trees of the two upgrade popups. Each builder opens a shell of its own height,
 * adds the view to the shell's root, hands it pointers to the parts as they are made, and binds
 * the buttons once they exist. Titles, prices and levels are not set here: the view fills them
 * from its state before the first frame.
 */
#include "game/garage/upgrade/upgrade_popups.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float PROPERTY_CARD_HEIGHT = 1060.0f;
constexpr float STAR_CARD_HEIGHT = 820.0f;
constexpr float UPGRADE_TILE = 250.0f;
constexpr float BAR_WIDTH = 720.0f;
constexpr float BAR_HEIGHT = 64.0f;
constexpr float BAR_GAP = 56.0f;  // between the tile and the bar
constexpr float STAR_SIZE = 130.0f;
constexpr float CURRENT_RIM = 6.0f;  // the track showing round the current level's fill

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
}  // namespace

VehiclePropertyUpgradePopup& BuildVehiclePropertyUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("VehiclePropertyUpgradePopup", PROPERTY_CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<VehiclePropertyUpgradePopup>();
    view.m_titleLabel = &shell.card.title;
    view.m_popIn = &shell.popIn;
    view.m_iconSprite = &GaragePopups::PictureTile(body, "Icon", UPGRADE_TILE, {0.0f, 0.0f});

    // One track: the next level's fill pulses behind the current one, so the step being bought glows.
    Node& track = Placed(body, "Level", {0.5f, 1.0f}, {BAR_WIDTH, BAR_HEIGHT}, {0.0f, -(UPGRADE_TILE + BAR_GAP)});
    platform::ui::Image* pulse = nullptr;
    // LevelBar hands back its fill image through the last argument, so pulse can be stored in the
    // view only after this call.
    view.m_nextLevelSlider = &GaragePopups::LevelBar(track, platform::WHITE, &pulse);
    view.m_nextLevelForegroundImage = pulse;
    // Made second, to cover the pulsing fill up to the current level. At level 3 of 10 the front
    // bar ends at 0.3 and the glow shows from there to 0.4.
    ShareBarParts current = ShareBar(Stretched(track, "Current"), ACCENT, CURRENT_RIM);
    current.fill.SetRaycastTarget(false);
    view.m_currentLevelSlider = &current.slider;

    view.m_costView = &GaragePopups::PriceTag(body, {0.0f, 0.0f});
    // The last two numbers are the button's place and the count in the row: 0 of 1 here, 0 and 1
    // of 2 in the star popup.
    ButtonParts upgrade = RowButton(shell.card, "Upgrade", Text(L::Button_Upgrade), eButton::accent, 0, 1);
    shell.root.Add<VehiclePropertyUpgradePopupInputs>().Bind(shell.card.close, &upgrade.button);
    return view;
}

VehicleStarUpgradePopup& BuildVehicleStarUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("VehicleStarUpgradePopup", STAR_CARD_HEIGHT);
    auto& view = shell.root.Add<VehicleStarUpgradePopup>();
    view.m_titleLabel = &shell.card.title;
    view.m_popIn = &shell.popIn;
    Node& stars = Placed(shell.card.body, "Stars", {0.5f, 0.5f}, {POPUP_WIDTH - 2 * MARGIN, STAR_SIZE});
    view.m_starLevelView = &GaragePopups::StarRow(stars);
    // The captions are empty because each button shows a price instead, added inside its own node
    // in a text colour that suits the button's style.
    ButtonParts cash = RowButton(shell.card, "Cash", "", eButton::neutral, 0, 2);
    ButtonParts gold = RowButton(shell.card, "Gold", "", eButton::accent, 1, 2);
    view.m_cashCostView = &GaragePopups::ButtonPrice(cash.button.GetNode(), TEXT);
    view.m_goldCostView = &GaragePopups::ButtonPrice(gold.button.GetNode(), TEXT_ON_ACCENT);
    shell.root.Add<VehicleStarUpgradePopupInputs>().Bind(shell.card.close, &cash.button, &gold.button);
    return view;
}

}  // namespace Tessarine
