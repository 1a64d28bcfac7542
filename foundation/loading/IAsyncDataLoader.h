#pragma once

#include <cstdint>
#include <functional>

namespace Parlune::Tools {

// Something that loads its data asynchronously and says when the load is over.
class IAsyncDataLoader {
public:
    using SubscriptionId = uint64_t;

    virtual ~IAsyncDataLoader() = default;

    // Starts the load; its completion arrives on a later frame.
    virtual void LoadDataAsync() = 0;
    // Called when a load completes, successfully or not. Unsubscribe before the listener is gone.
    virtual SubscriptionId SubscribeDataLoaded(std::function<void()> onDataLoaded) = 0;
    virtual void UnsubscribeDataLoaded(SubscriptionId id) = 0;
};

} // namespace Parlune::Tools
