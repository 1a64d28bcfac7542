#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Button;
}

namespace Parlune::UI {
class NpcPhotoView;
}

namespace Parlune::Screens {

// The photo gallery of the selected character. Shown, it fills its view afresh from the records; hidden,
// it empties it. The back button closes the top overlay when the gallery is one, else shows the match list.
class NpcPhotoScreen : public GameScreen {
public:
    // Scene data, set once when the screen is built (the back button is wired here, for the screen's life).
    void SetParts(UI::NpcPhotoView& photoView, Ui::Button& btnBack);

    GameScreenId ScreenId() const override { return GameScreenId::NpcPhoto; }
    void Show() override;
    void Hide() override;

    void OnBack();

private:
    Engine::WeakRef<UI::NpcPhotoView> _photoView;
    Engine::WeakRef<Ui::Button> _btnBack;
};

} // namespace Parlune::Screens
