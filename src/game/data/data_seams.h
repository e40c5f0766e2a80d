// Where the player data reaches the game's state, the backend's events, the on-boarding and the sound. The data's own
// wiring fills the hooks it can reach, the backend and the on-boarding fill theirs; until then each falls back as its
// comment says, and tests fill them with their own.
#pragma once

#include <functional>

namespace Tessarine::Game {

struct DataSeams {
    // Unset: online.
    static inline std::function<bool()> InOfflineMode;
    // Raises InitLocalUserEvent, which the backend controller answers with SetLocalData and the garage's
    // UpdateCustomisationData. Unset: nothing is raised.
    static inline std::function<void()> RaiseInitLocalUser;
    // Whether the app-rater on-boarding step is done. Unset: not done.
    static inline std::function<bool()> IsAppRaterOnBoardingDone;
    // Switches sound effects and music after the local settings load. Unset: nothing is switched.
    static inline std::function<void(bool zSfx, bool zMusic)> ApplySoundSettings;

    static bool IsOffline() { return InOfflineMode && InOfflineMode(); }
    static void Reset() {
        InOfflineMode = nullptr;
        RaiseInitLocalUser = nullptr;
        IsAppRaterOnBoardingDone = nullptr;
        ApplySoundSettings = nullptr;
    }
};

}  // namespace Tessarine::Game
