#pragma once

namespace Engine {
class GameObject;
}

namespace Lists {

class RecyclingList;

// What a RecyclingList shows: the number of cells, the one length they all have along the list, and the
// filled cell of a data index (take it with RecyclingList::GetCellView and fill it; a recycled cell still
// shows what it showed before, so set every part). Called by the list during its refreshes.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellSize(RecyclingList& list) = 0;
    virtual Engine::GameObject& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

} // namespace Lists
