#include "app/scenes/LoadingScene.h"

#include "characters/assembly/NpcDataAssignTool.h"
#include "characters/photos/PhotoDataService.h"
#include "conversations/ChapterDataProvider.h"
#include "foundation/components/DontDestroy.h"
#include "foundation/loading/Loader.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/Version.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Parlune::App {

namespace {

using Parlune::UI::Style;

constexpr const char* CHAPTER_DATA_ADDRESS = "ChapterData";
constexpr const char* LOGO_SPRITE = "AppLogo";

// A child of the given size centred on an anchor point of its parent.
Ui::RectTransform& Placed(Engine::GameObject& object, Ui::Vector2 anchor, Ui::Vector2 size) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    return rect;
}

// A child covering its parent, less the insets (canvas units) on each side.
Ui::RectTransform& Stretched(Engine::GameObject& object, float left = 0.0f, float bottom = 0.0f, float right = 0.0f,
                             float top = 0.0f) {
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

Ui::Text& Label(Engine::GameObject& object, std::string text, Style::TextRole role, Ui::TextAnchor alignment) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    label.SetText(std::move(text));
    Style::ApplyText(label, role);
    label.SetAlignment(alignment);
    return label;
}

// A full-screen view under the canvas, hidden until the loader shows it: the screen's background (which also
// takes the taps meant for what lies under it) and a card in the middle with a title and a line that says
// what happened. Neither view offers anything to do: start-up ends there.
Engine::GameObject& HiddenView(Engine::GameObject& canvas, const char* name, const char* title, const char* body) {
    Engine::GameObject& view = canvas.CreateChild(name);
    Stretched(view);
    Style::ApplyBackground(view.AddComponent<Ui::Image>());

    Engine::GameObject& card = view.CreateChild("Card");
    Placed(card, {0.5f, 0.5f}, {600.0f, 440.0f});
    Style::ApplyCard(card.AddComponent<Ui::Image>());

    Engine::GameObject& heading = card.CreateChild("Title");
    Stretched(heading, Style::SPACE_L, Style::SPACE_L, Style::SPACE_L, Style::SPACE_L);
    Label(heading, Style::Bold(title), Style::TextRole::Title, Ui::TextAnchor::UpperCenter);

    // Below the title's line, so a long message never runs into it.
    Engine::GameObject& message = card.CreateChild("Body");
    Stretched(message, Style::SPACE_L, Style::SPACE_L, Style::SPACE_L,
              Style::SPACE_L + Style::FONT_TITLE + Style::SPACE_M);
    Label(message, body, Style::TextRole::Body, Ui::TextAnchor::MiddleCenter).SetColor(Style::TEXT_MUTED);

    view.SetActive(false);
    return view;
}

// The installed version, small at the foot of the screen ("ver. 1.0.0"), for players who report a problem.
void BuildVersionLabel(Engine::GameObject& canvas) {
    Engine::GameObject& version = canvas.CreateChild("Version");
    Placed(version, {0.5f, 0.06f}, {600.0f, 40.0f});
    Ui::Text& label = Label(version, "", Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter);
    label.SetColor(Style::TEXT_MUTED);
    version.AddComponent<Version>(label);
}

} // namespace

void BuildLoadingScene(Engine::Scene& scene, const SceneContext& context) {
    // Kept alive: the main scene reads the clock, the configuration and the images, and saves on pause.
    Engine::GameObject& clock = scene.CreateGameObject("TimeManager");
    clock.AddComponent<Timers::TimeManager>();
    clock.AddComponent<Korvex::DontDestroy>();

    Engine::GameObject& config = scene.CreateGameObject("RemoteConfig");
    Remote::RemoteConfig& remoteConfig = config.AddComponent<Remote::RemoteConfig>();
    if (context.RemoteConfigService != nullptr) {
        remoteConfig.SetService(context.RemoteConfigService);
    }
    config.AddComponent<Korvex::DontDestroy>();

    Engine::GameObject& photos = scene.CreateGameObject("PhotoDataService");
    Tools::PhotoDataService& photoService = photos.AddComponent<Tools::PhotoDataService>();
    photos.AddComponent<Korvex::DontDestroy>();

    Engine::GameObject& save = scene.CreateGameObject("SaveManager");
    save.AddComponent<Core::SaveManager>();
    save.AddComponent<Korvex::DontDestroy>();

    // Start-up only.
    Engine::GameObject& chapters = scene.CreateGameObject("ChapterDataProvider");
    Tools::ChapterDataProvider& provider = chapters.AddComponent<Tools::ChapterDataProvider>(CHAPTER_DATA_ADDRESS);

    Engine::GameObject& assembly = scene.CreateGameObject("NpcDataAssignTool");
    Tools::NpcDataAssignTool& tool = assembly.AddComponent<Tools::NpcDataAssignTool>();
    tool.SetChapterDataProvider(provider);
    tool.SetAvatarDataService(photoService);
    tool.SetNpcList(context.AllNpc);
    tool.SetDeliveryOrderData(context.DeliveryOrder);

    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    Engine::GameObject& background = canvas.CreateChild("Background");
    Stretched(background);
    Ui::Image& backgroundImage = background.AddComponent<Ui::Image>();
    Style::ApplyBackground(backgroundImage);
    backgroundImage.SetRaycastTarget(false);

    Engine::GameObject& logo = canvas.CreateChild("Logo");
    Placed(logo, {0.5f, 0.62f}, {200.0f, 200.0f});
    logo.AddComponent<Ui::Image>().LoadSprite(LOGO_SPRITE);

    Engine::GameObject& title = canvas.CreateChild("Title");
    Placed(title, {0.5f, 0.48f}, {600.0f, 90.0f});
    Label(title, Style::Bold("Parlune"), Style::TextRole::Display, Ui::TextAnchor::MiddleCenter)
        .SetColor(Style::PRIMARY);

    // The track under the bar; the bar fills it from the left as the main scene loads.
    Engine::GameObject& track = canvas.CreateChild("ProgressTrack");
    Placed(track, {0.5f, 0.2f}, {Style::PROGRESS_WIDTH, Style::PROGRESS_HEIGHT});
    Style::ApplyProgressTrack(track.AddComponent<Ui::Image>());
    Engine::GameObject& bar = track.CreateChild("ProgressBar");
    Stretched(bar);
    Ui::Image& progress = bar.AddComponent<Ui::Image>();
    Style::ApplyProgressFill(progress);
    progress.SetFillAmount(0.0f);

    BuildVersionLabel(canvas);

    Engine::GameObject& connectionScreen =
        HiddenView(canvas, "ConnectionScreen", "No connection",
                   "Parlune needs the internet to start. Check your connection: the game goes on once it is back.");
    Engine::GameObject& noDataView =
        HiddenView(canvas, "NoDataView", "Something went wrong",
                   "The characters could not be loaded. Close Parlune and try again later.");

    Engine::GameObject& loaderObject = scene.CreateGameObject("Loader");
    Core::Loader& loader = loaderObject.AddComponent<Core::Loader>();
    loader.SceneToLoad = MAIN_SCENE;
    loader.SetEnvironment(context.OnlineEnvironment);
    loader.SetProgressImage(progress);
    loader.SetConnectionScreen(connectionScreen);
    loader.SetNoDataView(noDataView);
}

} // namespace Parlune::App
