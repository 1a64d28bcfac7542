/*
 * Ties a graphic to its object's rectangle for hit tests and to the canvas groups for its drawn
 * alpha.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Ui {

void Graphic::Awake() {
    // Called for its side effect, so that the RectTransform exists from the start.
    Rect();
}

RectTransform& Graphic::Rect() {
    return RectTransform::Of(GetGameObject(), _rect);
}

const RectTransform& Graphic::Rect() const {
    return const_cast<Graphic*>(this)->Rect();
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
    return Rect().ContainsCanvasPoint(canvasPoint);
}

Color Graphic::DrawColor() const {
    Color color = _color;
    color.A *= CanvasGroup::EffectiveAlpha(GetGameObject());
    return color;
}

} // namespace Ui
