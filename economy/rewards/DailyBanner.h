#pragma once

#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune {
class PushScheduler;
namespace Store {
class GemData;
}
} // namespace Parlune

namespace Parlune::UI {

class TimerView;

// The daily reward: a collect button while the reward is ready, else a countdown to the next one. The reward
// can grow with the number taken so far (the remote "daily_reward_list"; "daily_reward" while it is empty), and
// each collection schedules a local notification for the moment the next one is ready. The remind-me button is
// a one-time button in the countdown group: pressed, it hides for good.
//
// Counts down with a TimerView on the game clock's tick and measures against the saved collection time when it
// starts and when the game resumes from a pause, so a wait missed offline is made up then. Saved in
// "Application" while enabled. Main thread only.
class DailyBanner : public Engine::Component, public Core::ISaveable {
public:
    static constexpr const char* FILE_NAME = "Application";
    static constexpr const char* BTN_WARN_ME_KEY = "BtnWarnMe";
    static constexpr const char* RESTART_TIME_KEY = "DailyBannerRestartTime";
    static constexpr const char* COLLECTED_COUNT_KEY = "CollectedCount";
    // The scheduler puts the player's name and ", " in front of the title.
    static constexpr const char* NOTIFICATION_TITLE = "You daily reward is available.";
    static constexpr const char* NOTIFICATION_TEXT = "Collect!";

    // Scene data.
    struct Parts {
        TimerView* Timer = nullptr;
        Ui::Text* TxtReward = nullptr;
        Engine::GameObject* Clock = nullptr;       // the countdown group, with the remind-me button
        Engine::GameObject* RewardGroup = nullptr; // the ready group, with the collect button
        Ui::Button* BtnGet = nullptr;
        Ui::Button* BtnWarnMe = nullptr;
        PushScheduler* Scheduler = nullptr;
        std::shared_ptr<Store::GemData> Gems;
    };
    void SetParts(Parts parts);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Back from a pause: the countdown is measured again from the saved time; the payment stays.
    void OnApplicationPause(bool paused) override;

    std::string FileName() const override { return FILE_NAME; }
    // Also writes the time when nothing was ever collected (the default lies far enough back to read as ready).
    void Save() override;
    void Load() override;

    void OnBtnGetClicked();
    void OnBtnWarnMeClicked();

    // The gems of the next collection and the rewards collected so far.
    int DailyReward() const { return _dailyReward; }
    int CollectedCount() const { return _collectedCount; }

    // The gems of the collection after `collectedCount` taken (a negative count reads as none) from the remote
    // list, which must not be empty: its entry at that count, or its last entry once the list runs out.
    static int RewardOfCollection(const std::vector<int>& list, int collectedCount);

private:
    void InitialSetup();
    void SetProgressiveDailyReward();
    void SetTimeView();
    void OnCompleted();
    void ShowReward();

    Parts _parts;
    Engine::WeakRef<TimerView> _timerView;
    Engine::WeakRef<PushScheduler> _pushScheduler;
    int _collectedCount = 0;
    int _dailyRewardTime = 0;
    int _dailyReward = 0;
    bool _hasValidRestartTime = false;
    Engine::DateTime _restartTime;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    Engine::Event<>::Token _completedToken = 0;
};

} // namespace Parlune::UI
