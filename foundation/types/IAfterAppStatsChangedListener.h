#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class ApplicationStatsData; // The application statistics; defined with them.

// Event-bus listener. The application statistics changed; the argument is a copy of their new state, valid during the
// call.
class IAfterAppStatsChangedListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnAfterAppStatsChanged(const ApplicationStatsData& applicationStatsData) = 0;
};

} // namespace Parlune::Types
