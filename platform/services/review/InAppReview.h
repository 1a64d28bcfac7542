#pragma once

#include "platform/services/ActivityRecorder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Settings;
}

namespace Services {

// How a step of the review flow ended.
enum class ReviewErrorCode { NoError, ServiceUnavailable, NetworkUnavailable, InvalidRequest, InternalError };
const char* ReviewErrorCodeName(ReviewErrorCode code);
bool ReviewErrorCodeFromName(const std::string& name, ReviewErrorCode& code);

// What a successful request hands to the launch.
struct ReviewInfo {
    int Id = 0;
};

// One step of the review flow in progress: a routine waits on it (co_await) until IsDone.
class ReviewOperation {
public:
    struct State {
        bool Done = false;
        ReviewErrorCode Error = ReviewErrorCode::NoError;
        std::optional<ReviewInfo> Info;
    };

    ReviewOperation() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->Done; }
    ReviewErrorCode Error() const { return _state->Error; }
    const std::optional<ReviewInfo>& Info() const { return _state->Info; }
    const std::shared_ptr<State>& Shared() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

// The in-app review stand-in: the two steps of the platform's rating prompt.
//
// Promises:
//  - RequestReviewFlow and LaunchReviewFlow finish on the main thread (Engine::MainThreadQueue), never inside
//    the call, with the error code the options give (NoError by default); a request that succeeds carries
//    the review information.
//  - A launch with information shows the presenter, if one is set (the window's rating card); nothing of
//    what the player does there comes back, as on the phone.
//  - Every step and its end is one line of RECORD_FILENAME. Main thread only.
class InAppReview {
public:
    static constexpr const char* RECORD_FILENAME = "review.jsonl";

    struct Options {
        std::filesystem::path DataFolder;
        ReviewErrorCode RequestError = ReviewErrorCode::NoError;
        ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    };

    // Settings "analytics.reviewRequestError" and "analytics.reviewLaunchError" (code names).
    static Options OptionsFromSettings(const Engine::Settings& settings);
    static InAppReview& Instance();

    explicit InAppReview(Options options);

    ReviewOperation RequestReviewFlow();
    ReviewOperation LaunchReviewFlow(const ReviewInfo& info);

    // The window's rating card; empty off the window.
    void SetPresenter(std::function<void()> presenter) { _presenter = std::move(presenter); }

    // Script.
    void SetRequestError(ReviewErrorCode code) { _options.RequestError = code; }
    void SetLaunchError(ReviewErrorCode code) { _options.LaunchError = code; }

private:
    ReviewOperation Finish(const char* step, ReviewErrorCode code, std::optional<ReviewInfo> info);

    Options _options;
    ActivityRecorder _recorder;
    std::function<void()> _presenter;
    int _nextId = 1;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Services
