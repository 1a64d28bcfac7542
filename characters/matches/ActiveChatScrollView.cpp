#include "characters/matches/ActiveChatScrollView.h"

#include "characters/matches/ActiveChatCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

#include <utility>

namespace Parlune::UI {

void ActiveChatScrollView::SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView) {
    _list = Engine::WeakRef<Lists::RecyclingList>(list);
    _matchListCellView = std::move(cellView);
    list.SetDataSource(this);
}

void ActiveChatScrollView::SetData(const std::vector<Types::INpcModel*>& npcModels) {
    _activeMatchedNpc = npcModels;
    if (Lists::RecyclingList* list = _list.Get()) {
        list->ReloadData(0.0f);
    }
}

const std::vector<Types::INpcModel*>& ActiveChatScrollView::Data() const {
    static const std::vector<Types::INpcModel*> none;
    return _activeMatchedNpc ? *_activeMatchedNpc : none;
}

int ActiveChatScrollView::GetNumberOfCells(Lists::RecyclingList&) {
    return static_cast<int>(Data().size());
}

float ActiveChatScrollView::GetCellSize(Lists::RecyclingList&) {
    return CELL_SIZE;
}

Engine::GameObject& ActiveChatScrollView::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(_matchListCellView);
    const std::vector<Types::INpcModel*>& data = Data();
    if (ActiveChatCellView* view = cell.GetComponent<ActiveChatCellView>();
        view != nullptr && dataIndex >= 0 && dataIndex < static_cast<int>(data.size())) {
        view->SetData(*data[static_cast<size_t>(dataIndex)]);
    }
    return cell;
}

} // namespace Parlune::UI
