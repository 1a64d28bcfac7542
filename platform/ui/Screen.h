#pragma once

#include "platform/ui/Rect.h"

namespace Ui {

// The phone's display the UI is shown on, in its pixels, origin at the lower-left corner and y up. Every pixel
// rule of the game (how far a card moves for a drag, where a panel waits off screen) is written for a phone's
// pixels, so this size is the phone the game stands for, never the desktop window: the application sets it
// from its settings, the desktop front end scales it into its window and maps the mouse back into it, and
// tests set what they need. Pointer positions, touch deltas and drag thresholds are in these pixels.
// Main thread only.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    static int Width();
    static int Height();
    // Changes the resolution; a safe area set earlier is kept only if it still fits, else it is dropped.
    static void SetResolution(int width, int height);

    // The part of the screen not covered by notches and rounded corners, in pixels. The whole screen until
    // set (the desktop has no cut-outs); a phone build or a test sets it.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
};

} // namespace Ui
