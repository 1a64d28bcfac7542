#include "app/scenes/SceneLayout.h"

#include "platform/engine/GameObject.h"

namespace Parlune::App::SceneLayout {

Ui::RectTransform& Stretch(Engine::GameObject& object) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Ui::RectTransform& Centred(Engine::GameObject& object, Ui::Vector2 size, Ui::Vector2 offset) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

} // namespace Parlune::App::SceneLayout
