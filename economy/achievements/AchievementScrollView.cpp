/*
 * Feeds achievements to a recycling list, which asks this view for the number of cells, their size
 * and a filled cell for an index. SetParts registers the view as the data source; SetData then
 * copies the pointers and reloads the list. The achievements are not owned, so they must outlive
 * their use here.
 */
#include "economy/achievements/AchievementScrollView.h"

#include "economy/achievements/AchievenemtUICellView.h"
#include "economy/achievements/IAchievement.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"

namespace Parlune::UI {

void AchievementScrollView::SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView) {
    _list = Engine::WeakRef<Lists::RecyclingList>(list);
    _cellView = std::move(cellView);
    list.SetDataSource(this);
}

void AchievementScrollView::SetData(const std::vector<AchievementSystem::IAchievement*>& achievements) {
    _achievements = achievements;
    if (Lists::RecyclingList* list = _list.Get()) {
        list->ReloadData(0.0f);
    }
}

int AchievementScrollView::GetNumberOfCells(Lists::RecyclingList&) {
    return static_cast<int>(_achievements.size());
}

float AchievementScrollView::GetCellSize(Lists::RecyclingList&) {
    return CELL_SIZE;
}

Engine::GameObject& AchievementScrollView::GetCellView(Lists::RecyclingList& list, int dataIndex) {
    Engine::GameObject& cell = list.GetCellView(_cellView);
    // An index out of range still returns a cell, because the signature needs a reference, but
    // leaves it unfilled.
    if (dataIndex >= 0 && dataIndex < static_cast<int>(_achievements.size())) {
        if (AchievenemtUICellView* row = cell.GetComponent<AchievenemtUICellView>()) {
            row->SetData(*_achievements[static_cast<size_t>(dataIndex)]);
        }
    }
    return cell;
}

} // namespace Parlune::UI
