#pragma once

#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <memory>

namespace Net {

// HTTP GET (and local file reads through the same request) off the main thread.
//
// Every request runs on a worker thread of its own; its reply comes back through
// Engine::MainThreadQueue::Main(), so the callback runs on the main thread during the frame's drain.
// A request that breaks a safety rule (see RequestPolicy) is not sent and completes, the same way, with an
// error. TLS peers and host names are verified against the system's certificates; redirects are not
// followed, so a credential never travels to an address the caller did not name.
// Get and Answer are main-thread calls; they never call back before returning.
class HttpClient {
public:
    // Largest reply body accepted unless the request sets its own HttpRequest::MaxBodyBytes; a longer one
    // fails with HttpError::TooLarge.
    static constexpr size_t MAX_BODY_BYTES = HttpRequest::DEFAULT_MAX_BODY_BYTES;

    // Starts the request. The handle may be dropped: the request then still completes and calls back.
    static std::shared_ptr<HttpOperation> Get(HttpRequest request, HttpOperation::Callback onComplete = {});

    // Completes a request with a reply made in this process (local stand-ins of remote endpoints), through
    // the same main-thread queue, so its caller sees exactly what a network reply would give.
    static std::shared_ptr<HttpOperation> Answer(HttpResponse response, HttpOperation::Callback onComplete = {});

    // Aborts every request still running and waits until their workers have stopped (before quitting).
    static void Shutdown();
    // Number of workers still running (aborted ones included until they notice).
    static size_t RunningWorkers();
};

} // namespace Net
