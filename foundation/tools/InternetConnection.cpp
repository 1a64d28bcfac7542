#include "foundation/tools/InternetConnection.h"

#include "platform/engine/Application.h"

#include <algorithm>

namespace Parlune::Tools {

bool InternetConnection::_connectionAvailiable = false;
std::vector<std::pair<int, InternetConnection::ConnectionCheckHandler>> InternetConnection::_onConnectionCheck;
int InternetConnection::_nextHandlerId = 1;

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
    if (!_onConnectionCheck.empty()) {
        // A copy, so that handlers may subscribe and unsubscribe while being told.
        const auto handlers = _onConnectionCheck;
        for (const auto& [id, handler] : handlers) {
            handler(_connectionAvailiable);
        }
    }
    return _connectionAvailiable;
}

int InternetConnection::SubscribeOnConnectionCheck(ConnectionCheckHandler handler) {
    const int id = _nextHandlerId++;
    _onConnectionCheck.emplace_back(id, std::move(handler));
    return id;
}

void InternetConnection::UnsubscribeOnConnectionCheck(int id) {
    std::erase_if(_onConnectionCheck, [id](const auto& entry) { return entry.first == id; });
}

const Engine::ProcessState::Registrar InternetConnection::_processStateReset("Tools::InternetConnection", [] {
    _connectionAvailiable = false;
    _onConnectionCheck.clear();
    _nextHandlerId = 1;
});

} // namespace Parlune::Tools
