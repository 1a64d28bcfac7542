#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Parlune {

// Turns the end of an animation clip into a code event: the clip calls AnimationEnd, which raises OnAnimationEnd.
class AnimationCallback : public Engine::Component {
public:
    void AnimationEnd() { OnAnimationEnd.Invoke(); }

    Engine::Event<> OnAnimationEnd;
};

} // namespace Parlune
