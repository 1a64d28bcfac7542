#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

#include <string>
#include <vector>

namespace Ui {

// Something that draws in the immediate-mode pass, after the UI tree, each time the front end draws a
// picture (never headless).
class IGuiDrawer {
public:
    virtual ~IGuiDrawer() = default;
    virtual void OnGUI() = 0;
};

// One label of the pass. Area is in screen pixels from the top-left corner (y going down); the text sits in
// the area's top-left corner, in a font of FontSize screen pixels.
struct GuiLabel {
    Rect Area;
    std::string Text;
    int FontSize = 0;
    Color TextColor;
};

// The immediate-mode pass: drawers register while they are live, and the front end runs the pass after the
// UI tree and draws the labels it collected. Main thread only.
class ImmediateGui {
public:
    static void AddDrawer(IGuiDrawer* drawer);
    static void RemoveDrawer(IGuiDrawer* drawer);
    // Calls every drawer's OnGUI in registration order and returns what they drew.
    static std::vector<GuiLabel> RunPass();
    // Inside a pass: draws a label (outside one it is dropped).
    static void Label(Rect area, std::string text, int fontSize, Color color);
};

} // namespace Ui
