#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tween {

// Owns and advances the tweens that belong to its object; added to the object on demand by Tweens. Because
// the object owns its runner, its tweens stop with it: they are killed when it is destroyed (those marked
// CompleteOnKill complete then), and they pause while the object is inactive. Game code does not use it
// directly.
class TweenRunner : public Engine::Component {
public:
    ~TweenRunner() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The object's runner, created when it has none.
    static TweenRunner& Of(Engine::GameObject& object);
    void Add(std::shared_ptr<Tweener> tween);
    // Tweens not yet ended (those played by a sequence included).
    size_t ActiveCount() const;

    // Every live runner (Tweens uses it to kill by id or target).
    static const std::vector<TweenRunner*>& All();
    const std::vector<std::shared_ptr<Tweener>>& Tweens() const { return _tweens; }

private:
    static constexpr int MAX_KILL_ROUNDS = 4;
    void KillAll();

    std::vector<std::shared_ptr<Tweener>> _tweens;
    int _updating = 0;
};

} // namespace Tween
