#pragma once

#include "economy/ads/IAdsService.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::Store {
class GemData;
}

namespace Parlune::UI {

class TimerView;

// The store's advert banner: a watched rewarded advert of the place Store pays the remote "store_ads_banner"
// gems, then the banner counts down that value's time before it offers the next one. Rewards asked for by any
// other place pay nothing here; without a loaded advert the button does nothing and the banner stays ready.
//
// Counts down with a TimerView on the game clock's tick, measured again from the saved time when it starts and
// when the game resumes from a pause. Saved in "Application" while enabled. Main thread only.
class AdsBanner : public Engine::Component, public Core::ISaveable {
public:
    static constexpr const char* FILE_NAME = "Application";
    static constexpr const char* RESTART_TIME_KEY = "AdsBannerRestartTime";

    // Scene data.
    struct Parts {
        TimerView* Timer = nullptr;
        Ui::Text* TxtReward = nullptr;
        Ui::Button* BtnGet = nullptr;
        Engine::GameObject* RewardGroup = nullptr; // the ready group, with the watch button
        Engine::GameObject* Clock = nullptr;       // the countdown group
        std::shared_ptr<Store::GemData> Gems;
    };
    void SetParts(Parts parts);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::string FileName() const override { return FILE_NAME; }
    void Save() override;
    void Load() override;

    void OnBtnGetClicked();

private:
    void InitialSetup();
    void SetTimeView();
    void OnRewardReceived();
    void OnTimerCompleted();
    void ShowCountdown(bool counting);

    Parts _parts;
    Engine::WeakRef<TimerView> _timerView;
    int _reward = 0;
    int _rewardGemPeriod = 0;
    bool _hasValidRestartTime = false;
    Engine::DateTime _restartTime;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    Core::LazyService<Advertisement::IAdsService> _adsService;
    Engine::WeakRef<Advertisement::IAdsService> _rewardService;
    Advertisement::IAdsService::SubscriptionId _rewardSubscription = 0;
    Engine::Event<>::Token _completedToken = 0;
};

} // namespace Parlune::UI
