#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The progress and outcome of work that completes on a later frame (a scene load; other platform
// services use it too). A small shared handle: copies refer to the same operation. A default-constructed
// operation is empty and counts as done, so waiting on it never hangs.
//
// Producer side: SetProgress while working, Complete exactly once (later calls are ignored).
// Completion callbacks run on the main thread inside Complete, in the order they were added.
class AsyncOperation {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    AsyncOperation() = default;
    static AsyncOperation Create();

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->done; }
    // 0..1; 1 once done.
    float Progress() const { return _state ? _state->progress : 1.0f; }
    // Done without failure.
    bool Succeeded() const { return IsDone() && !Failed(); }
    bool Failed() const { return _state && _state->failed; }
    const std::string& Error() const;

    // Called when the operation completes; called at once (inside this call) when it is already done.
    void OnCompleted(Callback callback) const;

    void SetProgress(float progress) const;
    void Complete() const;
    void Fail(std::string error) const;

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool failed = false;
        std::string error;
        std::vector<Callback> callbacks;
    };
    void Finish(bool failed, std::string error) const;

    std::shared_ptr<State> _state;
};

} // namespace Engine
