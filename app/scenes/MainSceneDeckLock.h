#pragma once

namespace Parlune::UI {
class Blocker;
}

namespace Parlune::App {

struct MainSceneScreens;
struct SceneContext;

// The deck lock over the swipe screen (build it after BuildSelectScreen and before the character set, so it
// lies over the deck and its buttons and starts before the first profile is dealt): "DeckLock" holds the
// Blocker and its two panels. "BlockerBuy" is the veil over the whole screen with the lock's card (the lock
// icon, "TxtClock", the pay button "BtnBuyProfiles" with "TxtUnlockPrice", "BtnOneMoreProfile" and "BtnNotify");
// "BlockerOutOfProfiles" is the card shown while the deck is empty. Both start hidden. Nothing is built when
// the screen set has no swipe screen.
UI::Blocker* BuildDeckLock(const MainSceneScreens& screens, const SceneContext& context);

} // namespace Parlune::App
