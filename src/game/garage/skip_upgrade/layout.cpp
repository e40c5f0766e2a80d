#include "game/framework/ui_kit/currency_view.h"
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"
#include "game/services/localization.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 1040.0f;
constexpr float PICTURE_HEIGHT = 220.0f;
constexpr float STAR_SIZE = 120.0f;
constexpr float TIME_HEIGHT = 130.0f;
constexpr float PRICE_WIDTH = 260.0f;
}  // namespace

SkipPropertyUpgradePopup& BuildSkipPropertyUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("SkipPropertyUpgradePopup", CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<SkipPropertyUpgradePopup>();
    view.m_titleLabel = &shell.card.title;

    Node& stars =
        Placed(body, "StarUpgrade", {0.5f, 1.0f}, {STAR_SIZE * 5.5f, PICTURE_HEIGHT}, {0.0f, -PICTURE_HEIGHT / 2});
    Node& row = Placed(stars, "Stars", {0.5f, 0.5f}, {STAR_SIZE * 5.5f, STAR_SIZE});
    view.m_starUpgradeContainer = &stars;
    view.m_starLevelView = &GaragePopups::StarRow(row);

    Node& parts =
        Placed(body, "PartsUpgrade", {0.5f, 1.0f}, {PICTURE_HEIGHT, PICTURE_HEIGHT}, {0.0f, -PICTURE_HEIGHT / 2});
    Panel(parts, NEUTRAL);
    view.m_partsUpgradeContainer = &parts;
    view.m_upgradeIcon =
        &GaragePopups::Icon(Stretched(parts, "Icon", 30.0f), Atlas::UIAtlas::eAtlases::IconAtlas, "icon_engine");

    Node& time =
        Placed(body, "TimeLeft", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, TIME_HEIGHT}, {0.0f, TIME_HEIGHT / 2});
    view.m_timeLeftLabel = &Label(time, "", eType::figure);

    // The button names the action on its left and the falling price on its right.
    ButtonParts skip =
        RowButton(shell.card, "Skip", std::string(L::Popup_SkipUpgrade_Button.Str), eButton::accent, 0, 1);
    Node& button = skip.button.GetNode();
    platform::ui::RectOf(skip.caption.GetNode()).Stretch(MARGIN, 0.0f, PRICE_WIDTH + MARGIN, 0.0f);
    view.m_costView =
        &GaragePopups::PriceTag(button, "Price", {WIDE_BUTTON_WIDTH / 2 - PRICE_WIDTH / 2 - MARGIN, 0.0f}, PRICE_WIDTH);
    if (auto* figure = view.m_costView->m_valueLabel.Get()) figure->SetColor(TEXT_ON_ACCENT);
    view.m_skipButton = &button;
    shell.root.Add<SkipPropertyUpgradePopupInputs>().Bind(shell.card.close, &skip.button);
    return view;
}

}  // namespace Tessarine
