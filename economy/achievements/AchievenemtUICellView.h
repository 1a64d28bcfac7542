#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
class Text;
} // namespace Ui
namespace Parlune::AchievementSystem {
class IAchievement;
}

namespace Parlune::UI {

// One row of the achievement screen: the caption with the shown level's threshold, the counter towards it, the
// mark of an achievement with levels still open, and the collect button with the level's reward. The shown level
// is the first one not collected, or the last one when all are. Main thread only.
class AchievenemtUICellView : public Engine::Component {
public:
    static constexpr const char* COLLECT = "Collect ";

    // Scene data, set before the row's first frame.
    struct Parts {
        Ui::Text* TxtCaption = nullptr;
        Ui::Text* TxtCounter = nullptr;
        Ui::Button* BtnGetReward = nullptr;
        Engine::GameObject* ImgChallenge = nullptr;
        Ui::Text* TxtBlockedCollectReward = nullptr;
        Ui::Text* TxtCollectReward = nullptr;
    };
    void SetParts(const Parts& parts);

    void Start() override;

    // Shows the achievement (it must outlive the row's use of it).
    void SetData(AchievementSystem::IAchievement& achievement);
    void SetupUI();
    // Collects the shown level and shows the row again.
    void OnBtnGetRewardClicked();

    AchievementSystem::IAchievement* Achievement() const { return _achievement; }

private:
    Engine::WeakRef<Ui::Text> _txtCaption;
    Engine::WeakRef<Ui::Text> _txtCounter;
    Engine::WeakRef<Ui::Button> _btnGetReward;
    Engine::WeakRef<Engine::GameObject> _imgChallenge;
    Engine::WeakRef<Ui::Text> _txtBlockedCollectReward;
    Engine::WeakRef<Ui::Text> _txtCollectReward;
    AchievementSystem::IAchievement* _achievement = nullptr;
};

} // namespace Parlune::UI
