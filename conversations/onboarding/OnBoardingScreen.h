#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::UI {
class OnBoardingView;
}

namespace Parlune::Screens {

// The first screen of a new player (one without a name): the onboarding conversation. When the conversation
// has ended (its closing fade is over) the login screen follows.
//
// The screen follows the view's end while it is enabled; screens stay enabled for the life of the scene.
class OnBoardingScreen : public GameScreen {
public:
    // Scene data, set by the builder (the screen follows the view from then on).
    void SetOnBoardingView(UI::OnBoardingView& view);

    GameScreenId ScreenId() const override { return GameScreenId::OnBoarding; }
    // The base show, then the conversation starts (see OnBoardingView::Show).
    void Show() override;

    void OnEnable() override;
    void OnDisable() override;

    // The view's end: the login screen.
    void OnOnBoardingEnd();

private:
    void Subscribe();
    void Unsubscribe();

    Engine::WeakRef<UI::OnBoardingView> _onBoardingView; // the view may go first when the scene unloads
    Engine::Event<>::Token _endToken = 0;
};

} // namespace Parlune::Screens
