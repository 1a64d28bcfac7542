#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ImmediateGui.h"

#include <string>

namespace Korvex {

// The frame time and rate in the window's top-left corner, in cyan, over everything. The frame time is
// smoothed (a tenth of each new frame's difference), so the figure can be read.
class FPSDisplay : public Engine::Component, public Ui::IGuiDrawer {
public:
    float deltaTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGUI() override;

    // "{0:0.0} ms ({1:0.} fps)": the frame time in milliseconds with one decimal and the rate in whole frames.
    static std::string FormatText(float deltaTime);
    // The label as the pass draws it on a screen of that size.
    static Ui::GuiLabel Label(float deltaTime, int screenWidth, int screenHeight);
};

} // namespace Korvex
