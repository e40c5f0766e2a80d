// Parts the Challenge and Endless pre-race screens build alike: the car to race above its name strip, and the
// leaderboard button beside Drive.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

struct CarToRaceParts {
    platform::Node& car;  // the garage's preview draws the car here, above the strip
    platform::ui::Text& name;
    platform::ui::Button& changeCar;
};
// The car spans zWidth canvas units and the panel's height but for zBottom and zTop; the strip holds its name and
// a button, named zButtonName, that leads to the garage.
CarToRaceParts BuildCarToRace(platform::Node& zParent, float zWidth, float zBottom, float zTop,
                              const char* zButtonName);

// The icon button at the left of a content zWidth wide, level with a Drive button zDriveBottom up from the bottom.
platform::ui::Button& BuildLeaderboardButton(platform::Node& zPanel, float zWidth, float zDriveBottom);

}  // namespace Tessarine
