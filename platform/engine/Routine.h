#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;

namespace Detail {
struct RoutineState;

// What a suspended routine waits for; the scheduler checks it once per frame, after Update.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, Condition };
    Kind Kind = Kind::NextFrame;
    int64_t UntilNs = 0;             // ScaledTime / RealTime: the clock reading at which it resumes
    std::function<bool()> Condition; // Condition: resumes once it returns true
};
} // namespace Detail

// Anything a routine can wait for by `co_await op`: an AsyncOperation, an asset handle, a RoutineHandle
// (waiting for another routine), ... The routine keeps a copy of the operation and polls IsDone() once
// per frame; an operation already done does not suspend.
template <class T>
concept AwaitableOperation = requires(const std::remove_cvref_t<T>& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
}
&&std::copy_constructible<std::remove_cvref_t<T>>;

// A timed routine: a C++20 coroutine returning Routine, run by a component through StartCoroutine.
//
//   Engine::Routine Blink(int times) {              // a member function of a component
//       for (int i = 0; i < times; ++i) {
//           co_await Engine::WaitForSeconds(0.5f);  // scaled game time
//           Toggle();
//       }
//   }
//   ...  StartCoroutine(Blink(3));
//
// Rules:
// - Only the waits below (and AwaitableOperation types) can be awaited inside a routine.
// - StartCoroutine runs the body at once up to its first co_await; later steps run in the frame loop
//   after Update, never twice in one frame, and never in the frame they suspended in.
// - The owning component stops its routines when it is disabled (or its object deactivated) and when
//   it is destroyed. A stopped routine never resumes: its coroutine frame is destroyed (locals run
//   their destructors) as soon as it is not executing.
// - An exception escaping the body is logged and ends the routine.
// - Captures of a lambda coroutine die with the lambda: write routines as member functions or free
//   functions taking their parameters by value.
// A Routine that is never started destroys its frame without running it.
class Routine {
public:
    struct promise_type {
        Detail::RoutineWait Wait;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        template <class A>
        requires requires { typename std::remove_cvref_t<A>::EngineWait; }
        A&& await_transform(A&& wait) noexcept { return std::forward<A>(wait); }
        template <AwaitableOperation Op>
        requires(!requires { typename std::remove_cvref_t<Op>::EngineWait; }) auto await_transform(Op&& op);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over (used by Component::StartCoroutine).
    Handle Release() noexcept { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Handle _handle;
};

// Waits the given seconds of scaled game time (Time::DeltaTime accumulated; paused by a time scale of 0).
struct WaitForSeconds {
    using EngineWait = void;
    explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled (real) time; ignores the time scale.
struct WaitForSecondsRealtime {
    using EngineWait = void;
    explicit WaitForSecondsRealtime(float seconds) : Seconds(seconds) {}
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Yields until the next frame.
struct NextFrame {
    using EngineWait = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the condition returns true, checked once per frame after Update. A condition that is
// already true does not suspend.
// g++ 12 destroys temporaries of a co_await operand twice when they own resources: write
// `Engine::WaitUntil wait([state] { ... }); co_await wait;` when the lambda captures a shared_ptr, a
// string or anything else with a destructor. Captures of plain pointers and numbers are safe inline.
struct WaitUntil {
    using EngineWait = void;
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
    bool await_ready() const { return Condition(); }
    void await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const noexcept {}
};

// Waits until an operation reports IsDone() (same as `co_await op`, spelled out).
template <AwaitableOperation Op>
WaitUntil WaitFor(const Op& op) {
    return WaitUntil([op] { return static_cast<bool>(op.IsDone()); });
}

template <AwaitableOperation Op>
requires(!requires {
    typename std::remove_cvref_t<Op>::EngineWait;
}) auto Routine::promise_type::await_transform(Op&& op) {
    return WaitFor(static_cast<const std::remove_cvref_t<Op>&>(op));
}

// Refers to a started routine without owning it. Empty when StartCoroutine refused to start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineState> state) : _state(std::move(state)) {}

    // True while the routine can still resume (started, not finished, not stopped).
    bool IsRunning() const;
    // Finished, stopped or never started: what `co_await handle` waits for.
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }

    const std::weak_ptr<Detail::RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<Detail::RoutineState> _state;
};

} // namespace Engine
