/*
 * Builds the node tree of the skip-upgrade popup and hands its changing parts to the view
 * component, which fills them before the first frame and refreshes time and price on later
 * updates. A star picture and a part picture share the body, and the view shows the one that suits
 * the upgrade. Presses go to a separate inputs component on the same root.
 */
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1000.0f;
constexpr float PICTURE_HEIGHT = 250.0f;
constexpr float STAR_SIZE = 130.0f;
constexpr float TIME_HEIGHT = 130.0f;
constexpr float PRICE_ROOM = 300.0f;  // the price's share of the button, on its right
}  // namespace

SkipPropertyUpgradePopup& BuildSkipPropertyUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("SkipPropertyUpgradePopup", CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<SkipPropertyUpgradePopup>();
    view.m_titleLabel = &shell.card.title;
    view.m_popIn = &shell.popIn;

    Node& stars = Placed(body, "StarUpgrade", {0.5f, 1.0f}, {POPUP_WIDTH - 2 * MARGIN, PICTURE_HEIGHT});
    view.m_starUpgradeContainer = &stars;
    view.m_starLevelView =
        &GaragePopups::StarRow(Placed(stars, "Stars", {0.5f, 0.5f}, {POPUP_WIDTH - 2 * MARGIN, STAR_SIZE}));
    // Nothing is hidden here, so the view has to switch off either this picture or the stars
    // before the popup is seen.
    Node& parts = Stretched(body, "PartsUpgrade");
    view.m_partsUpgradeContainer = &parts;
    view.m_upgradeIcon = &GaragePopups::PictureTile(parts, "Icon", PICTURE_HEIGHT, {0.0f, 0.0f});

    Node& time = Placed(body, "TimeLeft", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, TIME_HEIGHT});
    view.m_timeLeftLabel = &Label(time, "", eType::figure);

    // The button names the action on its left and the falling price on its right.
    ButtonParts skip =
        RowButton(shell.card, "Skip", std::string(L::Popup_SkipUpgrade_Button.Str), eButton::accent, 0, 1);
    Node& button = skip.button.GetNode();
    // The caption's inset equals the width of the price's box below, which keeps the two apart.
    platform::ui::RectOf(skip.caption.GetNode()).Stretch(MARGIN, 0.0f, PRICE_ROOM, 0.0f);
    Node& price = Placed(button, "PriceRoom", {1.0f, 0.5f}, {PRICE_ROOM, BUTTON_HEIGHT});
    view.m_costView = &GaragePopups::ButtonPrice(price, TEXT_ON_ACCENT);
    // The price sits under this node, so hiding the button once the time is up hides the price
    // too.
    view.m_skipButton = &button;
    shell.root.Add<SkipPropertyUpgradePopupInputs>().Bind(shell.card.close, &skip.button);
    return view;
}

}  // namespace Tessarine
