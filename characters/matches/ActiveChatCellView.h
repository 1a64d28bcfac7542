#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/types/ITimerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Gradient;
class Image;
class Text;
} // namespace Ui
namespace Parlune::Types {
class INpcModel;
}
namespace Parlune::Screens {
class LinkToScreen;
}

namespace Parlune::UI {

class LastPhrase;

// One chat of the match list (a recycled cell): the character's avatar in its colours with the ring of the
// relation's progress to the next heart, online or offline with the time until it is back, the unread dot and
// the last line. The cell opens the chat, its gallery button the gallery; both select the character first.
//
// The back-online time is the one the record had when the cell was filled: the countdown runs to it until the
// cell is filled again. The record must outlive the cell's use of it (records live as long as the roster).
class ActiveChatCellView : public Engine::Component, public Timers::ITimerListener {
public:
    struct Parts {
        Ui::Image* ImgAvatar = nullptr;
        Ui::Text* TxtName = nullptr;
        Engine::GameObject* BadgeOnline = nullptr;
        Engine::GameObject* BadgeOffline = nullptr;
        Ui::Text* TxtOfflineClock = nullptr;
        Ui::Gradient* Gradient = nullptr;
        Ui::Image* Outline = nullptr;
        Ui::Image* OutlineRelationProgress = nullptr;
        Ui::Button* BtnSelect = nullptr;
        Engine::GameObject* NotifyRoot = nullptr;
        Screens::LinkToScreen* ChatScreenLink = nullptr;
        Screens::LinkToScreen* PhotoGalleryScreenLink = nullptr;
        UI::LastPhrase* LastPhrase = nullptr;
        Ui::Button* BtnPhotoGallery = nullptr;
    };
    // Relation points per heart level: the ring shows the progress within the current level.
    static constexpr int RELATION_LEVEL_POINTS = 8;

    // Scene data, set once when the cell is built.
    void SetParts(const Parts& parts);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(Types::INpcModel& npc);
    // The online state shows one frame after the tick (at once while the cell is not in the scene's view).
    void OnTimerTick() override;

    Types::INpcModel* NpcModel() const { return _cachedNpcModel; }
    Engine::DateTime BackToOnlineTime() const { return _backToOnlineTime; }

    // The clock of a time span: hours of the day, minutes and seconds, two digits each, never a sign.
    static std::string ClockText(Engine::TimeSpan span);

private:
    void UpdateOnlineActivity();
    Engine::Routine UpdateOnlineActivityNextFrame();
    void Select();
    void OnSelectClicked();
    void OnPhotoGalleryClicked();

    Engine::WeakRef<Ui::Image> _imgAvatar;
    Engine::WeakRef<Ui::Text> _txtName;
    Engine::WeakRef<Engine::GameObject> _badgeOnline;
    Engine::WeakRef<Engine::GameObject> _badgeOffline;
    Engine::WeakRef<Ui::Text> _txtOfflineClock;
    Engine::WeakRef<Ui::Gradient> _gradient;
    Engine::WeakRef<Ui::Image> _outline;
    Engine::WeakRef<Ui::Image> _outlineRelationProgress;
    Engine::WeakRef<Ui::Button> _btnSelect;
    Engine::WeakRef<Engine::GameObject> _notifyRoot;
    Engine::WeakRef<Screens::LinkToScreen> _chatScreenLink;
    Engine::WeakRef<Screens::LinkToScreen> _photoGalleryScreenLink;
    Engine::WeakRef<LastPhrase> _lastPhrase;
    Engine::WeakRef<Ui::Button> _btnPhotoGallery;
    Engine::DateTime _backToOnlineTime;
    Types::INpcModel* _cachedNpcModel = nullptr;
    Engine::WeakRef<Tools::IPhotoDataService> _photoDataService;
};

} // namespace Parlune::UI
