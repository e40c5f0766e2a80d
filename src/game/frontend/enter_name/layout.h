// The enter-name popup's objects, built into the root scene.
#pragma once

namespace Tessarine {

class EnterNamePopup;

EnterNamePopup& BuildEnterNamePopup();

}  // namespace Tessarine
