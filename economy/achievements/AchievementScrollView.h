#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"

#include <vector>

namespace Lists {
class RecyclingList;
}
namespace Parlune::AchievementSystem {
class IAchievement;
}

namespace Parlune::UI {

// The achievement screen's list: the data source of a recycling list with one AchievenemtUICellView row of
// CELL_SIZE per achievement.
class AchievementScrollView : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    static constexpr float CELL_SIZE = 104.0f;

    // Scene data: the list this view feeds (it becomes the list's data source) and the row template.
    void SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView);

    // Keeps the achievements and reloads the list from its start.
    void SetData(const std::vector<AchievementSystem::IAchievement*>& achievements);

    int GetNumberOfCells(Lists::RecyclingList& list) override;
    float GetCellSize(Lists::RecyclingList& list) override;
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override;

private:
    Engine::WeakRef<Lists::RecyclingList> _list;
    Lists::CellTemplate _cellView;
    std::vector<AchievementSystem::IAchievement*> _achievements;
};

} // namespace Parlune::UI
