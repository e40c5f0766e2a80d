// The start-up screens' objects, built into the root scene.
#pragma once

namespace Tessarine {

class BootMode;
class LoadingMode;

BootMode& BuildBootScreen();
LoadingMode& BuildLoadingScreen();

}  // namespace Tessarine
