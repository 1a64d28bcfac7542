#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/KeyCode.h"

// Quits the game when its key goes down (Escape, the platform's back button, unless set otherwise). The
// quit pauses first, so everything is saved.
class QuitGameOnKeypress : public Engine::Component {
public:
    Ui::KeyCode key = Ui::KeyCode::Escape;

    void Update() override;
};
