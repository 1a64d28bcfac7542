#pragma once

#include "characters/matches/NpcScrollView.h"

#include <vector>

namespace Parlune::UI {

// The match list's new matches (the secret admirer's tile among them): the data source of their recycling list, one
// NewChatCellView of CELL_SIZE per character (each cell of the template holds one).
class NewChatScrollView : public NpcScrollView {
public:
    static constexpr float CELL_SIZE = 120.0f;

    NewChatScrollView() : NpcScrollView(CELL_SIZE) {}

    // Keeps the characters that are still new (the secret admirer is) and reloads the list from its start.
    void SetData(const std::vector<Types::INpcModel*>& npcModels);

private:
    void FillCell(Engine::GameObject& cell, Types::INpcModel& npc) override;
};

} // namespace Parlune::UI
