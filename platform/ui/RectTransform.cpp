#include "platform/ui/RectTransform.h"

namespace Ui {

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - _sizeDelta.Scale(_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + _sizeDelta.Scale(Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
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
    return (_anchorMax - _anchorMin).Scale(parentSize) + _sizeDelta;
}

} // namespace Ui
