/*
 * Shows and hides a screen through one helper, SetGroup, which writes the canvas group's three
 * settings together so a hidden screen neither draws nor takes touches.
 */
#include "foundation/ui/GameScreen.h"

#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace Parlune::Screens {

void GameScreen::SetCanvasGroup(Ui::CanvasGroup& canvasGroup) {
    _canvasGroup = Engine::WeakRef<Ui::CanvasGroup>(canvasGroup);
}

void GameScreen::Show() {
    SetGroup(true);
    _isScreenActive = true;
}

void GameScreen::Hide() {
    SetGroup(false);
    _isScreenActive = false;
}

void GameScreen::SetGroup(bool visible) {
    Ui::CanvasGroup* group = _canvasGroup.Get();
    // Only the visuals are skipped here: Show and Hide set the active flag after this returns,
    // with or without a group.
    if (group == nullptr) {
        Engine::Log::Error("The screen " + ToString(ScreenId()) + " on " + Name() +
                           " has no canvas group to show or hide it with; wire one with SetCanvasGroup");
        return;
    }
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(visible);
    group->SetInteractable(visible);
}

} // namespace Parlune::Screens
