#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"
#include "platform/lists/IRecyclingListDataSource.h"

#include <optional>
#include <vector>

namespace Lists {
class RecyclingList;
}
namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::UI {

// The match list's active chats: the data source of their recycling list, one ActiveChatCellView of CELL_SIZE per
// character.
class ActiveChatScrollView : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    static constexpr float CELL_SIZE = 222.0f;

    // Scene data: the list this view feeds and the template of its cells (each holds an ActiveChatCellView).
    void SetParts(Lists::RecyclingList& list, Lists::CellTemplate cellView);

    // Takes the characters and reloads the list from its start.
    void SetData(const std::vector<Types::INpcModel*>& npcModels);

    const std::vector<Types::INpcModel*>& Data() const;
    Lists::RecyclingList* List() const { return _list.Get(); }

    int GetNumberOfCells(Lists::RecyclingList& list) override;
    float GetCellSize(Lists::RecyclingList& list) override;
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override;

private:
    Engine::WeakRef<Lists::RecyclingList> _list;
    Lists::CellTemplate _matchListCellView;
    std::optional<std::vector<Types::INpcModel*>> _activeMatchedNpc;
};

} // namespace Parlune::UI
