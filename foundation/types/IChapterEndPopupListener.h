#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Core::Popups {

// Event-bus listener. The chapter-end popup closed; true when its reward button closed it.
class IChapterEndPopupListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnChapterEndPopupHided(bool hidedFromRewardButton) = 0;
};

} // namespace Parlune::Core::Popups
