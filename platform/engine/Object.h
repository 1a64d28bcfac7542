#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// What a weak handle watches: one per engine object, shared with every WeakRef to it. The object clears
// `alive` when it is destroyed, so handles read empty from then on even though they outlive it.
struct LifeToken {
    bool Alive = true;
};

// Base of GameObject and Component: an identity that stops resolving once the object is gone.
// Objects are neither copyable nor movable: their address is their identity for the engine.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole process, never reused (0 is never an id).
    uint64_t InstanceId() const { return _instanceId; }
    // False once the engine has destroyed the object (only observable through a WeakRef or from hooks
    // running during the destruction).
    bool IsAlive() const { return _token->Alive; }
    // True from the Destroy call until the end of the frame, when the object is actually destroyed.
    bool IsPendingDestroy() const { return _pendingDestroy; }

    const std::shared_ptr<const LifeToken>& Token() const { return _constToken; }

    // How many engine objects have died since the program started. Whoever keeps many life tokens can compare
    // it with the count it last looked at, instead of reading every token again. Main thread only, as objects
    // live and die there; a plain counter, so that a dispatch loop reading it stays as tight as without it.
    static uint64_t DeathCount() { return _deathCount; }

protected:
    void MarkDead() {
        if (_token->Alive) {
            _token->Alive = false;
            ++_deathCount;
        }
    }
    void MarkPendingDestroy() { _pendingDestroy = true; }

private:
    friend class Lifecycle;
    std::shared_ptr<LifeToken> _token;
    std::shared_ptr<const LifeToken> _constToken;
    uint64_t _instanceId;
    bool _pendingDestroy = false;
    inline static uint64_t _deathCount = 0;
};

} // namespace Engine
