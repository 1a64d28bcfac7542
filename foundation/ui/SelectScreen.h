#pragma once

#include "foundation/ui/GameScreen.h"

namespace Parlune::Screens {

// The swipe screen: the profile deck with its buttons. It shows and hides like every screen; the cards on it
// stay enabled while it is hidden.
class SelectScreen : public GameScreen {
public:
    GameScreenId ScreenId() const override { return GameScreenId::Select; }
};

} // namespace Parlune::Screens
