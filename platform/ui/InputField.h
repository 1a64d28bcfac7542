#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace Ui {

// A one-line text entry. A press on it (while interactable) selects it for editing; text typed then goes
// into it (EventSystem::TextInput / Backspace / Submit, from the keyboard or from tests).
//
// Notifications, each with the current text:
//   OnSelect       editing begins (press, or ActivateInputField);
//   OnValueChanged every change of the text, typed or set with SetText;
//   OnEndEdit      editing ends: Submit (Enter), a press elsewhere, DeactivateInputField, or the field being
//                  disabled; raised exactly once per editing session, just before
//   OnDeselect.
// The text is shown in the text component (when set) and the placeholder is enabled only while it is empty.
// Line breaks are not accepted; CharacterLimit (0 = none) counts characters (code points).
class InputField : public Selectable,
                   public IPointerDownHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    void OnDisable() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return _focused; }

    // Selects the field so the player can type at once / ends the edit.
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }
    UiEvent<const std::string&>& OnSelectEvent() { return _onSelect; }
    UiEvent<const std::string&>& OnDeselectEvent() { return _onDeselect; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const char* utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;

private:
    std::string Limited(std::string text) const;
    void Show();

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    Engine::WeakRef<Text> _textComponent;
    Engine::WeakRef<Graphic> _placeholder;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
    UiEvent<const std::string&> _onSelect;
    UiEvent<const std::string&> _onDeselect;
};

} // namespace Ui
