#pragma once

#include "platform/ui/KeyCode.h"
#include "platform/ui/Touch.h"

namespace Ui {

// The fingers on the screen, as the game reads them each frame (the card follows the first finger's
// per-frame movement). Fed by the EventSystem's PointerDown/Move/Up, from the desktop front end's mouse
// or from tests, so both drive the same path. Main thread only.
//
// Input is fed between frames (before FrameLoop::Step): everything fed before a frame is that frame's
// input, and between frames the touches read as the frame that just ran saw them. DeltaPosition is the
// movement since the previous frame (zero when the finger did not move since); a finger counts from its
// press to its release.
class Input {
public:
    static int TouchCount();
    // Touches in press order; index must be below TouchCount() (a programming error otherwise).
    static Touch GetTouch(int index);

    // True in the frame whose input holds a press of the key (a key held down counts once, when it went down).
    static bool GetKeyDown(KeyCode key);
    // A key went down: seen by the next frame, as touches are. Fed by the desktop front end and by tests.
    static void KeyDown(KeyCode key);

    // EventSystem only.
    static void Press(int fingerId, Vector2 screenPosition);
    static void Move(int fingerId, Vector2 screenPosition);
    static void Release(int fingerId);
};

} // namespace Ui
