#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"
#include "platform/lists/ScrollList.h"

namespace Lists {

// A scrolling list of equal cells (match lists, the photo strip). The data source (a component elsewhere,
// held weakly) gives the count, the cell length and the filled cell of an index; the list keeps cells only
// for the indexes in view and hands the ones scrolled out back through GetCellView (see ScrollList).
//
// The count and the length are read again on ReloadData only, so tell the list when the data changes.
class RecyclingList : public ScrollList {
public:
    void SetDataSource(IRecyclingListDataSource* source);
    IRecyclingListDataSource* DataSource() const { return _source.Get(); }

    // Reads the count and cell length again, refills every cell in view and scrolls to
    // scrollPositionFactor (0: the start, 1: the end).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Refills the cells in view without reading the count again.
    void RefreshActiveCellViews();
    // JumpToIndex under the name the data sources know.
    void JumpToDataIndex(int dataIndex, float viewportFraction = 0.0f, float cellFraction = 0.0f) {
        JumpToIndex(dataIndex, viewportFraction, cellFraction);
    }
    int NumberOfCells() const { return _count; }
    float CellSize() const { return _cellSize; }

    // For data sources: a recycled cell of that template, or a new one built from it.
    Engine::GameObject& GetCellView(const CellTemplate& cellTemplate);

protected:
    int ItemCount() override { return _count; }
    float ItemOffset(int index) override;
    float ItemLength(int index) override;
    float ItemsLength() override;
    Engine::GameObject& CellForItem(int index) override;

private:
    Engine::WeakRef<IRecyclingListDataSource> _source;
    int _count = 0;
    float _cellSize = 0.0f;
};

} // namespace Lists
