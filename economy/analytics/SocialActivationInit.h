#pragma once

#include "platform/engine/Component.h"

namespace Parlune {

// Reports the app's activation to the social platform when it wakes, initialising the platform first when it
// is not yet; a platform that then fails to initialise is logged as an error and the game goes on.
class SocialActivationInit : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Parlune
