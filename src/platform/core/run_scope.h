// Singletons that last for one run of the game, so that it can be shut down and started again in the same process.
#pragma once

#include <functional>

namespace platform {

// Has zAction called by the next EndRun.
void AtEndOfRun(std::function<void()> zAction);
// Destroys every run-scoped object, the youngest first.
void EndRun();

namespace detail {
template <class T>
inline T* s_runScoped = nullptr;
}

// The run's one T, made on first use. Main thread only.
template <class T>
T& RunScoped() {
    T*& instance = detail::s_runScoped<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([&instance] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

// The run's T if it exists; for destructors, which should not bring one back to life.
template <class T>
T* FindRunScoped() {
    return detail::s_runScoped<T>;
}

}  // namespace platform
