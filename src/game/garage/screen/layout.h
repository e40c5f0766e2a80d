// The garage screen's objects, built into the root scene.
#pragma once

namespace Tessarine {

class GarageModeView;

GarageModeView& BuildGarageScreen();

}  // namespace Tessarine
