/*
 * Stores the gallery's entries and serves them to a recycling list on request. FeedData starts a
 * reload, and the list calls back for the count, the size and the cells; GetCellView then fills a
 * cell and sets its selection, which in turn drives the large photo.
 */
#include "characters/gallery/PhotoBankScrollView.h"

#include "characters/gallery/PhotoBankCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

namespace Parlune::UI {

void PhotoBankScrollView::SetParts(Lists::RecyclingList& list, Lists::CellTemplate photoCellView) {
    _list = Engine::WeakRef<Lists::RecyclingList>(list);
    _photoCellView = std::move(photoCellView);
    list.SetDataSource(this);
}

void PhotoBankScrollView::FeedData(std::vector<PhotoBankElementData> data, int selectedIndex) {
    // The entries and the index are stored before the reload because the list's callbacks read
    // both.
    _data = std::move(data);
    _selectedIndex = selectedIndex;
    if (Lists::RecyclingList* list = _list.Get()) {
        list->ReloadData(0.0f);
        list->JumpToDataIndex(selectedIndex);
    }
}

void PhotoBankScrollView::Clear() {
    Lists::RecyclingList* list = _list.Get();
    if (list == nullptr) {
        return;
    }
    // Only the cells are emptied; the entries and the selected index stay until the next FeedData.
    for (const auto& [index, cell] : list->VisibleCells()) {
        if (PhotoBankCellView* view = cell->GetComponent<PhotoBankCellView>(); view != nullptr && view->Enabled()) {
            view->Clear();
        }
    }
}

int PhotoBankScrollView::GetNumberOfCells(Lists::RecyclingList&) {
    return static_cast<int>(_data.size());
}

float PhotoBankScrollView::GetCellSize(Lists::RecyclingList&) {
    return CELL_SIZE;
}

Engine::GameObject& PhotoBankScrollView::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(_photoCellView);
    // A cell for an index outside the entries is returned without being filled.
    if (PhotoBankCellView* view = cell.GetComponent<PhotoBankCellView>();
        view != nullptr && dataIndex >= 0 && dataIndex < static_cast<int>(_data.size())) {
        // The data goes first, because selecting a cell announces the address it holds at that
        // moment.
        view->SetData(_data[static_cast<size_t>(dataIndex)]);
        view->SetSelected(dataIndex == _selectedIndex);
    }
    return cell;
}

} // namespace Parlune::UI
