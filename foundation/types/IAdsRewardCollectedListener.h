#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Advertisement {

enum class AdsRewardPlace : int; // Who asked for a rewarded advert; defined with the advert service.

// Event-bus listener. A rewarded advert was watched and its reward granted; the argument names who asked for it.
class IAdsRewardCollectedListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnRewardReceived(AdsRewardPlace adsRewardPlace) = 0;
};

} // namespace Parlune::Advertisement
