#pragma once

#include "foundation/popups/Popup.h"
#include "foundation/types/IGameErrorListener.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Button;
}

namespace Parlune::Popups {

// Tells the player that an image the game asked for does not exist. It opens itself on the photo load error
// heard on the event bus while it is enabled (other errors are not its business); OK closes it.
class PhotoBuyGameErrorPopup : public Popup, public Types::IGameErrorListener {
public:
    // Scene data, set before the first frame.
    void SetBtnOk(Ui::Button& button) { _btnOk = Engine::WeakRef<Ui::Button>(button); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Types::PopupId PopupId() const override { return Types::PopupId::PhotoBuyError; }
    void Show() override { SetUiRootActive(true); }
    void Hide() override { SetUiRootActive(false); }
    void OnBtnOkClicked() { Hide(); }
    void OnGameError(Types::GameError errorType) override;

private:
    Engine::WeakRef<Ui::Button> _btnOk;
};

} // namespace Parlune::Popups
