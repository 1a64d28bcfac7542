#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Testing {

// A child with its lower-left corner at `min` and the given size, in the parent's lower-left space: how the UI
// and desktop tests lay out their panels, in canvas units that read straight off a drawing of the case.
inline Engine::GameObject& LowerLeftChild(Engine::GameObject& parent, const std::string& name, Ui::Vector2 min,
                                          Ui::Vector2 size) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(min);
    rect.SetSizeDelta(size);
    return object;
}

} // namespace Testing
