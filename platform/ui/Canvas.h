#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Vector2.h"

#include <vector>

namespace Ui {

class RectTransform;

// The root of a UI tree: maps the screen onto a canvas of reference units and runs the tree's layout pass.
//
// Scaling: the canvas is the screen divided by a scale factor that blends the width ratio and the height
// ratio to the reference resolution (on a log scale, by MatchWidthOrHeight: 0 matches the width, 1 the
// height), so a 720 x 1280 design fills any portrait screen. The Canvas keeps its own RectTransform at the
// canvas size with the origin at its lower-left corner.
//
// Draw order: canvases by SortingOrder (higher on top; equal orders in the order they were enabled),
// inside a canvas the hierarchy depth first, later siblings on top of earlier ones.
// Layout: UpdateLayout runs every LateUpdate and before pointer events are hit-tested.
class Canvas : public Engine::Component {
public:
    static constexpr Vector2 REFERENCE_RESOLUTION{720.0f, 1280.0f};

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per canvas unit for the current Screen resolution.
    float ScaleFactor() const;
    // The canvas size in canvas units.
    Vector2 Size() const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Fits the root rectangle to the screen and lays out the tree (layout groups, size fitters, safe areas).
    void UpdateLayout();
    // Its RectTransform (added when the object has none).
    RectTransform& Rect();

    // The enabled canvases from the bottom of the draw order to the top.
    static std::vector<Canvas*> ActiveCanvases();
    static void UpdateAllLayouts();

private:
    Vector2 _referenceResolution = REFERENCE_RESOLUTION;
    float _match = 0.0f;
    int _sortingOrder = 0;
    uint64_t _enableSerial = 0;
    Engine::WeakRef<RectTransform> _rect;
};

} // namespace Ui
