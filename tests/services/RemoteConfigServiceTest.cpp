/*
 * Checks a service that fetches configuration values from a web address or a local file, and falls
 * back first to a cache file and then to defaults. The fixture's server answers with the status
 * and body a test has set; Fetch asks once, pumps the main thread until the notification comes,
 * and returns the origin it carried. A second service over the same cache file plays the next run
 * of the game. Failures of the source, the reply or the cache all have to end in a notification,
 * with the origin telling which fallback answered.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"
#include "tests/common/TestFolder.h"
#include "tests/net/LoopbackServer.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using Engine::BoundedJson;

// A key set whose one value nests so that the whole text is `depth` levels deep.
std::string NestedKeySet(int depth) {
    // The outer object is the first level, so the lists make up the rest: a depth of 3 gives
    // {"answer_price":[[]]}.
    const size_t lists = size_t(depth - 1);
    return "{\"answer_price\":" + std::string(lists, '[') + std::string(lists, ']') + "}";
}
using Services::ConfigOrigin;
using Services::RemoteConfigService;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder);
        // Status and body are read when a request arrives, so a test can change them between
        // fetches without a new handler.
        server.Http().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Http().Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the reply back, so that the time-out of the client is what ends the request.
            server.HeldReplies.Wait();
            res.set_content(body, "application/json");
        });
    }
    void TearDown() override {
        // The client stops before the drain, so that callbacks it has queued run here, while the
        // fixture still exists, and not in the next test.
        Net::HttpClient::Shutdown();
        Engine::MainThreadQueue::Main().Drain();
    }

    RemoteConfigService::Options OptionsFor(std::string source, std::chrono::milliseconds timeout = 5s) {
        // SetUp does not make the "data" folder, so a service that caches for the first time has
        // to create it.
        return {std::move(source), folder / "data" / RemoteConfigService::CACHE_FILENAME, timeout};
    }

    // Runs one fetch of the environment and returns the origin the notification carried.
    std::optional<ConfigOrigin> Fetch(RemoteConfigService& service, const std::string& environment = "production") {
        std::optional<ConfigOrigin> origin;
        int notifications = 0;
        const int id = service.AddFetchCompleted([&](const Services::ConfigResponse& response) {
            origin = response.RequestOrigin;
            ++notifications;
        });
        service.SetEnvironmentID(environment);
        service.FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
        EXPECT_EQ(notifications, 0) << "notified inside FetchConfigs";
        EXPECT_TRUE(NetTest::PumpUntil([&] { return notifications > 0; }));
        // Drains once more, so that a second notification for the same fetch would be counted by
        // the check that follows.
        Engine::MainThreadQueue::Main().Drain();
        EXPECT_EQ(notifications, 1);
        // The callback refers to local variables of this function, so it must be gone before the
        // service can notify again.
        service.RemoveFetchCompleted(id);
        return origin;
    }

    NetTest::LoopbackServer server;
    Testing::TestFolder _tempFolder{"remote-config"};
    std::filesystem::path folder;
    int status = 200;
    std::string body = R"({"answer_price": 12, "npc": [{"Name": "Mira"}], "chat_typing": "{\"Delay\":0.5}"})";
};

TEST_F(RemoteConfigServiceTest, AFetchedKeySetIsRemoteAndCachedForTheNextRun) {
    {
        RemoteConfigService service(OptionsFor(server.Url("/config")));
        EXPECT_EQ(Fetch(service), ConfigOrigin::Remote);
        EXPECT_EQ(service.GetInt("answer_price"), 12);
        EXPECT_EQ(service.GetJson("npc"), R"([{"Name":"Mira"}])");
        EXPECT_EQ(service.GetJson("chat_typing"), R"({"Delay":0.5})"); // a text value comes back as stored
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / RemoteConfigService::CACHE_FILENAME));
    // The cache is complete under its own name, and no temporary file stays beside it under either
    // spelling.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "remote-config-cache.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "remote-config-cache.json#tmp"));

    // The next run cannot reach the source: the cache answers, for its own environment only.
    const std::string refused = "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()) + "/config";
    Engine::LogCapture log;
    RemoteConfigService offline(OptionsFor(refused));
    EXPECT_EQ(Fetch(offline), ConfigOrigin::Cached);
    EXPECT_EQ(offline.GetInt("answer_price"), 12);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Remote configuration fetch failed"));

    // The cache belongs to "production", so "staging" gets the defaults. The 12 loaded a moment
    // ago must be dropped too, which the fallback of 7 shows.
    EXPECT_EQ(Fetch(offline, "staging"), ConfigOrigin::Default);
    EXPECT_EQ(offline.GetInt("answer_price", 7), 7);
    EXPECT_EQ(offline.GetJson("npc"), "{}");
}

TEST_F(RemoteConfigServiceTest, EveryFailedFetchFallsBackToTheCacheOrTheDefaults) {
    struct Case {
        const char* Name;
        std::string Source;
        int Status;
        std::string Body;
        std::chrono::milliseconds Timeout;
    };
    // A cache wraps the values in one more object, so a reply of MAX_DEPTH levels would need
    // MAX_DEPTH + 1 on disk and is refused. The error and slow replies carry a valid 99, which
    // would show up if the status or the time-out were ignored.
    const Case cases[] = {
        {"garbage", server.Url("/config"), 200, "not json", 5s},
        {"empty body", server.Url("/config"), 200, "", 5s},
        {"not an object", server.Url("/config"), 200, "[1,2]", 5s},
        {"nested one level too deep for its cache", server.Url("/config"), 200, NestedKeySet(BoundedJson::MAX_DEPTH),
         5s},
        {"nested 100000 deep", server.Url("/config"), 200, NestedKeySet(100'000), 5s},
        {"error status", server.Url("/config"), 500, R"({"answer_price": 99})", 5s},
        {"too slow", server.Url("/held"), 200, R"({"answer_price": 99})", 200ms},
        {"missing file", (folder / "nothing.json").string(), 200, "", 5s},
        {"no source", "", 200, "", 5s},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the cache written by the case before, which would otherwise turn the expected
        // Default into Cached.
        std::filesystem::remove_all(folder / "data");
        status = c.Status;
        body = c.Body;
        RemoteConfigService service(OptionsFor(c.Source, c.Timeout));
        EXPECT_EQ(Fetch(service), ConfigOrigin::Default);
        EXPECT_EQ(service.GetInt("answer_price"), 0);

        // Same failure with a cache from an earlier run.
        std::filesystem::create_directories(folder / "data");
        // The service already exists when this file appears, so it must look for the cache during
        // the fetch and not just when it is built. The stream closes with the statement.
        std::ofstream(folder / "data" / RemoteConfigService::CACHE_FILENAME)
            << R"({"environmentId":"production","values":{"answer_price":8}})";
        EXPECT_EQ(Fetch(service), ConfigOrigin::Cached);
        EXPECT_EQ(service.GetInt("answer_price"), 8);
    }
}

// The deepest reply taken is cached and read back in the next run.
TEST_F(RemoteConfigServiceTest, TheDeepestReplyTakenIsCachedForTheNextRun) {
    // One level less than the limit: inside the object of the cache this comes to exactly
    // MAX_DEPTH, which can still be read back.
    body = NestedKeySet(BoundedJson::MAX_DEPTH - 1);
    {
        RemoteConfigService service(OptionsFor(server.Url("/config")));
        EXPECT_EQ(Fetch(service), ConfigOrigin::Remote);
    }
    const std::string refused = "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()) + "/config";
    Engine::LogCapture log;
    RemoteConfigService offline(OptionsFor(refused));
    EXPECT_EQ(Fetch(offline), ConfigOrigin::Cached);
    // The value is a nest of lists and no number, so its presence is checked instead of GetInt.
    EXPECT_TRUE(offline.HasKey("answer_price"));
}

// A cache that cannot be read (planted, or left by another build) is set aside whole: the values are the
// built-in ones, the next fetch caches afresh, and nothing hangs, crashes or fills the memory on the way.
TEST_F(RemoteConfigServiceTest, AnUnreadableCacheIsSetAsideAndTheDefaultsAnswer) {
    struct Case {
        const char* Name;
        const char* Logged;
        // Puts the unreadable thing at the given cache path; Logged is the part of the warning
        // that names the cause.
        std::function<void(const std::filesystem::path&)> Make;
    };
    const auto text = [](std::string content) {
        // Holds the content by value, since the returned function runs after this one has ended.
        return [content](const std::filesystem::path& p) { std::ofstream(p) << content; };
    };
    const std::string values = R"({"environmentId":"production","values":)";
    // The two nested texts are closed by the outer object, so the first of them is just one level
    // over the limit. Opening a FIFO for reading normally waits for a writer, so its kind has to
    // be noticed before that or the test would hang.
    const Case cases[] = {
        {"not JSON", "not valid JSON", text("{\"environmentId\":")},
        {"not an object", "not a JSON object", text("[]")},
        {"nested just too deep", "nested deeper than", text(values + NestedKeySet(BoundedJson::MAX_DEPTH) + "}")},
        {"nested 100000 deep", "nested deeper than", text(values + NestedKeySet(100'000) + "}")},
        {"a FIFO", "is not a regular file",
         [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", "is not a regular file",
         [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"one byte over the limit", "is larger than",
         [](const std::filesystem::path& p) {
             std::ofstream(p).put('{');
             // Growing the file fills it with zero bytes, so it reaches one byte over the limit
             // without the test holding that much text.
             std::filesystem::resize_file(p, RemoteConfigService::MAX_CACHE_BYTES + 1);
         }},
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()) + "/config";
    const auto cache = folder / "data" / RemoteConfigService::CACHE_FILENAME;
    const auto aside = folder / "data" / (std::string(RemoteConfigService::CACHE_FILENAME) + ".damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Also removes the file set aside by the case before, so that finding one below proves
        // this case made it.
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directories(folder / "data");
        c.Make(cache);

        Engine::LogCapture log;
        RemoteConfigService offline(OptionsFor(refused));
        EXPECT_EQ(Fetch(offline), ConfigOrigin::Default);
        EXPECT_EQ(offline.GetInt("answer_price", 7), 7);
        // The warning must come exactly once for the fetch, and the capture is new for each case,
        // so earlier warnings are not counted.
        EXPECT_EQ(
            log.Count(Engine::LogLevel::Warning, "Remote configuration cache " + cache.string() + " is unreadable"),
            1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.Logged));
        // symlink_status looks at the entry itself and does not open it, which suits the FIFO and
        // the folder as well as a plain file.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(cache)));

        RemoteConfigService online(OptionsFor(server.Url("/config")));
        EXPECT_EQ(Fetch(online), ConfigOrigin::Remote);
        // The older service finds the cache the online one has just written, so setting the bad
        // one aside did not make it give up on the path.
        EXPECT_EQ(Fetch(offline), ConfigOrigin::Cached);
        EXPECT_EQ(offline.GetInt("answer_price"), 12);
    }
}

TEST_F(RemoteConfigServiceTest, ReadsTheSelectedEnvironmentFromALocalFile) {
    const auto file = folder / "remote.json";
    std::ofstream(file) << R"({"environments": {"production": {"answer_price": 11}, "dev": {"answer_price": 1}}})";
    RemoteConfigService service(OptionsFor(file.string()));
    // A local file counts as Remote too: the origin tells a fresh fetch from a fallback, not a
    // network from a disk.
    EXPECT_EQ(Fetch(service, "dev"), ConfigOrigin::Remote);
    EXPECT_EQ(service.GetInt("answer_price"), 1);
    // The same service fetches again, so 11 has to replace the 1 of "dev", and the cache now
    // belongs to "production".
    EXPECT_EQ(Fetch(service, "production"), ConfigOrigin::Remote);
    EXPECT_EQ(service.GetInt("answer_price"), 11);

    Engine::LogCapture log;
    EXPECT_EQ(Fetch(service, "qa"), ConfigOrigin::Default); // the cache belongs to "production"
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no environment \"qa\""));
}

TEST(RemoteConfigServiceValuesTest, ReadsWholeNumbersOnlyAndJsonAsText) {
    const Testing::TestFolder folder("values");
    const auto file = folder / "values.json";
    std::ofstream(file) << R"({"int": 15, "negative": -5, "text": "20", "fraction": 2.5, "huge": 99999999999,
                              "word": "many", "flag": true, "object": {"0": 5}, "list": [1, 2], "nothing": null,
                              "ordered": {"02": 1, "01": 2}})";
    // The file has no "environments" member, so its whole object is the key set. The cache path is
    // left empty.
    RemoteConfigService service({file.string(), {}, 5s});
    bool done = false;
    service.AddFetchCompleted([&](const Services::ConfigResponse&) { done = true; });
    service.FetchConfigs({}, {});
    ASSERT_TRUE(NetTest::PumpUntil([&] { return done; }));

    // The fallback of -1 marks what is not taken as a whole number: 2.5 is not rounded,
    // 99999999999 exceeds a 32-bit int and is not cut down, and true is not read as 1. The text
    // "20" is converted.
    const std::pair<const char*, int> ints[] = {{"int", 15},     {"negative", -5}, {"text", 20}, {"fraction", -1},
                                                {"huge", -1},    {"word", -1},     {"flag", -1}, {"object", -1},
                                                {"nothing", -1}, {"absent", -1}};
    for (const auto& [key, expected] : ints) {
        EXPECT_EQ(service.GetInt(key, -1), expected) << key;
    }
    EXPECT_EQ(service.GetJson("object"), R"({"0":5})");
    EXPECT_EQ(service.GetJson("list"), "[1,2]");
    EXPECT_EQ(service.GetJson("ordered"), R"({"02":1,"01":2})"); // as the source lists it
    // A key that is present with null gives "null", while a key that is absent gives "{}" below.
    EXPECT_EQ(service.GetJson("nothing"), "null");
    EXPECT_EQ(service.GetJson("text"), "20");
    EXPECT_EQ(service.GetJson("absent"), "{}");
}

TEST(RemoteConfigServiceSettingsTest, TakesItsSourceAndTimeOutFromTheSettings) {
    Engine::Settings settings(nlohmann::json::parse(R"({"remoteConfig": {"source": "https://config.example.com/v1",
                                                                         "timeoutSeconds": 4}})"));
    const auto options = RemoteConfigService::OptionsFromSettings(settings);
    EXPECT_EQ(options.Source, "https://config.example.com/v1");
    EXPECT_EQ(options.Timeout, 4s);
    EXPECT_EQ(options.CacheFile.filename(), RemoteConfigService::CACHE_FILENAME);
    // Without settings the time-out is ten seconds.
    EXPECT_EQ(RemoteConfigService::OptionsFromSettings(Engine::Settings()).Timeout, 10s);
}

} // namespace
