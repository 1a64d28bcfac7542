/*
 * Drives the navigation bar: its three buttons change screens through the ScreenManager, and its
 * badges follow unread messages, new profiles and uncollected rewards. Each screen change updates
 * the toggles and decides again whether the bar is visible. Parts and notification data are handed
 * in first, since Start wires the buttons and OnEnable subscribes with whatever is set by then.
 * Widgets are held weakly, so one that is gone is skipped.
 */
#include "foundation/ui/ControlPanel.h"

#include "foundation/events/EventBus.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/types/NotificationData.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/ToggleByScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::UI {

using Core::Events::EventBus;
using Screens::GameScreenId;
using Screens::ScreenManager;

using Engine::WeakRefs::SetActive;
using Engine::WeakRefs::WeakOf;

void ControlPanel::SetParts(const Parts& parts) {
    _btnStore = WeakOf(parts.BtnStore);
    _btnSelect = WeakOf(parts.BtnSelect);
    _btnChat = WeakOf(parts.BtnChat);
    _canvasGroup = WeakOf(parts.CanvasGroup);
    _txtNotifyChatCount = WeakOf(parts.TxtNotifyChatCount);
    // Cleared so that a second call replaces the toggles instead of adding to them.
    _togleables.clear();
    for (Screens::ToggleByScreen* toggle : parts.Togleables) {
        _togleables.push_back(WeakOf(toggle));
    }
    _notifyChat = WeakOf(parts.NotifyChat);
    _notifyProfile = WeakOf(parts.NotifyProfile);
    _notifyStore = WeakOf(parts.NotifyStore);
}

// Must come before OnEnable, which leaves out the message subscription when no data is set.
void ControlPanel::SetNotificationData(std::shared_ptr<NotificationData> notificationData) {
    _notificationData = std::move(notificationData);
}

// Nothing removes these click handlers, so a second call would make each tap act twice.
void ControlPanel::Start() {
    // The buttons may outlive the bar: their handlers reach it through a weak handle.
    const Engine::WeakRef<ControlPanel> self = Weak<ControlPanel>();
    const auto wire = [&self](const Engine::WeakRef<Ui::Button>& button, void (ControlPanel::*handler)()) {
        if (Ui::Button* target = button.Get()) {
            target->OnClick().AddListener([self, handler] {
                if (ControlPanel* panel = self.Get()) {
                    (panel->*handler)();
                }
            });
        }
    };
    wire(_btnStore, &ControlPanel::OnStoreClicked);
    wire(_btnSelect, &ControlPanel::OnSelectClicked);
    wire(_btnChat, &ControlPanel::OnChatClicked);
}

// These handlers capture the bar directly, unlike the button handlers, so OnDisable has to remove
// them before the bar goes away.
void ControlPanel::OnEnable() {
    _showScreenToken = ScreenManager::OnShowScreen().AddListener(
        [this](GameScreenId screenId, bool isOverlay) { OnScreenShowing(screenId, isOverlay); });
    if (_notificationData) {
        _messageCountSubscription = _notificationData->OnMessageCountChanged.Subscribe(
            *this, [this](int count) { OnMessageCountChanged(count); });
    }
    EventBus::Subscribe(this);
}

void ControlPanel::OnDisable() {
    ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    if (_notificationData) {
        _notificationData->OnMessageCountChanged.Unsubscribe(_messageCountSubscription);
    }
    EventBus::Unsubscribe(this);
}

bool ControlPanel::ShowsBarOn(GameScreenId screenId) {
    switch (screenId) {
    case GameScreenId::Select:
    case GameScreenId::MatchList:
    case GameScreenId::Store:
    case GameScreenId::Profile:
    case GameScreenId::Achievement:
        return true;
    default:
        return false;
    }
}

// Toggles follow the screen named in the event, while the bar follows the manager's current
// screen; the two need not be the same.
void ControlPanel::OnScreenShowing(GameScreenId screenId, bool isOverlay) {
    (void)isOverlay;
    for (const Engine::WeakRef<Screens::ToggleByScreen>& toggle : _togleables) {
        if (Screens::ToggleByScreen* target = toggle.Get()) {
            target->Toggle(screenId);
        }
    }
    // Hidden first, so the bar stays hidden when there is no manager or the current screen is not
    // listed in ShowsBarOn.
    SetBarVisible(false);
    ScreenManager* manager = ScreenManager::Instance();
    if (manager != nullptr && ShowsBarOn(manager->CurrentScreenId())) {
        SetBarVisible(true);
        // Reads the statistics directly, so the store badge is right as soon as the bar appears,
        // without waiting for the next change event.
        SetupStoreNotification(Core::ApplicationStats::AppStatsData());
    }
}

// Alpha alone would leave an invisible bar still catching taps, so interaction and raycasts switch
// with it. The object itself stays active, which keeps its subscriptions alive.
void ControlPanel::SetBarVisible(bool visible) {
    if (Ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
}

// A count of 3 shows the badge with "3"; 0 hides it, though the text is still written.
void ControlPanel::OnMessageCountChanged(int count) {
    SetActive(_notifyChat, count > 0);
    if (Ui::Text* text = _txtNotifyChatCount.Get()) {
        text->SetText(std::to_string(count));
    }
}

void ControlPanel::SetupStoreNotification(const Types::ApplicationStatsData& data) {
    SetActive(_notifyStore, data.HasUncollectedAchievementRewards());
}

void ControlPanel::OnStoreClicked() {
    ScreenManager* manager = ScreenManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // The store is shown first and the overlay popped afterwards, so OnShowScreen comes with it still open.
    manager->ShowScreen(GameScreenId::Store);
    if (manager->HasOverlayScreen()) {
        manager->HideOverlayScreen();
    }
}

void ControlPanel::OnSelectClicked() {
    ScreenManager* manager = ScreenManager::Instance();
    // When Select is already current, the tap does nothing, and an open overlay stays open.
    if (manager == nullptr || manager->CurrentScreenId() == GameScreenId::Select) {
        return;
    }
    // The overlay is popped before the new screen is shown, the reverse of the store button's
    // order.
    if (manager->HasOverlayScreen()) {
        manager->HideOverlayScreen();
    }
    manager->ShowScreen(GameScreenId::Select);
    // Opening the deck counts as seeing the new profile, so its badge goes out until
    // OnNewProfileAvailable raises it again.
    SetActive(_notifyProfile, false);
}

// Has no check for the current screen, so a tap on MatchList still closes an overlay and shows the
// list again.
void ControlPanel::OnChatClicked() {
    ScreenManager* manager = ScreenManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (manager->HasOverlayScreen()) {
        manager->HideOverlayScreen();
    }
    manager->ShowScreen(GameScreenId::MatchList);
}

void ControlPanel::OnAfterAppStatsChanged(const Types::ApplicationStatsData& applicationStatsData) {
    SetupStoreNotification(applicationStatsData);
}

// No badge is needed while the player is already on Select. Without a manager the screen is
// unknown, and the badge is lit.
void ControlPanel::OnNewProfileAvailable() {
    ScreenManager* manager = ScreenManager::Instance();
    if (manager != nullptr && manager->CurrentScreenId() == GameScreenId::Select) {
        return;
    }
    SetActive(_notifyProfile, true);
}

} // namespace Parlune::UI
