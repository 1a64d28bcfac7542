#pragma once

#include "platform/net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>

namespace Net {

// Where a request goes, as far as the client needs to know before sending it.
struct RequestTarget {
    enum class Kind { Http, Https, File };

    Kind TargetKind = Kind::Http;
    std::string Host;     // for http and https: the host as written, IPv6 literals in brackets
    std::string FilePath; // for files: the decoded local path
};

// The safety rules every request passes before anything is sent:
// - only http, https and local files are requested;
// - a header value may not hold a line break (it would smuggle in extra headers);
// - a credential header ("Authorization") goes only over https, or over plain http to a loopback address,
//   and never to a file.
// The answers never contain a header value.
class RequestPolicy {
public:
    // The target of the request, or the reason it may not be sent (with `error` set).
    static std::optional<RequestTarget> Check(const HttpRequest& request, std::string& error, bool& insecure);

    // True for "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // True for a header whose value is a secret.
    static bool IsCredentialHeader(std::string_view name);
};

} // namespace Net
