/*
 * Creates a separate holder on each call, constructed with the name "SelectedNpc".
 */
#include "app/scenes/SceneContext.h"

#include "characters/NpcData.h"

namespace Parlune::App {

std::shared_ptr<Npc::NpcData> NewSelectedNpc() {
    return std::make_shared<Npc::NpcData>("SelectedNpc");
}

} // namespace Parlune::App
