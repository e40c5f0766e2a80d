#include "game/framework/ui_kit/currency_view.h"
#include "game/garage/upgrade/upgrade_popups.h"
#include "game/services/localization.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float PROPERTY_CARD_HEIGHT = 1040.0f;
constexpr float STAR_CARD_HEIGHT = 900.0f;
constexpr float UPGRADE_ICON = 220.0f;
constexpr float BAR_WIDTH = 560.0f;
constexpr float BAR_HEIGHT = 64.0f;
constexpr float STAR_SIZE = 120.0f;
constexpr float PRICE_WIDTH = 300.0f;
constexpr platform::Color LEVEL_FILL = ACCENT;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }
}  // namespace

VehiclePropertyUpgradePopup& BuildVehiclePropertyUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("VehiclePropertyUpgradePopup", PROPERTY_CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<VehiclePropertyUpgradePopup>();
    view.m_titleLabel = &shell.card.title;

    Node& iconNode =
        Placed(body, "Icon", {0.0f, 1.0f}, {UPGRADE_ICON, UPGRADE_ICON}, {UPGRADE_ICON / 2, -UPGRADE_ICON / 2});
    Panel(iconNode, NEUTRAL);
    view.m_iconSprite =
        &GaragePopups::Icon(Stretched(iconNode, "Sprite", 30.0f), Atlas::UIAtlas::eAtlases::IconAtlas, "icon_engine");
    // The next level's fill pulses behind the current one, so the step being bought glows.
    Node& track = Placed(body, "Level", {1.0f, 1.0f}, {BAR_WIDTH, BAR_HEIGHT}, {-BAR_WIDTH / 2, -UPGRADE_ICON / 2});
    platform::ui::Image* pulse = nullptr;
    view.m_nextLevelSlider = &GaragePopups::LevelBar(track, platform::WHITE, &pulse);
    view.m_nextLevelForegroundImage = pulse;
    Node& current = Stretched(track, "Current");
    platform::ui::Image& clear = Fill(current, platform::CLEAR);
    clear.SetRaycastTarget(false);
    Node& fill = Stretched(current, "Fill", 6.0f);
    Panel(fill, LEVEL_FILL);
    auto& currentBar = current.Add<platform::ui::Slider>();
    currentBar.SetFillRect(&platform::ui::RectOf(fill));
    currentBar.SetInteractable(false);
    view.m_currentLevelSlider = &currentBar;

    view.m_costView = &GaragePopups::PriceTag(body, "Cost", {0.0f, -170.0f}, PRICE_WIDTH);
    ButtonParts upgrade = RowButton(shell.card, "Upgrade", Text(L::Button_Upgrade), eButton::accent, 0, 1);
    shell.root.Add<VehiclePropertyUpgradePopupInputs>().Bind(shell.card.close, &upgrade.button);
    return view;
}

VehicleStarUpgradePopup& BuildVehicleStarUpgradePopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("VehicleStarUpgradePopup", STAR_CARD_HEIGHT);
    auto& view = shell.root.Add<VehicleStarUpgradePopup>();
    view.m_titleLabel = &shell.card.title;
    Node& stars = Placed(shell.card.body, "Stars", {0.5f, 0.5f}, {STAR_SIZE * 5.5f, STAR_SIZE});
    view.m_starLevelView = &GaragePopups::StarRow(stars);
    ButtonParts cash = RowButton(shell.card, "Cash", "", eButton::neutral, 0, 2);
    ButtonParts gold = RowButton(shell.card, "Gold", "", eButton::accent, 1, 2);
    view.m_cashCostView = &GaragePopups::PriceTag(cash.button.GetNode(), "Price", {0.0f, 0.0f}, PRICE_WIDTH);
    view.m_goldCostView = &GaragePopups::PriceTag(gold.button.GetNode(), "Price", {0.0f, 0.0f}, PRICE_WIDTH);
    if (auto* figure = view.m_goldCostView->m_valueLabel.Get()) figure->SetColor(TEXT_ON_ACCENT);
    shell.root.Add<VehicleStarUpgradePopupInputs>().Bind(shell.card.close, &cash.button, &gold.button);
    return view;
}

}  // namespace Tessarine
