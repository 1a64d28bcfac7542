#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Net {

// One GET request: where to, which headers in which order, and how long it may take in all.
//
// `Url` is an "http://" or "https://" address, a "file://" address or a plain file path: the same request
// reads local data files (the read-only data folder may be an address on some platforms).
// Headers are sent in the order given, after the transport's own Host line. An "Authorization" header is
// a credential: it is only ever sent over https, or over plain http to a loopback address, and its value
// never appears in a log line or an error message.
struct HttpRequest {
    using Header = std::pair<std::string, std::string>;

    // The reply size a request accepts unless it says otherwise: far above any reply the game reads.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 32u << 20;

    std::string Url;
    std::vector<Header> Headers;
    // Upper bound on the whole request (connect, send, receive, or the file read). Must be above zero.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
    // Largest reply body (or local file) accepted; a longer one fails with HttpError::TooLarge as soon as it
    // passes the limit, so an endless reply costs no more than this. An endpoint whose replies are known to
    // be small sets a small limit of its own.
    size_t MaxBodyBytes = DEFAULT_MAX_BODY_BYTES;

    HttpRequest& SetHeader(std::string name, std::string value) {
        Headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

} // namespace Net
