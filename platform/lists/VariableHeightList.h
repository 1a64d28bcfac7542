#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IVariableHeightListDataSource.h"
#include "platform/lists/ScrollList.h"

#include <vector>

namespace Lists {

// A scrolling list of rows of different heights (the chat history). Heights are measured from the filled
// row's layout and cached per item; items marked for measuring (new, changed, or all of them after the
// viewport's width changed) are measured before the next placement, so offsets are always exact. Rows are
// recycled like RecyclingList's cells; one extra row is used for measuring.
//
// Tell the list about changes of the data: NotifyInserted/Removed/Changed keep the heights of the other
// items; ReloadData measures everything again.
class VariableHeightList : public ScrollList {
public:
    void SetDataSource(IVariableHeightListDataSource* source);

    void ReloadData();
    void NotifyInserted(int index, int count = 1);
    void NotifyRemoved(int index, int count = 1);
    // The item's content changed: it is measured again and its row, when in view, refilled.
    void NotifyChanged(int index);
    void MarkForMeasure(int index);
    void MarkAllForMeasure();
    // Refills the rows in view (heights kept unless marked).
    void RefreshVisibleRows();
    // JumpToIndex(last, 1, 1) / SmoothScrollToIndex(last, duration, 1, 1): the last row's end at the
    // viewport's end.
    void JumpToEnd();
    bool SmoothScrollToEnd(float duration);

    int RowCount() { return ItemCount(); }
    // The cached height of an item (measuring it first when needed).
    float HeightOf(int index);
    int MeasureCount() const { return _measured; }

protected:
    int ItemCount() override;
    float ItemOffset(int index) override;
    float ItemLength(int index) override;
    float ItemsLength() override;
    Engine::GameObject& CellForItem(int index) override;
    void PrepareItems() override;

private:
    static constexpr const char* ROW_KEY = "Row";
    Engine::GameObject& TakeRow();
    void Measure(int index);
    void SyncCount();

    Engine::WeakRef<IVariableHeightListDataSource> _source;
    CellTemplate _rowTemplate;
    std::vector<float> _heights;
    std::vector<bool> _marked;
    std::vector<float> _offsets; // start of each item, padding included; valid while !_offsetsDirty
    bool _offsetsDirty = true;
    float _measuredWidth = -1.0f;
    int _measured = 0;
    bool _preparing = false;
};

} // namespace Lists
