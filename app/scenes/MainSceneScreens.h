#pragma once

#include "foundation/ui/GameScreenId.h"

#include <map>
#include <memory>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Parlune {
class NotificationData;
class NotificationManager;
class PushScheduler;
namespace Store {
class GemData;
}
namespace Screens {
class GameScreen;
class ScreenManager;
} // namespace Screens
namespace UI {
class ControlPanel;
class InputBlocker;
} // namespace UI
} // namespace Parlune

namespace Parlune::App {

// Seconds between a match and its screen: the card has flown out by then.
inline constexpr float MATCH_SCREEN_DELAY = 1.0f;

// What BuildMainSceneScreens made, for the builders of the screens' contents. The pointers are borrowed:
// they live as long as the scene.
struct MainSceneScreens {
    Screens::ScreenManager* Manager = nullptr;
    // Every screen of GameScreenId by its id; each sits on its own full-screen object under "Screens".
    std::map<Screens::GameScreenId, Screens::GameScreen*> ScreensById;
    UI::ControlPanel* Bar = nullptr;
    UI::InputBlocker* Blocker = nullptr;
    Engine::GameObject* ConnectionScreen = nullptr;
    NotificationManager* NotificationService = nullptr;
    PushScheduler* Scheduler = nullptr;
};

// Builds the screen layer of the main scene while the scene is being built:
//  - under `canvas` (a full-screen Canvas object), in draw order: "Screens" with one object per screen
//    (the login, portrait, swipe and profile screens, and a placeholder for each screen whose own class
//    comes later), the bottom bar
//    "ControlPanel" (buttons "BtnStore", "BtnSelect", "BtnChat" with their badges), the input blocker and
//    the connection screen;
//  - as roots of `scene`: "ScreenManager" (with the delayed link that shows the match screen) and
//    "NotificationManager" (the notification service, the push scheduler, the permission tool and the
//    delivery pump of the local-notification stand-in).
// `notificationData` is the shared unread-chat count that the character set writes and the chat badge
// shows. The screen manager picks its first screen from the player's name, so the scene must also hold
// the player profile, and ScreenManager::RegisterExecutionOrder(typeid(PlayerInfoService)) must run at start-up
// after PlayerInfoService::RegisterExecutionOrder().
MainSceneScreens BuildMainSceneScreens(Engine::Scene& scene, Engine::GameObject& canvas,
                                       std::shared_ptr<NotificationData> notificationData);

// Seconds between a change of the balance and the start of the gem counter's count.
inline constexpr float GEM_COUNTER_DELAY = 0.3f;

// The gem counter of the store screen: a pill at its top with the gem icon and the balance ("GemCounter",
// label "TxtGemCount", counted by a GemView of `wallet`).
void BuildGemCounter(const MainSceneScreens& screens, std::shared_ptr<Store::GemData> wallet);

} // namespace Parlune::App
