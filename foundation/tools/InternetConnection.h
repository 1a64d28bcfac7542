#pragma once

#include "platform/engine/ProcessState.h"

#include <functional>
#include <utility>
#include <vector>

namespace Parlune::Tools {

// Whether the network is reachable, as the platform reports it, and who wants to hear about every check.
//
// The game clock checks once a second and the start-up sequence once; the screen manager listens to show
// its connection screen while the answer is false. Main thread only. Handlers run in subscription order;
// a handler may subscribe or unsubscribe (its change applies from the next check).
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
    static std::vector<std::pair<int, ConnectionCheckHandler>> _onConnectionCheck;
    static int _nextHandlerId;
};

} // namespace Parlune::Tools
