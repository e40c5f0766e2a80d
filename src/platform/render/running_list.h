// The running components of one kind, kept as they are enabled and disabled, so the renderer need not walk the scene.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/run_scope.h"

namespace platform {

template <class T>
struct RunningList {
    std::vector<T*> items;

    static std::vector<T*>& Items() { return RunScoped<RunningList<T>>().items; }
    static void Join(T* zItem) {
        if (std::ranges::find(Items(), zItem) == Items().end()) Items().push_back(zItem);
    }
    static void Leave(T* zItem) {
        if (auto* list = FindRunScoped<RunningList<T>>()) std::erase(list->items, zItem);
    }
};

}  // namespace platform
