#pragma once

#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::AchievementSystem {
class AchievementManager;
}
namespace Parlune::UI {
class AchievementScrollView;
}

namespace Parlune::Screens {

// The list of the player's achievements, one row each with its collect button; filled afresh on every showing.
class AchievementScreen : public GameScreen {
public:
    // Scene data.
    void SetParts(UI::AchievementScrollView& scrollView, AchievementSystem::AchievementManager& achievementManager);

    GameScreenId ScreenId() const override { return GameScreenId::Achievement; }
    void Show() override;
    void Hide() override { GameScreen::Hide(); }
    void SetData();

private:
    Engine::WeakRef<UI::AchievementScrollView> _scrollView;
    Engine::WeakRef<AchievementSystem::AchievementManager> _achievementManager;
};

} // namespace Parlune::Screens
