#pragma once

#include "platform/ui/Rect.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Ui {

// What the UI shows at one moment, element by element, for tests to read and for a person to diff two moments
// of a run. Main thread only, between frames (it lays the canvases out first, as a pointer event would).
//
// Elements: every active object with a RectTransform under an enabled canvas, canvases from the bottom of the
// draw order to the top, each tree depth first in draw order. For each:
//   Path          the names from the scene root down to it, joined by "/"
//   Kind          the most telling component: Canvas, InputField, Toggle, Button, Text, Image, Graphic, or Rect
//   Bounds        the box around its corners in canvas units (lower-left origin, y up)
//   Text          what a Text shows, rich-text tags removed; empty otherwise
//   Sprite        the sprite name of an Image; empty when it has none
//   Alpha         its canvas groups' alpha (the product through its ancestors)
//   Interactable  a Selectable that would take a tap now (its own flag and its canvas groups'); false otherwise
//   Reached       hit testing at its centre finds it, something inside it, or what holds it (the button of a
//                 label): a tap there reaches it; false when something else lies on top
class UiTreeDump {
public:
    struct Element {
        std::string Path;
        std::string Kind;
        Rect Bounds;
        std::string Text;
        std::string Sprite;
        float Alpha = 1.0f;
        bool Interactable = false;
        bool Reached = false;
    };

    static std::vector<Element> Collect();
    // The elements as a JSON document: {"elements": [{"path": ..., "kind": ..., "rect": [x, y, w, h], "text": ...,
    // "sprite": ..., "alpha": ..., "interactable": ..., "reached": ...}, ...]}, numbers to two decimals so that a
    // diff shows moves, not rounding. Indented, one key a line.
    static std::string ToJson(const std::vector<Element>& elements);
    static std::string Json() { return ToJson(Collect()); }

    // The object's path as Collect writes it.
    static std::string PathOf(const Engine::GameObject& object);
};

} // namespace Ui
