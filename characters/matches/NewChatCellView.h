#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Image;
class Text;
} // namespace Ui
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

class TimerView;

// One tile of the match list's new matches (a recycled cell): a matched character without a chat yet, its
// name broken into lines under the avatar and the countdown of the day it has to start the chat; or, for the
// offered secret admirer, the veiled tile (the scene binds what the tiles' buttons do).
class NewChatCellView : public Engine::Component {
public:
    struct Parts {
        Ui::Image* ImgAvatar = nullptr;
        Ui::Text* TxtName = nullptr;
        UI::TimerView* TimerView = nullptr;
        Engine::GameObject* MatchRoot = nullptr;
        Engine::GameObject* SecretRoot = nullptr;
    };
    // Scene data, set once when the cell is built.
    void SetParts(const Parts& parts);

    void Awake() override;
    // The countdown is set again from the game clock on return: the tick does not run while paused.
    void OnApplicationPause(bool paused) override;

    void SetData(Types::INpcModel& npc);
    // Raises INpcSelectListener::OnNpcSelected with the cell's character.
    void SelectNpc();

    Types::INpcModel* NpcModel() const { return _npcModel; }
    // Every blank of the name a line break.
    static std::string TwoLineName(std::string name);

private:
    void SetCountdown();

    Engine::WeakRef<Ui::Image> _imgAvatar;
    Engine::WeakRef<Ui::Text> _txtName;
    Engine::WeakRef<TimerView> _timerView;
    Engine::WeakRef<Engine::GameObject> _matchRoot;
    Engine::WeakRef<Engine::GameObject> _secretRoot;
    Types::INpcModel* _npcModel = nullptr;
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
};

} // namespace Parlune::UI
