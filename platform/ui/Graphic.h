#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Color.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Vector2.h"

namespace Ui {

class RectTransform;

// Something drawn in its object's rectangle (Image, Text). Its colour is multiplied by the canvas groups'
// alpha when drawn. A graphic with RaycastTarget set is what the pointer hits: hit testing walks the
// graphics from the top of the draw order down and stops at the first one under the pointer (see
// EventSystem). The RectTransform is added when the object has none.
class Graphic : public Engine::Component, public ILayoutElement {
public:
    void Awake() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& Rect();
    const RectTransform& Rect() const;
    // Whether a canvas point lies on the graphic (its rectangle, rotation and scale included).
    virtual bool Raycast(Vector2 canvasPoint) const;
    // The colour the front end draws: the colour with the canvas groups' alpha applied.
    Color DrawColor() const;

    float PreferredSize(RectTransform::Axis axis) const override {
        (void)axis;
        return -1.0f;
    }

protected:
    explicit Graphic(Color color) : _color(color) {}

private:
    Color _color;
    bool _raycastTarget = true;
    Engine::WeakRef<RectTransform> _rect;
};

} // namespace Ui
