/*
 * Starts a real TLS server on loopback with a certificate the client has no reason to trust, then
 * sends it a request carrying a credential. The server runs on its own thread while the test
 * thread drains the main-thread queue until the reply callback has run. The handler's counter then
 * shows whether any request got through the failed handshake.
 */
#include "platform/net/HttpClient.h"
#include "tests/common/TestFolder.h"
#include "tests/net/LoopbackServer.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

using namespace std::chrono_literals;

// Writes a self-signed certificate for 127.0.0.1 and its key: what an impostor on the way would present.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    bool written = false;
    if (key != nullptr && cert != nullptr) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for 3600 seconds, so an expired date cannot be the reason the client
        // refuses it.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name and the certificate is signed with its own key,
        // which makes it self-signed.
        X509_set_issuer_name(cert, name);
        if (X509_sign(cert, key, EVP_sha256()) > 0) {
            FILE* certOut = std::fopen(certFile.c_str(), "w");
            FILE* keyOut = std::fopen(keyFile.c_str(), "w");
            // The checks short-circuit: nothing is written unless both files opened. Each file is
            // closed on its own below, since one may be open when the other is not.
            written = certOut != nullptr && keyOut != nullptr && PEM_write_X509(certOut, cert) == 1 &&
                      PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
            if (certOut != nullptr) {
                std::fclose(certOut);
            }
            if (keyOut != nullptr) {
                std::fclose(keyOut);
            }
        }
    }
    // Both free functions accept null, so this also cleans up after a failed allocation.
    X509_free(cert);
    EVP_PKEY_free(key);
    return written;
}

TEST(TlsVerificationTest, AnUntrustedCertificateStopsTheRequestBeforeAnythingIsSent) {
    const Testing::TestFolder tempFolder("tls");
    const std::filesystem::path& folder = tempFolder.Path();
    ASSERT_TRUE(WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem"));

    httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    // Atomic because the handler runs on a server thread while the test reads the count.
    std::atomic<int> served{0};
    server.Get("/app/sdk/time", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("{}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });

    std::optional<Net::HttpResponse> reply;
    auto operation = Net::HttpClient::Get(
        Net::HttpRequest{
            "https://127.0.0.1:" + std::to_string(port) + "/app/sdk/time", {{"Authorization", "Bearer t0ken"}}, 5s},
        [&](const Net::HttpResponse& response) { reply = response; });
    const bool finished = NetTest::PumpUntil([&] { return reply.has_value(); });

    // Stop and join come before the assertion: ASSERT_TRUE returns from the test on failure, and
    // destroying a thread that is still joinable would terminate the whole test program.
    server.stop();
    listener.join();
    ASSERT_TRUE(finished);
    EXPECT_EQ(reply->Error, Net::HttpError::Transfer) << reply->ErrorMessage;
    EXPECT_EQ(served.load(), 0);
}

} // namespace
