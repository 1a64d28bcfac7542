#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Ui {

// Sizes its object's rectangle to what its content asks for (a text's preferred size, a layout group's
// children), per axis, in each layout pass. Keep it off objects whose size a parent layout group controls.
class ContentSizeFitter : public Engine::Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // Sets the size along the axis (LayoutRebuilder calls it; widths before heights).
    void Apply(RectTransform::Axis axis);

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Ui
