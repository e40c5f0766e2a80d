// The daily log-in reward popup's objects, built into the root scene.
#pragma once

namespace Tessarine {

class LoyaltyPopup;

LoyaltyPopup& BuildLoyaltyPopup();

}  // namespace Tessarine
