/*
 * Stores a minimum, preferred and flexible size per axis and answers each layout query with the
 * value for the asked axis. The sizes start at -1, so a new element changes nothing until a setter
 * gives it 0 or more. Setters only store; the values count from the next query or layout pass.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace Ui {

// Overrides the sizes its object reports to layout (priority 1, above images and texts). Values below 0
// leave the other elements' opinion in place.
class LayoutElement : public Engine::Component, public ILayoutElement {
public:
    float MinSize(RectTransform::Axis axis) const override { return Pick(axis, _minWidth, _minHeight); }
    float PreferredSize(RectTransform::Axis axis) const override {
        return Pick(axis, _preferredWidth, _preferredHeight);
    }
    float FlexibleSize(RectTransform::Axis axis) const override { return Pick(axis, _flexibleWidth, _flexibleHeight); }
    // A higher priority replaces lower ones even with a smaller value: 50 here beats 80 from an
    // element of priority 0.
    int LayoutPriority() const override { return 1; }
    // When true, a layout group neither places the object nor counts it in its own size.
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float v) { _minWidth = v; }
    void SetMinHeight(float v) { _minHeight = v; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    static float Pick(RectTransform::Axis axis, float width, float height) {
        return axis == RectTransform::Axis::Horizontal ? width : height;
    }
    float _minWidth = -1.0f, _minHeight = -1.0f;
    float _preferredWidth = -1.0f, _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f, _flexibleHeight = -1.0f;
    bool _ignoreLayout = false;
};

} // namespace Ui
