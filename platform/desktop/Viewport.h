#pragma once

#include "platform/ui/Vector2.h"

namespace Desktop {

// Where the portrait game screen sits in the window: the largest rectangle of the reference aspect that fits
// the renderer's output, centred, with bars on the two other sides (letterboxing). Pure arithmetic, so the
// mapping of mouse positions can be tested without a window.
//
// Three spaces meet here:
//   window points   what SDL reports for the mouse: origin top-left, y down, in window coordinates (which
//                   differ from output pixels on high-density displays by `pixelRatio`);
//   output pixels   the renderer's output, origin top-left, y down;
//   screen pixels   the game's Ui::Screen: the viewport only, origin lower-left, y up.
struct Viewport {
    int X = 0; // top-left of the game screen in output pixels
    int Y = 0;
    int Width = 0;
    int Height = 0;
    float PixelRatio = 1.0f; // output pixels per window point

    // The letterboxed viewport of an output of the given pixel size for an aspect of aspectWidth:aspectHeight.
    static Viewport Fit(int outputWidth, int outputHeight, float aspectWidth, float aspectHeight,
                        float pixelRatio = 1.0f);

    // A mouse position (window points) as a game screen position (may lie outside the screen in the bars).
    Ui::Vector2 WindowToScreen(Ui::Vector2 windowPoint) const;
    // A game screen position in output pixels (y flipped).
    Ui::Vector2 ScreenToOutput(Ui::Vector2 screenPoint) const {
        return {static_cast<float>(X) + screenPoint.X, static_cast<float>(Y + Height) - screenPoint.Y};
    }
    bool operator==(const Viewport&) const = default;
};

} // namespace Desktop
