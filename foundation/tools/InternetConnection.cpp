/*
 * Reduces the platform's reachability report to one shared answer and passes it to the subscribers
 * on every check, whether or not it changed.
 */
#include "foundation/tools/InternetConnection.h"

#include "platform/engine/Application.h"

namespace Parlune::Tools {

bool InternetConnection::_connectionAvailiable = false;
Engine::Event<bool> InternetConnection::_onConnectionCheck;

bool InternetConnection::CheckConnection() {
    switch (Engine::Application::InternetReachability()) {
    case Engine::NetworkReachability::NotReachable:
        _connectionAvailiable = false;
        break;
    case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
    case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
        _connectionAvailiable = true;
        break;
    }
    // The answer is stored before the handlers run, so one that calls LastAnswer sees the new
    // value.
    _onConnectionCheck.Invoke(_connectionAvailiable);
    return _connectionAvailiable;
}

int InternetConnection::SubscribeOnConnectionCheck(ConnectionCheckHandler handler) {
    // Ids stay ints for the callers; the event's tokens count up from 1 and never come near the int range.
    return static_cast<int>(_onConnectionCheck.AddListener(std::move(handler)));
}

void InternetConnection::UnsubscribeOnConnectionCheck(int id) {
    // Tokens start at 1, so a caller may pass 0 for "not subscribed" without effect.
    if (id > 0) {
        _onConnectionCheck.RemoveListener(static_cast<Engine::Event<bool>::Token>(id));
    }
}

const Engine::ProcessState::Registrar InternetConnection::_processStateReset("Tools::InternetConnection", [] {
    _connectionAvailiable = false;
    // Subscribers are dropped along with the answer, so whoever still wants checks after a reset
    // has to subscribe again.
    _onConnectionCheck.RemoveAllListeners();
});

} // namespace Parlune::Tools
