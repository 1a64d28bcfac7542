/*
 * Builds the main scene's screen layer: the screens, the bottom bar, the input blocker, the
 * connection screen and the notification objects. BuildMainSceneScreens creates the manager first,
 * registers each screen with it as it is built, and then adds the other canvas parts as later
 * siblings, which draw above the screens. The result carries borrowed pointers that the content
 * builders use to find their screens. BuildGemCounter is one of these, so it has to run after
 * BuildMainSceneScreens.
 */
#include "app/scenes/MainSceneScreens.h"

#include "app/scenes/SceneLayout.h"
#include "characters/gallery/NpcPhotoScreen.h"
#include "characters/matches/MatchListScreen.h"
#include "characters/matches/MatchScreen.h"
#include "characters/player/AvatarScreen.h"
#include "characters/player/ProfileScreen.h"
#include "characters/profile/NpcProfileScreen.h"
#include "characters/secret/SecretLikeScreen.h"
#include "conversations/chat/ChatScreen.h"
#include "conversations/dating/DatingScreen.h"
#include "conversations/onboarding/OnBoardingScreen.h"
#include "economy/achievements/AchievementScreen.h"
#include "economy/gems/GemData.h"
#include "economy/gems/GemView.h"
#include "economy/notifications/NotificationManager.h"
#include "economy/notifications/PermissionTools.h"
#include "economy/notifications/PushScheduler.h"
#include "economy/store/StoreScreen.h"
#include "foundation/components/DelayedEvent.h"
#include "foundation/types/NotificationData.h"
#include "foundation/ui/ControlPanel.h"
#include "foundation/ui/InputBlocker.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/LoginScreen.h"
#include "foundation/ui/PlaceholderScreen.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/SelectScreen.h"
#include "foundation/ui/ToggleByScreen.h"
#include "foundation/ui/style/Style.h"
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

using SceneLayout::Stretch;

using UI::Style;

// The store screen's gem counter: a pill wide enough for seven digits, and its icon.
constexpr float GEM_COUNTER_WIDTH = 240.0f;
constexpr float GEM_COUNTER_HEIGHT = 72.0f;
// Has to fit the pill's height: 44 in 72 leaves 14 above and 14 below, as the icon is centred
// vertically.
constexpr float GEM_ICON_SIZE = 44.0f;
constexpr const char* GEM_SPRITE = "Gem";

// The veil of the connection screen over whatever is shown.
constexpr Ui::Color CONNECTION_VEIL{0.16f, 0.08f, 0.14f, 0.78f};

// The screens in draw order: those only ever shown as base screens first, then those that are also pushed
// as overlays, so that an overlay draws above whatever base screen it covers.
constexpr GameScreenId SCREEN_ORDER[] = {GameScreenId::Login,      GameScreenId::Avatar,      GameScreenId::OnBoarding,
                                         GameScreenId::Select,     GameScreenId::Profile,     GameScreenId::Match,
                                         GameScreenId::MatchList,  GameScreenId::Chat,        GameScreenId::NpcProfile,
                                         GameScreenId::SecretLike, GameScreenId::Achievement, GameScreenId::NpcPhoto,
                                         GameScreenId::Dating,     GameScreenId::Store};

// Gives an object a flat colour. Raycasts are left as they are, unlike on the icons and badges
// here, because callers use the panel as a hit area or to cover the screen.
Ui::Image& Panel(Engine::GameObject& object, Ui::Color color) {
    Ui::Image& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    return image;
}

// The screens whose own class is built; the others hold their place with a placeholder.
Screens::GameScreen& ScreenOf(Engine::GameObject& object, GameScreenId id) {
    // Maps an id to its component class. A new screen needs a case here and also a place in
    // SCREEN_ORDER, since the build loop walks that list.
    switch (id) {
    case GameScreenId::Login:
        return object.AddComponent<Screens::LoginScreen>();
    case GameScreenId::Avatar: // the contents of these two and the login's come from BuildMainSceneProfile
        return object.AddComponent<Screens::AvatarScreen>();
    case GameScreenId::Profile:
        return object.AddComponent<Screens::ProfileScreen>();
    case GameScreenId::Select:
        return object.AddComponent<Screens::SelectScreen>();
    case GameScreenId::NpcPhoto:
        return object.AddComponent<Screens::NpcPhotoScreen>();
    case GameScreenId::SecretLike:
        return object.AddComponent<Screens::SecretLikeScreen>(); // its cards come from BuildSecretLikeScreen
    case GameScreenId::Chat:
        return object.AddComponent<Screens::ChatScreen>(); // its parts come from BuildMainSceneChat
    case GameScreenId::Match: // the contents of these three come from BuildMainSceneMatches
        return object.AddComponent<Screens::MatchScreen>();
    case GameScreenId::MatchList:
        return object.AddComponent<Screens::MatchListScreen>();
    case GameScreenId::NpcProfile:
        return object.AddComponent<Screens::NpcProfileScreen>();
    case GameScreenId::Dating:
        return object.AddComponent<Screens::DatingScreen>(); // its contents come from BuildMainSceneDating
    case GameScreenId::OnBoarding:
        return object.AddComponent<Screens::OnBoardingScreen>(); // its contents come from BuildMainSceneOnBoarding
    case GameScreenId::Store:
        return object.AddComponent<Screens::StoreScreen>(); // its contents come from BuildStoreScreen
    case GameScreenId::Achievement:
        return object.AddComponent<Screens::AchievementScreen>(); // its rows come from BuildMainSceneAchievements
    default:
        // The placeholder is told its id because one class stands in for whichever screen has no
        // case above.
        return object.AddComponent<Screens::PlaceholderScreen>(id);
    }
}

// Makes the full-screen object with its background and canvas group, and lets ScreenOf pick the
// component. Contents added later become children of this object and so draw over the background.
Screens::GameScreen& BuildScreen(Engine::GameObject& parent, GameScreenId id) {
    Engine::GameObject& object = parent.CreateChild(ToString(id) + "Screen");
    Stretch(object);
    Style::ApplyBackground(object.AddComponent<Ui::Image>());
    Ui::CanvasGroup& group = object.AddComponent<Ui::CanvasGroup>();
    Screens::GameScreen& screen = ScreenOf(object, id);
    // The group sits on the screen's own object, so it covers the background and the contents
    // added later as one.
    screen.SetCanvasGroup(group);
    return screen;
}

// A round badge at the icon's upper-right corner, hidden until it is due.
Engine::GameObject& Badge(Engine::GameObject& button, const char* name) {
    Engine::GameObject& badge = button.CreateChild(name);
    Ui::RectTransform& rect = badge.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({Style::BADGE_SIZE, Style::BADGE_SIZE});
    // Measured from the button's centre, not its corner, so the badge keeps its place on the icon
    // when the button's width changes with the screen.
    rect.SetAnchoredPosition({30.0f, 30.0f});
    Ui::Image& dot = badge.AddComponent<Ui::Image>();
    Style::ApplyBadge(dot);
    // Taps on the badge must reach the button beneath it.
    dot.SetRaycastTarget(false);
    badge.SetActive(false);
    return badge;
}

// Makes one of a bar button's two icons. Both have the same size and place, and ToggleByScreen
// switches between them. `active` selects the styling of the highlighted one.
Engine::GameObject& Icon(Engine::GameObject& button, const char* name, const std::string& sprite, bool active) {
    Engine::GameObject& icon = button.CreateChild(name);
    Ui::RectTransform& rect = icon.AddComponent<Ui::RectTransform>();
    rect.SetSizeDelta({Style::BAR_ICON_SIZE, Style::BAR_ICON_SIZE});
    Ui::Image& image = icon.AddComponent<Ui::Image>();
    image.LoadSprite(sprite);
    Style::ApplyBarIcon(image, active);
    image.SetRaycastTarget(false);
    return icon;
}

// What BuildControlPanel needs from one finished button to fill the panel's parts. The pointers
// are borrowed from the scene objects.
struct BarButton {
    Ui::Button* Button;
    Screens::ToggleByScreen* Toggle;
    Engine::GameObject* Badge;
};

// One third of the bar: the button, its plain and highlighted icons switched by `target`, and its badge.
BarButton BuildBarButton(Engine::GameObject& bar, const char* name, int slot, GameScreenId target,
                         const std::string& iconSprite, const char* badgeName) {
    Engine::GameObject& object = bar.CreateChild(name);
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    // The slot runs from 0 to 2, and the anchors alone set the width because the size delta is
    // zero. Slot 1 spans from 0.333 to 0.667 of the bar. The divisor must stay a float, as
    // whole-number division would give 0 for each left edge.
    rect.SetAnchorMin({slot / 3.0f, 0.0f});
    rect.SetAnchorMax({(slot + 1) / 3.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    Panel(object, Ui::Color::Clear()); // the button's hit area
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& icon = Icon(object, "Icon", iconSprite, false);
    // The highlighted sprite's name is the plain one with "Active" added, so "BarStore" needs a
    // "BarStoreActive" beside it.
    Engine::GameObject& iconActive = Icon(object, "IconActive", iconSprite + "Active", true);
    // Hidden at first so that the two icons do not show on top of each other before the toggle has
    // run.
    iconActive.SetActive(false);
    Screens::ToggleByScreen& toggle = object.AddComponent<Screens::ToggleByScreen>();
    toggle.SetObjects(icon, iconActive);
    toggle.SetTargetScreen(target);
    // The badge is created after both icons and therefore draws over them.
    return BarButton{&button, &toggle, &Badge(object, badgeName)};
}

// Builds the bar along the canvas's bottom edge, with its three buttons, and gives the panel
// component their pointers once all of them exist.
UI::ControlPanel& BuildControlPanel(Engine::GameObject& canvas, std::shared_ptr<NotificationData> notificationData) {
    Engine::GameObject& bar = canvas.CreateChild("ControlPanel");
    Ui::RectTransform& rect = bar.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    // With the pivot on the lower edge the bar grows upwards from the bottom of the screen, so a
    // change of BOTTOM_BAR_HEIGHT moves its top edge alone.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, Style::BOTTOM_BAR_HEIGHT});
    Style::ApplyBottomBar(bar.AddComponent<Ui::Image>());
    Ui::CanvasGroup& group = bar.AddComponent<Ui::CanvasGroup>();

    // The names do not all match the targets: the chat button is highlighted on MatchList, not on
    // Chat, and the badge of the select button is the panel's NotifyProfile.
    const BarButton store = BuildBarButton(bar, "BtnStore", 0, GameScreenId::Store, "BarStore", "NotifyStore");
    const BarButton select = BuildBarButton(bar, "BtnSelect", 1, GameScreenId::Select, "BarCards", "NotifyProfile");
    const BarButton chat = BuildBarButton(bar, "BtnChat", 2, GameScreenId::MatchList, "BarChats", "NotifyChat");
    // As a child of the badge the count is hidden and shown with it, so the starting "0" is not
    // seen while the badge is off.
    Engine::GameObject& count = chat.Badge->CreateChild("TxtNotifyChatCount");
    Stretch(count);
    Ui::Text& countText = count.AddComponent<Ui::Text>();
    Style::ApplyText(countText, Style::TextRole::Small);
    countText.SetAlignment(Ui::TextAnchor::MiddleCenter);
    countText.SetColor(Style::TEXT_ON_PRIMARY);
    countText.SetText(Style::Bold("0"));

    UI::ControlPanel& panel = bar.AddComponent<UI::ControlPanel>();
    UI::ControlPanel::Parts parts;
    parts.BtnStore = store.Button;
    parts.BtnSelect = select.Button;
    parts.BtnChat = chat.Button;
    parts.CanvasGroup = &group;
    parts.TxtNotifyChatCount = &countText;
    parts.Togleables = {store.Toggle, select.Toggle, chat.Toggle};
    parts.NotifyChat = chat.Badge;
    parts.NotifyProfile = select.Badge;
    parts.NotifyStore = store.Badge;
    panel.SetParts(parts);
    panel.SetNotificationData(std::move(notificationData));
    return panel;
}

// The component sits on the outer object, which stays active, and the child panel is what gets
// switched on. The panel is fully transparent, but its image can still take the taps meant for
// what lies below.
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

// Builds the hidden veil with its message. The veil's alpha of 0.78 lets the screen underneath
// show through faintly. The caller hands the object to the screen manager.
Engine::GameObject& BuildConnectionScreen(Engine::GameObject& canvas) {
    Engine::GameObject& screen = canvas.CreateChild("ConnectionScreen");
    Stretch(screen);
    Panel(screen, CONNECTION_VEIL);
    Engine::GameObject& caption = screen.CreateChild("TxtNoConnection");
    Stretch(caption);
    Ui::Text& text = caption.AddComponent<Ui::Text>();
    Style::ApplyText(text, Style::TextRole::Title);
    text.SetAlignment(Ui::TextAnchor::MiddleCenter);
    text.SetColor(Style::TEXT_ON_PRIMARY);
    text.SetText(Style::Bold("No internet connection"));
    screen.SetActive(false);
    return screen;
}

} // namespace

// Without a store screen in the map nothing is built and the gem data is let go.
void BuildGemCounter(const MainSceneScreens& screens, std::shared_ptr<Store::GemData> wallet) {
    const auto store = screens.ScreensById.find(GameScreenId::Store);
    if (store == screens.ScreensById.end()) {
        return;
    }
    Engine::GameObject& pill = store->second->GetGameObject().CreateChild("GemCounter");
    Ui::RectTransform& rect = pill.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({1.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // Anchors and pivot all sit in the upper-right corner, so the negative offsets below move the
    // pill inwards by the margin on both sides.
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({GEM_COUNTER_WIDTH, GEM_COUNTER_HEIGHT});
    rect.SetAnchoredPosition({-Style::SCREEN_MARGIN, -Style::SCREEN_MARGIN});
    Style::ApplyCard(pill.AddComponent<Ui::Image>());

    Engine::GameObject& icon = pill.CreateChild("Icon");
    Ui::RectTransform& iconRect = icon.AddComponent<Ui::RectTransform>();
    iconRect.SetAnchorMin({0.0f, 0.5f});
    iconRect.SetAnchorMax({0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    iconRect.SetSizeDelta({GEM_ICON_SIZE, GEM_ICON_SIZE});
    iconRect.SetAnchoredPosition({Style::SPACE_S, 0.0f});
    Ui::Image& iconImage = icon.AddComponent<Ui::Image>();
    iconImage.LoadSprite(GEM_SPRITE);
    iconImage.SetRaycastTarget(false);

    // The count takes the rest of the pill. Plain digits: the view counts on from the number the label shows.
    Engine::GameObject& count = pill.CreateChild("TxtGemCount");
    Ui::RectTransform& countRect = count.AddComponent<Ui::RectTransform>();
    countRect.SetAnchorMin({0.0f, 0.0f});
    countRect.SetAnchorMax({1.0f, 1.0f});
    // The count begins after the icon: its inset SPACE_S, its 44 units of width, and a small gap.
    // The right offset is negative because it is measured inwards from the right edge.
    countRect.SetOffsetMin({Style::SPACE_S + GEM_ICON_SIZE + Style::SPACE_XS, 0.0f});
    countRect.SetOffsetMax({-Style::SPACE_M, 0.0f});
    Ui::Text& text = count.AddComponent<Ui::Text>();
    Style::ApplyText(text, Style::TextRole::Heading);
    text.SetAlignment(Ui::TextAnchor::MiddleRight);
    text.SetColor(Style::TEXT);
    // Added last because the view takes the finished label in its constructor.
    pill.AddComponent<Store::GemView>(std::move(wallet), text, GEM_COUNTER_DELAY);
}

MainSceneScreens BuildMainSceneScreens(Engine::Scene& scene, Engine::GameObject& canvas,
                                       std::shared_ptr<NotificationData> notificationData) {
    MainSceneScreens built;

    Engine::GameObject& managerObject = scene.CreateGameObject("ScreenManager");
    // The manager has to exist before the loop, which registers the screens with it.
    Screens::ScreenManager& manager = managerObject.AddComponent<Screens::ScreenManager>();
    built.Manager = &manager;

    Engine::GameObject& screens = canvas.CreateChild("Screens");
    Stretch(screens);
    for (GameScreenId id : SCREEN_ORDER) {
        Screens::GameScreen& screen = BuildScreen(screens, id);
        manager.AddScreen(screen);
        // The content builders look their screens up in this map by id.
        built.ScreensById[id] = &screen;
    }

    // The order of these three matters. The blocker lies over the bar as well as the screens, so
    // it holds back taps on both, and the connection screen covers all of them.
    built.Bar = &BuildControlPanel(canvas, std::move(notificationData));
    built.Blocker = &BuildInputBlocker(canvas);
    built.ConnectionScreen = &BuildConnectionScreen(canvas);
    manager.SetConnectionScreen(*built.ConnectionScreen);

    Engine::GameObject& matchLink = managerObject.CreateChild("ShowMatchScreenDelayed");
    // When the one-second delay has passed, the event calls the link beside it, which goes to the
    // match screen. The manager is given the event, not the link.
    Korvex::DelayedEvent& delayed = matchLink.AddComponent<Korvex::DelayedEvent>(MATCH_SCREEN_DELAY);
    // The callback holds a weak reference, so if the link is destroyed before the event fires, Get
    // returns null and nothing happens.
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
    // Kept in the result because other builders need it: BuildSecretNpcSet passes it to the secret
    // NPC set.
    built.Scheduler = &notifications.AddComponent<PushScheduler>();
    // These two work as components on the object, and the result has no field for them.
    notifications.AddComponent<Tools::PermissionTools>();
    notifications.AddComponent<::Services::NotificationDeliveryPump>();
    return built;
}

} // namespace Parlune::App
