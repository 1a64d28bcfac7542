/*
 * Destroys the object only when the running platform is neither the kept one nor the Windows
 * editor; either match is enough to stay.
 */
#include "foundation/components/KeepByTargetPlatform.h"

#include "platform/engine/GameObject.h"

namespace Parlune {

void KeepByTargetPlatform::Awake() {
    const Engine::RuntimePlatform running = Engine::Application::Platform();
    if (running != _platfromToKeepComponent && running != Engine::RuntimePlatform::WindowsEditor) {
        Engine::Destroy(GetGameObject());
    }
}

} // namespace Parlune
