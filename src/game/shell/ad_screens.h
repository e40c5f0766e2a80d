// What the player sees of the stand-in adverts: a short placeholder video and an offerwall, both above every alert.
#pragma once

namespace Tessarine {

// Hands the ad service the two screens; the log-in calls it before it starts the adverts.
void InstallAdScreens();

}  // namespace Tessarine
