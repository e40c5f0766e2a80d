// Pieces the front-end screens and popups share: icons of the icon atlas, icon buttons, notification pins, and
// the short pop-in that every front-end card plays when it opens.
#pragma once

#include <string>

#include "game/framework/theme/theme.h"
#include "game/services/ui_sprite.h"
#include "platform/scene/node.h"
#include "platform/ui/controls.h"

namespace Tessarine::frontend {

inline constexpr float PIN_SIZE = 64.0f;  // canvas units

Atlas::UISprite& Icon(platform::Node& zNode, const char* zSprite);
// A square target with an icon and no caption.
platform::ui::Button& IconButton(platform::Node& zParent, const char* zName, const char* zSprite,
                                 platform::Vec2 zAnchor, platform::Vec2 zOffset);
// The warm dot on a button's top right corner that says something waits behind it.
platform::Node& NotificationPin(platform::Node& zButton);
// A text as the cards show it, in capitals: the string table's sentences, such as the goals and the days of the
// log-in rewards, are written in mixed case and would stand out among the captions around them.
std::string Capitals(std::string zText);

}  // namespace Tessarine::frontend
