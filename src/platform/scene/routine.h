#pragma once

#include <coroutine>
#include <utility>

/// What a routine waits for: `co_await Seconds(0.3f);`.
struct Wait {
    enum class Until { Frame, Step, EndOfFrame };

    Until until = Until::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().wait = *this;
    }
    void await_resume() const {}
};

/// Game time; the routine goes on after the frame callbacks of the first frame that is late enough.
inline Wait Seconds(float seconds) { return {Wait::Until::Frame, seconds}; }
inline Wait NextFrame() { return {Wait::Until::Frame}; }
inline Wait NextStep() { return {Wait::Until::Step}; }
inline Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }

/// Owns a coroutine that does nothing until it is resumed. `Report` holds what it tells at each pause.
template <class Report>
class Resumable {
public:
    struct promise_type : Report {
        Resumable get_return_object() { return Resumable(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Resumable(Resumable&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Resumable& operator=(Resumable&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Resumable() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next pause, and tells whether there is more to come.
    bool Resume() {
        handle_.resume();
        return !handle_.done();
    }
    const Report& LastReport() const { return handle_.promise(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Resumable(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct RoutineReport {
    Wait wait;
};

/// Work that waits; see Component::Run. Take its arguments by value, since it outlives its caller.
using Routine = Resumable<RoutineReport>;

struct SceneBuildReport {
    float progress = 0;

    std::suspend_always yield_value(float share) {
        progress = share;
        return {};
    }
};

/// The building of a scene. `co_yield 0.4f;` tells the share done so far, and lets a loading screen draw a frame.
using SceneBuild = Resumable<SceneBuildReport>;
