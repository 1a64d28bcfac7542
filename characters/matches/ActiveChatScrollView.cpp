/*
 * Passes the given characters on unfiltered to the base list, which calls back into FillCell
 * whenever a cell has to be bound to one.
 */
#include "characters/matches/ActiveChatScrollView.h"

#include "characters/matches/ActiveChatCellView.h"
#include "platform/engine/GameObject.h"

namespace Parlune::UI {

void ActiveChatScrollView::SetData(const std::vector<Types::INpcModel*>& npcModels) {
    Show(npcModels);
}

void ActiveChatScrollView::FillCell(Engine::GameObject& cell, Types::INpcModel& npc) {
    if (ActiveChatCellView* view = cell.GetComponent<ActiveChatCellView>()) {
        view->SetData(npc);
    }
}

} // namespace Parlune::UI
