#pragma once

#include <string>

namespace Net {

// Why a request produced no complete reply.
enum class HttpError {
    None,                // the transfer completed; the status code may still be an error status
    TimedOut,            // the request's time-out passed first
    CouldNotConnect,     // refused, unreachable or unresolvable host
    InsecureCredentials, // a credential would have left the machine unencrypted; nothing was sent
    InvalidRequest,      // unsupported address, malformed header, not a readable file kind
    FileNotFound,        // a local file that does not exist or cannot be opened
    TooLarge,            // the reply passed the size limit
    Transfer,            // any other transport failure (TLS verification included)
};

// What a finished request delivers on the main thread.
struct HttpResponse {
    HttpError Error = HttpError::None;
    long StatusCode = 0;      // the HTTP status; 0 for local files and for transfers that did not complete
    std::string Body;         // the reply body as received for a completed transfer (also for error statuses);
                              // always empty when the transfer did not complete, so a cut reply is never read
    std::string ErrorMessage; // what went wrong, for the log; never holds a header value

    // True when the transfer completed. The status code is not judged here: callers decide what it means.
    bool Completed() const { return Error == HttpError::None; }
};

const char* HttpErrorName(HttpError error);

} // namespace Net
