#pragma once

#include "platform/engine/DateTime.h"
#include "platform/engine/ProcessState.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <utility>

namespace Services {

// Stands in for the internet time endpoint when none is configured (offline desktop play): it answers the
// same request, locally, with the device's universal time in the endpoint's reply form
// {"utc_time": "<ISO 8601 with Z>"}. The reply arrives like a network one, on a later drain of the
// main-thread queue. The request's headers (its token included) are not looked at.
class LocalTimeEndpoint {
public:
    static std::shared_ptr<Net::HttpOperation> Get(const Net::HttpRequest& request,
                                                   Net::HttpOperation::Callback onComplete = {});

    // Tests: the clock it answers with (null: the system clock), for a test that needs two runs to share their
    // game time.
    static void SetClockForTests(std::function<Engine::DateTime()> clock) { _clock = std::move(clock); }

private:
    static std::function<Engine::DateTime()> _clock;
    // Forgets the clock above (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
};

} // namespace Services
