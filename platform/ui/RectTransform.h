#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

namespace Ui {

// The rectangle of a UI element, placed relative to its parent's rectangle.
//
// Anchors (normalised, 0..1 of the parent) mark a reference area in the parent; the pivot (normalised,
// 0..1 of the element) is the point that anchoredPosition places, measured from the anchors' reference
// point; sizeDelta is the element's size minus the anchors' span. The offsets are the same placement seen
// from the corners: offsetMin is the lower-left corner's offset from the lower-left anchor, offsetMax the
// upper-right corner's offset from the upper-right anchor:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// Setting an offset moves that corner only (the other corner stays); setting the pivot keeps
// anchoredPosition and sizeDelta (the rectangle moves around the new pivot).
//
// Geometry is computed on demand from the chain of parent rectangles, so it is always current: the parent
// is the RectTransform of the parent object; an element without one (a Canvas root) is placed in a
// zero-size parent at the canvas origin, which is the canvas' lower-left corner, y up. Values are in
// canvas units; screen pixels come in only through the Canvas.
class RectTransform : public Engine::Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, added when it has none yet (every UI element needs one). `cache`, when
    // it already refers to a live one, is answered at once; otherwise it is filled.
    static RectTransform& Of(Engine::GameObject& object, Engine::WeakRef<RectTransform>& cache);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    Vector2 LocalScale() const { return _localScale; }
    // Rotation about the element's pivot, in degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }

    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    void SetPivot(Vector2 value) { _pivot = value; }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetLocalScale(Vector2 value) { _localScale = value; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    // The element's size inside a parent of the given size: the anchors' span plus sizeDelta.
    Vector2 SizeIn(Vector2 parentSize) const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* ParentRect() const;
    // The element's rectangle in its own space: the pivot at the origin, so its lower-left is -size * pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // From this element's space to its parent's (pivot position, rotation, scale).
    Affine2D LocalToParent() const;
    // From this element's space to canvas units.
    Affine2D LocalToCanvas() const;
    // A canvas point in this element's space; false when the element is scaled to nothing.
    bool CanvasToLocal(Vector2 canvasPoint, Vector2& localPoint) const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // The axis-aligned box around the element's four corners, in canvas units.
    Rect CanvasBounds() const;

    // Makes the element `size` long along the axis, keeping its anchors (sizeDelta changes only).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one parent edge and places it `inset` inwards from it, `size` long along that
    // edge's axis (what layout groups do to the children they place). The pivot is kept.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;
};

} // namespace Ui
