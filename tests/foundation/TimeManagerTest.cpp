#include "foundation/timers/TimeManager.h"

#include "foundation/events/EventBus.h"
#include "foundation/timers/InternetTime.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/net/LoopbackServer.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using Engine::Application;
using Engine::DateTime;
using Engine::FrameLoop;
using Engine::LogLevel;
using Engine::NetworkReachability;
using Engine::TimeSpan;
using Parlune::Core::Events::EventBus;
using Parlune::Timers::InternetTime;
using Parlune::Timers::InternetTimeState;
using Parlune::Timers::TimeManager;
using Parlune::Tools::InternetConnection;

const DateTime DEVICE_NOW(2026, 12, 26, 7, 0, 0);

struct TickCounter : Parlune::Timers::ITimerListener {
    void OnTimerTick() override { ++Ticks; }
    int Ticks = 0;
};

// What the loopback endpoint answers to its n-th request (counted from 1). Runs on the server's thread and
// may wait on the server's gate to hold its reply back.
struct Reply {
    int Status = 200;
    std::string Body;
    bool Held = false;         // nothing is sent until the gate opens
    bool CutAfterBody = false; // the body is sent, then the reply hangs until the gate opens
};

std::string TimeReply(DateTime internetTime) {
    return R"({"utc_time":")" + internetTime.ToIso8601() + R"(","other":1})";
}

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        savedSettings = Engine::Settings::Current();
        Configure();
        server.Http().Get(TimeManager::TIME_PATH, [this](const httplib::Request&, httplib::Response& res) {
            Reply reply;
            {
                std::lock_guard lock(mutex);
                reply = script(++requests);
            }
            if (reply.Held) {
                server.HeldReplies.Wait();
            }
            res.status = reply.Status;
            if (!reply.CutAfterBody) {
                res.set_content(reply.Body, "application/json");
                return;
            }
            res.set_chunked_content_provider("application/json",
                                             [this, body = reply.Body](size_t, httplib::DataSink& sink) {
                                                 sink.write(body.data(), body.size());
                                                 server.HeldReplies.Wait();
                                                 sink.done();
                                                 return true;
                                             });
        });
    }
    // What every case starts from after a process reset: the device clock, the network, the endpoint.
    void Configure() {
        TimeManager::SetDeviceClockForTests([] { return DEVICE_NOW; });
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Settings::Current().Set("time.endpoint", server.Url("/"));
        Engine::Settings::Current().Set("time.token", "loopback-token");
        Engine::Settings::Current().Set("time.userAgent", "Parlune-Test/1");
        EventBus::Subscribe(&counter);
    }
    void TearDown() override {
        EventBus::Unsubscribe(&counter);
        Engine::ProcessState::ResetAll();
        Net::HttpClient::Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        Engine::ProcessState::ResetAll();
        Engine::Settings::Current() = savedSettings;
    }

    void Answer(std::function<Reply(int)> replies) {
        std::lock_guard lock(mutex);
        script = std::move(replies);
    }
    int Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }

    // A clock in a fresh loaded scene, started (its first request sent).
    TimeManager& StartClock() {
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        TimeManager& clock = scene.CreateGameObject("TimeManager").AddComponent<TimeManager>();
        FrameLoop::Step(0.0);
        return clock;
    }
    // Steps frames without advancing time until the request routine has finished.
    static bool WaitForReply(const TimeManager& clock) {
        return NetTest::PumpUntil([&] {
            FrameLoop::Step(0.0);
            return !clock.IsRequesting();
        });
    }
    // Seconds of game time, one frame each; returns the ticks raised meanwhile.
    int StepSeconds(int seconds) {
        const int before = counter.Ticks;
        for (int i = 0; i < seconds; ++i) {
            FrameLoop::Step(1.0);
        }
        return counter.Ticks - before;
    }

    NetTest::LoopbackServer server;
    std::mutex mutex;
    std::function<Reply(int)> script = [](int) { return Reply{200, TimeReply(DEVICE_NOW - TimeSpan(0, 0, 30))}; };
    int requests = 0;
    TickCounter counter;
    Engine::Settings savedSettings;
};

TEST_F(TimeManagerTest, SendsTheFourHeadersInOrder) {
    NetTest::RawHttpListener raw(NetTest::JsonReply(TimeReply(DEVICE_NOW)));
    Engine::Settings::Current().Set("time.endpoint", raw.Url(""));
    TimeManager& clock = StartClock();
    ASSERT_TRUE(WaitForReply(clock));

    const std::string head = raw.RequestHead();
    const auto hostEnd = head.find("\r\n", head.find("Host: ")) + 2;
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /app/sdk/time HTTP/1.1");
    EXPECT_EQ(head.substr(hostEnd), "Authorization: Bearer loopback-token\r\n"
                                    "Accept: application/json\r\n"
                                    "User-Agent: Parlune-Test/1\r\n"
                                    "Accept-Language: en");
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Correct);
}

TEST_F(TimeManagerTest, AReadableReplyIsCorrectWithinOneMinuteAndBrokenFromIt) {
    struct Case {
        const char* Name;
        std::string UtcTime;
        TimeSpan Offset;
        InternetTimeState State;
    };
    const Case cases[] = {
        {"device 30 s fast", (DEVICE_NOW - TimeSpan(0, 0, 30)).ToIso8601(), TimeSpan(0, 0, 30),
         InternetTimeState::Correct},
        {"device 5 min slow", (DEVICE_NOW + TimeSpan(0, 5, 0)).ToIso8601(), -TimeSpan(0, 5, 0),
         InternetTimeState::Broken},
        {"exactly one minute", (DEVICE_NOW - TimeSpan(0, 1, 0)).ToIso8601(), TimeSpan(0, 1, 0),
         InternetTimeState::Broken},
        {"59.9 seconds", "2026-12-26T06:59:00.1Z", TimeSpan::FromSeconds(59.9), InternetTimeState::Correct},
        {"explicit +02:00", "2026-12-26T08:59:30+02:00", TimeSpan(0, 0, 30), InternetTimeState::Correct},
        {"offset +0200", "2026-12-26T08:59:30+0200", TimeSpan(0, 0, 30), InternetTimeState::Correct},
        {"web-header date", "Sat, 26 Dec 2026 06:59:30 GMT", TimeSpan(0, 0, 30), InternetTimeState::Correct},
        {"earliest believed time", "2000-01-01T00:00:00Z", DEVICE_NOW - DateTime(2000, 1, 1),
         InternetTimeState::Broken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::ProcessState::ResetAll();
        Configure();
        TimeManager::SetDeviceClockForTests([] { return DEVICE_NOW; });
        Answer([&](int) { return Reply{200, R"({"utc_time":")" + c.UtcTime + R"("})"}; });

        TimeManager& clock = StartClock();
        EXPECT_EQ(clock.TimeState(), InternetTimeState::Pending);
        EXPECT_FALSE(TimeManager::IsInitialized());
        ASSERT_TRUE(WaitForReply(clock));
        EXPECT_TRUE(TimeManager::IsInitialized());
        EXPECT_EQ(clock.TimeState(), c.State);
        EXPECT_EQ(TimeManager::TimeDifference(), c.Offset);
        EXPECT_EQ(TimeManager::GetDateTime(), DEVICE_NOW - c.Offset); // the internet time, whatever the device says
        EXPECT_EQ(TimeManager::GetTicks(), (DEVICE_NOW - c.Offset).Ticks());
        EXPECT_EQ(TimeManager::GetTime(), TimeSpan((DEVICE_NOW - c.Offset).Ticks()));
        EXPECT_EQ(StepSeconds(2), 2);
    }
}

TEST_F(TimeManagerTest, AFirstRequestThatFailsStillLetsStartUpGoOn) {
    Engine::LogCapture log;
    Engine::Settings::Current().Set("time.endpoint", "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()));
    TimeManager& clock = StartClock();
    ASSERT_TRUE(WaitForReply(clock));
    EXPECT_TRUE(TimeManager::IsInitialized());
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Pending);
    EXPECT_EQ(TimeManager::TimeDifference(), TimeSpan::Zero());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cant parse internet time"), 1u);
    EXPECT_EQ(StepSeconds(3), 0);
}

// A later reply that cannot be used leaves the last good offset in place: the game keeps internet time
// instead of falling back to a device clock that may have been moved.
TEST_F(TimeManagerTest, AnUnusableLaterReplyKeepsTheLastGoodOffset) {
    struct Case {
        const char* Name;
        ::Reply Reply;
        bool Warns;
        bool Refused = false;
    };
    const Case cases[] = {
        {"not JSON", {200, "<html>busy</html>"}, true},
        {"empty body", {200, ""}, true},
        {"JSON null", {200, "null"}, true},
        {"not an object", {200, "[1,2]"}, true},
        {"error status", {503, "Service Unavailable"}, true},
        {"slower than the time-out", {200, TimeReply(DEVICE_NOW), true}, true},
        // Replies that carry a good time but are no good reply: an error page, a body cut by the time-out, a
        // reply longer than a time reply can be.
        {"error status with a time", {500, TimeReply(DEVICE_NOW)}, true},
        {"time cut by the time-out", {200, TimeReply(DEVICE_NOW), false, true}, true},
        {"longer than a time reply",
         {200, std::string(TimeManager::MAX_REPLY_BYTES, ' ') + TimeReply(DEVICE_NOW)},
         true},
        {"refused connection", {}, true, true},
        {"time not readable", {200, R"({"utc_time":"tomorrow"})"}, true},
        {"time absent", {200, "{}"}, true},
        {"time not a text", {200, R"({"utc_time":5})"}, true},
        {"before 2000", {200, R"({"utc_time":"1999-12-31T23:59:59Z"})"}, true},
        {"over a century ahead", {200, R"({"utc_time":"2126-12-28T00:00:00Z"})"}, true},
        {"year 9999", {200, R"({"utc_time":"9999-12-31T23:59:59Z"})"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::ProcessState::ResetAll();
        Configure();
        TimeManager::SetDeviceClockForTests([] { return DEVICE_NOW; });
        Engine::Settings::Current().Set("time.endpoint", server.Url(""));
        Engine::Settings::Current().Set("time.timeoutSeconds", 10);
        Answer([](int) { return Reply{200, TimeReply(DEVICE_NOW - TimeSpan(0, 0, 30))}; });
        TimeManager& clock = StartClock();
        ASSERT_TRUE(WaitForReply(clock));
        ASSERT_EQ(clock.TimeState(), InternetTimeState::Correct);

        Answer([&](int) { return c.Reply; });
        if (c.Refused) {
            Engine::Settings::Current().Set("time.endpoint",
                                            "http://127.0.0.1:" + std::to_string(NetTest::RefusingPort()));
        }
        if (c.Reply.Held || c.Reply.CutAfterBody) {
            Engine::Settings::Current().Set("time.timeoutSeconds", 0.2);
        }
        Engine::LogCapture log;
        Application::Focus(false);
        Application::Focus(true);
        ASSERT_TRUE(WaitForReply(clock));

        EXPECT_EQ(log.Count(LogLevel::Warning, "Cant parse internet time"), c.Warns ? 1u : 0u);
        EXPECT_EQ(clock.TimeState(), InternetTimeState::Pending);
        EXPECT_EQ(TimeManager::TimeDifference(), TimeSpan(0, 0, 30));
        EXPECT_EQ(TimeManager::GetDateTime(), DEVICE_NOW - TimeSpan(0, 0, 30));
        EXPECT_EQ(StepSeconds(2), 0); // not compared since the new request
    }
}

TEST_F(TimeManagerTest, TicksOnlyWhileReachableAndCompared) {
    std::vector<bool> checks;
    InternetConnection::SubscribeOnConnectionCheck([&](bool reachable) { checks.push_back(reachable); });
    Answer([](int) { return Reply{200, TimeReply(DEVICE_NOW - TimeSpan(0, 0, 30)), true}; });
    TimeManager& clock = StartClock();

    // Reachable, but nothing compared yet.
    EXPECT_EQ(StepSeconds(2), 0);
    EXPECT_EQ(checks, (std::vector<bool>{true, true}));
    server.HeldReplies.Open();
    ASSERT_TRUE(WaitForReply(clock));
    EXPECT_EQ(StepSeconds(1), 1);

    // Compared, but the network goes away: the check still runs every second.
    checks.clear();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(StepSeconds(3), 0);
    EXPECT_EQ(checks, (std::vector<bool>{false, false, false}));
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(StepSeconds(1), 1);
    EXPECT_EQ(checks.back(), true);
}

TEST_F(TimeManagerTest, FocusChangesSendANewRequestAndTheDroppedOneIsNeverRead) {
    // 1: good; 2: held, and it would say the device is 5 minutes slow; 3: good again, 10 s.
    Answer([](int n) {
        if (n == 2) {
            return Reply{200, TimeReply(DEVICE_NOW + TimeSpan(0, 5, 0)), true};
        }
        return Reply{200, TimeReply(DEVICE_NOW - TimeSpan(0, 0, n == 1 ? 30 : 10))};
    });
    TimeManager& clock = StartClock();
    ASSERT_TRUE(WaitForReply(clock));
    EXPECT_EQ(Requests(), 1);

    // Losing focus with no request out changes nothing.
    Application::Focus(false);
    FrameLoop::Step(0.0);
    EXPECT_EQ(Requests(), 1);
    EXPECT_FALSE(clock.IsRequesting());
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Correct);

    // Gaining it asks again; the tick pauses until the reply is compared.
    Application::Focus(true);
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Pending);
    ASSERT_TRUE(NetTest::PumpUntil([&] { return server.HeldReplies.Waiting() == 1; }));
    EXPECT_EQ(StepSeconds(2), 0);
    EXPECT_EQ(TimeManager::GetDateTime(), DEVICE_NOW - TimeSpan(0, 0, 30)); // the last offset meanwhile

    // Losing focus while that request is out replaces it.
    Application::Focus(false);
    ASSERT_TRUE(WaitForReply(clock));
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(TimeManager::TimeDifference(), TimeSpan(0, 0, 10));
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Correct);

    // The dropped request's reply arrives late and is ignored.
    server.HeldReplies.Open();
    ASSERT_TRUE(NetTest::PumpUntil([] { return Net::HttpClient::RunningWorkers() == 0; }));
    FrameLoop::Step(0.0);
    EXPECT_EQ(TimeManager::TimeDifference(), TimeSpan(0, 0, 10));
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Correct);
    EXPECT_EQ(StepSeconds(1), 1);
}

TEST_F(TimeManagerTest, WithoutAnEndpointGameTimeFollowsTheDeviceClock) {
    TimeManager::SetDeviceClockForTests(nullptr);
    Engine::Settings::Current().Set("time.endpoint", "");
    Engine::LogCapture log;
    TimeManager& clock = StartClock();
    ASSERT_TRUE(WaitForReply(clock));
    Application::Focus(false);
    Application::Focus(true);
    ASSERT_TRUE(WaitForReply(clock));

    EXPECT_EQ(Requests(), 0);
    EXPECT_TRUE(TimeManager::IsInitialized());
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Correct);
    EXPECT_LT(std::abs(TimeManager::TimeDifference().TotalSeconds()), 1.0);
    EXPECT_EQ(log.CountAny("game time follows the device clock"), 1u);
    EXPECT_EQ(StepSeconds(1), 1);
}

TEST_F(TimeManagerTest, TheTokenIsNeverSentInTheClearNorLogged) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::Settings::Current().Set("time.endpoint", "http://time.example.invalid");
    Engine::Settings::Current().Set("time.token", "s3cret-value");
    Engine::LogCapture log;
    TimeManager& clock = StartClock();
    ASSERT_TRUE(WaitForReply(clock));

    EXPECT_TRUE(TimeManager::IsInitialized());
    EXPECT_EQ(clock.TimeState(), InternetTimeState::Pending);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The internet time request was not sent"));
    EXPECT_EQ(log.CountAny("s3cret"), 0u);
}

TEST(InternetTimeTest, ReadsTheReplyAndItsTimeLeniently) {
    EXPECT_EQ(InternetTime::FromJson(R"({"utc_time":"x","ignored":[1]})").utc_time, "x");
    EXPECT_FALSE(InternetTime::FromJson(R"({"utc_time":null})").utc_time.has_value());
    for (const char* bad : {"", "not json", "null", "[]", "\"text\""}) {
        EXPECT_THROW(InternetTime::FromJson(bad), std::runtime_error) << bad;
    }

    const DateTime instant(2026, 12, 26, 7, 12, 43);
    EXPECT_EQ(InternetTime::ParseDateTime("2026-12-26T07:12:43Z"), instant);
    EXPECT_EQ(InternetTime::ParseDateTime("2026-12-26T09:12:43+02:00"), instant);
    EXPECT_EQ(InternetTime::ParseDateTime(" 2026-12-26 04:12:43-03:00\n"), instant);
    EXPECT_EQ(InternetTime::ParseDateTime("2026-12-26T07:12:43.25Z"), instant + TimeSpan::FromMilliseconds(250));
    for (const char* bad : {"", "12/26/2026 07:12:43", "2026-13-01T00:00:00Z", "2026-12-26", "soon"}) {
        EXPECT_FALSE(InternetTime::ParseDateTime(bad).has_value()) << bad;
    }

    struct Form {
        const char* Text;
        DateTime Instant;
    };
    const Form accepted[] = {
        {"2026-12-26T07:12:43z", instant},
        {"2026-12-26T07:12:43+0000", instant},
        {"2026-12-26T09:12:43+0200", instant},
        {"2026-12-26T09:12:43+02", instant},
        {"2026-12-26 04:12:43-03", instant},
        {"2026-12-26T07:12:43.1234567890Z", instant + TimeSpan(1'234'567)},
        {"Sun, 06 Nov 1994 08:49:37 GMT", DateTime(1994, 11, 6, 8, 49, 37)},
        {"sat, 26 dec 2026 07:12:43 utc", instant},
        {"26 Dec 2026 09:12:43 +0200", instant},
        {"Sun,  6 Dec 2026 07:12:43 Z", DateTime(2026, 12, 6, 7, 12, 43)},
    };
    for (const Form& form : accepted) {
        EXPECT_EQ(InternetTime::ParseDateTime(form.Text), form.Instant) << form.Text;
    }
    for (const char* bad : {"2026-12-26T07:12:43+2", "2026-12-26T07:12:43+02:0", "2026-12-26T07:12:43+0200x",
                            "Sun, 26 Dec 2026 07:12:43 GMT", "Sat, 26 Dec 2026 07:12:43", "32 Dec 2026 07:12:43 GMT",
                            "Sat, 26 Dez 2026 07:12:43 GMT"}) {
        EXPECT_FALSE(InternetTime::ParseDateTime(bad).has_value()) << bad;
    }
}

TEST(InternetTimeTest, ATimeWithoutAZoneIsTheDevicesLocalTime) {
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    ::setenv("TZ", "UTC-3", 1); // POSIX spelling of three hours east of universal time
    ::tzset();
    const auto parsed = InternetTime::ParseDateTime("2026-12-26T10:12:43");
    if (saved) {
        ::setenv("TZ", savedZone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_EQ(parsed, DateTime(2026, 12, 26, 7, 12, 43));
}

} // namespace
