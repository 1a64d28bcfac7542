#pragma once

#include "foundation/types/PopupId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace Parlune::Popups {

// A dialog drawn over the screens. The component sits on an object that stays active; everything the player
// sees of it lies under its UI root, which Show activates and Hide deactivates. A popup is open exactly while
// its root is active: nothing else records it. Each popup decides for itself when it shows; the popup manager
// only opens the ones asked for by id.
class Popup : public Engine::Component {
public:
    // Scene data: the object holding everything visible of the popup.
    void SetUiRoot(Engine::GameObject& uiRoot);
    bool IsOpen() const;

    // The id the popup manager registers it under.
    virtual Types::PopupId PopupId() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    // Activates or deactivates the UI root (nothing when it is gone).
    void SetUiRootActive(bool active);

    Engine::WeakRef<Engine::GameObject> _uiRoot;
};

} // namespace Parlune::Popups
