#pragma once

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;

namespace Detail {
// One started routine. Owned by the scheduler's list; RoutineHandles watch it weakly.
struct RoutineState {
    Routine::Handle Handle;
    Component* Owner = nullptr;
    int64_t SuspendedInFrame = 0;
    bool Running = false; // inside resume(): its frame cannot be destroyed yet
    bool Finished = false;
    bool Stopped = false;
};
} // namespace Detail

// Engine-internal: the list of running routines and their resumption. Component's routine calls go here.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(const std::shared_ptr<Detail::RoutineState>& state);
    static void StopAll(Component& owner);
    // Resumes every routine whose wait is over and that did not suspend in this frame.
    static void Advance();
    // Stops every routine (ProcessState::ResetAll).
    static void Clear();
    static size_t Count();

private:
    static void Resume(const std::shared_ptr<Detail::RoutineState>& state);
    static void Release(Detail::RoutineState& state);
};

} // namespace Engine
