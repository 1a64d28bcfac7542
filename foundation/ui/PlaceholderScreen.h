#pragma once

#include "foundation/ui/GameScreen.h"

namespace Parlune::Screens {

// A screen that holds its place in the main scene under its id until the screen's own class is built:
// it shows and hides like every screen and has nothing of its own.
class PlaceholderScreen : public GameScreen {
public:
    explicit PlaceholderScreen(GameScreenId screenId) : _screenId(screenId) {}

    GameScreenId ScreenId() const override { return _screenId; }

private:
    GameScreenId _screenId;
};

} // namespace Parlune::Screens
