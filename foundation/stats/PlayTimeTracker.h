#pragma once

#include "foundation/save/ISaveable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"

#include <string>

namespace Parlune::Tools {

// Adds up the time the game is played, in seconds, and announces each whole minute reached with
// IPlayTimeListener::OnPlayTimeChanged (unit Minutes).
//
// Each frame adds its unscaled duration, except a frame of a second or more (a hitch, the return from the
// background) and the frames while the application is paused, which add nothing. The total is process-wide
// (shared by every tracker, kept across scene loads); a tracker loads it from "TotalPlayTime" of
// "Application" when it starts and saves it only when SaveManager saves everything (registered while
// enabled). The total is summed in double precision and saved as a float. Main thread only.
class PlayTimeTracker : public Engine::Component, public Core::ISaveable {
public:
    // Frames this long or longer add nothing.
    static constexpr double MAX_FRAME_SECONDS = 1.0;

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Start() override;
    void Update() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    // Seconds played in total.
    static double TotalPlayTime() { return _totalPlayTime; }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static long long WholeMinutes(double seconds);

    // Summed as a double: a float of some hundred hours could no longer take a frame's few milliseconds.
    static inline double _totalPlayTime = 0.0;
    static inline long long _totalPlayMinutes = 0;
};

} // namespace Parlune::Tools
