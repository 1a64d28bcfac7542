/*
 * Derives rectangles and transforms from anchors, pivot, anchored position and size delta each
 * time they are asked for, so a change in a parent shows in the next query. A size depends on the
 * parent's size and is resolved recursively up the chain; without a parent rectangle the size
 * delta alone is the size. LocalToParent places the pivot in the parent's space, LocalToCanvas
 * chains those steps, and hit tests invert the chain. The setters work backwards from a wanted
 * edge or size to the stored fields.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Ui {

// Adds a RectTransform when the object has none, so the result is a valid reference. The cache is
// refilled whenever it no longer resolves.
RectTransform& RectTransform::Of(Engine::GameObject& object, Engine::WeakRef<RectTransform>& cache) {
    if (RectTransform* rect = cache.Get()) {
        return *rect;
    }
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<RectTransform>();
    }
    cache = Engine::WeakRef<RectTransform>(*rect);
    return *rect;
}

// Distance of the lower-left corner from the lower-left anchor. On one axis, position 50, size
// delta 40 and pivot 0.25 give 40 here and 80 for OffsetMax.
Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - _sizeDelta.Scale(_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + _sizeDelta.Scale(Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before the fields change, since it is computed from them; this keeps the opposite
    // corner in place. Moving the minimum from 40 to 60 with the maximum at 80 and pivot 0.25
    // gives size delta 20 and position 65.
    const Vector2 offsetMax = OffsetMax();
    _sizeDelta = offsetMax - value;
    _anchoredPosition = value + _sizeDelta.Scale(_pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offsetMin = OffsetMin();
    _sizeDelta = value - offsetMin;
    _anchoredPosition = offsetMin + _sizeDelta.Scale(_pivot);
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    // The anchors' span of the parent plus the size delta: parent 200, anchors 0.25 to 0.75 and
    // size delta -20 give 80.
    return (_anchorMax - _anchorMin).Scale(parentSize) + _sizeDelta;
}

} // namespace Ui

namespace Ui {

namespace {
Vector2 ParentSizeOf(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    return parent != nullptr ? parent->Size() : Vector2::Zero();
}
} // namespace

// Looks at the direct parent only; a parent object without a RectTransform ends the chain, even if
// one exists higher up.
RectTransform* RectTransform::ParentRect() const {
    const Engine::GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = SizeIn(ParentSizeOf(*this));
    // The pivot is the origin of local space: a width of 100 with pivot 0.5 runs from -50 to 50.
    const Vector2 min = -size.Scale(_pivot);
    return {min.X, min.Y, size.X, size.Y};
}

Affine2D RectTransform::LocalToParent() const {
    Rect parentRect;
    if (const RectTransform* parent = ParentRect()) {
        parentRect = parent->GetRect();
    }
    const Vector2 anchorMinPoint = parentRect.Min() + _anchorMin.Scale(parentRect.Size());
    const Vector2 anchorMaxPoint = parentRect.Min() + _anchorMax.Scale(parentRect.Size());
    // With separate anchors, the anchored position counts from the point between them at the
    // pivot's fraction.
    const Vector2 reference = anchorMinPoint + (anchorMaxPoint - anchorMinPoint).Scale(_pivot);
    return Affine2D::TRS(reference + _anchoredPosition, _localRotation, _localScale);
}

Affine2D RectTransform::LocalToCanvas() const {
    Affine2D result = LocalToParent();
    for (const RectTransform* parent = ParentRect(); parent != nullptr; parent = parent->ParentRect()) {
        // The parent goes on the left so that the innermost transform applies first.
        result = parent->LocalToParent() * result;
    }
    return result;
}

// Returns false and leaves localPoint unchanged when the transform has no inverse, as with a scale
// of 0; ContainsCanvasPoint then reports a miss.
bool RectTransform::CanvasToLocal(Vector2 canvasPoint, Vector2& localPoint) const {
    bool ok = false;
    const Affine2D inverse = LocalToCanvas().Inverse(ok);
    if (ok) {
        localPoint = inverse.Apply(canvasPoint);
    }
    return ok;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    Vector2 local;
    return CanvasToLocal(canvasPoint, local) && GetRect().Contains(local);
}

Rect RectTransform::CanvasBounds() const {
    const Affine2D toCanvas = LocalToCanvas();
    const Rect r = GetRect();
    const Vector2 corners[] = {r.Min(), {r.X + r.Width, r.Y}, r.Max(), {r.X, r.Y + r.Height}};
    Vector2 min = toCanvas.Apply(corners[0]);
    Vector2 max = min;
    // All four corners are needed because of rotation: a 10 by 10 square turned by 45 degrees has
    // bounds about 14.1 wide.
    for (const Vector2& corner : corners) {
        const Vector2 p = toCanvas.Apply(corner);
        min = {std::min(min.X, p.X), std::min(min.Y, p.Y)};
        max = {std::max(max.X, p.X), std::max(max.Y, p.Y)};
    }
    return Rect::FromMinMax(min, max);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentSizeOf(*this);
    if (axis == Axis::Horizontal) {
        // Takes off what the anchors already contribute: size 150 in a parent of 200 with anchors
        // 0 to 1 stores -50. The size holds only while the parent keeps its own.
        _sizeDelta.X = size - (_anchorMax.X - _anchorMin.X) * parentSize.X;
    } else {
        _sizeDelta.Y = size - (_anchorMax.Y - _anchorMin.Y) * parentSize.Y;
    }
}

// Replaces the anchors on the edge's axis and leaves the other axis alone. With both anchors on
// one point, the size delta is the size itself and no longer follows the parent.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Left and bottom edges anchor at 0, right and top at 1; the inset grows inwards from that edge.
    const bool atEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = atEnd ? 1.0f : 0.0f;
    if (horizontal) {
        _anchorMin.X = anchor;
        _anchorMax.X = anchor;
        _sizeDelta.X = size;
        // Places the pivot, not the edge. With inset 10, size 40 and pivot 0.25, the left edge
        // gives 20 and the right edge -40, which puts the rectangle from -50 to -10.
        _anchoredPosition.X = atEnd ? -inset - size * (1.0f - _pivot.X) : inset + size * _pivot.X;
    } else {
        _anchorMin.Y = anchor;
        _anchorMax.Y = anchor;
        _sizeDelta.Y = size;
        _anchoredPosition.Y = atEnd ? -inset - size * (1.0f - _pivot.Y) : inset + size * _pivot.Y;
    }
}

} // namespace Ui
