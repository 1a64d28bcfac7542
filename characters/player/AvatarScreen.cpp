/*
 * Runs the portrait screen's confirm step. Start wires the button to Confirm, which either saves
 * the player's profile and moves on, or pulses the choice area to ask for a portrait. The screen
 * manager's previous screen decides both the button text in Show and the destination in Confirm.
 * SetParts must run before Start, or the button gets no listener.
 */
#include "characters/player/AvatarScreen.h"

#include "foundation/ui/ScreenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::Screens {

void AvatarScreen::SetParts(Ui::Button& btnConfirm, Ui::RectTransform& chooseAvatar, Ui::Text& txtBtnConfirm) {
    _btnConfirm = Engine::WeakRef<Ui::Button>(btnConfirm);
    _chooseAvatar = Engine::WeakRef<Ui::RectTransform>(chooseAvatar);
    _txtBtnConfirm = Engine::WeakRef<Ui::Text>(txtBtnConfirm);
}

void AvatarScreen::Show() {
    GameScreen::Show();
    const ScreenManager* manager = ScreenManager::Instance();
    Ui::Text* text = _txtBtnConfirm.Get();
    if (manager != nullptr && text != nullptr && manager->PreviousScreenId() != GameScreenId::Login) {
        text->SetText(std::string(SAVE_TEXT));
    }
}

void AvatarScreen::Start() {
    if (Ui::Button* confirm = _btnConfirm.Get()) {
        confirm->OnClick().AddListener([this] { Confirm(); });
    }
}

void AvatarScreen::Confirm() {
    Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
    // A missing service is treated like a missing portrait: nothing is saved and the screen stays.
    if (playerInfo == nullptr || playerInfo->Avatar() == nullptr) {
        if (Ui::RectTransform* area = _chooseAvatar.Get()) {
            // The area grows to 1.25 in 0.25 s, then returns to 1.0 in another 0.25 s.
            Tween::Tweens::Sequence(*this)
                .Append(Tween::Tweens::Scale(*area, CHOICE_PULSE_SCALE, CHOICE_PULSE_TIME))
                .Append(Tween::Tweens::Scale(*area, 1.0f, CHOICE_PULSE_TIME));
        }
        return;
    }
    playerInfo->Save();
    if (ScreenManager* manager = ScreenManager::Instance()) {
        manager->ShowScreen(manager->PreviousScreenId() == GameScreenId::Profile ? GameScreenId::Profile
                                                                                 : GameScreenId::Select);
    }
}

} // namespace Parlune::Screens
