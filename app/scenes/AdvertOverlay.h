#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Services {
class AdsMediation;
struct AdShowing;
} // namespace Services
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::App {

// Draws the advert the mediation service has on screen: the view shows while an advert shows and goes the
// frame after it hides. Every frame it writes the advert's line for its kind and the whole seconds left
// (rounded up, so the last second reads 1, never 0); the close button closes the advert early, which gives a
// rewarded advert no reward. Main thread only.
class AdvertOverlay : public Engine::Component {
public:
    static constexpr const char* REWARDED_TEXT = "Your reward comes when the advert ends";
    static constexpr const char* INTERSTITIAL_TEXT = "The game goes on when the advert ends";

    struct Parts {
        ::Services::AdsMediation* Mediation = nullptr;
        Engine::GameObject* View = nullptr; // shown while an advert shows
        Ui::Text* Message = nullptr;
        Ui::Text* SecondsLeft = nullptr;
        Ui::Button* Close = nullptr;
    };

    // The seconds left as the countdown writes them.
    static std::string SecondsText(double secondsLeft);

    void SetParts(const Parts& parts) { _parts = parts; }

    void Start() override;
    void Update() override;

private:
    void Show(const ::Services::AdShowing& showing);

    Parts _parts;
};

} // namespace Parlune::App
