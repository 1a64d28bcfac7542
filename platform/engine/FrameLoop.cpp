/*
 * Drives the engine one frame at a time: Step runs the phases in a fixed sequence, and Run repeats
 * it against a steady clock. Two flags steer this: inFrame turns a nested Step into a logged
 * error, and stopRequested ends Run at its next loop test, after the current frame and its sleep.
 */
#include "platform/engine/FrameLoop.h"

#include "platform/engine/Application.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {
bool inFrame = false;
bool stopRequested = false;
const ProcessState::Registrar stopReset("Engine::FrameLoop", [] { stopRequested = false; });
} // namespace

void FrameLoop::Step(double unscaledDeltaSeconds) {
    if (inFrame) {
        Log::Error("FrameLoop::Step was called from inside a frame; the call was ignored. Wait for the next frame "
                   "with a routine (co_await Engine::NextFrame()) instead.");
        return;
    }
    inFrame = true;
    // Destroys requested between frames (from the hooks of a start-up scene load, by tools or tests)
    // belong to the frame before: they go before anything of this one runs.
    Lifecycle::ProcessDestroys();
    Time::Advance(unscaledDeltaSeconds);
    MainThreadQueue::Main().Drain();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::Advance();
    Lifecycle::RunLateUpdates();
    SceneManager::ProcessAsyncLoad();
    Lifecycle::ProcessDestroys();
    inFrame = false;
}

void FrameLoop::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stopRequested) {
        const int fps = Application::TargetFrameRate();
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto start = Clock::now();
        // Measured from start to start, so the previous frame's work and sleep both count; the
        // first frame gets a delta close to zero.
        const double delta = std::chrono::duration<double>(start - last).count();
        last = start;
        Step(delta);
        // The deadline counts from this frame's start: at 50 fps, 5 ms of work leaves about 15 ms
        // of sleep, and a frame over 20 ms gets none.
        std::this_thread::sleep_until(start + frameLength);
    }
}

void FrameLoop::RequestStop() {
    stopRequested = true;
}

bool FrameLoop::StopRequested() {
    return stopRequested;
}

bool FrameLoop::InFrame() {
    return inFrame;
}

} // namespace Engine
