#include "game/frontend/frontend_kit.h"

#include <cctype>

#include "game/framework/ui_kit/gated_controls.h"

namespace Tessarine::frontend {

using namespace theme;

Atlas::UISprite& Icon(platform::Node& zNode, const char* zSprite) {
    auto& icon = zNode.Add<Atlas::UISprite>();
    icon.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
    icon.SetPreserveAspect(true);
    return icon;
}

platform::ui::Button& IconButton(platform::Node& zParent, const char* zName, const char* zSprite,
                                 platform::Vec2 zAnchor, platform::Vec2 zOffset) {
    platform::Node& node = Placed(zParent, zName, zAnchor, {ICON_BUTTON, ICON_BUTTON}, zOffset);
    Panel(node, NEUTRAL);
    auto& button = node.Add<platform::ui::Button>();
    button.SetTargetGraphic(node.Get<platform::ui::Image>());
    button.SetPressedScale(PRESSED_SCALE);
    node.Add<InteractivityObject>();
    Icon(Stretched(node, "Icon", 28.0f), zSprite);
    return button;
}

platform::Node& NotificationPin(platform::Node& zButton) {
    platform::Node& pin = Placed(zButton, "NotificationPin", {1.0f, 1.0f}, {PIN_SIZE, PIN_SIZE}, {-8.0f, -8.0f});
    Icon(pin, "icon_notification_pin");
    pin.SetActive(false);
    return pin;
}

std::string Capitals(std::string zText) {
    for (char& letter : zText) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return zText;
}

}  // namespace Tessarine::frontend
