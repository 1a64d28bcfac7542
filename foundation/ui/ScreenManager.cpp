/*
 * Keeps one base screen and a stack of overlays and moves between them by id. Start turns the
 * scene's list into the id map that lookups go through, so navigation finds no screen until it has
 * run. ShowScreen and ShowOverlayScreen check the id, announce the change, update the references,
 * show the screen and then report it; the reactions to dates and gems end in these same
 * operations, while a match goes through a delayed event. Screens are held by weak reference, so
 * each use checks for null.
 */
#include "foundation/ui/ScreenManager.h"

#include "foundation/components/DelayedEvent.h"
#include "foundation/events/EventBus.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/utils/ExecuteAfterAttribute.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <algorithm>

namespace Parlune::Screens {

// A reset drops the listeners but keeps the event objects, so references handed out by
// OnShowScreen and OnBeforeShowScreen stay valid.
const Engine::ProcessState::Registrar ScreenManager::_processStateReset("Screens::ScreenManager", [] {
    _onBeforeShowScreen.RemoveAllListeners();
    _onShowScreen.RemoveAllListeners();
});

using Core::Events::EventBus;

void ScreenManager::RegisterExecutionOrder(std::type_index playerProfileType) {
    ExecuteAfterAttribute(playerProfileType).ApplyTo<ScreenManager>();
}

void ScreenManager::AddScreen(GameScreen& screen) {
    _screens.emplace_back(screen);
}

void ScreenManager::SetConnectionScreen(Engine::GameObject& connectionScreen) {
    _connectionScreen = Engine::WeakRef<Engine::GameObject>(connectionScreen);
}

void ScreenManager::SetShowMatchScreenDelayed(Korvex::DelayedEvent& delayedEvent) {
    _showMatchScreenDelayed = Engine::WeakRef<Korvex::DelayedEvent>(delayedEvent);
}

void ScreenManager::OnEnable() {
    EventBus::Subscribe(this);
}

void ScreenManager::OnDisable() {
    EventBus::Unsubscribe(this);
}

void ScreenManager::Start() {
    for (const Engine::WeakRef<GameScreen>& entry : _screens) {
        GameScreen* screen = entry.Get();
        if (screen == nullptr) {
            continue;
        }
        const GameScreenId id = screen->ScreenId();
        // With two screens of one id, the first one added keeps the place in the map; the later
        // one is logged and skipped.
        if (_gameScreens.contains(id)) {
            Engine::Log::Error(ToString(id) + " is already exists in GameScreens");
            continue;
        }
        _gameScreens.emplace(id, entry);
        // ShowScreen hides only the current screen, so the others must already be hidden before
        // the first one is shown.
        screen->Hide();
    }

    Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
    // A missing profile service counts as having no name and leads to OnBoarding.
    const bool hasName = playerInfo != nullptr && !playerInfo->PlayerName().empty();
    const GameScreenId first = hasName ? GameScreenId::Select : GameScreenId::OnBoarding;
    // Current before ShowScreen, so that after start the previous screen is the first screen as well.
    if (GameScreen* screen = Find(first)) {
        _currentScreen = Engine::WeakRef<GameScreen>(*screen);
    }
    ShowScreen(first);

    // The id is kept for OnDestroy; OnDisable does not end this subscription, so connection checks
    // still arrive while the component is disabled.
    _connectionCheckSubscription =
        Tools::InternetConnection::SubscribeOnConnectionCheck([this](bool reachable) { OnConnectionCheck(reachable); });
}

void ScreenManager::OnDestroy() {
    // -1 means not subscribed, so a manager destroyed before Start has nothing to undo.
    if (_connectionCheckSubscription >= 0) {
        Tools::InternetConnection::UnsubscribeOnConnectionCheck(_connectionCheckSubscription);
        _connectionCheckSubscription = -1;
    }
}

// Null covers two cases: an id that was never registered, and a registered screen whose weak
// reference no longer resolves.
GameScreen* ScreenManager::Find(GameScreenId screenId) const {
    const auto it = _gameScreens.find(screenId);
    return it != _gameScreens.end() ? it->second.Get() : nullptr;
}

GameScreen* ScreenManager::Registered(GameScreenId screenId, const char* operation) const {
    GameScreen* screen = Find(screenId);
    if (screen == nullptr) {
        Engine::Log::Error(std::string(operation) + "(" + ToString(screenId) +
                           "): no screen with that id is registered in GameScreens; nothing was changed. Add the " +
                           "screen to the scene's ScreenManager with AddScreen.");
    }
    return screen;
}

void ScreenManager::ShowScreen(GameScreenId screenId) {
    // Checked before anything changes: hiding the current screen first would leave no screen shown.
    GameScreen* next = Registered(screenId, "ShowScreen");
    if (next == nullptr) {
        return;
    }
    // Handlers run before any state changes, so CurrentScreenId still gives the old screen. If one
    // navigates, that change completes first and the lines below continue from its result.
    _onBeforeShowScreen.Invoke(screenId);
    _previousScreen = _currentScreen;
    // Hide must come before Show: when the requested screen is already current, it is hidden and
    // then shown again, and it also becomes its own previous screen.
    if (GameScreen* current = _currentScreen.Get()) {
        current->Hide();
    }
    // A screen open as an overlay leaves the stack to become the base: popping it later (the bar's store button
    // pops one overlay after showing the store) would otherwise hide the one screen just shown.
    std::erase_if(_overlayScreens, [next](const Engine::WeakRef<GameScreen>& entry) { return entry.Get() == next; });
    // With Select as base and Store as the only overlay, ShowScreen(Store) ends with an empty
    // stack, Store current and Select previous.
    _currentScreen = Engine::WeakRef<GameScreen>(*next);
    next->Show();
    _onShowScreen.Invoke(screenId, false);
}

void ScreenManager::ShowOverlayScreen(GameScreenId screenId) {
    GameScreen* overlay = Registered(screenId, "ShowOverlayScreen");
    if (overlay == nullptr) {
        return;
    }
    _onBeforeShowScreen.Invoke(screenId);
    // Tested after the handlers, so an overlay pushed by one of them counts. A refused duplicate
    // has therefore raised OnBeforeShowScreen with no OnShowScreen to follow.
    if (IsScreenOverlay(screenId)) {
        Engine::Log::Error("OverlayScreens already contains screen with id " + ToString(screenId));
        return;
    }
    _overlayScreens.emplace_back(*overlay);
    overlay->Show();
    _onShowScreen.Invoke(screenId, true);
}

void ScreenManager::HideOverlayScreen() {
    if (_overlayScreens.empty()) {
        return;
    }
    // Taken off the stack before hiding, so an overridden Hide already sees the shorter stack. The
    // base screen needs no Show, because pushing an overlay never hid it.
    Engine::WeakRef<GameScreen> top = _overlayScreens.back();
    _overlayScreens.pop_back();
    if (GameScreen* screen = top.Get()) {
        screen->Hide();
    }
}

bool ScreenManager::IsScreenOverlay(GameScreenId screenId) const {
    GameScreen* screen = Find(screenId);
    // Without the null test, an unregistered id would match a stack entry whose screen is gone,
    // since both read as null.
    return screen != nullptr &&
           std::any_of(_overlayScreens.begin(), _overlayScreens.end(),
                       [screen](const Engine::WeakRef<GameScreen>& entry) { return entry.Get() == screen; });
}

GameScreenId ScreenManager::CurrentScreenId() const {
    const GameScreen* screen = _currentScreen.Get();
    return screen != nullptr ? screen->ScreenId() : GameScreenId::Undefined;
}

GameScreenId ScreenManager::PreviousScreenId() const {
    const GameScreen* screen = _previousScreen.Get();
    return screen != nullptr ? screen->ScreenId() : GameScreenId::Undefined;
}

void ScreenManager::OnNotEnoughGems() {
    // Only the base screen decides: with Select as base and a chat overlay open, Store replaces
    // Select and the chat stays on top.
    if (CurrentScreenId() == GameScreenId::Select) {
        ShowScreen(GameScreenId::Store);
    } else {
        ShowOverlayScreen(GameScreenId::Store);
    }
}

void ScreenManager::OnDateStateChanged(Types::DateState dateState) {
    switch (dateState) {
    case Types::DateState::DateRequest:
        ShowOverlayScreen(GameScreenId::Dating);
        break;
    case Types::DateState::End:
        // The pop goes by position, not by id, so it closes Dating when that is the top overlay.
        HideOverlayScreen();
        break;
    case Types::DateState::Start:
    case Types::DateState::LoadFailed:
        // The load-failure popup closes the overlay itself.
        break;
    }
}

void ScreenManager::OnNpcMatch(Types::INpcModel& npcModel) {
    (void)npcModel;
    // Match is not named here: which screen appears depends on what the delayed event is wired to.
    if (Korvex::DelayedEvent* delayed = _showMatchScreenDelayed.Get()) {
        delayed->InvokeEvent();
    } else {
        Engine::Log::Error("ScreenManager on " + Name() +
                           " has no delayed event to show the match screen with; wire one with "
                           "SetShowMatchScreenDelayed");
    }
}

void ScreenManager::OnOutOfGems(int value) {
    (void)value;
    OnNotEnoughGems();
}

void ScreenManager::OnConnectionCheck(bool reachable) {
    if (Engine::GameObject* screen = _connectionScreen.Get()) {
        screen->SetActive(!reachable);
    }
}

} // namespace Parlune::Screens
