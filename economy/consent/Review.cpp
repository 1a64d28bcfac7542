/*
 * Turns one particular count of shown profiles into a two-step coroutine: request the review info,
 * then launch the prompt with it. Counts arrive through the event bus only while the component is
 * enabled.
 */
#include "economy/consent/Review.h"

#include "foundation/events/EventBus.h"
#include "platform/engine/Log.h"

#include <string>

namespace Parlune {

void Review::Start() {
    if (_reviewManager == nullptr) {
        _reviewManager = &::Services::InAppReview::Instance();
    }
}

void Review::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
}

void Review::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
}

void Review::OnUniqueNpcShown(int value) {
    // An exact match: 8 and 10 start nothing, so later counts do not repeat the request.
    if (value == REVIEW_TRIGGER_NPC_NUMBER) {
        StartCoroutine(ReviewRequestAsync());
    }
}

Engine::Routine Review::ReviewRequestAsync() {
    // OnEnable subscribes before Start runs, so the event can arrive while the client is still
    // unset.
    if (_reviewManager == nullptr) {
        _reviewManager = &::Services::InAppReview::Instance();
    }
    Engine::Log::Info("Requesting review...");
    const ::Services::ReviewOperation request = _reviewManager->RequestReviewFlow();
    co_await request;
    // Missing info counts as a failure even without an error code, because the launch dereferences
    // it.
    if (request.Error() != ::Services::ReviewErrorCode::NoError || !request.Info()) {
        Engine::Log::Error(std::string("Error occured while requesting review ") +
                           ::Services::ReviewErrorCodeName(request.Error()));
        co_return;
    }
    _playReviewInfo = request.Info();
    const ::Services::ReviewOperation launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await launch;
    _playReviewInfo.reset();
    if (launch.Error() != ::Services::ReviewErrorCode::NoError) {
        Engine::Log::Error(std::string("Error occured while preforming review ") +
                           ::Services::ReviewErrorCodeName(launch.Error()));
    }
}

} // namespace Parlune
