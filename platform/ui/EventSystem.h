#pragma once

#include "platform/ui/Vector2.h"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Ui {

class Canvas;

// Turns pointer and keyboard input into UI events. The desktop front end and tests call the same functions,
// between frames; handlers run inside these calls. Main thread only.
//
// Hit testing: before each pointer event every canvas lays itself out; then the canvases are searched from
// the top of the draw order (highest SortingOrder, within a canvas the last-drawn element first) for the
// first Graphic with RaycastTarget whose shape holds the point. Inactive objects, disabled graphics and
// everything under a CanvasGroup that does not block raycasts are skipped; a RectMask clips its subtree.
// The first graphic found ends the search even when nothing there handles the event, so a blocking panel
// swallows taps meant for what lies behind it.
//
// A pointer's life: PointerDown sends OnPointerDown, PointerMove sends OnBeginDrag once the pointer is
// DRAG_THRESHOLD pixels from the press and OnDrag from then on, PointerUp sends OnPointerUp to the object
// that got the press (wherever the release happens), OnPointerClick when the release is over the same
// click handler and no drag began, and OnEndDrag after a drag. Each kind of handler is looked up from the
// object hit at the press, up through its ancestors. Each pointer id is followed on its own (multi-touch).
class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f; // screen pixels

    // Positions in screen pixels, lower-left origin (see Screen).
    static void PointerDown(Vector2 screenPosition, int pointerId = 0);
    static void PointerMove(Vector2 screenPosition, int pointerId = 0);
    static void PointerUp(Vector2 screenPosition, int pointerId = 0);
    // Press and release at the centre of the object's rectangle (tests and scripted play tap by name).
    // False when the object has no RectTransform under an enabled Canvas.
    static bool Tap(const Engine::GameObject& object, int pointerId = 0);
    // The screen point at the centre of an object's rectangle; false as for Tap.
    static bool ScreenCenterOf(const Engine::GameObject& object, Vector2& screenPosition);

    // The object whose graphic is hit at the screen point, or nullptr (also gives the canvas point).
    static Engine::GameObject* Raycast(Vector2 screenPosition, Vector2* canvasPosition = nullptr);

    // The selected object (an input field being edited), or nullptr. Changing it sends OnDeselect to the old
    // one, then OnSelect to the new one.
    static Engine::GameObject* Selected();
    static void SetSelected(Engine::GameObject* object);
    // Keyboard input for the selected object.
    static void TextInput(std::string_view utf8);
    static void Backspace();
    static void Submit();
};

} // namespace Ui
