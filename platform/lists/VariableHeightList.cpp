/*
 * Supplies the scrolling base with row heights found by filling a row and running its layout, and
 * with offsets summed from them. _heights and _marked run in parallel, one entry per item, and
 * changes to the data only edit or mark entries. PrepareItems then does the pending work in order:
 * match the count, check the width, measure marked rows, rebuild the offsets. A source needs to
 * report its new count by the time that runs after a notification.
 */
#include "platform/lists/VariableHeightList.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace Lists {

using Ui::RectTransform;

void VariableHeightList::SetDataSource(IVariableHeightListDataSource* source) {
    _source = Engine::WeakRef<IVariableHeightListDataSource>(source);
    // The builder looks the source up when a row is built, so the template does not keep the
    // source alive. It captures this list, so it must not be used after the list is gone.
    _rowTemplate = {ROW_KEY, [this](Engine::GameObject& row) {
                        if (IVariableHeightListDataSource* s = _source.Get()) {
                            s->BuildRow(*this, row);
                        }
                    }};
}

// Counts the cached entries rather than asking the source, so an index below this count is valid
// for _heights.
int VariableHeightList::ItemCount() {
    return static_cast<int>(_heights.size());
}

void VariableHeightList::SyncCount() {
    IVariableHeightListDataSource* source = _source.Get();
    // A missing source or a negative count is taken as 0 items. Only the end is resized, so
    // changes in the middle need NotifyInserted or NotifyRemoved to keep heights with their items.
    const size_t count = source != nullptr ? static_cast<size_t>(std::max(0, source->GetItemCount(*this))) : 0;
    if (count != _heights.size()) {
        // A count that changed without a notification: the new items at the end are measured.
        _heights.resize(count, 0.0f);
        _marked.resize(count, true);
        _offsetsDirty = true;
        MarkDirty();
    }
}

void VariableHeightList::ReloadData() {
    _heights.clear();
    _marked.clear();
    RecycleAll();
    SyncCount();
    // Needed even though SyncCount marks new entries: with an empty source it sees no change, and
    // the old offsets would still count as valid.
    MarkAllForMeasure();
    Refresh();
}

void VariableHeightList::NotifyInserted(int index, int count) {
    index = std::clamp(index, 0, ItemCount());
    count = std::max(0, count);
    // The 0 is a placeholder until the next PrepareItems measures the new entries.
    _heights.insert(_heights.begin() + index, static_cast<size_t>(count), 0.0f);
    _marked.insert(_marked.begin() + index, static_cast<size_t>(count), true);
    _offsetsDirty = true;
    RecycleAll(); // indexes of the rows in view have moved
}

void VariableHeightList::NotifyRemoved(int index, int count) {
    if (index < 0 || index >= ItemCount() || count <= 0) {
        return;
    }
    // Cuts the range at the end: removing 5 from index 8 of 10 items erases items 8 and 9.
    const int end = std::min(ItemCount(), index + count);
    _heights.erase(_heights.begin() + index, _heights.begin() + end);
    _marked.erase(_marked.begin() + index, _marked.begin() + end);
    _offsetsDirty = true;
    RecycleAll();
}

void VariableHeightList::NotifyChanged(int index) {
    if (index < 0 || index >= ItemCount()) {
        return;
    }
    MarkForMeasure(index);
    if (Engine::GameObject* row = CellAt(index)) {
        // The entry has to go as well as the row, since Refresh asks for a cell only for indexes
        // not listed in _visible.
        _visible.erase(
            std::remove_if(_visible.begin(), _visible.end(), [index](const auto& v) { return v.first == index; }),
            _visible.end());
        Pool().Recycle(*row);
    }
    Refresh();
}

void VariableHeightList::MarkForMeasure(int index) {
    if (index >= 0 && index < ItemCount()) {
        _marked[static_cast<size_t>(index)] = true;
        _offsetsDirty = true;
        MarkDirty();
    }
}

void VariableHeightList::MarkAllForMeasure() {
    std::fill(_marked.begin(), _marked.end(), true);
    _offsetsDirty = true;
    MarkDirty();
}

void VariableHeightList::RefreshVisibleRows() {
    RecycleAll();
    Refresh();
}

void VariableHeightList::JumpToEnd() {
    // With no items the index is -1, and TargetFor answers 0.
    JumpToIndex(ItemCount() - 1, 1.0f, 1.0f);
}

bool VariableHeightList::SmoothScrollToEnd(float duration) {
    return SmoothScrollToIndex(ItemCount() - 1, duration, 1.0f, 1.0f);
}

Engine::GameObject& VariableHeightList::TakeRow() {
    return Pool().Take(_rowTemplate, Content());
}

void VariableHeightList::Measure(int index) {
    IVariableHeightListDataSource* source = _source.Get();
    if (source == nullptr) {
        return;
    }
    Engine::GameObject& row = TakeRow();
    RectTransform& rect = *row.GetComponent<RectTransform>();
    // Measured at the width it will be shown at, so wrapped text gives its real height.
    PlaceCell(row, 0.0f, rect.Size().Y);
    source->UpdateRow(*this, row, index, true);
    Ui::LayoutRebuilder::Rebuild(rect);
    const float preferred = Ui::LayoutRebuilder::PreferredSize(rect, RectTransform::Axis::Vertical);
    // A layout that reports no preferred height falls back to the height the row has now.
    const float height = preferred > 0.0f ? preferred : rect.Size().Y;
    _heights[static_cast<size_t>(index)] = std::max(0.0f, height);
    // Cleared before OnRowMeasured, so a mark the source sets in that callback survives for the
    // next pass.
    _marked[static_cast<size_t>(index)] = false;
    ++_measured;
    source->OnRowMeasured(*this, row, index, height);
    Pool().Recycle(row);
}

void VariableHeightList::PrepareItems() {
    // Measuring calls the source, which may ask for heights or scroll; the nested call returns
    // instead of measuring again.
    if (_preparing) {
        return;
    }
    _preparing = true;
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{_preparing};
    SyncCount();
    const float width = Viewport().Size().X;
    // _measuredWidth starts at -1, so the first pass measures everything.
    if (width != _measuredWidth) {
        _measuredWidth = width;
        std::fill(_marked.begin(), _marked.end(), true);
        _offsetsDirty = true;
    }
    for (size_t i = 0; i < _marked.size(); ++i) {
        if (_marked[i]) {
            Measure(static_cast<int>(i));
            _offsetsDirty = true;
        }
    }
    if (_offsetsDirty) {
        _offsets.resize(_heights.size());
        // With padding 10, spacing 5 and heights 40 and 60, the offsets are 10 and 55.
        float offset = PaddingStart();
        for (size_t i = 0; i < _heights.size(); ++i) {
            _offsets[i] = offset;
            offset += _heights[i] + Spacing();
        }
        _offsetsDirty = false;
    }
}

float VariableHeightList::HeightOf(int index) {
    PrepareItems();
    return index >= 0 && index < ItemCount() ? _heights[static_cast<size_t>(index)] : 0.0f;
}

float VariableHeightList::ItemOffset(int index) {
    if (_offsetsDirty) {
        PrepareItems();
    }
    return _offsets[static_cast<size_t>(index)];
}

float VariableHeightList::ItemLength(int index) {
    return _heights[static_cast<size_t>(index)];
}

float VariableHeightList::ItemsLength() {
    if (_heights.empty()) {
        return 0.0f;
    }
    // Leaves out the start padding and any spacing after the last row: 55 + 60 - 10 = 105 in the
    // same example.
    return ItemOffset(ItemCount() - 1) + _heights.back() - PaddingStart();
}

Engine::GameObject& VariableHeightList::CellForItem(int index) {
    IVariableHeightListDataSource* source = _source.Get();
    // SyncCount gives no rows without a source, so this is reached when the source vanishes
    // between that and the filling of a row.
    if (source == nullptr) {
        throw std::logic_error("VariableHeightList on '" + Name() +
                               "' has rows to show but no data source; call SetDataSource first");
    }
    Engine::GameObject& row = TakeRow();
    source->UpdateRow(*this, row, index, false);
    return row;
}

} // namespace Lists
