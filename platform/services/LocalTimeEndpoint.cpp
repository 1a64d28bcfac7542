/*
 * Answers a time request without a network: the current time, from a replaceable clock or the
 * system's, goes into a 200 reply that the HTTP client delivers as an operation.
 */
#include "platform/services/LocalTimeEndpoint.h"

#include "platform/engine/DateTime.h"

#include <nlohmann/json.hpp>

namespace Services {

std::function<Engine::DateTime()> LocalTimeEndpoint::_clock;
const Engine::ProcessState::Registrar LocalTimeEndpoint::_processStateReset("Services::LocalTimeEndpoint",
                                                                            [] { _clock = nullptr; });

std::shared_ptr<Net::HttpOperation> LocalTimeEndpoint::Get(const Net::HttpRequest&,
                                                           Net::HttpOperation::Callback onComplete) {
    Net::HttpResponse reply;
    reply.StatusCode = 200;
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    const Engine::DateTime now = _clock ? _clock() : Engine::DateTime::SystemUtcNow();
    reply.Body = nlohmann::json{{"utc_time", now.ToIso8601()}}.dump();
    return Net::HttpClient::Answer(std::move(reply), std::move(onComplete));
}

} // namespace Services
