#pragma once

#include "platform/ui/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Ui {

// What a pointer handler is told. Positions are in screen pixels (lower-left origin) and in canvas units of
// the canvas that was hit; deltas since the previous pointer event. The objects are borrowed for the call.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;                    // screen pixels
    Vector2 Delta;                       // screen pixels since the previous event of this pointer
    Vector2 PressPosition;               // screen pixels at the press
    Vector2 CanvasPosition;              // canvas units
    Engine::GameObject* Hit = nullptr;   // the object whose graphic is under the pointer, if any
    Engine::GameObject* Press = nullptr; // the object that received the press, if any
    bool Dragging = false;
};

} // namespace Ui
