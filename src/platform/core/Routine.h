#pragma once
// Timed routines as C++20 coroutines. A routine is a member coroutine of a component that
// returns Routine and waits with co_await:
//
//     Routine Blink() {
//         while (true) {
//             renderer->SetEnabled(!renderer->Enabled());
//             co_await WaitForSeconds(0.5f);
//         }
//     }
//     StartRoutine(Blink());
//
// It belongs to the component that started it: destroying that component or deactivating its
// object destroys the coroutine frame, so capturing `this` is safe.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

// Resumes in the next frame.
struct NextFrame {};
// Resumes once this many seconds of scaled game time have passed (never in the same frame).
struct WaitForSeconds {
    float seconds = 0.0f;
};
// Resumes once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
// Resumes in the first frame (from the next one on) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, Until, Child };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest request;
        // A nested routine awaited by this one; the scheduler takes it over.
        coro::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        coro::suspend_always await_transform(NextFrame) {
            request = {WaitKind::NextFrame, 0.0, {}};
            return {};
        }
        coro::suspend_always await_transform(WaitForSeconds w) {
            request = {WaitKind::Seconds, w.seconds, {}};
            return {};
        }
        coro::suspend_always await_transform(WaitForSecondsRealtime w) {
            request = {WaitKind::Realtime, w.seconds, {}};
            return {};
        }
        coro::suspend_always await_transform(WaitUntil w) {
            request = {WaitKind::Until, 0.0, std::move(w.condition)};
            return {};
        }
        coro::suspend_always await_transform(Routine&& nested) {
            request = {WaitKind::Child, 0.0, {}};
            child = nested.Release();
            return {};
        }
    };

    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }
    Handle handle_;
};

// Identifies a started routine; stays harmless after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace platform
