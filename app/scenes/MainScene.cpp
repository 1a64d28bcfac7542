#include "app/scenes/MainScene.h"

#include "app/scenes/MainSceneGallery.h"
#include "app/scenes/MainScenePopups.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/MainSceneStarted.h"
#include "app/scenes/MainSceneStore.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingDataProvider.h"
#include "foundation/services/ResourceService.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/stats/PlayTimeTracker.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"

#include <exception>
#include <string>

namespace Parlune::App {
namespace {

// The portraits a player can pick: scene data, read while the scene is built.
std::shared_ptr<const Player::PlayerAvatarData> LoadPlayerPortraits() {
    const Assets::ResourceLocation* location =
        Assets::AssetStore::Instance().FindLocation(PLAYER_PORTRAITS_ADDRESS, Player::PlayerAvatarData::ASSET_TYPE);
    if (location == nullptr) {
        Engine::Log::Error(std::string("The catalogue has no \"") + PLAYER_PORTRAITS_ADDRESS +
                           "\" player portraits: the player profile has no portraits to show");
        return nullptr;
    }
    try {
        return Player::PlayerAvatarData::FromManifest(*location, Engine::Application::StreamingAssetsPath());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The player portraits cannot be read: ") + e.what());
        return nullptr;
    }
}

// The wallet is a shared asset of the application; it is loaded (its saved balance read) while the scene that
// first uses it is built, so that every component of the scene sees the saved balance from its first frame.
void BuildWallet(const SceneContext& context) {
    context.Gems->Enable();
}

void BuildApplicationStats(Engine::Scene& scene) {
    scene.CreateGameObject("ApplicationStats").AddComponent<Core::ApplicationStats>();
}

void BuildResourceService(Engine::Scene& scene) {
    scene.CreateGameObject("ResourceService").AddComponent<Core::ResourceService>();
}

// A date request loads the selected character's date of its chapter into the container the date screen reads;
// a date that cannot be loaded ends in DateState::LoadFailed, which opens the date-failed popup.
void BuildDatingDataProvider(Engine::Scene& scene, const SceneContext& context) {
    scene.CreateGameObject("DatingDataProvider")
        .AddComponent<Tools::DatingDataProvider>(context.SelectedNpc, std::make_shared<Chat::DatingContainer>());
}

} // namespace

// The order the pieces need:
//  1. The wallet loads while the scene is built, before any component of the scene starts: the gem counter
//     shows the saved balance at once, and the purchaser settles its ledger against that balance.
//  2. ApplicationStats is enabled (on the event bus) with the scene, before the purchaser's first frame; the
//     store answers the purchaser's start in a later frame, and only then delivers the purchases still
//     pending, so every grant reaches the first-purchase rule.
//  3. The purchaser, on its first frame: settles the ledger, then starts the store, which grants what a
//     previous run left pending once and confirms it.
void BuildMainScene(Engine::Scene& scene, const SceneContext& context) {
    BuildWallet(context);
    BuildApplicationStats(scene);
    BuildResourceService(scene);

    // The screen manager picks the first screen from the saved player name, so the profile must have
    // loaded before the manager starts, and the profile after the save manager (which the loading scene
    // kept alive) has applied its settings.
    Parlune::Services::PlayerInfoService::RegisterExecutionOrder();
    Screens::ScreenManager::RegisterExecutionOrder(typeid(Parlune::Services::PlayerInfoService));

    auto& playerInfo = scene.CreateGameObject("PlayerInfoService").AddComponent<Parlune::Services::PlayerInfoService>();
    playerInfo.SetPlayerAvatarData(LoadPlayerPortraits());
    scene.CreateGameObject("PlayTimeTracker").AddComponent<Tools::PlayTimeTracker>();

    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    const MainSceneScreens screens = BuildMainSceneScreens(scene, canvas, context.Notifications);
    BuildGemCounter(screens, context.Gems);
    BuildMainSceneGallery(screens, context.SelectedNpc, context.Gems);
    BuildMainScenePopups(canvas);
    BuildDatingDataProvider(scene, context);
    BuildPurchaser(scene, context);

    scene.CreateGameObject("MainScene").AddComponent<MainSceneStarted>(context.OnMainSceneFirstFrame);
}

} // namespace Parlune::App
