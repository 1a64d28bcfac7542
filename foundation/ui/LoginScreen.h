#pragma once

#include "foundation/ui/GameScreen.h"

namespace Parlune::Screens {

// The screen of the login step. It has no state or behaviour of its own: its content (the player-name
// view) brings its own.
class LoginScreen : public GameScreen {
public:
    GameScreenId ScreenId() const override { return GameScreenId::Login; }
};

} // namespace Parlune::Screens
