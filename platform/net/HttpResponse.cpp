/*
 * Maps each HttpError value to a short fixed phrase; the phrases are string literals, so the
 * pointer stays valid for the whole run and is never freed.
 */
#include "platform/net/HttpResponse.h"

namespace Net {

const char* HttpErrorName(HttpError error) {
    switch (error) {
    case HttpError::None:
        return "none";
    case HttpError::TimedOut:
        return "timed out";
    case HttpError::CouldNotConnect:
        return "could not connect";
    case HttpError::InsecureCredentials:
        return "insecure credentials";
    case HttpError::InvalidRequest:
        return "invalid request";
    case HttpError::FileNotFound:
        return "file not found";
    case HttpError::TooLarge:
        return "reply too large";
    case HttpError::Transfer:
        return "transfer failed";
    }
    // Only a number cast to HttpError without a matching enumerator gets here.
    return "unknown";
}

} // namespace Net
