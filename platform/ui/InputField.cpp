/*
 * Keeps one string and a focus flag in step with the EventSystem's selection. A press or
 * ActivateInputField only asks the EventSystem to select the object; the flag itself changes in
 * OnSelect and OnDeselect, which also raise the editing events. Typing and backspace each build a
 * complete new string and hand it to SetText, so the limit, the display and the change event are
 * dealt with in one place.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace Ui {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

void InputField::OnDisable() {
    if (_focused) {
        DeactivateInputField();
    }
}

// Cuts at the first byte of the character that exceeds the limit, so a multi-byte character is
// never split: with limit 2, "aéb" (4 bytes) is cut at byte 3 and leaves "aé".
std::string InputField::Limited(std::string text) const {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (_characterLimit > 0) {
        int count = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (!IsContinuation(text[i]) && ++count > _characterLimit) {
                text.resize(i);
                break;
            }
        }
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Compared after limiting, so a keystroke beyond the limit raises no change event.
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    Show();
    _onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Limited(std::move(text));
    Show();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = Engine::WeakRef<Text>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Engine::WeakRef<Graphic>(placeholder);
    Show();
}

void InputField::Show() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::ActivateInputField() {
    if (IsInteractable()) {
        EventSystem::SetSelected(&GetGameObject());
    }
}

void InputField::DeactivateInputField() {
    if (EventSystem::Selected() == &GetGameObject()) {
        EventSystem::SetSelected(nullptr);
    } else if (_focused) {
        OnDeselect();
    }
}

void InputField::OnPointerDown(const PointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void InputField::OnSelect() {
    if (_focused) {
        return;
    }
    _focused = true;
    _onSelect.Invoke(_text);
}

void InputField::OnDeselect() {
    if (!_focused) {
        return;
    }
    // Cleared before the events, so a handler that ends the edit again finds nothing to end.
    _focused = false;
    _onEndEdit.Invoke(_text);
    _onDeselect.Invoke(_text);
}

void InputField::OnTextInput(const char* utf8) {
    if (_focused && IsInteractable()) {
        SetText(_text + utf8);
    }
}

void InputField::OnBackspace() {
    if (!_focused || !IsInteractable() || _text.empty()) {
        return;
    }
    std::string text = _text;
    size_t end = text.size() - 1;
    // Steps back to the character's first byte: "aé" has 3 bytes, end goes from 2 to 1, and "a"
    // remains.
    while (end > 0 && IsContinuation(text[end])) {
        --end;
    }
    text.resize(end);
    SetText(std::move(text));
}

void InputField::OnSubmit() {
    if (_focused) {
        DeactivateInputField();
    }
}

} // namespace Ui
