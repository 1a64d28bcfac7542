#pragma once

#include "platform/engine/ProcessState.h"

namespace Services {

// The haptics stand-in. A desktop has no vibration motor, so support is a setting ("haptics.supported",
// off unless set); plays are counted so that a test, or a person with a debugger, can see what the game
// asked for. Main thread only.
class Haptics {
public:
    // Whether the device can play haptic feedback.
    static bool IsSupported();
    // The light "selection changed" tick.
    static void PlaySelection();

    static int SelectionCount() { return _selectionCount; }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static inline int _selectionCount = 0;
};

} // namespace Services
