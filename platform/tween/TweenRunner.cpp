#include "platform/tween/TweenRunner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <string>

namespace Tween {

namespace {
std::vector<TweenRunner*>& Registry() {
    static std::vector<TweenRunner*> runners;
    // Runners leave through their destructors; whatever a process reset finds here is not in any scene.
    static const bool registered = Engine::ProcessState::Register("Tween::TweenRunner", [] { runners.clear(); });
    (void)registered;
    return runners;
}
} // namespace

TweenRunner::~TweenRunner() {
    // A runner whose object never woke has no OnDestroy; its tweens still end (and owed completions run).
    KillAll();
    std::erase(Registry(), this);
}

void TweenRunner::Awake() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) {
        Registry().push_back(this);
    }
}

TweenRunner& TweenRunner::Of(Engine::GameObject& object) {
    if (TweenRunner* runner = object.GetComponent<TweenRunner>()) {
        return *runner;
    }
    TweenRunner& runner = object.AddComponent<TweenRunner>();
    // Registered at once, so that a kill by target finds tweens of a runner whose object is not awake yet.
    runner.Awake();
    return runner;
}

void TweenRunner::Add(std::shared_ptr<Tweener> tween) {
    _tweens.push_back(std::move(tween));
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

const std::vector<TweenRunner*>& TweenRunner::All() {
    return Registry();
}

void TweenRunner::Update() {
    const uint64_t frame = static_cast<uint64_t>(Engine::Time::FrameCount());
    ++_updating;
    // Callbacks may add tweens here (appended, first advanced next frame) or kill any; index access and
    // shared ownership keep the walk safe.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tweener> tween = _tweens[i];
        if (!tween->IsActive() || tween->InSequence() || tween->CreatedFrame() >= frame) {
            continue;
        }
        tween->Advance(tween->IgnoreTimeScale() ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
    }
    --_updating;
    if (_updating == 0) {
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
    }
}

void TweenRunner::OnDestroy() {
    KillAll();
}

void TweenRunner::KillAll() {
    // Killing runs callbacks, which may add tweens to this runner: take the list first. A callback that keeps
    // starting tweens on its dying object cannot hold the destruction up: after a few rounds the rest go.
    for (int round = 0; round < MAX_KILL_ROUNDS && !_tweens.empty(); ++round) {
        std::vector<std::shared_ptr<Tweener>> tweens = std::move(_tweens);
        _tweens.clear();
        for (const auto& tween : tweens) {
            tween->Kill(false);
        }
    }
    if (!_tweens.empty()) {
        Engine::Log::Warning("Tweens on '" + Name() + "' kept starting while it was destroyed; " +
                             std::to_string(_tweens.size()) + " were dropped unplayed");
        _tweens.clear();
    }
}

} // namespace Tween
