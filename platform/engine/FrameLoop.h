#pragma once

namespace Engine {

// The main loop. One frame, in order:
//   0. destroys requested between frames (say by an Awake during a start-up LoadScene) are carried out;
//   1. the clock advances (Time);
//   2. work posted to MainThreadQueue::Main() runs (completions from other threads, asset loads);
//   3. Start of every component enabled since the last frame (execution order);
//   4. Update of every active-and-enabled component that has started (execution order);
//   5. routines whose wait is over resume;
//   6. LateUpdate;
//   7. the running asynchronous scene load advances or completes;
//   8. objects and components destroyed during the frame are destroyed (OnDisable, OnDestroy, freed).
// Everything here runs on the main thread; Step must not be called from inside a frame.
class FrameLoop {
public:
    // Runs one frame of the given unscaled delta in seconds. Tests step frames with fixed deltas.
    static void Step(double unscaledDeltaSeconds);
    // Runs frames with a real clock, paced at Application::TargetFrameRate(), until a stop is requested
    // (Application::Quit or RequestStop).
    static void Run();
    static void RequestStop();
    static bool StopRequested();
    // True while Step runs.
    static bool InFrame();
};

} // namespace Engine
