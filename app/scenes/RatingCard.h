#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class GameObject;
}
namespace Services {
class InAppReview;
}
namespace Ui {
class Button;
}

namespace Parlune::App {

// Presents the review stand-in's rating prompt in the window: the view shows when the flow is launched and
// its close button hides it. Nothing of it goes back to the game, as on the phone. Main thread only.
class RatingCard : public Engine::Component {
public:
    static constexpr const char* MESSAGE = "Enjoying Parlune? Tell others what you think.";

    struct Parts {
        ::Services::InAppReview* Review = nullptr;
        Engine::GameObject* View = nullptr;
        Ui::Button* Close = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }

    void Start() override;
    void OnDestroy() override;

private:
    Parts _parts;
};

} // namespace Parlune::App
