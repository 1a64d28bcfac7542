/*
 * Each helper adds a RectTransform to the object, sets its anchors and size, and returns it for
 * further adjustment. The object should not have a RectTransform yet.
 */
#include "app/scenes/SceneLayout.h"

#include "platform/engine/GameObject.h"

namespace Parlune::App::SceneLayout {

Ui::RectTransform& Stretch(Engine::GameObject& object) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // The size delta is added to the span between the anchors, so zero means exactly the parent's
    // size.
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

Ui::RectTransform& Placed(Engine::GameObject& object, Ui::Vector2 anchor, Ui::Vector2 size, Ui::Vector2 position) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot on the anchor, the position is an inset between matching edges: anchor {1,
    // 0.5}, width 40 and x = -16 leave a gap of 16 at the right.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Ui::RectTransform& TopCentred(Engine::GameObject& object, Ui::Vector2 size, float fromTop) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    // The y axis points up, hence the minus sign.
    rect.SetAnchoredPosition({0.0f, -fromTop});
    return rect;
}

Ui::RectTransform& Strip(Engine::GameObject& object, float y, float height) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, y});
    rect.SetAnchorMax({1.0f, y});
    // The pivot follows y so that the strip grows inwards: at y = 1 a height of 100 hangs down
    // from the top edge.
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0.0f, height});
    return rect;
}

} // namespace Parlune::App::SceneLayout
