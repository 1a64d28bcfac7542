#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
class NpcModel;
} // namespace Parlune::Npc
namespace Parlune::UI {
class NpcTag;
}
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::Prototype {

class Card;

// The content of one profile card: the avatar edge to edge, "Name, age", the description and the hashtag
// chips of the character its data asset wraps, redrawn at every fill of that asset.
//
// The avatar comes from the photo service: a spinner shows on the front card when it takes longer than
// 2 s, a failed load shows the reload panel there (its button asks again), and every delivered avatar
// stops the spinner, whoever it was for. SetParts subscribes to the data asset and the photo service at
// once (the photo service is taken from the registry then), so the card shows fills made before its first
// frame; the subscriptions end with the view.
// Main thread only.
class CharacterInfoView : public Engine::Component {
public:
    // An age that is never shown.
    static constexpr int SECRET_AGE = 777;
    // Seconds of game time an avatar may take before the spinner shows.
    static constexpr float LOAD_PROGRESS_DELAY = 2.0f;
    // How fast the spinner turns, degrees per second.
    static constexpr float SPINNER_SPEED = 270.0f;

    // Scene data, set once right after the view is added.
    struct Parts {
        Ui::Button* BtnReload = nullptr;
        Engine::GameObject* LoadingInfo = nullptr;
        Ui::Image* ImgLoading = nullptr;
        Ui::Text* Name = nullptr;
        Ui::Text* Description = nullptr;
        std::vector<UI::NpcTag*> HashTags;
        Ui::Image* Image = nullptr;
        Prototype::Card* Card = nullptr;
        std::shared_ptr<Npc::NpcData> Data;
    };
    void SetParts(const Parts& parts);

    const std::shared_ptr<Npc::NpcData>& NpcData() const { return _data; }

    // No avatar, no reload panel, no spinner; the texts stay.
    void Clear();
    // Stops the spinner's wait, if one runs, and hides the spinner.
    void StopShowLoadProgress();

    // "Name, age" of the record, or the name alone for the secret age.
    static std::string NameText(const Types::INpcModel& npc);

    void Update() override;
    void OnDestroy() override;

private:
    void OnDataFilled(Npc::NpcModel& npc);
    void OnCardAvatarLoaded(const std::string& npcName, const Tools::SpritePtr& sprite);
    void OnAvatarDataLoadFailed();
    void OnReloadClicked();
    Engine::Routine ShowLoadProgress();
    bool IsTop() const;

    Engine::WeakRef<Ui::Button> _btnReload;
    Engine::WeakRef<Engine::GameObject> _loadingInfo;
    Engine::WeakRef<Ui::Image> _imgLoading;
    Engine::WeakRef<Ui::Text> _name;
    Engine::WeakRef<Ui::Text> _description;
    std::vector<Engine::WeakRef<UI::NpcTag>> _hashTags;
    Engine::WeakRef<Ui::Image> _image;
    Engine::WeakRef<Prototype::Card> _card;
    std::shared_ptr<Npc::NpcData> _data;
    Engine::RoutineHandle _showLoadProgress;
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
    std::shared_ptr<Npc::NpcModel> _cachedNpc;
    uint64_t _dataFilledId = 0;
    uint64_t _avatarLoadedId = 0;
    uint64_t _avatarFailedId = 0;
};

} // namespace Parlune::Prototype
