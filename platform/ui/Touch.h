#pragma once

#include "platform/ui/Vector2.h"

namespace Ui {

enum class TouchPhase { Began, Moved, Stationary };

// A finger on the screen, in screen pixels.
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    // How far it moved since the previous frame (zero on the frame it went down).
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace Ui
