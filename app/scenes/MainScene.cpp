#include "app/scenes/MainScene.h"

#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/MainSceneStarted.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoService.h"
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

} // namespace

void BuildMainScene(Engine::Scene& scene, const SceneContext& context) {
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
    BuildMainSceneScreens(scene, canvas, context.Notifications);

    scene.CreateGameObject("MainScene").AddComponent<MainSceneStarted>(context.OnMainSceneFirstFrame);
}

} // namespace Parlune::App
