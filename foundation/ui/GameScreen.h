#pragma once

#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class CanvasGroup;
}

namespace Parlune::Screens {

// A full-screen screen of the main scene, shown and hidden by ScreenManager.
//
// Showing and hiding change only the screen's canvas group (alpha, touch blocking, interactivity): the
// screen's object is never deactivated, so its components keep running and keep their subscriptions while
// it is hidden. Subclasses that override Show or Hide call the base operation as part of theirs.
class GameScreen : public Engine::Component {
public:
    // Scene data: the screen's canvas group (on its object or above everything it shows).
    void SetCanvasGroup(Ui::CanvasGroup& canvasGroup);
    Ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    // True while the screen is shown.
    bool IsScreenActive() const { return _isScreenActive; }
    void SetIsScreenActive(bool value) { _isScreenActive = value; }

    virtual GameScreenId ScreenId() const = 0;
    // Alpha 1, touch blocking and interactable on; IsScreenActive true.
    virtual void Show();
    // Alpha 0, touch blocking and interactable off; IsScreenActive false. The object stays active.
    virtual void Hide();

private:
    void SetGroup(bool visible);

    Engine::WeakRef<Ui::CanvasGroup> _canvasGroup;
    bool _isScreenActive = false;
};

} // namespace Parlune::Screens
