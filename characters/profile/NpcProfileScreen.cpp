/*
 * Adds one step to the base screen: after GameScreen::Show it refills the description view, if
 * there is one.
 */
#include "characters/profile/NpcProfileScreen.h"

#include "characters/profile/DescriptionView.h"

namespace Parlune::Screens {

void NpcProfileScreen::SetDescriptionView(UI::DescriptionView& view) {
    _descriptionView = Engine::WeakRef<UI::DescriptionView>(view);
}

void NpcProfileScreen::Show() {
    GameScreen::Show();
    if (UI::DescriptionView* view = _descriptionView.Get()) {
        view->Show();
    }
}

} // namespace Parlune::Screens
