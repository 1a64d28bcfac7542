#include "foundation/popups/DatingLoadFailedPopup.h"

#include "foundation/ui/ScreenManager.h"
#include "platform/ui/Button.h"

namespace Parlune::Core {

void DatingLoadFailedPopup::Show() {
    if (Ui::Button* button = _btnOk.Get()) {
        // One handler however often it is shown: a second Show replaces the first's.
        button->OnClick().RemoveListener(_okToken);
        _okToken = button->OnClick().AddListener(*this, [this] { OnBtnOkClicked(); });
    }
    SetUiRootActive(true);
}

void DatingLoadFailedPopup::Hide() {
    if (Ui::Button* button = _btnOk.Get()) {
        button->OnClick().RemoveListener(_okToken);
    }
    _okToken = 0;
    SetUiRootActive(false);
    if (Screens::ScreenManager* screens = Screens::ScreenManager::Instance()) {
        screens->HideOverlayScreen();
    }
}

} // namespace Parlune::Core
