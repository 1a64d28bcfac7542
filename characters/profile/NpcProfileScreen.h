#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::UI {
class DescriptionView;
}

namespace Parlune::Screens {

// The selected character's profile, opened over the chat.
class NpcProfileScreen : public GameScreen {
public:
    // Scene data.
    void SetDescriptionView(UI::DescriptionView& view);

    GameScreenId ScreenId() const override { return GameScreenId::NpcProfile; }
    // Base show, then the profile of the character selected now.
    void Show() override;

private:
    Engine::WeakRef<UI::DescriptionView> _descriptionView;
};

} // namespace Parlune::Screens
