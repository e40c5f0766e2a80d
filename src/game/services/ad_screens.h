// What the player sees of the stand-in adverts: a short placeholder video and an offerwall, both above every alert.
#pragma once

namespace Tessarine {

// Hands the ad service the two screens; Ads::Init calls it.
void InstallAdScreens();

}  // namespace Tessarine
