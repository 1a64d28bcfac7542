#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Color.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Ui {
class Button;
class Image;
} // namespace Ui

namespace Parlune::Prototype {

// One portrait choice of the portrait screen: the portrait's image, its button and its outline.
//
// Its button chooses it: every enabled choice gets a white outline, this one the selected colour, and the
// portrait becomes the player's (saved on the portrait screen's confirm). Whenever the portrait screen is
// shown, the choice whose picture is the player's portrait takes the selected colour, so a fresh install
// shows portrait 0 chosen; the other outlines are left as they are. Main thread only.
class SetAvatar : public Engine::Component {
public:
    // Scene data, set before the component starts.
    void SetParts(Ui::Image& avatar, Ui::Button& btnAvatar, Ui::Image& outline, Ui::Color selectedColor);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The outline back to white.
    void ResetOutlineColor();
    // The enabled choices, in the order they were enabled.
    static const std::vector<Engine::WeakRef<SetAvatar>>& Avatars() { return _avatars; }

private:
    static const Engine::ProcessState::Registrar _processStateReset;
    void Choose();
    void OnShowScreen(Screens::GameScreenId screenId);
    void SetOutline(Ui::Color color);

    inline static std::vector<Engine::WeakRef<SetAvatar>> _avatars;

    Engine::WeakRef<Ui::Image> _avatar;
    Engine::WeakRef<Ui::Button> _btnAvatar;
    Ui::Color _selectedColor = Ui::Color::White();
    Engine::WeakRef<Ui::Image> _outline;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
};

} // namespace Parlune::Prototype
