#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

#include <string_view>

namespace Ui {
class Button;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::Screens {

// The portrait screen: the portrait choices (SetAvatar) in their area and the confirm button.
//
// Opened from the login it keeps the confirm text the scene gave it; opened from anywhere else the text
// becomes "Save". Confirm with a portrait saves the profile (the name of the login with it) and goes back to
// the profile screen when that opened it, else to the swipe screen. Without a portrait the choice area
// pulses (up to CHOICE_PULSE_SCALE and back, CHOICE_PULSE_TIME each way) and nothing else happens.
class AvatarScreen : public GameScreen {
public:
    static constexpr std::string_view SAVE_TEXT = "Save";
    static constexpr float CHOICE_PULSE_SCALE = 1.25f;
    static constexpr float CHOICE_PULSE_TIME = 0.25f; // seconds, each way

    // Scene data, set before the component starts.
    void SetParts(Ui::Button& btnConfirm, Ui::RectTransform& chooseAvatar, Ui::Text& txtBtnConfirm);

    GameScreenId ScreenId() const override { return GameScreenId::Avatar; }
    void Show() override;
    void Start() override;

private:
    void Confirm();

    Engine::WeakRef<Ui::Button> _btnConfirm;
    Engine::WeakRef<Ui::RectTransform> _chooseAvatar;
    Engine::WeakRef<Ui::Text> _txtBtnConfirm;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
};

} // namespace Parlune::Screens
