/*
 * Mixes two colours channel by channel, alpha included, in a straight line after limiting the
 * fraction to 0..1.
 */
#include "platform/ui/Gradient.h"

#include <algorithm>

namespace Ui {

Color Gradient::ColorAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return {_color1.R + (_color2.R - _color1.R) * t, _color1.G + (_color2.G - _color1.G) * t,
            _color1.B + (_color2.B - _color1.B) * t, _color1.A + (_color2.A - _color1.A) * t};
}

} // namespace Ui
