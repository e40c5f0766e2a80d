// Where the later parts of the game plug into the title: the driving engine bridge, the static game data, the
// backend, the race sessions and the on-boarding. Each hook stays empty until its part supplies it.
#pragma once

#include <functional>
#include <string>

namespace Tessarine {

struct TitleHooks {
    // Driving engine bridge.
    std::function<std::string()> buildNumber;
    std::function<void()> initRenderPlugin;
    std::function<void()> initEngine;
    std::function<void(int, int, int, int)> setInputExcludeArea;  // x, y, width, height in pixels
    std::function<void()> createEngineRoot;
    std::function<void()> createTestScene;
    std::function<void()> fixedStepEngine;
    std::function<void()> updateEngine;
    std::function<void()> postUpdateEngine;
    // Services and data.
    std::function<void()> initPlugins;
    std::function<void()> loadGameData;
    // Backend.
    std::function<void()> createBackend;
    std::function<void()> updateBackendQueues;
    std::function<void(bool)> setBackendOffline;
    std::function<void()> restartBackend;
    // Race sessions and on-boarding.
    std::function<void()> restartSessions;
    std::function<void()> restartOnBoarding;
    // The Boot screen's hidden developer shortcut straight into an Endless race.
    std::function<void()> goToGame;
    // After every completed screen transition outside the garage and the pre-race screens.
    std::function<void()> destroyShowroomCar;

    static TitleHooks& Instance();
    // Calls one hook if it is set.
    template <class Hook, class... Args>
    static auto Call(Hook TitleHooks::*zHook, Args&&... zArgs) {
        const Hook hook = Instance().*zHook;  // a copy: the hook may replace itself
        using Result = decltype(hook(std::forward<Args>(zArgs)...));
        if (!hook) return Result();
        return hook(std::forward<Args>(zArgs)...);
    }
};

}  // namespace Tessarine
