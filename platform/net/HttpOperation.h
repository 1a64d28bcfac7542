#pragma once

#include "platform/net/HttpResponse.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Net {

// The handle of one request started by HttpClient, shared by the caller and the worker that runs it.
//
// Promises:
// - the completion callback runs on the main thread, from the drain of Engine::MainThreadQueue::Main(),
//   at most once, and never during the call that started the request;
// - after Abort() the callback is never called and the reply is never stored, whichever thread is
//   still working on it; the transfer itself is cancelled within about a second;
// - IsDone() turns true just before the callback runs; an aborted request never becomes done.
// IsDone, Response and Abort are main-thread calls. The callback may start new requests or abort this one.
// The callback is borrowed by the handle until it ran or the request was aborted: whoever it refers to
// must abort the request before it goes away.
class HttpOperation {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpOperation(Callback onComplete) : _onComplete(std::move(onComplete)) {}
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    bool IsDone() const { return _done; }
    bool IsAborted() const { return _aborted.load(std::memory_order_acquire); }
    // The reply; meaningful once IsDone() is true.
    const HttpResponse& Response() const { return _response; }

    // Cancels the request: no callback, no reply. Harmless when already done or aborted.
    void Abort();

    // Worker side: posts the reply to the main thread, where it is stored and the callback runs unless
    // the request was aborted in between. Called once per request, from any thread.
    static void PostCompletion(const std::shared_ptr<HttpOperation>& operation, HttpResponse response);

private:
    void Complete(HttpResponse response);

    Callback _onComplete;
    HttpResponse _response;
    bool _done = false;
    std::atomic<bool> _aborted{false};
};

} // namespace Net
