/*
 * Sends requests to servers on the loopback interface and reads local files, then checks how each
 * one ends. Call starts a request and records what its callback receives; replies wait in the main
 * thread's queue, so a test sees nothing until it pumps or drains that queue. The tests use this
 * to hold a reply back at the server or in the queue and act in between, for instance to abort.
 * Both fixtures shut the client down before draining, so one test's replies don't reach the next.
 */
#include "platform/net/HttpClient.h"

#include "platform/engine/Log.h"
#include "tests/common/TestFolder.h"
#include "tests/net/LoopbackServer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Net::HttpClient;
using Net::HttpError;
using Net::HttpRequest;
using Net::HttpResponse;
using NetTest::PumpUntil;

// Starts a request and records what its callback saw, and on which thread.
struct Call {
    // Empty until the callback has run, so tests dereference it only after asserting that Finish()
    // returned true.
    std::optional<HttpResponse> Reply;
    std::thread::id Thread;
    int Calls = 0;
    std::shared_ptr<Net::HttpOperation> Operation;

    // The callback captures this Call by address, so the object must stay alive and in place until
    // the callback has run or the operation is aborted.
    void Start(HttpRequest request) {
        Operation = HttpClient::Get(std::move(request), [this](const HttpResponse& response) {
            Reply = response;
            Thread = std::this_thread::get_id();
            ++Calls;
        });
    }
    // The queue has to be pumped while waiting: sleeping on the main thread would leave the reply
    // undelivered and Calls at zero.
    bool Finish() {
        return PumpUntil([this] { return Calls > 0; });
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    // The order matters: a worker still running after the drain could post into the shared queue.
    // The server is a member, so it outlives this method and is still there while the client shuts
    // down.
    void TearDown() override {
        HttpClient::Shutdown();
        Engine::MainThreadQueue::Main().Drain();
    }
    NetTest::LoopbackServer server;
};

TEST_F(HttpClientTest, SendsTheHeadersInTheGivenOrderAndAnswersOnTheMainThreadOnly) {
    // A raw listener keeps the request head as it was sent, which the order and spelling checks
    // below need; a parsed header map would lose both.
    NetTest::RawHttpListener raw(NetTest::JsonReply(R"({"utc_time":"2026-12-26T07:12:43Z"})"));
    HttpRequest request{raw.Url("/app/sdk/time"), {}, 5s};
    request.SetHeader("Authorization", "Bearer loopback-token")
        .SetHeader("Accept", "application/json")
        .SetHeader("User-Agent", "Parlune-Test/1")
        .SetHeader("Accept-Language", "en");

    Call call;
    call.Start(request);
    // Nothing can call back before the main thread drains the queue.
    EXPECT_EQ(call.Calls, 0);
    EXPECT_FALSE(call.Operation->IsDone());
    ASSERT_TRUE(call.Finish());

    EXPECT_EQ(call.Thread, std::this_thread::get_id());
    EXPECT_TRUE(call.Operation->IsDone());
    EXPECT_EQ(call.Reply->Error, HttpError::None);
    EXPECT_EQ(call.Reply->StatusCode, 200);
    EXPECT_EQ(call.Reply->Body, R"({"utc_time":"2026-12-26T07:12:43Z"})");

    // Exactly the request line, the transport's Host line and the four headers in order: the transport adds
    // no Accept or User-Agent of its own.
    const std::string head = raw.RequestHead();
    const std::string hostLine = "Host: 127.0.0.1:";
    const auto host = head.find(hostLine);
    ASSERT_NE(host, std::string::npos) << head;
    // The Host line ends in a port that varies, so it is cut out by position: the text before it
    // must equal the request line, and the text after its line break (hence + 2) must equal the
    // four headers. An extra header on either side breaks one of the two comparisons.
    const auto afterHost = head.find("\r\n", host) + 2;
    EXPECT_EQ(head.substr(0, host), "GET /app/sdk/time HTTP/1.1\r\n");
    EXPECT_EQ(head.substr(afterHost), "Authorization: Bearer loopback-token\r\n"
                                      "Accept: application/json\r\n"
                                      "User-Agent: Parlune-Test/1\r\n"
                                      "Accept-Language: en");
}

TEST_F(HttpClientTest, ReportsEachWayARequestEnds) {
    server.Http().Get("/ok",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    server.Http().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("maintenance", "text/plain");
    });
    server.Http().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.HeldReplies.Wait();
        res.set_content("late", "text/plain");
    });
    server.Http().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(HttpClient::MAX_BODY_BYTES + 1, 'x'), "text/plain");
    });
    // Half a reply, then nothing until the client gives up.
    server.Http().Get("/cut", [this](const httplib::Request&, httplib::Response& res) {
        // A chunked reply announces no length, so the client can't tell from the headers how much
        // is still to come.
        res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
            // These 12 bytes reach the client along with a success status, yet the case below
            // expects status 0 and an empty body: a partial reply is thrown away whole.
            sink.write("{\"utc_time\":", 12);
            server.HeldReplies.Wait();
            sink.done();
            return true;
        });
    });
    const std::string refused = "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()) + "/";

    struct Case {
        std::string Url;
        std::chrono::milliseconds Timeout;
        HttpError Error;
        long Status;
        std::string Body;
        // Rows that leave this out get the client's default limit, which "/huge" passes by exactly
        // one byte.
        size_t MaxBodyBytes = HttpClient::MAX_BODY_BYTES;
    };
    // The 200 ms limits belong to the handlers that stall, where the time-out is the expected end.
    // The other rows get seconds, so a slow machine doesn't turn their result into a time-out.
    const Case cases[] = {
        {server.Url("/ok"), 5s, HttpError::None, 200, "fine"},
        {server.Url("/ok"), 5s, HttpError::None, 200, "fine", 4},         // a limit of its own, just met
        {server.Url("/ok"), 5s, HttpError::TooLarge, 0, "", 3},           // and just passed
        {server.Url("/broken"), 5s, HttpError::None, 503, "maintenance"}, // an error status is still a reply
        {server.Url("/slow"), 200ms, HttpError::TimedOut, 0, ""},
        {server.Url("/cut"), 200ms, HttpError::TimedOut, 0, ""}, // what came before the time-out is not a reply
        {server.Url("/huge"), 10s, HttpError::TooLarge, 0, ""},
        {refused, 5s, HttpError::CouldNotConnect, 0, ""},
        {"ftp://127.0.0.1/file", 5s, HttpError::InvalidRequest, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        Call call;
        HttpRequest request{c.Url, {}, c.Timeout};
        request.MaxBodyBytes = c.MaxBodyBytes;
        call.Start(request);
        ASSERT_TRUE(call.Finish());
        EXPECT_EQ(call.Reply->Error, c.Error) << call.Reply->ErrorMessage;
        EXPECT_EQ(call.Reply->StatusCode, c.Status);
        if (c.Error == HttpError::None) {
            EXPECT_EQ(call.Reply->Body, c.Body);
        } else {
            // Each failure has to explain itself and carry no body, even when part of one had
            // arrived.
            EXPECT_FALSE(call.Reply->ErrorMessage.empty());
            EXPECT_EQ(call.Reply->Body, "");
        }
    }
}

TEST_F(HttpClientTest, AnAbortedRequestNeverCallsBack) {
    server.Http().Get("/held", [this](const httplib::Request&, httplib::Response& res) {
        server.HeldReplies.Wait();
        res.set_content("too late", "text/plain");
    });
    server.Http().Get("/quick",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("q", "text/plain"); });

    Call whileRunning;
    whileRunning.Start(HttpRequest{server.Url("/held"), {}, 10s});
    // One waiting handler proves that the request has reached the server, so the abort hits it in
    // flight and not before it was sent.
    ASSERT_TRUE(PumpUntil([&] { return server.HeldReplies.Waiting() == 1; }));
    whileRunning.Operation->Abort();
    // Releasing the handler after the abort lets its late reply go out, which must still not reach
    // the callback.
    server.HeldReplies.Open();

    // Aborted after the worker posted its reply but before the main thread drained it.
    Call afterPosting;
    afterPosting.Start(HttpRequest{server.Url("/quick"), {}, 10s});
    // Wait for the worker without draining, so its reply sits posted in the queue.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    // The count covers the aborted request's worker as well, so both must have ended. The deadline
    // keeps a stuck worker from hanging the test, and the assertion after the loop tells the two
    // ways out apart.
    while (HttpClient::RunningWorkers() != 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    ASSERT_EQ(HttpClient::RunningWorkers(), 0u);
    // Without this check the test could pass with nothing in the queue, and the second abort would
    // prove nothing.
    ASSERT_GE(Engine::MainThreadQueue::Main().Pending(), 1u);
    afterPosting.Operation->Abort();
    Engine::MainThreadQueue::Main().Drain();

    EXPECT_EQ(whileRunning.Calls, 0);
    EXPECT_EQ(afterPosting.Calls, 0);
    // An aborted operation doesn't become done, so code that polls IsDone() can't use it to notice
    // an abort.
    EXPECT_FALSE(whileRunning.Operation->IsDone());
    EXPECT_FALSE(afterPosting.Operation->IsDone());
}

TEST_F(HttpClientTest, ACredentialNeverLeavesUnencryptedAndIsNeverWrittenAnywhere) {
    // Created before the first request so that the final count covers the log of every case, both
    // the refused requests and the one that succeeds.
    Engine::LogCapture log;
    const std::string token = "Bearer s3cret-token-value";
    server.Http().Get(
        "/time", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });

    struct Case {
        std::string Url;
        HttpError Error;
    };
    // The refused rows must end in InsecureCredentials and not in a connection or file error, so
    // the header is judged before the target is tried. A file URL is refused as well, although it
    // involves no network.
    const Case cases[] = {
        {"http://time.example.invalid/app/sdk/time", HttpError::InsecureCredentials},
        {"http://10.0.0.1/app/sdk/time", HttpError::InsecureCredentials},
        {"file:///etc/hostname", HttpError::InsecureCredentials},
        {server.Url("/time"), HttpError::None}, // plain http to loopback is for tests
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        Call call;
        call.Start(HttpRequest{c.Url, {{"Authorization", token}}, 5s});
        ASSERT_TRUE(call.Finish());
        EXPECT_EQ(call.Reply->Error, c.Error);
        EXPECT_EQ(call.Reply->ErrorMessage.find("s3cret"), std::string::npos);
    }

    Call smuggled;
    // The line break inside the value would begin a second header line on the wire. Loopback is
    // allowed to carry credentials, so the refusal here comes from the malformed value alone.
    smuggled.Start(HttpRequest{server.Url("/time"), {{"Accept-Language", "en\r\nAuthorization: x"}}, 5s});
    ASSERT_TRUE(smuggled.Finish());
    EXPECT_EQ(smuggled.Reply->Error, HttpError::InvalidRequest);

    EXPECT_EQ(log.CountAny("s3cret"), 0u);
}

class HttpClientFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder / "with space");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it. It holds 17 bytes, which the limit of 16 below relies
        // on.
        std::ofstream(folder / "with space" / "list.json") << R"([{"Name":"Mira"}])";
        ::mkfifo((folder / "fifo.json").c_str(), 0600);
    }
    void TearDown() override {
        HttpClient::Shutdown();
        Engine::MainThreadQueue::Main().Drain();
    }
    Testing::TestFolder _tempFolder{"http-files"};
    std::filesystem::path folder;
};

TEST_F(HttpClientFileTest, ReadsLocalFilesThroughTheSameRequest) {
    const std::string file = (folder / "with space" / "list.json").string();
    struct Case {
        std::string Url;
        HttpError Error;
        std::string Body;
        size_t MaxBodyBytes = HttpClient::MAX_BODY_BYTES;
    };
    // A plain path is taken literally, space included, while the file URL has its %20 decoded;
    // both name the same file. A directory exists but is no readable file, so it gives
    // InvalidRequest where a missing one gives FileNotFound.
    const Case cases[] = {
        {file, HttpError::None, R"([{"Name":"Mira"}])"},
        {file, HttpError::TooLarge, "", 16}, // one byte over the request's own limit
        {"file://" + (folder / "with%20space" / "list.json").string(), HttpError::None, R"([{"Name":"Mira"}])"},
        {(folder / "missing.json").string(), HttpError::FileNotFound, ""},
        {(folder / "with space").string(), HttpError::InvalidRequest, ""},
        {(folder / "fifo.json").string(), HttpError::InvalidRequest, ""}, // no writer: would block for ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        Call call;
        HttpRequest request{c.Url, {}, 2s};
        request.MaxBodyBytes = c.MaxBodyBytes;
        call.Start(request);
        ASSERT_TRUE(call.Finish());
        EXPECT_EQ(call.Reply->Error, c.Error) << call.Reply->ErrorMessage;
        EXPECT_EQ(call.Reply->Body, c.Body);
        // Files have no HTTP status, so this is 0 even on success, and callers must look at Error
        // to tell success from failure.
        EXPECT_EQ(call.Reply->StatusCode, 0);
    }
}

TEST(HttpClientAnswerTest, ALocalAnswerArrivesLikeANetworkReply) {
    HttpResponse made;
    made.Body = "local";
    int calls = 0;
    auto operation = HttpClient::Answer(made, [&](const HttpResponse& response) {
        EXPECT_EQ(response.Body, "local");
        ++calls;
    });
    // The callback doesn't run inside Answer(), so a caller can store the returned operation
    // before the answer arrives, just as with a network request.
    EXPECT_EQ(calls, 0);
    Engine::MainThreadQueue::Main().Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(operation->IsDone());
}

} // namespace
