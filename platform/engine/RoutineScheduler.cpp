/*
 * Keeps started routines in one process-wide list and moves them on by polling their waits. Start
 * takes over the coroutine frame and runs the first step through Resume; Advance later resumes
 * those whose wait is over. Stopping and finishing both go through Release, which uncounts the
 * routine from its owner and destroys the frame unless it is executing. Ended entries stay listed
 * until Advance or Clear removes them, so loops by index keep their place.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {
namespace {

// Never destroyed, like the frame lists: components freed at exit still stop their routines here.
std::vector<std::shared_ptr<Detail::RoutineState>>& Routines() {
    static auto* routines = new std::vector<std::shared_ptr<Detail::RoutineState>>();
    static const bool registered =
        ProcessState::Register("Engine::RoutineScheduler", [] { RoutineScheduler::Clear(); });
    (void)registered;
    return *routines;
}

bool WaitIsOver(Detail::RoutineState& state) {
    auto& wait = state.Handle.promise().Wait;
    switch (wait.Kind) {
    case Detail::RoutineWait::Kind::NextFrame:
        return true;
    case Detail::RoutineWait::Kind::ScaledTime:
        return Time::ScaledTimeNs() >= wait.UntilNs;
    case Detail::RoutineWait::Kind::RealTime:
        return Time::UnscaledTimeNs() >= wait.UntilNs;
    case Detail::RoutineWait::Kind::Condition:
        return !wait.Condition || wait.Condition();
    }
    return true;
}

} // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<Detail::RoutineState>();
    state->Handle = routine.Release();
    state->Owner = &owner;
    // A Routine that was moved from has no frame: nothing is listed or counted.
    if (!state->Handle) {
        return {};
    }
    ++owner._routineCount;
    // Listed and counted before the first step, so StopAll called from inside that step finds it.
    Routines().push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<Detail::RoutineState>& state) {
    state->Running = true;
    state->Handle.resume();
    state->Running = false;
    // Advance skips a routine stamped with the current frame: one that suspends in frame 10 is
    // first checked in frame 11.
    state->SuspendedInFrame = Time::FrameCount();
    if (state->Stopped) {
        // Stopped from inside its own step: the frame could not be destroyed while it executed.
        state->Handle.destroy();
        state->Handle = {};
    } else if (state->Handle.done()) {
        state->Finished = true;
        Release(*state);
    }
}

void RoutineScheduler::Release(Detail::RoutineState& state) {
    // Clearing Owner makes the count drop only once, even if Release runs again for this state.
    if (state.Owner != nullptr) {
        --state.Owner->_routineCount;
        state.Owner = nullptr;
    }
    if (state.Handle && !state.Running) {
        // Emptied before the destroy, because destructors of the routine's locals may call back
        // into the scheduler and must not find a handle to a dying frame.
        auto handle = std::exchange(state.Handle, {});
        handle.destroy();
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<Detail::RoutineState>& state) {
    if (!state || state->Finished || state->Stopped) {
        return;
    }
    // Set before Release, so a nested Stop of the same routine returns at the check above.
    state->Stopped = true;
    Release(*state);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner._routineCount == 0) {
        return;
    }
    auto& routines = Routines();
    // By index over copies: destroying a frame runs destructors that may start or stop routines.
    for (size_t i = 0; i < routines.size() && owner._routineCount > 0; ++i) {
        std::shared_ptr<Detail::RoutineState> state = routines[i];
        if (state->Owner == &owner) {
            Stop(state);
        }
    }
}

void RoutineScheduler::Advance() {
    auto& routines = Routines();
    const int64_t frame = Time::FrameCount();
    const size_t count = routines.size(); // routines started during this pass already ran their first step
    // The second bound covers a list that shrank during a step.
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        // A step that starts a routine may reallocate the list; this copy keeps the state alive
        // regardless.
        std::shared_ptr<Detail::RoutineState> state = routines[i];
        if (state->Finished || state->Stopped || state->Running || state->SuspendedInFrame >= frame) {
            continue;
        }
        bool over = false;
        try {
            over = WaitIsOver(*state);
        } catch (const std::exception& e) {
            Log::Exception(std::string(e.what()) + " (in the wait condition of a routine; the routine was stopped)");
            Stop(state);
            continue;
        }
        if (over) {
            Resume(state);
        }
    }
    // Erasing waits until the pass is over, as removing entries earlier would shift the indices.
    std::erase_if(routines, [](const auto& state) { return state->Finished || state->Stopped; });
}

void RoutineScheduler::Clear() {
    auto& routines = Routines();
    // The size is read again on each turn, so routines started by destructors during the loop are
    // stopped too.
    for (size_t i = 0; i < routines.size(); ++i) {
        std::shared_ptr<Detail::RoutineState> state = routines[i];
        Stop(state);
    }
    routines.clear();
}

size_t RoutineScheduler::Count() {
    return static_cast<size_t>(std::count_if(Routines().begin(), Routines().end(),
                                             [](const auto& state) { return !state->Finished && !state->Stopped; }));
}

} // namespace Engine
