#pragma once

#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/services/Singleton.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/INpcMatchListener.h"
#include "foundation/types/IOutOfGemsListener.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Korvex {
class DelayedEvent;
}

namespace Parlune::Screens {

class GameScreen;

// The navigator of the main scene: one base screen at a time and, above it, a stack of overlay screens.
// The one instance is reached through ScreenManager::Instance().
//
// When it starts (the scene's first frame) it registers the screens of the scene data, hides them, shows
// the first screen (OnBoarding while the player has no name, Select otherwise) and starts following the
// connectivity check, which shows the connection screen while the network is unreachable. It must start
// after the player profile has loaded: call RegisterExecutionOrder(typeid(<profile component>)) at start-up.
//
// Navigation events: OnBeforeShowScreen and OnShowScreen are static, so a subscriber may attach before
// the manager exists; handlers run synchronously inside ShowScreen and ShowOverlayScreen, in attachment
// order, and may navigate again. Subscribers attach when enabled and must detach when disabled.
//
// Reactions (event bus, while enabled): a date request pushes Dating and the date's end pops it; a match
// shows Match after the delayed event's delay; a refused gem spend opens Store (as the base screen on
// Select, as an overlay elsewhere).
//
// Ids with no registered screen: ShowScreen and ShowOverlayScreen log an error and change nothing (no
// event is raised); IsScreenOverlay answers false. Main thread only.
class ScreenManager : public Singleton<ScreenManager>,
                      public Types::IDateStateListener,
                      public Types::INpcMatchListener,
                      public Types::IOutOfGemsListener {
public:
    // Orders this class's hooks after the player profile's: `playerProfileType` is the component that the
    // scene registers as IPlayerInfoService, whose order must be set first. Call once at start-up, before the
    // main scene loads.
    static void RegisterExecutionOrder(std::type_index playerProfileType);

    // Raised first by ShowScreen and ShowOverlayScreen with the id asked for.
    static Ui::UiEvent<GameScreenId>& OnBeforeShowScreen() { return _onBeforeShowScreen; }
    // Raised once a screen is shown: its id and whether it was pushed as an overlay.
    static Ui::UiEvent<GameScreenId, bool>& OnShowScreen() { return _onShowScreen; }

    // Scene data, set before the component starts.
    void AddScreen(GameScreen& screen);
    void SetConnectionScreen(Engine::GameObject& connectionScreen);
    void SetShowMatchScreenDelayed(Korvex::DelayedEvent& delayedEvent);

    // Makes the screen of that id the base screen: OnBeforeShowScreen(id); the current screen becomes the
    // previous one and is hidden; the new one is shown; OnShowScreen(id, false). Other overlays stay on top; a
    // screen that was open as an overlay is taken off the stack, as it is the base screen now.
    void ShowScreen(GameScreenId screenId);
    // Pushes the screen of that id over the base screen: OnBeforeShowScreen(id); then, unless it is on the
    // stack already (an error line), push, show and OnShowScreen(id, true).
    void ShowOverlayScreen(GameScreenId screenId);
    // Pops and hides the top overlay; nothing when there is none. No event.
    void HideOverlayScreen();
    bool IsScreenOverlay(GameScreenId screenId) const;
    // The base screen's id; Undefined before the first screen. Overlays never count.
    GameScreenId CurrentScreenId() const;
    GameScreenId PreviousScreenId() const;
    bool HasOverlayScreen() const { return !_overlayScreens.empty(); }

    // For scene wiring.
    void ShowSecretLikeScreen() { ShowScreen(GameScreenId::SecretLike); }
    void OnDateRequest() { ShowOverlayScreen(GameScreenId::Dating); }
    void OnDateEnd() { HideOverlayScreen(); }
    // Store as the base screen on Select, as an overlay elsewhere.
    void OnNotEnoughGems();

    void OnDateStateChanged(Types::DateState dateState) override;
    void OnNpcMatch(Types::INpcModel& npcModel) override;
    void OnOutOfGems(int value) override;
    // The connection screen is active exactly while `reachable` is false.
    void OnConnectionCheck(bool reachable);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    // The registered screen of that id, or null.
    GameScreen* Find(GameScreenId screenId) const;
    // The registered screen, or null with the error line that names what was asked for.
    GameScreen* Registered(GameScreenId screenId, const char* operation) const;

    inline static Ui::UiEvent<GameScreenId> _onBeforeShowScreen;
    inline static Ui::UiEvent<GameScreenId, bool> _onShowScreen;

    Engine::WeakRef<Engine::GameObject> _connectionScreen;
    Engine::WeakRef<Korvex::DelayedEvent> _showMatchScreenDelayed;
    std::vector<Engine::WeakRef<GameScreen>> _screens;
    Engine::WeakRef<GameScreen> _currentScreen;
    Engine::WeakRef<GameScreen> _previousScreen;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
    std::vector<Engine::WeakRef<GameScreen>> _overlayScreens; // the back is the top
    std::map<GameScreenId, Engine::WeakRef<GameScreen>> _gameScreens;
    int _connectionCheckSubscription = -1;
};

} // namespace Parlune::Screens
