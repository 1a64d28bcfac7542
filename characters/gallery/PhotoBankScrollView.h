#pragma once

#include "characters/gallery/PhotoBankElementData.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"

#include <vector>

namespace Lists {
class RecyclingList;
}

namespace Parlune::UI {

// The gallery's thumbnail strip: the data source of its recycling list. Every cell (a PhotoBankCellView
// built from the cell template) is CELL_SIZE long; the cell of the index given to the last FeedData is the
// selected one.
class PhotoBankScrollView : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    static constexpr float CELL_SIZE = 148.0f;

    // Scene data: the list this view feeds and the template of its cells (each holds a PhotoBankCellView).
    void SetParts(Lists::RecyclingList& list, Lists::CellTemplate photoCellView);

    // Takes the entries, reloads the list from its start and jumps at once to `selectedIndex`.
    void FeedData(std::vector<PhotoBankElementData> data, int selectedIndex);
    // Empties every cell in view.
    void Clear();

    const std::vector<PhotoBankElementData>& Data() const { return _data; }
    int SelectedIndex() const { return _selectedIndex; }
    Lists::RecyclingList* List() const { return _list.Get(); }

    int GetNumberOfCells(Lists::RecyclingList& list) override;
    float GetCellSize(Lists::RecyclingList& list) override;
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override;

private:
    Engine::WeakRef<Lists::RecyclingList> _list;
    Lists::CellTemplate _photoCellView;
    int _selectedIndex = 0;
    std::vector<PhotoBankElementData> _data;
};

} // namespace Parlune::UI
