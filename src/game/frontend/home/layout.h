// The Home screen's objects, built into the root scene.
#pragma once

namespace Tessarine {

class HomeMode;

HomeMode& BuildHomeScreen();

}  // namespace Tessarine
