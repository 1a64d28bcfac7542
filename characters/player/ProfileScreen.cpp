/*
 * Shows the stored name and portrait and lets the player rename in place. Show pulls the data from
 * the player service, while Start connects the input's events: selecting it hides the labels,
 * deselecting it brings them back, and ending an edit runs Rename. Rename updates the label
 * itself, so the new name appears without another Show.
 */
#include "characters/player/ProfileScreen.h"

#include "characters/player/PlayerInfoView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Parlune::Screens {

void ProfileScreen::SetParts(Ui::InputField& editNameInput, Ui::Text& txtName, Ui::Text& txtTap,
                             Ui::Image& imgPortrait) {
    _editNameInput = Engine::WeakRef<Ui::InputField>(editNameInput);
    _txtName = Engine::WeakRef<Ui::Text>(txtName);
    _txtTap = Engine::WeakRef<Ui::Text>(txtTap);
    _imgPortrait = Engine::WeakRef<Ui::Image>(imgPortrait);
    txtName.SetRichText(false); // the name is the player's own typing
}

void ProfileScreen::Show() {
    GameScreen::Show();
    const Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
    if (playerInfo == nullptr) {
        return;
    }
    if (Ui::Image* portrait = _imgPortrait.Get(); portrait != nullptr && playerInfo->Avatar() != nullptr) {
        portrait->SetSprite(playerInfo->Avatar());
    }
    // Counted as the login counts it: in UTF-16 code units.
    if (Ui::Text* name = _txtName.Get();
        name != nullptr && UI::PlayerInfoView::Utf16Length(playerInfo->PlayerName()) > 1) {
        name->SetText(playerInfo->PlayerName());
    }
}

void ProfileScreen::Start() {
    Ui::InputField* input = _editNameInput.Get();
    // The three listeners all belong to the input, so without it there is nothing to connect.
    if (input == nullptr) {
        return;
    }
    input->OnSelectEvent().AddListener([this](const std::string&) { ShowName(false); });
    input->OnDeselectEvent().AddListener([this](const std::string&) { ShowName(true); });
    input->OnEndEdit().AddListener([this](const std::string& value) { Rename(value); });
}

void ProfileScreen::ShowName(bool shown) {
    if (Ui::Text* name = _txtName.Get()) {
        name->GetGameObject().SetActive(shown);
    }
    if (Ui::Text* tap = _txtTap.Get()) {
        tap->GetGameObject().SetActive(shown);
    }
}

void ProfileScreen::Rename(const std::string& value) {
    if (value.empty()) {
        return;
    }
    std::string name = value; // the input's own text is emptied below
    if (Ui::Text* text = _txtName.Get()) {
        text->SetText(name);
    }
    if (Ui::InputField* input = _editNameInput.Get()) {
        input->SetText("");
    }
    if (Services::IPlayerInfoService* playerInfo = _playerInfo.Service()) {
        // The label got its text above because the move leaves name unspecified; Save comes after
        // the setter so that it writes the new name.
        playerInfo->SetPlayerName(std::move(name));
        playerInfo->Save();
    }
    // Brings the labels back here too, so they do not depend on a deselect event following the
    // edit.
    ShowName(true);
}

} // namespace Parlune::Screens
