#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::Core {

// A consumer's field that resolves one service from ServiceLocator on its first successful use.
//
// Until the service is registered every access looks it up again (and so logs "Can't find service ..." each
// time). A service that is an engine object (a component serving the interface) is then held by a weak
// handle: it stays cached while it lives, even if it unregisters, and once the engine has destroyed it the
// next access resolves again instead of returning the dead object. A service that is no engine object has
// no life to watch, so it is looked up on every access: the registry only lists objects that are still
// alive. The holder borrows the service; it never owns it.
template <typename T>
class LazyService {
public:
    // The resolved service, resolving it first if needed; null while the service is not registered.
    T* Service() {
        if (T* cached = _service.Get()) {
            return cached;
        }
        T* found = ServiceLocator::GetService<T>();
        _service = found ? Engine::WeakRef<T>(*found) : Engine::WeakRef<T>();
        return found;
    }

private:
    Engine::WeakRef<T> _service;
};

} // namespace Parlune::Core
