#include "platform/services/LocalTimeEndpoint.h"

#include "platform/engine/DateTime.h"

#include <nlohmann/json.hpp>

namespace Services {

std::shared_ptr<Net::HttpOperation> LocalTimeEndpoint::Get(const Net::HttpRequest&,
                                                           Net::HttpOperation::Callback onComplete) {
    Net::HttpResponse reply;
    reply.StatusCode = 200;
    reply.Body = nlohmann::json{{"utc_time", Engine::DateTime::SystemUtcNow().ToIso8601()}}.dump();
    return Net::HttpClient::Answer(std::move(reply), std::move(onComplete));
}

} // namespace Services
