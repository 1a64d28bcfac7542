/*
 * Makes a group of portrait buttons behave like radio buttons. Enabled instances share one static
 * list, which Choose walks to clear the others' outlines before colouring its own and handing its
 * picture to the player service. The screen event runs the other way: it reads the service's
 * portrait and marks the matching choice.
 */
#include "characters/player/SetAvatar.h"

#include "foundation/ui/ScreenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Parlune::Prototype {

// Gives ProcessState a callback that empties the shared list, since static data outlives the
// components it refers to.
const Engine::ProcessState::Registrar SetAvatar::_processStateReset("Prototype::SetAvatar", [] { _avatars.clear(); });

void SetAvatar::SetParts(Ui::Image& avatar, Ui::Button& btnAvatar, Ui::Image& outline, Ui::Color selectedColor) {
    _avatar = Engine::WeakRef<Ui::Image>(avatar);
    _btnAvatar = Engine::WeakRef<Ui::Button>(btnAvatar);
    _outline = Engine::WeakRef<Ui::Image>(outline);
    _selectedColor = selectedColor;
}

void SetAvatar::OnEnable() {
    _avatars.emplace_back(*this);
    _showScreenToken = Screens::ScreenManager::OnShowScreen().AddListener(
        [this](Screens::GameScreenId screenId, bool) { OnShowScreen(screenId); });
}

void SetAvatar::OnDisable() {
    // References whose component is already gone are dropped along with this one, so the list does
    // not collect dead entries.
    std::erase_if(_avatars, [this](const Engine::WeakRef<SetAvatar>& choice) {
        return choice.Get() == this || choice.Get() == nullptr;
    });
    // The navigation event is process-wide, so leaving it is safe whether or not the manager still lives.
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    _showScreenToken = 0;
}

void SetAvatar::Start() {
    if (Ui::Button* button = _btnAvatar.Get()) {
        button->OnClick().AddListener([this] { Choose(); });
    }
}

void SetAvatar::ResetOutlineColor() {
    SetOutline(Ui::Color::White());
}

void SetAvatar::Choose() {
    // A copy: nothing below changes the list, but a choice must not rely on that.
    const std::vector<Engine::WeakRef<SetAvatar>> choices = _avatars;
    for (const Engine::WeakRef<SetAvatar>& choice : choices) {
        if (SetAvatar* other = choice.Get()) {
            other->ResetOutlineColor();
        }
    }
    // Must follow the loop, which turns this choice's own outline white as well.
    SetOutline(_selectedColor);
    const Ui::Image* avatar = _avatar.Get();
    if (Services::IPlayerInfoService* playerInfo = _playerInfo.Service(); playerInfo != nullptr && avatar != nullptr) {
        playerInfo->SetAvatar(avatar->Sprite());
    }
}

void SetAvatar::OnShowScreen(Screens::GameScreenId screenId) {
    if (screenId != Screens::GameScreenId::Avatar) {
        return;
    }
    const Ui::Image* avatar = _avatar.Get();
    const Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
    // This compares picture pointers, not image contents: an equal image held in another object
    // does not match. A missing portrait is ruled out first, so an image without a sprite is not
    // marked as chosen.
    if (avatar != nullptr && playerInfo != nullptr && playerInfo->Avatar() != nullptr &&
        playerInfo->Avatar() == avatar->Sprite()) {
        SetOutline(_selectedColor);
    }
}

void SetAvatar::SetOutline(Ui::Color color) {
    if (Ui::Image* outline = _outline.Get()) {
        outline->SetColor(color);
    }
}

} // namespace Parlune::Prototype
