#include "platform/desktop/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

Viewport Viewport::Fit(int outputWidth, int outputHeight, float aspectWidth, float aspectHeight, float pixelRatio) {
    Viewport viewport;
    viewport.pixelRatio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
    if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0.0f || aspectHeight <= 0.0f) {
        return viewport;
    }
    const float aspect = aspectWidth / aspectHeight;
    // Wider than the game: bars left and right; taller: bars above and below.
    if (static_cast<float>(outputWidth) > static_cast<float>(outputHeight) * aspect) {
        viewport.height = outputHeight;
        viewport.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputHeight) * aspect)));
    } else {
        viewport.width = outputWidth;
        viewport.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputWidth) / aspect)));
    }
    viewport.x = (outputWidth - viewport.width) / 2;
    viewport.y = (outputHeight - viewport.height) / 2;
    return viewport;
}

Ui::Vector2 Viewport::WindowToScreen(Ui::Vector2 windowPoint) const {
    const float outputX = windowPoint.x * pixelRatio;
    const float outputY = windowPoint.y * pixelRatio;
    return {outputX - static_cast<float>(x), static_cast<float>(y + height) - outputY};
}

} // namespace Desktop
