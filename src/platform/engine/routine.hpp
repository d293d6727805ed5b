#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

/// A timed routine: a C++20 coroutine owned by a component, resumed between frames by the engine.
struct Routine {
    struct promise_type {
        double resumeAt = 0;       // app time at which a seconds wait ends
        long long resumeFrame = 0; // frame from which a frame wait ends
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle || handle.done(); }
    void reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

/// `co_await waitSeconds(s)`: resumes in the first routine phase whose app time has reached now + s.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(double seconds) { return {seconds}; }

/// `co_await nextFrame()`: resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }

} // namespace platform
