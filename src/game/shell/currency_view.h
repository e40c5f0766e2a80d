// The small icon-and-number element that many screens use for a price or an amount.
#pragma once

#include <string>

#include "game/data/records/game_types.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

// The sprite image of the services, which sit above the kit.
namespace Atlas {
class UISprite;
struct UISpriteDetails;
}  // namespace Atlas

namespace Tessarine {

class CurrencyView final : public platform::Component {
public:
    using eCurrency = Game::GameDataTypes::eCurrency;

    // A currency without an icon hides the icon, with a log line, and still shows the value.
    void Set(eCurrency zCurrency, int64_t zValue);
    void SetForBlueprint(int64_t zValue, Game::VehicleTypes::eVehicle zVehicleID);
    void SetForSprite(const Atlas::UISpriteDetails& zSprite, int64_t zValue);
    // "3/10".
    void SetForSprite(const Atlas::UISpriteDetails& zSprite, int64_t zLeftValue, int64_t zRightValue);
    void SetForUpgradeArrow(const std::string& zText);

    // The icon sprite of a currency, or empty.
    static std::string IconFor(eCurrency zCurrency);

    platform::Ref<Atlas::UISprite> m_currencyIcon;
    platform::Ref<platform::ui::Text> m_valueLabel;

private:
    void ShowIcon(bool zShown);
    void SetValue(std::string zText);
};

}  // namespace Tessarine
