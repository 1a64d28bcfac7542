/*
 * Sets an object's size along one axis to the minimum or preferred size of its content. An
 * unconstrained axis, or an object without a RectTransform, is left as it is.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Ui {

void ContentSizeFitter::Apply(RectTransform::Axis axis) {
    const FitMode mode = axis == RectTransform::Axis::Horizontal ? _horizontal : _vertical;
    RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const float size =
        mode == FitMode::MinSize ? LayoutRebuilder::MinSize(*rect, axis) : LayoutRebuilder::PreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace Ui
