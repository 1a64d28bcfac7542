#pragma once

namespace Parlune::Core {

// A service reached through ServiceLocator. Its component registers it under its service interface when it is
// enabled (RegisterService) and removes that key when it is disabled (UnregisterService).
class IGameService {
public:
    virtual ~IGameService() = default;

    virtual void RegisterService() = 0;   // Adds this object to ServiceLocator under its service interface.
    virtual void UnregisterService() = 0; // Removes that key from ServiceLocator.

protected:
    IGameService() = default;
    IGameService(const IGameService&) = default;
    IGameService& operator=(const IGameService&) = default;
};

} // namespace Parlune::Core
