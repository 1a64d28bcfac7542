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
    bool IsDone() const { return !_state || _state->Done; }
    // 0..1; 1 once done.
    float Progress() const { return _state ? _state->Progress : 1.0f; }
    // Done without failure.
    bool Succeeded() const { return IsDone() && !Failed(); }
    bool Failed() const { return _state && _state->Failed; }
    const std::string& Error() const;

    // Called when the operation completes; called at once (inside this call) when it is already done.
    void OnCompleted(Callback callback) const;

    void SetProgress(float progress) const;
    void Complete() const;
    void Fail(std::string error) const;

private:
    struct State {
        float Progress = 0.0f;
        bool Done = false;
        bool Failed = false;
        std::string Error;
        std::vector<Callback> Callbacks;
    };
    void Finish(bool failed, std::string error) const;

    std::shared_ptr<State> _state;
};

} // namespace Engine
