// Work that spans frames, written as a coroutine: `co_await NextFrame{}` or `co_await WaitSeconds{0.5f}`.
#pragma once

#include <coroutine>
#include <utility>

namespace platform {

// Waits for at least one frame, and until this much scaled time has passed.
struct WaitSeconds {
    float seconds = 0.0f;
};
using NextFrame = WaitSeconds;

// Hand it to Component::StartRoutine. Take parameters by value: the routine outlives the call.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(WaitSeconds zWait) {
            secondsLeft = zWait.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        float secondsLeft = 0.0f;
    };

    Routine(Routine&& zOther) noexcept : m_handle(std::exchange(zOther.m_handle, {})) {}
    Routine& operator=(Routine&& zOther) noexcept {
        std::swap(m_handle, zOther.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool IsDone() const { return m_handle.done(); }

    void Advance(float zSeconds) {
        const Handle handle = m_handle;  // resuming may start other routines and so move this one
        if (!handle.done() && (handle.promise().secondsLeft -= zSeconds) <= 0.0f) handle.resume();
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle zHandle) : m_handle(zHandle) {}

    Handle m_handle;
};

}  // namespace platform
