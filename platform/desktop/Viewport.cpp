#include "platform/desktop/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

Viewport Viewport::Fit(int outputWidth, int outputHeight, float aspectWidth, float aspectHeight, float pixelRatio) {
    Viewport viewport;
    viewport.PixelRatio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
    if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0.0f || aspectHeight <= 0.0f) {
        return viewport;
    }
    const float aspect = aspectWidth / aspectHeight;
    // Wider than the game: bars left and right; taller: bars above and below.
    if (static_cast<float>(outputWidth) > static_cast<float>(outputHeight) * aspect) {
        viewport.Height = outputHeight;
        viewport.Width = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputHeight) * aspect)));
    } else {
        viewport.Width = outputWidth;
        viewport.Height = std::max(1, static_cast<int>(std::lround(static_cast<float>(outputWidth) / aspect)));
    }
    viewport.X = (outputWidth - viewport.Width) / 2;
    viewport.Y = (outputHeight - viewport.Height) / 2;
    return viewport;
}

Ui::Vector2 Viewport::WindowToScreen(Ui::Vector2 windowPoint) const {
    const float outputX = windowPoint.X * PixelRatio;
    const float outputY = windowPoint.Y * PixelRatio;
    return {outputX - static_cast<float>(X), static_cast<float>(Y + Height) - outputY};
}

} // namespace Desktop
