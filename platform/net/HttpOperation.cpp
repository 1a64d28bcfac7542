#include "platform/net/HttpOperation.h"

#include "platform/engine/MainThreadQueue.h"

namespace Net {

void HttpOperation::Abort() {
    if (_done) {
        return;
    }
    _aborted.store(true, std::memory_order_release);
    // Let go of whatever the callback captured now rather than when the last worker reference drops.
    _onComplete = nullptr;
}

void HttpOperation::PostCompletion(const std::shared_ptr<HttpOperation>& operation, HttpResponse response) {
    if (operation->IsAborted()) {
        return;
    }
    Engine::MainThreadQueue::Main().Post(
        [operation, response = std::move(response)]() mutable { operation->Complete(std::move(response)); });
}

void HttpOperation::Complete(HttpResponse response) {
    // The abort may have come from the main thread after the worker posted; that is checked here, on the
    // same thread as Abort, so no callback can slip through.
    if (IsAborted() || _done) {
        return;
    }
    _response = std::move(response);
    _done = true;
    Callback callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback) {
        callback(_response);
    }
}

} // namespace Net
