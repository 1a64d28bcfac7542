/*
 * Lays out equal cells by arithmetic and gets the filled cells from the data source. ReloadData
 * caches count and cell length, which the Item methods use until the next reload.
 */
#include "platform/lists/RecyclingList.h"

#include "platform/engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Lists {

void RecyclingList::SetDataSource(IRecyclingListDataSource* source) {
    _source = Engine::WeakRef<IRecyclingListDataSource>(source);
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    IRecyclingListDataSource* source = _source.Get();
    // A missing source or a negative answer counts as 0, so the layout never sees negative sizes.
    _count = source != nullptr ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    _cellSize = source != nullptr ? std::max(0.0f, source->GetCellSize(*this)) : 0.0f;
    RecycleAll();
    SetNormalizedPosition(scrollPositionFactor);
}

void RecyclingList::RefreshActiveCellViews() {
    RecycleAll();
    Refresh();
}

float RecyclingList::ItemOffset(int index) {
    // With padding 5, cells of 100 and spacing 10, index 2 starts at 5 + 2 * 110 = 225.
    return PaddingStart() + static_cast<float>(index) * (_cellSize + Spacing());
}

float RecyclingList::ItemLength(int index) {
    (void)index;
    return _cellSize;
}

float RecyclingList::ItemsLength() {
    // Spacing lies only between cells: 3 cells of 100 with spacing 10 take 320.
    return _count > 0 ? static_cast<float>(_count) * _cellSize + static_cast<float>(_count - 1) * Spacing() : 0.0f;
}

Engine::GameObject& RecyclingList::CellForItem(int index) {
    IRecyclingListDataSource* source = _source.Get();
    if (source == nullptr) {
        throw std::logic_error("RecyclingList on '" + Name() +
                               "' has cells to show but no data source; call SetDataSource before ReloadData");
    }
    return source->GetCellView(*this, index);
}

Engine::GameObject& RecyclingList::GetCellView(const CellTemplate& cellTemplate) {
    return Pool().Take(cellTemplate, Content());
}

} // namespace Lists
