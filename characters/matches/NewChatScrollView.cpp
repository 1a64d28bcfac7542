/*
 * Narrows the given characters to the new ones and passes them to the base list, whose cells are
 * filled through FillCell.
 */
#include "characters/matches/NewChatScrollView.h"

#include "characters/matches/NewChatCellView.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Parlune::UI {

void NewChatScrollView::SetData(const std::vector<Types::INpcModel*>& npcModels) {
    // A character whose chat has begun belongs to the active chats.
    std::vector<Types::INpcModel*> kept;
    for (Types::INpcModel* npc : npcModels) {
        // Nulls are dropped because the base dereferences the entry for each cell. The order is
        // kept, so an admirer placed first stays first.
        if (npc != nullptr && npc->IsNew()) {
            kept.push_back(npc);
        }
    }
    Show(std::move(kept));
}

void NewChatScrollView::FillCell(Engine::GameObject& cell, Types::INpcModel& npc) {
    if (NewChatCellView* view = cell.GetComponent<NewChatCellView>()) {
        view->SetData(npc);
    }
}

} // namespace Parlune::UI
