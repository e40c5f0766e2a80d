/*
 * Fills an icon and a number label for prices and amounts. Each public setter chooses a sprite,
 * from a currency, a vehicle's blueprint, ready sprite details or the upgrade arrow, and then
 * writes the text through one shared helper. Icon and label are references held by the view, and a
 * part that is not there is skipped.
 */
#include "game/shell/currency_view.h"

#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/services/ui_sprite.h"

namespace Tessarine {

using eCurrency = CurrencyView::eCurrency;

// None gives no icon silently, while a value without a case is also logged. A new currency needs a
// case here to show an icon.
std::string CurrencyView::IconFor(eCurrency zCurrency) {
    switch (zCurrency) {
        case eCurrency::None: return "";
        case eCurrency::Gold: return "icon_gold";
        case eCurrency::Cash: return "icon_cash";
        case eCurrency::StarParts: return "icon_plug";
        case eCurrency::TravelTokens: return "icon_fast_travel";
        case eCurrency::ClassicTokens: return "icon_classic_token";
        default: ConsoleOut::LogError("No icon associated with currency {}, turning off", zCurrency); return "";
    }
}

// Switches the icon's whole node, not just its picture.
void CurrencyView::ShowIcon(bool zShown) {
    if (Atlas::UISprite* icon = m_currencyIcon.Get()) icon->SetNodeActive(zShown);
}

void CurrencyView::SetValue(std::string zText) {
    if (platform::ui::Text* label = m_valueLabel.Get()) label->SetText(std::move(zText));
}

void CurrencyView::Set(eCurrency zCurrency, int64_t zValue) {
    const std::string icon = IconFor(zCurrency);
    // Decided afresh on each call, so a view that is used again gets its icon back when the new
    // currency has one.
    ShowIcon(!icon.empty());
    if (Atlas::UISprite* sprite = m_currencyIcon.Get()) sprite->SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, icon);
    SetValue(Extensions::ToNumberString(zValue));
}

void CurrencyView::SetForBlueprint(int64_t zValue, Game::VehicleTypes::eVehicle zVehicleID) {
    // An earlier Set may have hidden the icon, so it is switched on again.
    ShowIcon(true);
    if (Atlas::UISprite* sprite = m_currencyIcon.Get()) {
        sprite->SetSprite(Game::GameDataHelper::GetBlueprintSpriteForVehicleID(zVehicleID));
    }
    SetValue(Extensions::ToNumberString(zValue));
}

void CurrencyView::SetForSprite(const Atlas::UISpriteDetails& zSprite, int64_t zValue) {
    if (Atlas::UISprite* sprite = m_currencyIcon.Get()) sprite->SetSprite(zSprite);
    SetValue(Extensions::ToNumberString(zValue));
}

void CurrencyView::SetForSprite(const Atlas::UISpriteDetails& zSprite, int64_t zLeftValue, int64_t zRightValue) {
    if (Atlas::UISprite* sprite = m_currencyIcon.Get()) sprite->SetSprite(zSprite);
    // Each side is formatted on its own before the two are joined by the slash.
    SetValue(fmt::format("{0}/{1}", Extensions::ToNumberString(zLeftValue), Extensions::ToNumberString(zRightValue)));
}

// The text is shown as given, with no number formatting.
void CurrencyView::SetForUpgradeArrow(const std::string& zText) {
    ShowIcon(true);
    if (Atlas::UISprite* sprite = m_currencyIcon.Get()) {
        sprite->SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, "icon_upgrade_arrow");
    }
    SetValue(zText);
}

}  // namespace Tessarine
