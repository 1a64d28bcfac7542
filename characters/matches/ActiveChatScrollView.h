#pragma once

#include "characters/matches/NpcScrollView.h"

#include <vector>

namespace Parlune::UI {

// The match list's active chats: the data source of their recycling list, one ActiveChatCellView of CELL_SIZE per
// character (each cell of the template holds one).
class ActiveChatScrollView : public NpcScrollView {
public:
    static constexpr float CELL_SIZE = 222.0f;

    ActiveChatScrollView() : NpcScrollView(CELL_SIZE) {}

    // Takes the characters and reloads the list from its start.
    void SetData(const std::vector<Types::INpcModel*>& npcModels);

private:
    void FillCell(Engine::GameObject& cell, Types::INpcModel& npc) override;
};

} // namespace Parlune::UI
