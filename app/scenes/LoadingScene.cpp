#include "app/scenes/LoadingScene.h"

#include "characters/assembly/NpcDataAssignTool.h"
#include "characters/photos/PhotoDataService.h"
#include "conversations/ChapterDataProvider.h"
#include "foundation/components/DontDestroy.h"
#include "foundation/loading/Loader.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::App {

namespace {

constexpr const char* CHAPTER_DATA_ADDRESS = "ChapterData";

// A full-screen view under the canvas, hidden until the loader shows it.
Engine::GameObject& HiddenView(Engine::GameObject& canvas, const char* name) {
    Engine::GameObject& view = canvas.CreateChild(name);
    Ui::RectTransform& rect = view.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    view.AddComponent<Ui::Image>();
    view.SetActive(false);
    return view;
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
    Engine::GameObject& bar = canvas.CreateChild("ProgressBar");
    Ui::RectTransform& barRect = bar.AddComponent<Ui::RectTransform>();
    barRect.SetAnchorMin({0.5f, 0.2f});
    barRect.SetAnchorMax({0.5f, 0.2f});
    barRect.SetSizeDelta({520.0f, 24.0f});
    Ui::Image& progress = bar.AddComponent<Ui::Image>();
    progress.SetFillMethod(Ui::Image::FillMethod::Horizontal);
    progress.SetFillAmount(0.0f);
    Engine::GameObject& connectionScreen = HiddenView(canvas, "ConnectionScreen");
    Engine::GameObject& noDataView = HiddenView(canvas, "NoDataView");

    Engine::GameObject& loaderObject = scene.CreateGameObject("Loader");
    Core::Loader& loader = loaderObject.AddComponent<Core::Loader>();
    loader.SceneToLoad = MAIN_SCENE;
    loader.SetEnvironment(context.OnlineEnvironment);
    loader.SetProgressImage(progress);
    loader.SetConnectionScreen(connectionScreen);
    loader.SetNoDataView(noDataView);
}

} // namespace Parlune::App
