/*
 * Turns each wait into a record in the routine's promise: a kind with a deadline or a condition,
 * which the scheduler polls later. Routine owns its coroutine frame until Release hands it over,
 * while RoutineHandle only watches the scheduler's state.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <exception>
#include <string>

namespace Engine {
namespace {
// Zero, negative and NaN seconds give 0, making the deadline the current clock reading; 0.5 gives
// 500000000.
int64_t ToNanoseconds(float seconds) {
    return seconds > 0.0f ? std::llround(double(seconds) * 1e9) : 0;
}
} // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight to learn its type; after this function returns, the
        // coroutine goes on to its final suspend point and counts as done.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (in a routine; the routine ended)");
    } catch (...) {
        Log::Exception("unknown exception in a routine; the routine ended");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().Wait = {Detail::RoutineWait::Kind::ScaledTime, Time::ScaledTimeNs() + ToNanoseconds(Seconds), {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().Wait = {Detail::RoutineWait::Kind::RealTime, Time::UnscaledTimeNs() + ToNanoseconds(Seconds), {}};
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().Wait = {Detail::RoutineWait::Kind::NextFrame, 0, {}};
}

void WaitUntil::await_suspend(Routine::Handle routine) noexcept {
    routine.promise().Wait = {Detail::RoutineWait::Kind::Condition, 0, std::move(Condition)};
}

bool RoutineHandle::IsRunning() const {
    // The lock fails once the scheduler has dropped the state, which reads as not running.
    auto state = _state.lock();
    return state && !state->Finished && !state->Stopped;
}

} // namespace Engine
