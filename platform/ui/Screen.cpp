/*
 * Holds the process-wide screen size and an optional safe area, both put back to their defaults by
 * the registered reset. The setters keep a stored safe area within the current resolution, by
 * clipping a new one or dropping one that no longer fits.
 */
#include "platform/ui/Screen.h"

#include "platform/engine/ProcessState.h"

#include <algorithm>
#include <optional>

namespace Ui {

namespace {
int g_width = Screen::DEFAULT_WIDTH;
int g_height = Screen::DEFAULT_HEIGHT;
// Empty means the whole screen, so SafeArea then follows each change of resolution.
std::optional<Rect> g_safeArea;
const Engine::ProcessState::Registrar screenReset("Ui::Screen", [] {
    g_width = Screen::DEFAULT_WIDTH;
    g_height = Screen::DEFAULT_HEIGHT;
    g_safeArea.reset();
});

bool FitsScreen(const Rect& area) {
    return area.X >= 0 && area.Y >= 0 && area.X + area.Width <= static_cast<float>(g_width) &&
           area.Y + area.Height <= static_cast<float>(g_height);
}
} // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    // At least 1, because SafeArea::Apply divides by these sizes.
    g_width = std::max(1, width);
    g_height = std::max(1, height);
    if (g_safeArea && !FitsScreen(*g_safeArea)) {
        g_safeArea.reset();
    }
}

Rect Screen::SafeArea() {
    return g_safeArea.value_or(Rect(0, 0, static_cast<float>(g_width), static_cast<float>(g_height)));
}

void Screen::SetSafeArea(Rect area) {
    // An area outside the screen would push UI off the display: it is clipped to the screen.
    const float x0 = std::clamp(area.X, 0.0f, static_cast<float>(g_width));
    const float y0 = std::clamp(area.Y, 0.0f, static_cast<float>(g_height));
    // The lower bound is x0, so the width cannot turn negative: an area starting at 1200 on a 1080
    // wide screen ends up at 1080 with width 0.
    const float x1 = std::clamp(area.X + area.Width, x0, static_cast<float>(g_width));
    const float y1 = std::clamp(area.Y + area.Height, y0, static_cast<float>(g_height));
    g_safeArea = Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace Ui
