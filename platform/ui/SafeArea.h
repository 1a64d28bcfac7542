#pragma once

#include "platform/engine/Component.h"

namespace Ui {

// Fits its object's RectTransform to the screen's safe area (Screen::SafeArea), so content placed inside it
// stays clear of notches and rounded corners. Put it on a full-screen child of the Canvas; its anchors are
// the safe area as fractions of the screen and its offsets are zero. The Canvas applies it in every layout
// pass, so a changed safe area or resolution shows on the next frame.
class SafeArea : public Engine::Component {
public:
    void Awake() override { Apply(); }
    // Sets the anchors from the current safe area.
    void Apply();
};

} // namespace Ui
