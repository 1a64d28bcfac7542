#pragma once

#include "platform/ui/Color.h"

namespace Parlune::Npc {

// The colours a character gets when it is matched: the two ends of its gradient (list cells, chat bubbles)
// and its outline. A new set is opaque white throughout.
class NpcColorSet {
public:
    Ui::Color ColorA = Ui::Color::White();
    Ui::Color ColorB = Ui::Color::White();
    Ui::Color OutlineColor = Ui::Color::White();

    bool operator==(const NpcColorSet&) const = default;
};

} // namespace Parlune::Npc
