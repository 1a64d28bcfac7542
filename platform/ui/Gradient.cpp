#include "platform/ui/Gradient.h"

#include <algorithm>

namespace Ui {

Color Gradient::ColorAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return {_color1.r + (_color2.r - _color1.r) * t, _color1.g + (_color2.g - _color1.g) * t,
            _color1.b + (_color2.b - _color1.b) * t, _color1.a + (_color2.a - _color1.a) * t};
}

} // namespace Ui
