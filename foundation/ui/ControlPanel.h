#pragma once

#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/INewProfileAvailableListener.h"
#include "foundation/ui/GameScreenId.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class CanvasGroup;
class Text;
} // namespace Ui

namespace Parlune {
class NotificationData;
}
namespace Parlune::Screens {
class ToggleByScreen;
}

namespace Parlune::UI {

// The bottom navigation bar: store, card deck and chats, each with its badge.
//
// On every shown screen, base or overlay, it switches its highlighted icons by the id just shown and is
// visible only while the base screen is Select, MatchList, Store, Profile or Achievement (also under an
// overlay); whenever it is shown the store badge is set from the application statistics.
//
// Badges: the chat badge shows the count of characters with unread messages while it is above 0; the
// card-deck badge appears when the deck lock lets a new profile through (not while on Select) and goes
// when the card-deck button leads to Select; the store badge shows that an achievement reward waits.
//
// While enabled it follows ScreenManager::OnShowScreen, the shared NotificationData and the event bus.
// Main thread only.
class ControlPanel : public Engine::Component,
                     public Types::IAfterAppStatsChangedListener,
                     public Types::INewProfileAvailableListener {
public:
    // Scene data, set before the component is enabled.
    struct Parts {
        Ui::Button* BtnStore = nullptr;
        Ui::Button* BtnSelect = nullptr;
        Ui::Button* BtnChat = nullptr;
        Ui::CanvasGroup* CanvasGroup = nullptr;
        Ui::Text* TxtNotifyChatCount = nullptr;
        std::vector<Screens::ToggleByScreen*> Togleables;
        Engine::GameObject* NotifyChat = nullptr;
        Engine::GameObject* NotifyProfile = nullptr;
        Engine::GameObject* NotifyStore = nullptr;
    };
    void SetParts(const Parts& parts);
    // The shared unread-chat count (a data asset that outlives the scene).
    void SetNotificationData(std::shared_ptr<NotificationData> notificationData);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnScreenShowing(Screens::GameScreenId screenId, bool isOverlay);
    void OnMessageCountChanged(int count);
    void SetupStoreNotification(const Types::ApplicationStatsData& data);

    // Store as the base screen, then one overlay popped.
    void OnStoreClicked();
    // Nothing while on Select; otherwise one overlay popped, Select shown, the card-deck badge hidden.
    void OnSelectClicked();
    // One overlay popped, then MatchList shown.
    void OnChatClicked();

    void OnAfterAppStatsChanged(const Types::ApplicationStatsData& applicationStatsData) override;
    void OnNewProfileAvailable() override;

    // The bar is shown on these base screens only.
    static bool ShowsBarOn(Screens::GameScreenId screenId);

private:
    void SetBarVisible(bool visible);

    Engine::WeakRef<Ui::Button> _btnStore;
    Engine::WeakRef<Ui::Button> _btnSelect;
    Engine::WeakRef<Ui::Button> _btnChat;
    Engine::WeakRef<Ui::CanvasGroup> _canvasGroup;
    Engine::WeakRef<Ui::Text> _txtNotifyChatCount;
    std::vector<Engine::WeakRef<Screens::ToggleByScreen>> _togleables;
    Engine::WeakRef<Engine::GameObject> _notifyChat;
    Engine::WeakRef<Engine::GameObject> _notifyProfile;
    Engine::WeakRef<Engine::GameObject> _notifyStore;
    std::shared_ptr<NotificationData> _notificationData;

    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
    MulticastEvent<int>::SubscriptionId _messageCountSubscription = 0;
};

} // namespace Parlune::UI
