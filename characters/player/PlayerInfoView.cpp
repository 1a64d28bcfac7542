/*
 * Runs the form where the player types a name and moves on to the portrait screen. SetParts stores
 * weak references, Start hangs the listeners on them, and from then on input events drive the
 * rest: typing goes to OnValueChanged, the gender buttons to ShowGender and the confirm button to
 * Confirm. The button's state is a hint to the player; the length check in Confirm is what decides
 * whether a name is accepted.
 */
#include "characters/player/PlayerInfoView.h"

#include "foundation/events/EventBus.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

namespace {

// A null part becomes an empty reference, so a scene may leave parts out; the code that uses a
// part tests Get() first.
template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

} // namespace

void PlayerInfoView::SetParts(const Parts& parts) {
    _txtInput = RefTo(parts.TxtInput);
    if (parts.TxtInput != nullptr) {
        parts.TxtInput->SetRichText(false); // the name is the player's own typing
    }
    _inputField = RefTo(parts.InputField);
    _maleGenderOn = RefTo(parts.MaleGenderOn);
    _femaleGenderOn = RefTo(parts.FemaleGenderOn);
    _btnMale = RefTo(parts.BtnMale);
    _btnFemale = RefTo(parts.BtnFemale);
    _btnConfirm = RefTo(parts.BtnConfirm);
    _btnConfirmText = RefTo(parts.BtnConfirmText);
    _btnConfirmRoot = RefTo(parts.BtnConfirmRoot);
}

int PlayerInfoView::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes have the top bits 10. For "é" and an emoji, bytes C3 A9 F0 9F 98 80,
        // C3 adds 1, F0 adds 2 and the other four are skipped, giving 3.
        if ((byte & 0xC0) == 0x80) {
            continue; // a continuation byte belongs to the character already counted
        }
        units += byte >= 0xF0 ? 2 : 1; // a four-byte sequence lies outside the basic plane: a surrogate pair
    }
    return units;
}

void PlayerInfoView::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
}

void PlayerInfoView::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
}

void PlayerInfoView::Start() {
    if (Ui::Button* confirm = _btnConfirm.Get()) {
        confirm->SetInteractable(false);
        confirm->OnClick().AddListener([this] { Confirm(); });
    }
    if (Ui::Button* male = _btnMale.Get()) {
        male->OnClick().AddListener([this] { ShowGender(true); });
    }
    if (Ui::Button* female = _btnFemale.Get()) {
        female->OnClick().AddListener([this] { ShowGender(false); });
    }
    if (Ui::InputField* input = _inputField.Get()) {
        input->OnValueChanged().AddListener([this](const std::string& value) { OnValueChanged(value); });
    }
    ShowGender(false);
    // Read before typing turns the text black, because OnValueChanged goes back to this colour
    // when the field is emptied.
    if (const Ui::Text* text = _btnConfirmText.Get()) {
        _defaultTextColor = text->GetColor();
    }
    if (Ui::RectTransform* root = _btnConfirmRoot.Get()) {
        root->SetAnchoredPosition({0.0f, CONFIRM_Y});
    }
    if (auto* rect = GetGameObject().GetComponent<Ui::RectTransform>()) {
        rect->SetAnchoredPosition({0.0f, VIEW_Y});
    }
}

void PlayerInfoView::OnGdprDestroy() {
    if (Ui::InputField* input = _inputField.Get()) {
        input->ActivateInputField();
    }
}

void PlayerInfoView::OnValueChanged(const std::string& value) {
    Ui::Text* text = _btnConfirmText.Get();
    // Emptying the field resets just the colour. The button stays interactable, and Confirm turns
    // the short text away.
    if (value.empty()) {
        if (text != nullptr) {
            text->SetColor(_defaultTextColor);
        }
        return;
    }
    if (Ui::Button* confirm = _btnConfirm.Get()) {
        confirm->SetInteractable(true);
    }
    if (text != nullptr) {
        text->SetColor(Ui::Color::Black());
    }
}

void PlayerInfoView::ShowGender(bool male) {
    if (Engine::GameObject* mark = _maleGenderOn.Get()) {
        mark->SetActive(male);
    }
    if (Engine::GameObject* mark = _femaleGenderOn.Get()) {
        mark->SetActive(!male);
    }
}

void PlayerInfoView::Confirm() {
    const Ui::Text* shown = _txtInput.Get();
    // The length is taken from the displayed text, not from the input's value: "A" counts 1 and is
    // refused, "Al" counts 2 and passes.
    if (shown == nullptr || Utf16Length(shown->GetText()) < MIN_NAME_LENGTH) {
        return;
    }
    // The name is set before the screen changes, so code that reacts to the new screen already
    // reads it. Without the service the screen still changes.
    if (Services::IPlayerInfoService* playerInfo = _playerInfo.Service()) {
        playerInfo->SetPlayerName(shown->GetText());
    }
    if (Screens::ScreenManager* manager = Screens::ScreenManager::Instance()) {
        manager->ShowScreen(Screens::GameScreenId::Avatar);
    }
}

} // namespace Parlune::UI
