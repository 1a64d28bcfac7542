#include "foundation/utils/RectTransformExtensions.h"

void RectTransformExtensions::SetLeft(Ui::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformExtensions::SetRight(Ui::RectTransform& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtensions::SetTop(Ui::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(Ui::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}
