/*
 * Settles an operation at most once and hands the outcome to its callbacks. Copies share one State
 * through the pointer, so these const methods change what all of them see. Complete and Fail both
 * go through Finish.
 */
#include "platform/engine/AsyncOperation.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

AsyncOperation AsyncOperation::Create() {
    AsyncOperation operation;
    operation._state = std::make_shared<State>();
    return operation;
}

const std::string& AsyncOperation::Error() const {
    static const std::string none;
    return _state ? _state->Error : none;
}

void AsyncOperation::OnCompleted(Callback callback) const {
    if (!callback) {
        return;
    }
    if (IsDone()) {
        callback(*this);
        return;
    }
    _state->Callbacks.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) const {
    if (_state && !_state->Done) {
        _state->Progress = std::clamp(progress, 0.0f, 1.0f);
    }
}

void AsyncOperation::Complete() const {
    Finish(false, {});
}

void AsyncOperation::Fail(std::string error) const {
    Finish(true, std::move(error));
}

void AsyncOperation::Finish(bool failed, std::string error) const {
    if (!_state || _state->Done) {
        return;
    }
    _state->Done = true;
    _state->Failed = failed;
    _state->Error = std::move(error);
    _state->Progress = 1.0f;
    // Done is already set and the list emptied before the first callback runs, so a callback that
    // calls OnCompleted is served at once instead of growing the vector being looped over.
    auto callbacks = std::move(_state->Callbacks);
    _state->Callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            // Logged here so that the remaining callbacks still run.
            Log::Exception(std::string(e.what()) + " (in a completion callback of an asynchronous operation)");
        }
    }
}

} // namespace Engine
