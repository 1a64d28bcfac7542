#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Parlune {

// Base of a scene component of which the game needs exactly one, reached from anywhere as T::Instance().
// T is the derived class itself: class ScreenManager : public Singleton<ScreenManager>.
//
// The instance is searched in the loaded scenes on first use and cached through a weak handle, so the cache
// empties by itself once that object is destroyed and the next access searches again. Instance() returns a
// borrowed pointer: use it within the current call. Main thread only.
template <typename T>
class Singleton : public Engine::Component {
public:
    // The scene's active instance of T, found on first use; null (with an error line) when there is none.
    static T* Instance() {
        if (_instance.Get() == nullptr) {
            // Registered on first use, one reset per T.
            static const bool registered = Engine::ProcessState::Register(
                "Singleton<" + Engine::TypeName::Of<T>() + ">", [] { _instance = Engine::WeakRef<T>(); });
            (void)registered;
            _instance = Engine::WeakRef<T>(Engine::SceneManager::FindObjectOfType<T>());
        }
        T* instance = _instance.Get();
        if (instance == nullptr) {
            Engine::Log::Error("An instance of " + Engine::TypeName::Of<T>() +
                               " is needed in the scene, but there is none.");
        }
        return instance;
    }

    // True when an instance is cached and not destroyed. Never searches: false before the first Instance().
    static bool Exists() { return _instance.Get() != nullptr; }

private:
    inline static Engine::WeakRef<T> _instance;
};

} // namespace Parlune
