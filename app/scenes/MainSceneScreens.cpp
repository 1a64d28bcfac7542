#include "app/scenes/MainSceneScreens.h"

#include "characters/NotificationData.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PermissionTools.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/components/DelayedEvent.h"
#include "foundation/ui/ControlPanel.h"
#include "foundation/ui/InputBlocker.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/LoginScreen.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/ToggleByScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/notifications/NotificationDeliveryPump.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

using Screens::GameScreenId;

namespace {

// Seconds between a match and its screen: the card has flown out by then.
constexpr float MATCH_SCREEN_DELAY = 1.0f;
constexpr float BAR_HEIGHT = 110.0f;
constexpr float BADGE_SIZE = 36.0f;

// Plain colours until the game gets its visual style.
constexpr Ui::Color SCREEN_COLOR{0.96f, 0.95f, 0.97f};
constexpr Ui::Color OVERLAY_COLOR{0.93f, 0.92f, 0.96f};
constexpr Ui::Color BAR_COLOR{1.0f, 1.0f, 1.0f};
constexpr Ui::Color BUTTON_COLOR{1.0f, 1.0f, 1.0f};
constexpr Ui::Color ICON_COLOR{0.62f, 0.62f, 0.68f};
constexpr Ui::Color ICON_ACTIVE_COLOR{0.93f, 0.25f, 0.45f};
constexpr Ui::Color BADGE_COLOR{0.95f, 0.2f, 0.2f};
constexpr Ui::Color CONNECTION_COLOR{0.0f, 0.0f, 0.0f, 0.8f};

// The screens in draw order: those only ever shown as base screens first, then those that are also pushed
// as overlays, so that an overlay draws above whatever base screen it covers.
constexpr GameScreenId SCREEN_ORDER[] = {GameScreenId::Login,      GameScreenId::Avatar,      GameScreenId::OnBoarding,
                                         GameScreenId::Select,     GameScreenId::Profile,     GameScreenId::Match,
                                         GameScreenId::MatchList,  GameScreenId::Chat,        GameScreenId::NpcProfile,
                                         GameScreenId::SecretLike, GameScreenId::Achievement, GameScreenId::NpcPhoto,
                                         GameScreenId::Dating,     GameScreenId::Store};

Ui::RectTransform& Stretch(Engine::GameObject& object) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

Ui::Image& Panel(Engine::GameObject& object, Ui::Color color) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    return image;
}

Screens::GameScreen& BuildScreen(Engine::GameObject& parent, GameScreenId id) {
    Engine::GameObject& object = parent.CreateChild(ToString(id) + "Screen");
    Stretch(object);
    Panel(object, id == GameScreenId::Dating || id == GameScreenId::NpcPhoto ? OVERLAY_COLOR : SCREEN_COLOR);
    Ui::CanvasGroup& group = object.AddComponent<Ui::CanvasGroup>();
    Screens::GameScreen& screen = id == GameScreenId::Login
                                      ? static_cast<Screens::GameScreen&>(object.AddComponent<Screens::LoginScreen>())
                                      : object.AddComponent<Screens::PlaceholderScreen>(id);
    screen.SetCanvasGroup(group);
    return screen;
}

// A red dot in the button's upper-right corner, hidden until its badge is due.
Engine::GameObject& Badge(Engine::GameObject& button, const char* name) {
    Engine::GameObject& badge = button.CreateChild(name);
    Ui::RectTransform& rect = badge.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({BADGE_SIZE, BADGE_SIZE});
    rect.SetAnchoredPosition({30.0f, 28.0f});
    Ui::Image& dot = Panel(badge, BADGE_COLOR);
    dot.SetRaycastTarget(false);
    dot.SetCornerRadii({BADGE_SIZE / 2, BADGE_SIZE / 2, BADGE_SIZE / 2, BADGE_SIZE / 2});
    badge.SetActive(false);
    return badge;
}

Engine::GameObject& Icon(Engine::GameObject& button, const char* name, Ui::Color color) {
    Engine::GameObject& icon = button.CreateChild(name);
    Ui::RectTransform& rect = icon.AddComponent<Ui::RectTransform>();
    rect.SetSizeDelta({56.0f, 56.0f});
    Panel(icon, color).SetRaycastTarget(false);
    return icon;
}

struct BarButton {
    Ui::Button* button;
    Screens::ToggleByScreen* toggle;
    Engine::GameObject* badge;
};

// One third of the bar: the button, its plain and highlighted icons switched by `target`, and its badge.
BarButton BuildBarButton(Engine::GameObject& bar, const char* name, int slot, GameScreenId target,
                         const char* badgeName) {
    Engine::GameObject& object = bar.CreateChild(name);
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({slot / 3.0f, 0.0f});
    rect.SetAnchorMax({(slot + 1) / 3.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    Panel(object, BUTTON_COLOR);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& icon = Icon(object, "Icon", ICON_COLOR);
    Engine::GameObject& iconActive = Icon(object, "IconActive", ICON_ACTIVE_COLOR);
    iconActive.SetActive(false);
    Screens::ToggleByScreen& toggle = object.AddComponent<Screens::ToggleByScreen>();
    toggle.SetObjects(icon, iconActive);
    toggle.SetTargetScreen(target);
    return BarButton{&button, &toggle, &Badge(object, badgeName)};
}

UI::ControlPanel& BuildControlPanel(Engine::GameObject& canvas, std::shared_ptr<NotificationData> notificationData) {
    Engine::GameObject& bar = canvas.CreateChild("ControlPanel");
    Ui::RectTransform& rect = bar.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, BAR_HEIGHT});
    Panel(bar, BAR_COLOR);
    Ui::CanvasGroup& group = bar.AddComponent<Ui::CanvasGroup>();

    const BarButton store = BuildBarButton(bar, "BtnStore", 0, GameScreenId::Store, "NotifyStore");
    const BarButton select = BuildBarButton(bar, "BtnSelect", 1, GameScreenId::Select, "NotifyProfile");
    const BarButton chat = BuildBarButton(bar, "BtnChat", 2, GameScreenId::MatchList, "NotifyChat");
    Engine::GameObject& count = chat.badge->CreateChild("TxtNotifyChatCount");
    Stretch(count);
    Ui::Text& countText = count.AddComponent<Ui::Text>();
    countText.SetFontSize(22.0f);
    countText.SetAlignment(Ui::TextAnchor::MiddleCenter);
    countText.SetColor(Ui::Color::White());
    countText.SetText("0");

    UI::ControlPanel& panel = bar.AddComponent<UI::ControlPanel>();
    UI::ControlPanel::Parts parts;
    parts.BtnStore = store.button;
    parts.BtnSelect = select.button;
    parts.BtnChat = chat.button;
    parts.CanvasGroup = &group;
    parts.TxtNotifyChatCount = &countText;
    parts.Togleables = {store.toggle, select.toggle, chat.toggle};
    parts.NotifyChat = chat.badge;
    parts.NotifyProfile = select.badge;
    parts.NotifyStore = store.badge;
    panel.SetParts(parts);
    panel.SetNotificationData(std::move(notificationData));
    return panel;
}

UI::InputBlocker& BuildInputBlocker(Engine::GameObject& canvas) {
    Engine::GameObject& object = canvas.CreateChild("InputBlocker");
    Stretch(object);
    UI::InputBlocker& blocker = object.AddComponent<UI::InputBlocker>();
    Engine::GameObject& panel = object.CreateChild("BlockPanel");
    Ui::RectTransform& panelRect = Stretch(panel);
    Panel(panel, Ui::Color::Clear());
    panel.SetActive(false);
    blocker.SetBlockPanel(panelRect);
    return blocker;
}

Engine::GameObject& BuildConnectionScreen(Engine::GameObject& canvas) {
    Engine::GameObject& screen = canvas.CreateChild("ConnectionScreen");
    Stretch(screen);
    Panel(screen, CONNECTION_COLOR);
    Engine::GameObject& caption = screen.CreateChild("TxtNoConnection");
    Stretch(caption);
    Ui::Text& text = caption.AddComponent<Ui::Text>();
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetColor(Ui::Color::White());
    text.SetText("No internet connection");
    screen.SetActive(false);
    return screen;
}

} // namespace

MainSceneScreens BuildMainSceneScreens(Engine::Scene& scene, Engine::GameObject& canvas,
                                       std::shared_ptr<NotificationData> notificationData) {
    MainSceneScreens built;

    Engine::GameObject& managerObject = scene.CreateGameObject("ScreenManager");
    Screens::ScreenManager& manager = managerObject.AddComponent<Screens::ScreenManager>();
    built.Manager = &manager;

    Engine::GameObject& screens = canvas.CreateChild("Screens");
    Stretch(screens);
    for (GameScreenId id : SCREEN_ORDER) {
        Screens::GameScreen& screen = BuildScreen(screens, id);
        manager.AddScreen(screen);
        built.ScreensById[id] = &screen;
    }

    built.Bar = &BuildControlPanel(canvas, std::move(notificationData));
    built.Blocker = &BuildInputBlocker(canvas);
    built.ConnectionScreen = &BuildConnectionScreen(canvas);
    manager.SetConnectionScreen(*built.ConnectionScreen);

    Engine::GameObject& matchLink = managerObject.CreateChild("ShowMatchScreenDelayed");
    Korvex::DelayedEvent& delayed = matchLink.AddComponent<Korvex::DelayedEvent>(MATCH_SCREEN_DELAY);
    const Engine::WeakRef<Screens::LinkToScreen> link(
        matchLink.AddComponent<Screens::LinkToScreen>(GameScreenId::Match));
    delayed.OnEvent = [link] {
        if (Screens::LinkToScreen* target = link.Get()) {
            target->GoToScreen();
        }
    };
    manager.SetShowMatchScreenDelayed(delayed);

    Engine::GameObject& notifications = scene.CreateGameObject("NotificationManager");
    built.NotificationService = &notifications.AddComponent<NotificationManager>();
    built.Scheduler = &notifications.AddComponent<PushScheduler>();
    notifications.AddComponent<Tools::PermissionTools>();
    notifications.AddComponent<::Services::NotificationDeliveryPump>();
    return built;
}

} // namespace Parlune::App
