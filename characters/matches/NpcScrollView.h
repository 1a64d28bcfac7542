#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"

#include <vector>

namespace Lists {
class RecyclingList;
}
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

// The data source of a recycling list with one cell of a fixed size per character, shared by the match list's
// rows: the rows differ only in which characters they keep and what their cells show.
class NpcScrollView : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    // Scene data: the list this view feeds and the template of its cells.
    void SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView);

    const std::vector<Types::INpcModel*>& Data() const { return _npcModels; }
    Lists::RecyclingList* List() const { return _list.Get(); }

    int GetNumberOfCells(Lists::RecyclingList& list) override;
    float GetCellSize(Lists::RecyclingList& list) override;
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override;

protected:
    explicit NpcScrollView(float cellSize) : _cellSize(cellSize) {}

    // Takes the characters and reloads the list from its start.
    void Show(std::vector<Types::INpcModel*> npcModels);
    // Fills a cell the list hands out (reused or new) with the character it now stands for.
    virtual void FillCell(Engine::GameObject& cell, Types::INpcModel& npc) = 0;

private:
    float _cellSize;
    Engine::WeakRef<Lists::RecyclingList> _list;
    Lists::CellTemplate _cellView;
    std::vector<Types::INpcModel*> _npcModels;
};

} // namespace Parlune::UI
