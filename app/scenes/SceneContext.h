#pragma once

#include "characters/NpcListData.h"
#include "characters/assembly/DeliveryOrderData.h"
#include "economy/gems/GemData.h"
#include "foundation/types/NotificationData.h"

#include <functional>
#include <memory>
#include <string>

namespace Services {
class RemoteConfigService;
}

namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::App {

// A fresh holder of the selected character (made where the holder's class is complete, so this header does
// not bring the character records' namespaces into every user of the context).
std::shared_ptr<Npc::NpcData> NewSelectedNpc();

// The scenes of the game, by name.
inline constexpr const char* LOADING_SCENE = "Loading";
inline constexpr const char* MAIN_SCENE = "Main";
// The catalogue address of the portraits a player can pick.
inline constexpr const char* PLAYER_PORTRAITS_ADDRESS = "PlayerAvatars";

// What the scene builders share with each other and with the application: the data assets that outlive
// the loading scene and the services the application made. Owned by the application, which outlives every
// scene it builds.
struct SceneContext {
    std::shared_ptr<Data::NpcListData> AllNpc = std::make_shared<Data::NpcListData>();
    std::shared_ptr<Remote::DeliveryOrderData> DeliveryOrder = std::make_shared<Remote::DeliveryOrderData>();
    // The count of matched characters with unread messages (the chat badge shows it).
    std::shared_ptr<NotificationData> Notifications = std::make_shared<NotificationData>();
    // The selected character: the one whose chat, profile and photos are open.
    std::shared_ptr<Npc::NpcData> SelectedNpc = NewSelectedNpc();
    // The gem wallet, the one balance of the game: loaded by the main scene's build, shown by the gem counter
    // and filled by the purchaser.
    std::shared_ptr<Store::GemData> Gems = std::make_shared<Store::GemData>();
    ::Services::RemoteConfigService* RemoteConfigService = nullptr; // null: the process-wide one
    std::string OnlineEnvironment = "production";
    // Called on the main scene's first frame.
    std::function<void()> OnMainSceneFirstFrame;
};

} // namespace Parlune::App
