#include "foundation/timers/TimeManager.h"

#include "foundation/events/EventBus.h"
#include "foundation/timers/InternetTime.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/services/LocalTimeEndpoint.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Parlune::Timers {

Engine::TimeSpan TimeManager::_timeDifference;
bool TimeManager::_isInitialized = false;
bool TimeManager::_standInNoticeLogged = false;
std::function<Engine::DateTime()> TimeManager::_deviceClock;

namespace {

std::string Endpoint() {
    std::string endpoint = Engine::Settings::Current().GetString("time.endpoint", "");
    while (!endpoint.empty() && endpoint.back() == '/') {
        endpoint.pop_back();
    }
    return endpoint;
}

} // namespace

Engine::DateTime TimeManager::DeviceUtcNow() {
    return _deviceClock ? _deviceClock() : Engine::DateTime::SystemUtcNow();
}

Engine::DateTime TimeManager::GetDateTime() {
    return DeviceUtcNow() - _timeDifference;
}

int64_t TimeManager::GetTicks() {
    return GetDateTime().Ticks();
}

Engine::TimeSpan TimeManager::GetTime() {
    return Engine::TimeSpan(GetTicks());
}

int TimeManager::SecondsLeft(int periodSeconds, Engine::DateTime start) {
    const double remaining = std::trunc(periodSeconds - SecondsSince(start));
    if (remaining > periodSeconds) {
        return periodSeconds;
    }
    return remaining < 0.0 ? 0 : static_cast<int>(remaining);
}

void TimeManager::SetDeviceClockForTests(std::function<Engine::DateTime()> clock) {
    _deviceClock = std::move(clock);
}

const Engine::ProcessState::Registrar TimeManager::_processStateReset("Timers::TimeManager", [] {
    _timeDifference = Engine::TimeSpan::Zero();
    _isInitialized = false;
    _standInNoticeLogged = false;
    _deviceClock = nullptr;
});

Net::HttpRequest TimeManager::BuildRequest() {
    const Engine::Settings& settings = Engine::Settings::Current();
    double timeoutSeconds = settings.GetDouble("time.timeoutSeconds", DEFAULT_TIMEOUT_SECONDS);
    if (!(timeoutSeconds > 0)) {
        timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    }
    Net::HttpRequest request;
    request.Url = Endpoint() + TIME_PATH;
    request.Timeout = std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds * 1000));
    request.MaxBodyBytes = MAX_REPLY_BYTES;
    request.SetHeader("Authorization", "Bearer " + settings.GetString("time.token", ""))
        .SetHeader("Accept", "application/json")
        .SetHeader("User-Agent", settings.GetString("time.userAgent", DEFAULT_USER_AGENT))
        .SetHeader("Accept-Language", "en");
    return request;
}

void TimeManager::Start() {
    _getInternetTime = StartCoroutine(GetInternetTime());
    StartCoroutine(TimerTick());
}

void TimeManager::OnApplicationFocus(bool focus) {
    // Gaining focus always asks again; losing it only replaces a request that is still out, because the
    // device clock may have been changed while the game was in the background.
    if (focus || IsRequesting()) {
        RestartRequest();
    }
}

void TimeManager::OnDisable() {
    // The engine stops the routines; the request they waited for must not outlive them.
    StopRequest();
}

void TimeManager::OnDestroy() {
    StopRequest();
}

void TimeManager::RestartRequest() {
    StopRequest();
    _getInternetTime = StartCoroutine(GetInternetTime());
}

void TimeManager::StopRequest() {
    if (_getInternetTime.IsRunning()) {
        StopCoroutine(_getInternetTime);
    }
    _getInternetTime = {};
    if (_request) {
        _request->Abort();
        _request = nullptr;
    }
}

Engine::Routine TimeManager::GetInternetTime() {
    Net::HttpRequest request = BuildRequest();
    _timeState = InternetTimeState::Pending;
    std::shared_ptr<Net::HttpOperation> operation;
    if (Endpoint().empty()) {
        if (!_standInNoticeLogged) {
            _standInNoticeLogged = true;
            Engine::Log::Info("No internet time endpoint is set (time.endpoint): game time follows the device clock");
        }
        operation = Services::LocalTimeEndpoint::Get(request);
    } else {
        operation = Net::HttpClient::Get(std::move(request));
    }
    _request = operation;
    // The routine's own `operation` keeps the request alive; the condition only borrows it (a closure owning
    // a shared_ptr inside a co_await expression is destroyed twice by g++ 12).
    const Net::HttpOperation* pending = operation.get();
    co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
    _request = nullptr;

    const Net::HttpResponse& response = operation->Response();
    if (response.Error == Net::HttpError::InsecureCredentials || response.Error == Net::HttpError::InvalidRequest) {
        // A configuration mistake rather than a bad network: say what to fix (never the token itself).
        Engine::Log::Error("The internet time request was not sent: " + response.ErrorMessage);
    }
    _isInitialized = true;
    ReadReply(response);
    _getInternetTime = {};
}

bool TimeManager::IsPlausible(Engine::DateTime internetTime, Engine::DateTime deviceNow) {
    const Engine::TimeSpan ahead = Engine::TimeSpan::FromDays(MAX_YEARS_AHEAD * 365.25);
    const Engine::DateTime latest = deviceNow.Ticks() > Engine::DateTime::MAX_TICKS - ahead.Ticks()
                                        ? Engine::DateTime::MaxValue()
                                        : deviceNow + ahead;
    return internetTime >= Engine::DateTime(EARLIEST_YEAR, 1, 1) && internetTime <= latest;
}

void TimeManager::ReadReply(const Net::HttpResponse& response) {
    // An error page, a fragment cut by the time-out or the size limit is no reply at all, however much it
    // looks like one (a proxy's 500 page may well carry a stale time). A local file answers with status 0.
    const bool succeeded = response.Completed() &&
                           (response.StatusCode == 0 || (response.StatusCode >= 200 && response.StatusCode <= 299));
    if (!succeeded) {
        Engine::Log::Warning("Cant parse internet time");
        return;
    }
    std::optional<Engine::DateTime> internetTime;
    try {
        const InternetTime reply = InternetTime::FromJson(response.Body);
        if (reply.utc_time) {
            internetTime = InternetTime::ParseDateTime(*reply.utc_time);
        }
    } catch (const std::exception&) {
        // The offset of the last reply that could be read stays: falling back to the device clock here
        // would let a changed device clock open every timer.
        Engine::Log::Warning("Cant parse internet time");
        return;
    }
    const Engine::DateTime deviceNow = DeviceUtcNow();
    // A reply the clock cannot use leaves it uncompared and the tick silent until the next focus change, so it
    // is always reported. A time far outside any real date (an endpoint's placeholder, a broken proxy) would
    // push every timer past the end of the calendar and is refused the same way.
    if (!internetTime || !IsPlausible(*internetTime, deviceNow)) {
        Engine::Log::Warning("Cant parse internet time");
        return;
    }
    _timeDifference = deviceNow - *internetTime;
    const float minutes = std::fabs(static_cast<float>(_timeDifference.TotalMinutes()));
    _timeState = minutes < 1.0f ? InternetTimeState::Correct : InternetTimeState::Broken;
}

Engine::Routine TimeManager::TimerTick() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0f);
        const bool connected = Tools::InternetConnection::CheckConnection();
        if (connected && (_timeState == InternetTimeState::Correct || _timeState == InternetTimeState::Broken)) {
            Core::Events::EventBus::RaiseEvent<ITimerListener>(
                [](ITimerListener& listener) { listener.OnTimerTick(); });
        }
    }
}

} // namespace Parlune::Timers
