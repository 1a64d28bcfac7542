#include "devtools/screens/CheatScreen.h"

#include "economy/gems/GemData.h"
#include "platform/engine/GameObject.h"

namespace Parlune::Screens {

// The wallet saves each change at once.
void CheatScreen::AddGems() {
    if (_gemData) {
        _gemData->Add(GEMS_PER_TAP);
    }
}

void CheatScreen::Close() {
    GetGameObject().SetActive(false);
}

} // namespace Parlune::Screens
