#pragma once

#include "foundation/timers/InternetTimeState.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/TimeSpan.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Parlune::Timers {

// The game clock: the device's universal time corrected by the offset measured against the internet time
// endpoint, and the game's one-second tick.
//
// When it starts it asks the endpoint for the time, and asks again whenever the application gains or loses
// focus (a running request is dropped and never read). Once a second it checks the connection and, while the
// network is reachable and a reply has been compared (state Correct or Broken), raises ITimerListener::OnTimerTick
// on the event bus. The offset and IsInitialized are process-wide; exactly one TimeManager should run in a
// scene. Main thread only.
//
// Settings (read at each request): "time.endpoint" (base address; empty: a local stand-in answers with the
// device clock), "time.token" (secret, never logged), "time.userAgent", "time.timeoutSeconds" (default 10).
// A request that outlasts its time-out or fails counts as finished: IsInitialized turns true, there is no reply
// to read and the last good offset stays. Only a complete reply with a success status and at most
// MAX_REPLY_BYTES is read. A request without a usable reply, or a reply whose time is missing, unreadable,
// before EARLIEST_YEAR or more than MAX_YEARS_AHEAD past the device clock, is logged ("Cant parse internet
// time") and changes nothing.
class TimeManager : public Engine::Component {
public:
    static constexpr const char* TIME_PATH = "/app/sdk/time";
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10.0;
    static constexpr const char* DEFAULT_USER_AGENT = "Parlune/1.0";
    // A time reply is a few dozen bytes ({"utc_time":"2026-12-26T07:12:43Z"}); this leaves room for the members
    // an endpoint adds while cutting an endless or hostile reply off after a few kilobytes.
    static constexpr size_t MAX_REPLY_BYTES = 4096;

    // A reply's time is only believed between the start of this year and this many years past the device clock.
    static constexpr int EARLIEST_YEAR = 2000;
    static constexpr int MAX_YEARS_AHEAD = 100;

    // Game time: device universal time minus the measured offset. One subtraction.
    static Engine::DateTime GetDateTime();
    // GetDateTime() as its tick count (100 ns since 0001-01-01), the form saves store.
    static int64_t GetTicks();
    // GetDateTime()'s tick count as a duration since 0001-01-01.
    static Engine::TimeSpan GetTime();
    // The seconds from `moment` to GetDateTime(), fraction kept: the countdowns measure against a saved time this
    // way. A default moment (year 1, what a missing save reads) gives a huge value, so what waits on it is over.
    static double SecondsSince(Engine::DateTime moment) { return (GetDateTime() - moment).TotalSeconds(); }
    // What is left of a period of `periodSeconds` that began at `start`, in whole seconds (truncated toward zero),
    // within [0, periodSeconds]: a start later than now (the clock moved back) leaves the whole period.
    static int SecondsLeft(int periodSeconds, Engine::DateTime start);
    // True once the first request has finished in any way; never cleared.
    static bool IsInitialized() { return _isInitialized; }
    // Device universal time minus internet universal time, as of the last reply whose time was read.
    static Engine::TimeSpan TimeDifference() { return _timeDifference; }

    InternetTimeState TimeState() const { return _timeState; }
    // True while a request routine runs.
    bool IsRequesting() const { return _getInternetTime.IsRunning(); }

    // The request as it is sent: GET <time.endpoint>/app/sdk/time with the four headers in order.
    static Net::HttpRequest BuildRequest();

    // Tests: the device clock the offset is measured against (null: the system clock).
    static void SetDeviceClockForTests(std::function<Engine::DateTime()> clock);

    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static Engine::DateTime DeviceUtcNow();
    static bool IsPlausible(Engine::DateTime internetTime, Engine::DateTime deviceNow);

    Engine::Routine GetInternetTime();
    Engine::Routine TimerTick();
    void RestartRequest();
    void StopRequest();
    void ReadReply(const Net::HttpResponse& response);

    static Engine::TimeSpan _timeDifference;
    static bool _isInitialized;
    static bool _standInNoticeLogged;
    static std::function<Engine::DateTime()> _deviceClock;

    InternetTimeState _timeState = InternetTimeState::Unknown;
    Engine::RoutineHandle _getInternetTime;
    std::shared_ptr<Net::HttpOperation> _request;
};

} // namespace Parlune::Timers
