#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>

class MatchScreenHearts;

namespace Ui {
class Button;
class Image;
} // namespace Ui

namespace Parlune::Data {
class NpcListData;
}
namespace Parlune::UI {
class ScaleAnimation;
}

namespace Parlune::Screens {

// The celebration of the newest match: its card avatar, a pulsing button to the chat and hearts rising.
// Showing it makes the newest match the selected character (INpcSelectListener on the event bus). After the
// very first match of all there is no way back to the deck but the chat: the close button is hidden.
class MatchScreen : public GameScreen {
public:
    static constexpr const char* NO_MATCH_ERROR = "There is no match npc, but match screen showed.";

    struct Parts {
        Ui::Image* MatchImage = nullptr;
        Ui::Button* BtnClose = nullptr;
        UI::ScaleAnimation* BtnMatchAnimation = nullptr;
        MatchScreenHearts* Hearts = nullptr;
        std::shared_ptr<Data::NpcListData> MatchedNpc; // newest last
    };
    // Scene data; the photo service is taken from the registry here.
    void SetParts(const Parts& parts);

    GameScreenId ScreenId() const override { return GameScreenId::Match; }
    // Base show; then, for the newest match: the avatar asked for (the image empty until it comes), the close
    // button unless this is the only match, the selection raised, the pulse and the hearts started.
    void Show() override;
    // Base hide, then the pulse stops.
    void Hide() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite);

    Engine::WeakRef<Ui::Image> _matchImage;
    Engine::WeakRef<Ui::Button> _btnClose;
    Engine::WeakRef<UI::ScaleAnimation> _btnMatchAnimation;
    Engine::WeakRef<MatchScreenHearts> _hearts;
    std::shared_ptr<Data::NpcListData> _matchedNpc;
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
    uint64_t _avatarLoadedId = 0;
};

} // namespace Parlune::Screens
