#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/OnboardingState.h"

namespace Parlune::Types {

// Event-bus listener. A step of the onboarding conversation (see OnboardingState).
class IOnboardingStateListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnOnboardingStateChanged(OnboardingState state) = 0;
};

} // namespace Parlune::Types
