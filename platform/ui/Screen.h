#pragma once

#include "platform/ui/Rect.h"

namespace Ui {

// The display the UI is shown on, in pixels, origin at the lower-left corner and y up (the desktop front end
// flips its window coordinates into this). The desktop sets the window size; tests set what they need.
// Main thread only.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 720;
    static constexpr int DEFAULT_HEIGHT = 1280;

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
