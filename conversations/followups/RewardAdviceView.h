#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

#include <memory>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
class Text;
} // namespace Ui
namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::Chat {

// The one-time advice after a chapter ends: it points the player at the advert that shortens the wait. Once
// the player confirms it ("Got it") the flag "IsChatAdsAdviceReceived" of "Application" is saved and the advice
// is never shown again on this installation.
//
// The view's own object stays inactive until Show; the panel (`uiRoot`) appears 1.1 s later. The chat screen
// asks IsAdsAdviceReceived before the view was ever shown, so the flag is read from the save on that first
// question or when the view first wakes, whichever comes first. While its object is active the view is on
// SaveManager's save-all list. Main thread only.
class RewardAdviceView : public Engine::Component, public Core::ISaveable {
public:
    static constexpr const char* DEFAULT_VIEW_HEADER = "Corvina Pellagrue is offline. Why wait?";
    static constexpr const char* DEFAULT_NAME = "Corvina Pellagrue";
    static constexpr const char* ADVICE_RECEIVED_KEY = "IsChatAdsAdviceReceived";
    static constexpr float SHOW_DELAY = 1.1f; // seconds

    // Scene data, set before the view first wakes. `selectedNpc` is the character whose chat is open.
    struct Parts {
        Engine::GameObject* UiRoot = nullptr;
        Ui::Text* TxtViewHeader = nullptr;
        Ui::Image* ImgAvatar = nullptr;
        Ui::Button* BtnGotIt = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
    };
    void SetParts(Parts parts);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Activates the view and, 1.1 s later, shows the panel for the selected character: its small avatar and
    // the heading with "Corvina Pellagrue" replaced by the character's name.
    void Show();
    // Deactivates the view and its panel, then raises OnHided.
    void Hide();
    // The player's confirmation: sets the flag, saves it at once and hides.
    void OnBtnGotItClicked();

    // The player has confirmed the advice once (a missing key or file: false).
    bool IsAdsAdviceReceived();
    // Raised by every Hide; the chat screen then picks the next panel.
    Engine::Event<> OnHided;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

private:
    void EnsureLoaded();
    Engine::Routine DelayedShow();

    Engine::WeakRef<Engine::GameObject> _uiRoot;
    Engine::WeakRef<Ui::Text> _txtViewHeader;
    Engine::WeakRef<Ui::Image> _imgAvatar;
    Engine::WeakRef<Ui::Button> _btnGotIt;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    Core::LazyService<Tools::IPhotoDataService> _photoData;
    bool _isAdsAdviceReceived = false;
    bool _loaded = false;
};

} // namespace Parlune::Chat
