/*
 * Fits a UI tree to the screen and keeps the list of enabled canvases in drawing order. The scale
 * factor follows from the screen and reference resolutions, the canvas size from the scale factor,
 * and the layout pass from that size. Nothing is cached between these steps, so a changed
 * resolution takes effect at the next layout pass.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {
std::vector<Canvas*> g_enabled;
uint64_t g_nextSerial = 1;
// The enabled canvases leave the list through their own OnDisable; only the serials start over.
const Engine::ProcessState::Registrar canvasReset("Ui::Canvas", [] {
    g_enabled.clear();
    g_nextSerial = 1;
});
} // namespace

Canvas::~Canvas() {
    // Erasing an absent entry does nothing, so this is harmless after OnDisable and otherwise
    // keeps a dangling pointer out of the list.
    std::erase(g_enabled, this);
}

void Canvas::Awake() {
    UpdateLayout();
}

void Canvas::OnEnable() {
    // A new serial at each enabling puts a canvas that is switched off and on again above others
    // of equal sorting order.
    _enableSerial = g_nextSerial++;
    if (std::find(g_enabled.begin(), g_enabled.end(), this) == g_enabled.end()) {
        g_enabled.push_back(this);
    }
}

void Canvas::OnDisable() {
    std::erase(g_enabled, this);
}

void Canvas::LateUpdate() {
    UpdateLayout();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // At least 1 per axis, because ScaleFactor divides by both.
    _referenceResolution = {std::max(1.0f, resolution.X), std::max(1.0f, resolution.Y)};
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::ScaleFactor() const {
    const float widthRatio = static_cast<float>(Screen::Width()) / _referenceResolution.X;
    const float heightRatio = static_cast<float>(Screen::Height()) / _referenceResolution.Y;
    // Blending on a log scale keeps the result between the two ratios for any aspect.
    const float logScale = std::log2(widthRatio) * (1.0f - _match) + std::log2(heightRatio) * _match;
    // With a 1080 x 2400 screen and a 720 x 1280 reference the ratios are 1.5 and 1.875. Match 0
    // gives 1.5 and a canvas of 720 x 1600; match 0.5 gives their geometric mean, about 1.68.
    return std::exp2(logScale);
}

Vector2 Canvas::Size() const {
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    return screenPoint * (1.0f / ScaleFactor());
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    return canvasPoint * ScaleFactor();
}

RectTransform& Canvas::Rect() {
    return RectTransform::Of(GetGameObject(), _rect);
}

void Canvas::UpdateLayout() {
    RectTransform& rect = Rect();
    const Vector2 size = Size();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // The pivot is the centre, so half the size puts the lower-left corner at the origin: 720 x
    // 1600 is centred on (360, 800).
    rect.SetAnchoredPosition(size * 0.5f);
    rect.SetLocalScale(Vector2::One());
    rect.SetLocalRotation(0.0f);
    // Safe areas come after the root has its size and before the rebuild, which then works with
    // their updated rectangles.
    for (SafeArea* area : GetGameObject().GetComponentsInChildren<SafeArea>()) {
        area->Apply();
    }
    LayoutRebuilder::Rebuild(rect);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> result;
    for (Canvas* canvas : g_enabled) {
        if (canvas->IsActiveAndEnabled()) {
            result.push_back(canvas);
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const Canvas* a, const Canvas* b) {
        return a->_sortingOrder != b->_sortingOrder ? a->_sortingOrder < b->_sortingOrder
                                                    : a->_enableSerial < b->_enableSerial;
    });
    return result;
}

void Canvas::UpdateAllLayouts() {
    for (Canvas* canvas : ActiveCanvases()) {
        canvas->UpdateLayout();
    }
}

} // namespace Ui
