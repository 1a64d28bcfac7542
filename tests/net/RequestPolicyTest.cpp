/*
 * Runs tables of hosts and URLs through the request policy, which decides whether a request may go
 * out before any connection is made. Each URL is checked twice, first with a credential header and
 * then without it, so a refusal can be pinned on the credential and not on the URL.
 */
#include "platform/net/RequestPolicy.h"

#include <gtest/gtest.h>

namespace {

using Net::RequestPolicy;

TEST(RequestPolicyTest, KnowsLoopbackAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true}, {"LOCALHOST", true},  {"127.0.0.1", true}, {"127.1.2.3", true},          {"[::1]", true},
        {"::1", true},       {"128.0.0.1", false}, {"10.0.0.1", false}, {"localhost.example", false}, {"[::2]", false},
        {"", false},
    };
    for (const auto& [host, loopback] : cases) {
        EXPECT_EQ(RequestPolicy::IsLoopbackHost(host), loopback) << host;
    }
}

TEST(RequestPolicyTest, LetsACredentialGoOnlyOverHttpsOrToLoopback) {
    struct Case {
        const char* Url;
        bool Allowed;
    };
    const Case cases[] = {
        {"https://time.example.com/app/sdk/time", true}, {"http://127.0.0.1:8080/app/sdk/time", true},
        {"http://[::1]:8080/app/sdk/time", true},        {"http://localhost/app/sdk/time", true},
        {"http://time.example.com/app/sdk/time", false}, {"HTTP://time.example.com/", false},
        {"http://127.0.0.1.example.com/", false},        {"/tmp/local.json", false},
    };
    for (const Case& c : cases) {
        // The header name is in lower case on purpose: the credential has to be recognised however
        // its name is spelled. It stands last because pop_back() below removes it.
        Net::HttpRequest request{c.Url, {{"Accept", "application/json"}, {"authorization", "Bearer t0ken"}}};
        std::string error;
        bool insecure = false;
        const auto target = RequestPolicy::Check(request, error, insecure);
        EXPECT_EQ(target.has_value(), c.Allowed) << c.Url;
        EXPECT_EQ(insecure, !c.Allowed) << c.Url;
        // An error text may end up in a log, so it must not repeat the token.
        EXPECT_EQ(error.find("t0ken"), std::string::npos);

        // Without the credential every one of these may be requested.
        request.Headers.pop_back();
        EXPECT_TRUE(RequestPolicy::Check(request, error, insecure).has_value()) << c.Url;
    }
}

} // namespace
