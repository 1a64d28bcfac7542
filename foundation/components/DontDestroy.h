#pragma once

#include "platform/engine/Component.h"

namespace Korvex {

// Keeps its object alive across scene loads: when it starts, the object (with its whole root) moves to the
// keep-alive scene and lives until the application ends. It is the only way objects outlive the loading scene.
class DontDestroy : public Engine::Component {
public:
    void Start() override;
};

} // namespace Korvex
