#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Ui {
class Image;
class InputField;
class Text;
} // namespace Ui

namespace Parlune::Screens {

// The player's own profile: the portrait (its button opens the portrait screen, wired by the scene), the name,
// a tap hint beside it and the rename input over them.
//
// Show puts the player's portrait into the image when there is one, and the name into the name text when it
// is longer than one character; otherwise both keep what they show. While the input is being edited the name
// and the hint are hidden. The end of an edit with a non-empty value renames the player (one character is
// enough), empties the input and saves the profile; an empty value changes nothing. The name text shows the
// name as typed: its rich text is off, so a name with tags in it is not styled.
class ProfileScreen : public GameScreen {
public:
    // Scene data, set before the component starts.
    void SetParts(Ui::InputField& editNameInput, Ui::Text& txtName, Ui::Text& txtTap, Ui::Image& imgPortrait);

    GameScreenId ScreenId() const override { return GameScreenId::Profile; }
    void Show() override;
    void Start() override;

private:
    void ShowName(bool shown);
    void Rename(const std::string& value);

    Engine::WeakRef<Ui::InputField> _editNameInput;
    Engine::WeakRef<Ui::Text> _txtName;
    Engine::WeakRef<Ui::Text> _txtTap;
    Engine::WeakRef<Ui::Image> _imgPortrait;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
};

} // namespace Parlune::Screens
