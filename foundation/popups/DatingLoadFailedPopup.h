#pragma once

#include "foundation/popups/Popup.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

namespace Ui {
class Button;
}

namespace Parlune::Core {

// Tells the player that a date could not be loaded. The popup manager opens it on the failed load; OK closes
// it and pops the date overlay that the date request had opened, so the player is back where the date began.
class DatingLoadFailedPopup : public Parlune::Popups::Popup {
public:
    // Scene data.
    void SetBtnOk(Ui::Button& button) { _btnOk = Engine::WeakRef<Ui::Button>(button); }

    Types::PopupId PopupId() const override { return Types::PopupId::DatingLoadFailPopup; }
    // Listens to OK, then activates the root.
    void Show() override;
    // Stops listening to OK, deactivates the root and pops the top overlay screen.
    void Hide() override;
    void OnBtnOkClicked() { Hide(); }

private:
    Engine::WeakRef<Ui::Button> _btnOk;
    Ui::UiEvent<>::Token _okToken = 0;
};

} // namespace Parlune::Core
