/*
 * Ties the photo view's content to the screen's visibility and routes the back button through the
 * screen manager. The view is filled after the base class has shown the screen and emptied after
 * it has hidden it.
 */
#include "characters/gallery/NpcPhotoScreen.h"

#include "characters/gallery/NpcPhotoView.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/ui/Button.h"

namespace Parlune::Screens {

void NpcPhotoScreen::SetParts(UI::NpcPhotoView& photoView, Ui::Button& btnBack) {
    _photoView = Engine::WeakRef<UI::NpcPhotoView>(photoView);
    _btnBack = Engine::WeakRef<Ui::Button>(btnBack);
    btnBack.OnClick().AddListener(*this, [this] { OnBack(); });
}

void NpcPhotoScreen::Show() {
    GameScreen::Show();
    if (UI::NpcPhotoView* view = _photoView.Get()) {
        view->Show(false);
    }
}

void NpcPhotoScreen::Hide() {
    GameScreen::Hide();
    if (UI::NpcPhotoView* view = _photoView.Get()) {
        view->Clear();
    }
}

void NpcPhotoScreen::OnBack() {
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return;
    }
    // The gallery can be open in two ways: closing an overlay uncovers what lies beneath, while a
    // full screen needs another one to replace it.
    if (screens->IsScreenOverlay(GameScreenId::NpcPhoto)) {
        screens->HideOverlayScreen();
    } else {
        screens->ShowScreen(GameScreenId::MatchList);
    }
}

} // namespace Parlune::Screens
