/*
 * Each setter reads a corner's current offset, replaces one coordinate and writes the whole corner
 * back.
 */
#include "foundation/utils/RectTransformExtensions.h"

void RectTransformExtensions::SetLeft(Ui::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().Y});
}

// A right inset of 10 is stored as x = -10.
void RectTransformExtensions::SetRight(Ui::RectTransform& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().Y});
}

void RectTransformExtensions::SetTop(Ui::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().X, -top});
}

void RectTransformExtensions::SetBottom(Ui::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().X, bottom});
}
