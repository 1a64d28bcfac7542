#pragma once

#include "characters/NpcData.h"
#include "characters/photos/IPhotoDataService.h"
#include "foundation/services/LazyService.h"
#include "platform/lists/CellTemplate.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <memory>

namespace Parlune::Chat {

// What the chat history's rows are drawn with, set by the scene: the row template, the bubbles' corners, the
// selected character (its colours, avatar and photo records) and the text colour of its bubbles.
class MyParams {
public:
    Lists::CellTemplate RowTemplate;
    Ui::Color NpcTextColor{0.0f, 0.0f, 0.0f, 1.0f};

    void SetNpcModiferRadius(Ui::CornerRadii radii) { _npcModiferRadius = radii; }
    void SetPlayerModiferRadius(Ui::CornerRadii radii) { _playerModiferRadius = radii; }
    void SetSelectedNpc(std::shared_ptr<Npc::NpcData> selectedNpc) { _selectedNpc = std::move(selectedNpc); }

    const Ui::CornerRadii& NpcModiferRadius() const { return _npcModiferRadius; }
    const Ui::CornerRadii& PlayerModiferRadius() const { return _playerModiferRadius; }
    const std::shared_ptr<Npc::NpcData>& SelectedNpc() const { return _selectedNpc; }
    // From the service registry on first use; null (with the registry's error line) while there is none.
    Tools::IPhotoDataService* PhotoDataService() { return _photoDataService.Service(); }

private:
    Ui::CornerRadii _npcModiferRadius;
    Ui::CornerRadii _playerModiferRadius;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    Core::LazyService<Tools::IPhotoDataService> _photoDataService;
};

} // namespace Parlune::Chat
