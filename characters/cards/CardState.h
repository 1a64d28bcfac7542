#pragma once

namespace Parlune::Prototype {

// Which card of the deck a card is: only the front card reacts to drags and buttons.
enum class CardState { Top = 0, Bottom = 1 };

} // namespace Parlune::Prototype
