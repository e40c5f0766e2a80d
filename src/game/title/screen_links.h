// The links between the screens of the race, the garage and the front end. Each screen folder declares what it needs
// of another in its links; the title, which knows every screen, fills them here.
#pragma once

namespace Tessarine {

// Call once per run, after the controllers exist.
void WireScreenLinks();

// The parts, one a file: the purchase popups of the pre-race screens; the reward and crate popups; Home's way to the
// race and garage screens; the garage's car preview on the pre-race screens.
void WirePurchaseLinks();
void WireRewardLinks();
void WireHomeLinks();
void WireCarPreviewLinks();

}  // namespace Tessarine
