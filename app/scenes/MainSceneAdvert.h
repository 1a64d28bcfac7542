#pragma once

namespace Engine {
class Scene;
}
namespace Services {
class AdsMediation;
}
namespace Parlune::App {
class AdvertOverlay;
}

namespace Parlune::App {

// The advert's canvas draws above every other canvas of the game, the popups' included.
inline constexpr int ADVERT_SORTING_ORDER = 100;

// The advert on screen, a root "AdvertCanvas" of its own drawn above everything, driven by the AdvertOverlay
// on it: its view "AdvertView" (the veil that swallows taps, hidden while no advert shows) holds the centred
// card "AdvertCard" ("TxtAdvertTitle", "TxtAdvertMessage", the countdown "TxtAdvertSeconds") and the close
// button "BtnCloseAdvert" in the screen's upper-right corner.
AdvertOverlay& BuildAdvertOverlay(Engine::Scene& scene, ::Services::AdsMediation& mediation);

} // namespace Parlune::App
