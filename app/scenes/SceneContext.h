#pragma once

#include "characters/NpcListData.h"
#include "characters/assembly/DeliveryOrderData.h"

#include <functional>
#include <memory>
#include <string>

namespace Services {
class RemoteConfigService;
}

namespace Parlune::App {

// The scenes of the game, by name.
inline constexpr const char* LOADING_SCENE = "Loading";
inline constexpr const char* MAIN_SCENE = "Main";

// What the scene builders share with each other and with the application: the data assets that outlive
// the loading scene and the services the application made. Owned by the application, which outlives every
// scene it builds.
struct SceneContext {
    std::shared_ptr<Data::NpcListData> AllNpc = std::make_shared<Data::NpcListData>();
    std::shared_ptr<Remote::DeliveryOrderData> DeliveryOrder = std::make_shared<Remote::DeliveryOrderData>();
    Services::RemoteConfigService* RemoteConfigService = nullptr; // null: the process-wide one
    std::string OnlineEnvironment = "production";
    // Called on the main scene's first frame.
    std::function<void()> OnMainSceneFirstFrame;
};

} // namespace Parlune::App
