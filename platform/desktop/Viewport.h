#pragma once

#include "platform/ui/Vector2.h"

namespace Desktop {

// Where the portrait game screen sits in the window: the game screen (Ui::Screen, the phone's pixels) scaled
// uniformly to the largest rectangle that fits the renderer's output, centred, with bars on the two other
// sides (letterboxing). Pure arithmetic, so the mapping of mouse positions can be tested without a window.
//
// Three spaces meet here:
//   window points   what SDL reports for the mouse: origin top-left, y down, in window coordinates (which
//                   differ from output pixels on high-density displays by `PixelRatio`);
//   output pixels   the renderer's output, origin top-left, y down;
//   screen pixels   the game's Ui::Screen, the phone's pixels: the viewport only, origin lower-left, y up,
//                   `Scale` output pixels each.
struct Viewport {
    int X = 0; // top-left of the game screen in output pixels
    int Y = 0;
    int Width = 0; // the game screen's size in output pixels
    int Height = 0;
    float PixelRatio = 1.0f; // output pixels per window point
    float Scale = 1.0f;      // output pixels per screen pixel

    // The letterboxed viewport of an output of the given pixel size for a game screen of the given pixel size.
    static Viewport Fit(int outputWidth, int outputHeight, float screenWidth, float screenHeight,
                        float pixelRatio = 1.0f);

    // A mouse position (window points) as a game screen position (may lie outside the screen in the bars).
    Ui::Vector2 WindowToScreen(Ui::Vector2 windowPoint) const;
    // A game screen position in output pixels (scaled, y flipped).
    Ui::Vector2 ScreenToOutput(Ui::Vector2 screenPoint) const {
        return {static_cast<float>(X) + screenPoint.X * Scale, static_cast<float>(Y + Height) - screenPoint.Y * Scale};
    }
    bool operator==(const Viewport&) const = default;
};

} // namespace Desktop
