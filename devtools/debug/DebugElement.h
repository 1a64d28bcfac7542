#pragma once

#include "platform/engine/Component.h"

// Marks an object that only helps while building a scene: it destroys its object as soon as it wakes, so
// the object never shows in the game.
class DebugElement : public Engine::Component {
public:
    void Awake() override;
};
