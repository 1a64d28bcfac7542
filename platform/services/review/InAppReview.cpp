/*
 * Answers the two review steps with outcomes chosen beforehand through settings or setters. Each
 * step records its call, reads its code at once and passes it to Finish, which posts the ending to
 * the main-thread queue and returns an operation that is not done yet. The operation and the
 * posted task share one state, so the caller sees the result once the queue has run the task.
 */
#include "platform/services/review/InAppReview.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

#include <array>
#include <utility>

namespace Services {

namespace {

constexpr std::array<std::pair<ReviewErrorCode, const char*>, 5> NAMES = {{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ReviewErrorCode::NetworkUnavailable, "NetworkUnavailable"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::InternalError, "InternalError"},
}};

// Returns the pointer by reference so that Instance can fill it again after a process reset has
// emptied it. The static flag makes the registration happen once, on the first call.
std::unique_ptr<InAppReview>& GameInstance() {
    static std::unique_ptr<InAppReview> instance;
    static const bool registered = Engine::ProcessState::Register("Services::InAppReview", [] { instance.reset(); });
    (void)registered;
    return instance;
}

// An unknown name leaves the code untouched in ReviewErrorCodeFromName, so a misspelt setting
// counts as NoError.
ReviewErrorCode CodeSetting(const Engine::Settings& settings, std::string_view key) {
    ReviewErrorCode code = ReviewErrorCode::NoError;
    ReviewErrorCodeFromName(settings.GetString(key, "NoError"), code);
    return code;
}

} // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    for (const auto& [value, name] : NAMES) {
        if (value == code) {
            return name;
        }
    }
    return "InternalError";
}

bool ReviewErrorCodeFromName(const std::string& name, ReviewErrorCode& code) {
    for (const auto& [value, text] : NAMES) {
        if (name == text) {
            code = value;
            return true;
        }
    }
    return false;
}

InAppReview::Options InAppReview::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.DataFolder = Engine::Application::PersistentDataPath();
    options.RequestError = CodeSetting(settings, "analytics.reviewRequestError");
    options.LaunchError = CodeSetting(settings, "analytics.reviewLaunchError");
    return options;
}

InAppReview& InAppReview::Instance() {
    std::unique_ptr<InAppReview>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<InAppReview>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

// The recorder's path comes from _options, not from the moved-from parameter; this needs _options
// to stay declared before _recorder.
InAppReview::InAppReview(Options options)
    : _options(std::move(options)), _recorder(_options.DataFolder / RECORD_FILENAME, "review") {}

ReviewOperation InAppReview::RequestReviewFlow() {
    _recorder.Record({{"call", "requestReviewFlow"}});
    const ReviewErrorCode code = _options.RequestError;
    // The id advances only on success: a success, a failure and another success give 1, none and
    // 2.
    return Finish("requestReviewFlow", code,
                  code == ReviewErrorCode::NoError ? std::optional<ReviewInfo>(ReviewInfo{_nextId++}) : std::nullopt);
}

ReviewOperation InAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    _recorder.Record({{"call", "launchReviewFlow"}, {"info", info.Id}});
    const ReviewErrorCode code = _options.LaunchError;
    // The presenter runs inside this call, before the ending is posted, so the operation does not
    // wait for the player.
    if (code == ReviewErrorCode::NoError && _presenter) {
        _presenter();
    }
    return Finish("launchReviewFlow", code, std::nullopt);
}

ReviewOperation InAppReview::Finish(const char* step, ReviewErrorCode code, std::optional<ReviewInfo> info) {
    ReviewOperation operation;
    Engine::MainThreadQueue::Main().Post(
        [this, alive = std::weak_ptr<int>(_alive), state = operation.Shared(), step, code, info] {
            // The task holds a bare this; the weak pointer expires with the instance, and the task
            // then leaves both record and state alone.
            if (alive.expired()) {
                return;
            }
            _recorder.Record({{"call", std::string(step) + "Complete"}, {"error", ReviewErrorCodeName(code)}});
            state->Error = code;
            state->Info = info;
            state->Done = true;
        });
    return operation;
}

} // namespace Services
