#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

#include <memory>

namespace Services {

// Stands in for the internet time endpoint when none is configured (offline desktop play): it answers the
// same request, locally, with the device's universal time in the endpoint's reply form
// {"utc_time": "<ISO 8601 with Z>"}. The reply arrives like a network one, on a later drain of the
// main-thread queue. The request's headers (its token included) are not looked at.
class LocalTimeEndpoint {
public:
    static std::shared_ptr<Net::HttpOperation> Get(const Net::HttpRequest& request,
                                                   Net::HttpOperation::Callback onComplete = {});
};

} // namespace Services
