#pragma once

namespace Parlune::Core::Events {

// Marker of every event-bus listener interface, and so of every object that subscribes to the bus.
// Listener interfaces derive from it VIRTUALLY, so that a component implementing several listeners holds
// one IGlobalSubscriber and the bus can cross-cast from it to each listener it implements.
class IGlobalSubscriber {
public:
    virtual ~IGlobalSubscriber() = default;

protected:
    IGlobalSubscriber() = default;
    IGlobalSubscriber(const IGlobalSubscriber&) = default;
    IGlobalSubscriber& operator=(const IGlobalSubscriber&) = default;
};

} // namespace Parlune::Core::Events
