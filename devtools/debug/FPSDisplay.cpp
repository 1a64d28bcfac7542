/*
 * Draws a smoothed frame time and the matching rate as one label, fed by Update and drawn by OnGUI
 * while the component is enabled.
 */
#include "devtools/debug/FPSDisplay.h"

#include "platform/engine/Time.h"
#include "platform/ui/Screen.h"

#include <cmath>
#include <cstdio>

namespace Korvex {

void FPSDisplay::OnEnable() {
    Ui::ImmediateGui::AddDrawer(this);
}

void FPSDisplay::OnDisable() {
    Ui::ImmediateGui::RemoveDrawer(this);
}

void FPSDisplay::Update() {
    // Starting from 0, steady frames of 0.02 s give 0.002, then 0.0038, so the rate shown first
    // reads far too high and then settles.
    deltaTime += (Engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::OnGUI() {
    Ui::GuiLabel label = Label(deltaTime, Ui::Screen::Width(), Ui::Screen::Height());
    Ui::ImmediateGui::Label(label.Area, std::move(label.Text), label.FontSize, label.TextColor);
}

std::string FPSDisplay::FormatText(float deltaTime) {
    const double milliseconds = static_cast<double>(deltaTime) * 1000.0;
    // The rate is rounded half away from zero, as the format's whole-number pattern does.
    const double fps = deltaTime > 0.0f ? std::round(1.0 / static_cast<double>(deltaTime)) : INFINITY;
    // A frame time of 0 prints the rate as "inf"; 0.02 prints "20.0 ms (50 fps)".
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", milliseconds, fps);
    return text;
}

Ui::GuiLabel FPSDisplay::Label(float deltaTime, int screenWidth, int screenHeight) {
    Ui::GuiLabel label;
    // Whole-number division rounds down: a height of 1080 gives 21 here.
    label.Area = Ui::Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight * 2 / 100));
    label.FontSize = screenHeight * 4 / 100;
    label.TextColor = Ui::Color{0.0f, 1.0f, 1.0f, 1.0f};
    label.Text = FormatText(deltaTime);
    return label;
}

} // namespace Korvex
