// What the store, reward and crate popups tell the screens around them (home, garage, on-boarding), which those
// screens' wiring fills. An unset link does nothing: the screen is not part of the game yet.
#pragma once

#include <functional>

namespace Tessarine {

struct RewardLinks {
    std::function<void()> refreshHomeNotifications;  // the home screen's pins are counted again
    std::function<void(bool)> refreshGarageVehicle;  // the garage rebuilds its car record
    std::function<void()> refreshGarageInventory;    // the garage rebuilds its inventory
    std::function<void()> syncOnBoarding;            // the on-boarding state reads the player data again
    static RewardLinks& Instance();

    template <class F, class... Args>
    static void Call(F RewardLinks::*zLink, Args... zArgs) {
        const F link = Instance().*zLink;  // a copy: the call may replace the link
        if (link) link(zArgs...);
    }
};

}  // namespace Tessarine
