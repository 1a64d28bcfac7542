/*
 * Passes the manager's achievements to the scroll view each time the screen is shown. Both parts
 * are held by weak reference, so SetParts must come before the first Show, and if either is gone
 * the list is left as it was.
 */
#include "economy/achievements/AchievementScreen.h"

#include "economy/achievements/AchievementManager.h"
#include "economy/achievements/AchievementScrollView.h"

namespace Parlune::Screens {

void AchievementScreen::SetParts(UI::AchievementScrollView& scrollView,
                                 AchievementSystem::AchievementManager& achievementManager) {
    _scrollView = Engine::WeakRef<UI::AchievementScrollView>(scrollView);
    _achievementManager = Engine::WeakRef<AchievementSystem::AchievementManager>(achievementManager);
}

void AchievementScreen::Show() {
    GameScreen::Show();
    SetData();
}

void AchievementScreen::SetData() {
    UI::AchievementScrollView* view = _scrollView.Get();
    AchievementSystem::AchievementManager* manager = _achievementManager.Get();
    if (view != nullptr && manager != nullptr) {
        view->SetData(manager->AchievementCollection());
    }
}

} // namespace Parlune::Screens
