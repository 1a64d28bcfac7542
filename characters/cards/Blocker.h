#pragma once

#include "economy/ads/IAdsService.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IAvailableNpcProfileListener.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/types/IUniqueNpcShownListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct DeliveryElement;

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune {
class PushScheduler;
namespace Remote {
struct DeliveryOrderData;
}
namespace Store {
class GemData;
}
} // namespace Parlune

namespace Parlune::UI {

// The deck lock: it paces the swipe deck. When the count of distinct profiles ever shown reaches a threshold
// of the remote deck-lock steps, the lock panel covers the deck with a countdown; the player waits, pays the
// step's price, watches a rewarded advert for one more profile (the lock stays and its clock runs on) or asks
// to be told when it ends. The release raises INewProfileAvailableListener::OnNewProfileAvailable. It also
// shows the out-of-profiles panel while the deck is empty.
//
// Every profile shown for the first time restarts the countdown at the step's full length, also while locked.
// The lock panel is a raycast target over the deck, so while it shows no touch reaches the cards.
//
// Keep it on an object that stays active while the swipe screen is hidden: the countdown and the release run
// on the event bus. Saved in "Application"; the state survives restarts, and a lock whose time has run out
// meanwhile is released on the first frame. Main thread only.
class Blocker : public Engine::Component,
                public Core::ISaveable,
                public Timers::ITimerListener,
                public Types::IAvailableNpcProfileListener,
                public Types::IUniqueNpcShownListener {
public:
    static constexpr const char* FILE_NAME = "Application";
    static constexpr const char* LOCK_TIME_KEY = "Bloker_Lock_Time";
    static constexpr const char* IS_ACTIVE_KEY = "Bloker_Is_Active";
    static constexpr const char* ONE_FREE_PROFILE_KEY = "OneFreeProfileAvailable";
    static constexpr const char* LAST_SECONDS_KEY = "LastSecondsToLock";
    static constexpr const char* LAST_PRICE_KEY = "LastPriceToUnlock";
    static constexpr int DEFAULT_SECONDS_TO_LOCK = 600;
    static constexpr int DEFAULT_PRICE_TO_UNLOCK = 150;
    // The scheduler puts the player's name and ", " in front of the title.
    static constexpr const char* NOTIFICATION_TITLE = "New characters are available.";
    static constexpr const char* NOTIFICATION_TEXT = "Check them out!";

    // Scene data.
    struct Parts {
        Engine::GameObject* BlockerBuy = nullptr;           // the lock panel: countdown, price, three buttons
        Engine::GameObject* BlockerOutOfProfiles = nullptr; // shown while the deck is empty
        Ui::Text* TxtClock = nullptr;
        Ui::Button* BtnNotify = nullptr;
        Ui::Button* BtnOneMoreProfile = nullptr;
        Ui::Button* BtnBuyProfiles = nullptr;
        Ui::Text* TxtPrice = nullptr;
        PushScheduler* Scheduler = nullptr;
        std::shared_ptr<const Remote::DeliveryOrderData> DeliveryOrder;
        std::shared_ptr<Store::GemData> Gems;
    };
    void SetParts(Parts parts);

    // The lock steps that fit the roster: for each id of the order data, the first remote element of that id.
    // An id listed twice logs "Element with id <id> is duplicated. Check source data." for every matching
    // element and keeps the first; an id without an element is left out. An element with a negative price could
    // never be paid (a spend refuses negative amounts), so it is dropped with a warning naming its id.
    struct Thresholds {
        std::map<int, int> TimeById;
        std::map<int, int> PriceById;
    };
    static Thresholds BuildThresholds(const std::vector<int>& order, const std::vector<DeliveryElement>& elements);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnUniqueNpcShown(int value) override;
    void OnProfileCountChanged(int profileCount) override;
    void OnTimerTick() override;

    std::string FileName() const override { return FILE_NAME; }
    void Save() override;
    void Load() override;

    // Read by tests and the scene's pictures.
    bool IsBlockerActive() const { return _isBlockerActive; }
    bool OneFreeProfileAvailable() const { return _oneFreeProfileAvailable; }

private:
    void AfterLoadCheck();
    void Release();
    void ShowClock(int seconds);
    void ShowPrice();
    void SetBuyPanelActive(bool active);
    void OnBtnBuyProfilesClicked();
    void OnBtnOneMoreProfileClicked();
    void OnBtnNotifyClicked();
    void OnRewardReceived();
    Advertisement::IAdsService* Ads();

    Parts _parts;
    Engine::WeakRef<PushScheduler> _pushScheduler;
    int _secondsToLock = DEFAULT_SECONDS_TO_LOCK;
    int _lastSecondsToLock = DEFAULT_SECONDS_TO_LOCK;
    int _lastPriceToUnlock = DEFAULT_PRICE_TO_UNLOCK;
    bool _oneFreeProfileAvailable = false;
    bool _isBlockerActive = false;
    Engine::DateTime _lockTime;
    Core::LazyService<Remote::IRemoteConfig> _remoteConfig;
    Core::LazyService<Advertisement::IAdsService> _adsService;
    Engine::WeakRef<Advertisement::IAdsService> _rewardService;
    Advertisement::IAdsService::SubscriptionId _rewardSubscription = 0;
    std::map<int, int> _timeById;
    std::map<int, int> _priceById;
};

} // namespace Parlune::UI
