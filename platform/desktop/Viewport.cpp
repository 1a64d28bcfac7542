/*
 * Fits the game screen into the output at one uniform scale and maps mouse positions back through
 * the same offset and scale, so a click lands where Fit placed the picture.
 */
#include "platform/desktop/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

Viewport Viewport::Fit(int outputWidth, int outputHeight, float screenWidth, float screenHeight, float pixelRatio) {
    Viewport viewport;
    viewport.PixelRatio = pixelRatio > 0.0f ? pixelRatio : 1.0f;
    // The default scale of 1 stays, so WindowToScreen still has a nonzero divisor.
    if (outputWidth <= 0 || outputHeight <= 0 || screenWidth <= 0.0f || screenHeight <= 0.0f) {
        return viewport;
    }
    // One scale for both axes, so a round button stays round; the spare side of the output gets the bars.
    const float scale =
        std::min(static_cast<float>(outputWidth) / screenWidth, static_cast<float>(outputHeight) / screenHeight);
    // A 1000x960 output and a 1080x1920 screen give min(0.926, 0.5) = 0.5, hence 540x960 at X 230,
    // Y 0.
    viewport.Scale = scale;
    viewport.Width = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, outputWidth);
    viewport.Height = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, outputHeight);
    viewport.X = (outputWidth - viewport.Width) / 2;
    viewport.Y = (outputHeight - viewport.Height) / 2;
    return viewport;
}

// In that example, at pixel ratio 1, (500, 480) maps to (540, 960), the middle of the screen.
Ui::Vector2 Viewport::WindowToScreen(Ui::Vector2 windowPoint) const {
    const float outputX = windowPoint.X * PixelRatio;
    const float outputY = windowPoint.Y * PixelRatio;
    return {(outputX - static_cast<float>(X)) / Scale, (static_cast<float>(Y + Height) - outputY) / Scale};
}

} // namespace Desktop
