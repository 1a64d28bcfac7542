#pragma once

#include <memory>

namespace Parlune {
class Tutorial;
namespace Npc {
class NpcData;
}
namespace Prototype {
class Card;
class CardManager;
} // namespace Prototype
} // namespace Parlune

namespace Parlune::App {

struct MainSceneScreens;

// What BuildSelectScreen made; borrowed pointers that live as long as the scene.
struct SelectDeck {
    Prototype::Card* ActiveCard = nullptr;
    Prototype::Card* BackgroundCard = nullptr;
    Prototype::CardManager* Manager = nullptr;
    Tutorial* Hint = nullptr;
};

// The content of the swipe screen (Select), built while the scene is built: the deck ("Deck" with
// "BackgroundCard" behind "ActiveCard"; each card with its avatar, shade, "TxtName", "TxtDescription", three
// hashtag chips, the "TxtLike" and "TxtNope" stamps, the spinner and the reload panel "LoadingInfo" with
// "BtnReload"), the round buttons "BtnNope" and "BtnLike" under it, the first-start hint "Tutorial" over it,
// the card manager on "CardManager" and the button to the player's profile (BuildProfileButton). The cards show the
// front-card and background-card assets that the character set fills. The photo service must be registered already: the
// card views take it while built.
SelectDeck BuildSelectScreen(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> activeCard,
                             std::shared_ptr<Npc::NpcData> backgroundCard);

} // namespace Parlune::App
