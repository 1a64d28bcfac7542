#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"

namespace Parlune {

// Removes its whole object when the game runs on another platform than the one it is kept for (the Windows
// editor keeps everything). Decided once, when it wakes.
class KeepByTargetPlatform : public Engine::Component {
public:
    explicit KeepByTargetPlatform(Engine::RuntimePlatform platfromToKeepComponent)
        : _platfromToKeepComponent(platfromToKeepComponent) {}

    void Awake() override;

private:
    Engine::RuntimePlatform _platfromToKeepComponent; // Scene data: the platform on which the object stays.
};

} // namespace Parlune
