#include "characters/matches/NewChatScrollView.h"

#include "characters/matches/NewChatCellView.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

#include <utility>

namespace Parlune::UI {

void NewChatScrollView::SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView) {
    _list = Engine::WeakRef<Lists::RecyclingList>(list);
    _newChatCellView = std::move(cellView);
    list.SetDataSource(this);
}

void NewChatScrollView::SetData(const std::vector<Types::INpcModel*>& npcModels) {
    // A character whose chat has begun belongs to the active chats.
    std::vector<Types::INpcModel*> kept;
    for (Types::INpcModel* npc : npcModels) {
        if (npc != nullptr && npc->IsNew()) {
            kept.push_back(npc);
        }
    }
    _newMatchedNpc = std::move(kept);
    if (Lists::RecyclingList* list = _list.Get()) {
        list->ReloadData(0.0f);
    }
}

const std::vector<Types::INpcModel*>& NewChatScrollView::Data() const {
    static const std::vector<Types::INpcModel*> none;
    return _newMatchedNpc ? *_newMatchedNpc : none;
}

int NewChatScrollView::GetNumberOfCells(Lists::RecyclingList&) {
    return static_cast<int>(Data().size());
}

float NewChatScrollView::GetCellSize(Lists::RecyclingList&) {
    return CELL_SIZE;
}

Engine::GameObject& NewChatScrollView::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(_newChatCellView);
    const std::vector<Types::INpcModel*>& data = Data();
    if (NewChatCellView* view = cell.GetComponent<NewChatCellView>();
        view != nullptr && dataIndex >= 0 && dataIndex < static_cast<int>(data.size())) {
        view->SetData(*data[static_cast<size_t>(dataIndex)]);
    }
    return cell;
}

} // namespace Parlune::UI
