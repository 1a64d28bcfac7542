#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"

#include <functional>

namespace Parlune::Tools {

// Whether the network is reachable, as the platform reports it, and who wants to hear about every check.
//
// The game clock checks once a second and the start-up sequence once; the screen manager listens to show
// its connection screen while the answer is false. Main thread only. Handlers run in subscription order,
// as Engine::Event promises: one subscribed during a check is first told by the next check, one unsubscribed
// during a check before it was reached is not told, and a handler's exception reaches the caller of
// CheckConnection.
class InternetConnection {
public:
    using ConnectionCheckHandler = std::function<void(bool)>;

    // Reads Engine::Application::InternetReachability(): not reachable makes the answer false, reachable
    // through the carrier's data network or a local network makes it true, anything else keeps the last
    // answer. Raises OnConnectionCheck with the answer and returns it.
    static bool CheckConnection();

    // OnConnectionCheck: subscribe returns the id to unsubscribe with.
    static int SubscribeOnConnectionCheck(ConnectionCheckHandler handler);
    static void UnsubscribeOnConnectionCheck(int id);

    // The last answer without checking again (false at program start).
    static bool LastAnswer() { return _connectionAvailiable; }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static bool _connectionAvailiable;
    static Engine::Event<bool> _onConnectionCheck;
};

} // namespace Parlune::Tools
