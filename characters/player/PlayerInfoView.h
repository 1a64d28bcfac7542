#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IGdprDestroyListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Color.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class InputField;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::UI {

// The content of the login screen: the name input, two gender marks and the confirm button.
//
// On its first frame the confirm button is made not interactable (typing makes it interactable, and it stays
// so), the female mark is shown, the confirm text's colour as the scene set it is remembered, and the confirm
// button and the view are put at their places on the screen. The gender choice only moves the marks: it is
// never stored (the onboarding conversation decides the gender).
//
// Confirm takes the text the name text shows when it is at least two UTF-16 code units long (so one emoji
// outside the basic plane is enough), makes it the player's name (saved with the portrait, on the portrait
// screen's confirm) and shows the portrait screen; a shorter text does nothing. When the consent screen has
// gone the name input is focused so the player can type at once. Main thread only.
class PlayerInfoView : public Engine::Component, public Types::IGdprDestroyListener {
public:
    static constexpr int MIN_NAME_LENGTH = 2; // UTF-16 code units

    // Scene data, set before the component starts.
    struct Parts {
        Ui::Text* TxtInput = nullptr;
        Ui::InputField* InputField = nullptr;
        Engine::GameObject* MaleGenderOn = nullptr;
        Engine::GameObject* FemaleGenderOn = nullptr;
        Ui::Button* BtnMale = nullptr;
        Ui::Button* BtnFemale = nullptr;
        Ui::Button* BtnConfirm = nullptr;
        Ui::Text* BtnConfirmText = nullptr;
        Ui::RectTransform* BtnConfirmRoot = nullptr;
    };
    void SetParts(const Parts& parts);

    // Where the first frame puts the confirm button's and the view's rectangles (anchored positions).
    static constexpr float CONFIRM_Y = -857.0f;
    static constexpr float VIEW_Y = -750.0f;

    // The length of UTF-8 text in UTF-16 code units: four-byte sequences count two, every other one.
    static int Utf16Length(const std::string& utf8);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnGdprDestroy() override;

private:
    void OnValueChanged(const std::string& value);
    void ShowGender(bool male);
    void Confirm();

    Engine::WeakRef<Ui::Text> _txtInput;
    Engine::WeakRef<Ui::InputField> _inputField;
    Engine::WeakRef<Engine::GameObject> _maleGenderOn;
    Engine::WeakRef<Engine::GameObject> _femaleGenderOn;
    Engine::WeakRef<Ui::Button> _btnMale;
    Engine::WeakRef<Ui::Button> _btnFemale;
    Engine::WeakRef<Ui::Button> _btnConfirm;
    Engine::WeakRef<Ui::Text> _btnConfirmText;
    Engine::WeakRef<Ui::RectTransform> _btnConfirmRoot;
    Ui::Color _defaultTextColor = Ui::Color::Black();
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
};

} // namespace Parlune::UI
