#pragma once

#include "foundation/popups/Popup.h"
#include "foundation/services/LazyService.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"

#include <memory>
#include <string_view>

namespace Ui {
class Button;
class RectTransform;
class Text;
} // namespace Ui
namespace Parlune::Store {
class GemData;
}
namespace Parlune::Services {
class IPlayerInfoService;
}

namespace Parlune::Core {

// The greeting bonus: shown on every showing of the card deck, base screen or overlay, until the player has
// taken it (the wallet's greeting flag, which outlives a restart), never after. Its header greets the player by
// name in place of the scene's placeholder name, in any letter case, literally, with rich text off: a typed name
// shows as typed, tags included.
//
// The press pays the remote "greeting_bonus" and marks it taken at once, before the panel slides out; presses
// after that are ignored, so a double tap pays once. Hiding asks for the advertising-tracking permission.
class WelcomePopup : public Parlune::Popups::Popup {
public:
    // The name the scene's header carries until the popup shows.
    static constexpr std::string_view PLACEHOLDER_NAME = "Odalie";

    struct Parts {
        Ui::Text* TexCount = nullptr;
        Ui::Text* TxtHeader = nullptr;
        Ui::Button* BtnCollect = nullptr;
        Ui::RectTransform* Content = nullptr; // the sliding panel
    };
    // Scene data, set before the component is enabled.
    void SetParts(const Parts& parts);
    void SetGemData(std::shared_ptr<Store::GemData> gemData) { _gemData = std::move(gemData); }

    Types::PopupId PopupId() const override { return Types::PopupId::WelcomePopup; }
    // Activates the root, writes the player's name into the header and slides the panel in.
    void Show() override;
    // Deactivates the root, then the tracking-permission request.
    void Hide() override;

    // The collect button; the bonus from the remote configuration of the moment.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShowScreen(Screens::GameScreenId screenId, bool isOverlay);
    void OnBtnCollectClicked();

    int GemCount() const { return _gemCount; }
    // The profile service, kept once found; null while there is none.
    Services::IPlayerInfoService* PlayerInfo();

private:
    Engine::WeakRef<Ui::Text> _texCount;
    Engine::WeakRef<Ui::Text> _txtHeader;
    Engine::WeakRef<Ui::Button> _btnCollect;
    Engine::WeakRef<Ui::RectTransform> _content;
    std::shared_ptr<Store::GemData> _gemData;
    int _gemCount = 0;
    LazyService<Services::IPlayerInfoService> _playerInfo;
    Tween::TweenHandle _slide;
    Engine::Event<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
    bool _started = false;
};

} // namespace Parlune::Core
