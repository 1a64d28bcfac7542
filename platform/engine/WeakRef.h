#pragma once

#include "platform/engine/Object.h"

#include <memory>
#include <type_traits>

namespace Engine {

// A non-owning reference to a GameObject, a Component or an interface that a component implements.
// Get() returns the object while it lives and nullptr once the engine destroyed it (end of the frame
// of its Destroy, or its scene's unload). Cheap to copy; safe to keep in any container or static.
//
//   Engine::WeakRef<Player> player(someComponent);      // from a reference
//   Engine::WeakRef<ISaveable> saveable(someComponent);  // interface: found by dynamic_cast
//   if (Player* p = player.Get()) p->Jump();
//
// A raw pointer from Get() is borrowed for the current call only: do not keep it past a frame.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}

    // From an engine object, or from any polymorphic object whose concrete class derives from Object
    // (an interface implemented by a component). A non-engine object gives an empty reference.
    template <class U>
    requires std::is_convertible_v<U*, T*> || std::is_polymorphic_v<U>
    explicit WeakRef(U& object) {
        T* target = nullptr;
        if constexpr (std::is_convertible_v<U*, T*>) {
            target = &object;
        } else {
            target = dynamic_cast<T*>(&object);
        }
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            owner = &object;
        } else {
            owner = dynamic_cast<const Object*>(&object);
        }
        if (target != nullptr && owner != nullptr && owner->IsAlive()) {
            _token = owner->Token();
            _ptr = target;
        }
    }
    template <class U>
    explicit WeakRef(U* object) : WeakRef() {
        if (object != nullptr) {
            *this = WeakRef(*object);
        }
    }

    T* Get() const { return _token && _token->Alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the reference once pointed at something that has since been destroyed.
    bool Expired() const { return _token && !_token->Alive; }
    void Reset() {
        _token.reset();
        _ptr = nullptr;
    }

    // Same target (both empty counts as the same).
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<const LifeToken> _token;
    T* _ptr = nullptr;
};

// A weak reference to the object, or an empty one for null: for the parts a builder may leave out. It sits in a
// namespace of its own so that argument-dependent lookup never finds it: a caller names it (a using-declaration).
namespace WeakRefs {
template <class T>
WeakRef<T> WeakOf(T* object) {
    return object != nullptr ? WeakRef<T>(*object) : WeakRef<T>();
}
} // namespace WeakRefs

} // namespace Engine
