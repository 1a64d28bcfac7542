/*
 * Feeds a recycling list from a vector of character pointers it does not own. SetParts registers
 * this object as the data source and Show swaps the data and reloads; GetCellView then passes each
 * cell to the derived class.
 */
#include "characters/matches/NpcScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

#include <utility>

namespace Parlune::UI {

void NpcScrollView::SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView) {
    _list = Engine::WeakRef<Lists::RecyclingList>(list);
    _cellView = std::move(cellView);
    list.SetDataSource(this);
}

void NpcScrollView::Show(std::vector<Types::INpcModel*> npcModels) {
    // Replaced before the reload, which has to find the new data.
    _npcModels = std::move(npcModels);
    if (Lists::RecyclingList* list = _list.Get()) {
        list->ReloadData(0.0f);
    }
}

int NpcScrollView::GetNumberOfCells(Lists::RecyclingList&) {
    return static_cast<int>(_npcModels.size());
}

float NpcScrollView::GetCellSize(Lists::RecyclingList&) {
    return _cellSize;
}

Engine::GameObject& NpcScrollView::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(_cellView);
    // An index out of range still has to return a cell, so it goes back unfilled.
    if (dataIndex >= 0 && dataIndex < static_cast<int>(_npcModels.size())) {
        FillCell(cell, *_npcModels[static_cast<size_t>(dataIndex)]);
    }
    return cell;
}

} // namespace Parlune::UI
