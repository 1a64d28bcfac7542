#pragma once

#include "platform/ui/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Ui {

// What a pointer handler is told. Positions are in screen pixels (lower-left origin) and in canvas units of
// the canvas that was hit; deltas since the previous pointer event. The objects are borrowed for the call.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                    // screen pixels
    Vector2 delta;                       // screen pixels since the previous event of this pointer
    Vector2 pressPosition;               // screen pixels at the press
    Vector2 canvasPosition;              // canvas units
    Engine::GameObject* hit = nullptr;   // the object whose graphic is under the pointer, if any
    Engine::GameObject* press = nullptr; // the object that received the press, if any
    bool dragging = false;
};

} // namespace Ui
