#pragma once

#include "foundation/services/ServiceLocator.h"

namespace Parlune::Core {

// A consumer's field that resolves one service from ServiceLocator on its first successful use.
//
// Until the service is registered every access looks it up again (and so logs "Can't find service ..." each
// time); once an object was obtained it stays cached, even if that service later unregisters. The holder
// borrows the service; it never owns it.
template <typename T>
class LazyService {
public:
    // The resolved service, resolving it first if needed; null while the service is not registered.
    T* Service() {
        if (_service == nullptr) {
            _service = ServiceLocator::GetService<T>();
        }
        return _service;
    }

private:
    T* _service = nullptr;
};

} // namespace Parlune::Core
