#pragma once

#include <vector>

namespace Engine {
class GameObject;
}
namespace Parlune::UI {
class NpcTag;
}

namespace Parlune::App {

// The row of hashtag chips on a character's card: "HashTags" under `card`, inside the card's side margins,
// its lower edge `bottom` above the card's, with three hidden chips ("HashTag0".."HashTag2") that the card
// fills from the character's tags. Both the deck's cards and the profile's card wear the same row.
std::vector<UI::NpcTag*> BuildHashTagRow(Engine::GameObject& card, float bottom);

} // namespace Parlune::App
