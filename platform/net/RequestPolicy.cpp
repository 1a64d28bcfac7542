/*
 * Decides, before anything is sent, whether a request may go out and where it goes. Check walks
 * the headers first, then the time-out, then sorts the address into http, https or a local file,
 * with libcurl's URL parser splitting anything that has a known scheme. The credential rule comes
 * last because it needs both the header scan and the finished target. A refusal returns nullopt
 * with the reason in the error text, and nothing is kept between calls.
 */
#include "platform/net/RequestPolicy.h"

#include "platform/engine/AsciiCase.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>

namespace Net {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// libcurl allocates the part it returns, so the text is copied and the original released with
// curl_free. A part that is absent comes back as nullopt, which callers treat like an empty one.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) {
        return std::nullopt;
    }
    std::string copy(value);
    curl_free(value);
    return copy;
}

} // namespace

bool RequestPolicy::IsLoopbackHost(std::string_view host) {
    if (Engine::AsciiCase::Equals(host, "localhost")) {
        return true;
    }
    std::string bare(host);
    // IPv6 hosts arrive in brackets, as in "[::1]", but inet_pton wants the bare address.
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') {
        bare = bare.substr(1, bare.size() - 2);
    }
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    // Other names are not looked up, so a host name counts as remote even if it would resolve to
    // 127.0.0.1.
    return false;
}

bool RequestPolicy::IsCredentialHeader(std::string_view name) {
    return Engine::AsciiCase::Equals(name, "Authorization") || Engine::AsciiCase::Equals(name, "Proxy-Authorization");
}

std::optional<RequestTarget> RequestPolicy::Check(const HttpRequest& request, std::string& error, bool& insecure) {
    // Set to true only by the credential refusal at the end, so a caller can tell that refusal
    // from a malformed request.
    insecure = false;
    bool carriesCredential = false;
    for (const auto& [name, value] : request.Headers) {
        // A colon would end the name early and a line break would start another header, so either
        // one refuses the whole request.
        if (name.empty() || name.find_first_of(":\r\n") != std::string::npos) {
            error = "Header name \"" + name + "\" is not a valid header name";
            return std::nullopt;
        }
        if (value.find_first_of("\r\n") != std::string::npos) {
            // Names the header but leaves out its value, which may be a secret.
            error = "Header " + name + " holds a line break; the request was not sent";
            return std::nullopt;
        }
        // Remembers a credential anywhere in the list; the loop still goes on to check the
        // remaining headers.
        carriesCredential = carriesCredential || IsCredentialHeader(name);
    }
    if (request.Timeout.count() <= 0) {
        error = "A request needs a time-out above zero";
        return std::nullopt;
    }

    RequestTarget target;
    const std::string_view url = request.Url;
    const bool isHttp = Engine::AsciiCase::StartsWith(url, "http://");
    const bool isHttps = Engine::AsciiCase::StartsWith(url, "https://");
    const bool isFileUrl = Engine::AsciiCase::StartsWith(url, "file://");
    if (isHttp || isHttps || isFileUrl) {
        std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
        if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, request.Url.c_str(), 0) != CURLUE_OK) {
            error = "The address is not a valid URL";
            return std::nullopt;
        }
        if (isFileUrl) {
            const auto host = UrlPart(parsed.get(), CURLUPART_HOST);
            if (host && !host->empty() && !Engine::AsciiCase::Equals(*host, "localhost")) {
                error = "Only local files can be read through a file address";
                return std::nullopt;
            }
            // Decoded because the result is used as a file path: "/my%20data" names the file "/my
            // data".
            const auto path = UrlPart(parsed.get(), CURLUPART_PATH, CURLU_URLDECODE);
            if (!path || path->empty()) {
                error = "The file address names no file";
                return std::nullopt;
            }
            target.TargetKind = RequestTarget::Kind::File;
            target.FilePath = *path;
        } else {
            const auto host = UrlPart(parsed.get(), CURLUPART_HOST);
            if (!host || host->empty()) {
                error = "The address names no host";
                return std::nullopt;
            }
            target.TargetKind = isHttps ? RequestTarget::Kind::Https : RequestTarget::Kind::Http;
            target.Host = *host;
        }
    } else if (url.find("://") != std::string_view::npos) {
        error = "Only http, https and local files can be requested";
        return std::nullopt;
    } else if (url.empty()) {
        error = "The request has no address";
        return std::nullopt;
    } else {
        // A plain path is taken literally, with no percent decoding, so a '%' in a file name keeps
        // its meaning.
        target.TargetKind = RequestTarget::Kind::File;
        target.FilePath = request.Url;
    }

    if (carriesCredential) {
        const bool safe = target.TargetKind == RequestTarget::Kind::Https ||
                          (target.TargetKind == RequestTarget::Kind::Http && IsLoopbackHost(target.Host));
        if (!safe) {
            insecure = true;
            error = target.TargetKind == RequestTarget::Kind::File
                        ? "Refusing to attach credentials to a file read"
                        : "Refusing to send credentials over plain http to " + target.Host +
                              "; use an https address (plain http is only allowed to loopback)";
            return std::nullopt;
        }
    }
    return target;
}

} // namespace Net
