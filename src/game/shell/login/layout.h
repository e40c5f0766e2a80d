// The Login screen's objects, built into the root scene.
#pragma once

namespace Tessarine {

class LoginMode;

LoginMode& BuildLoginScreen();

}  // namespace Tessarine
