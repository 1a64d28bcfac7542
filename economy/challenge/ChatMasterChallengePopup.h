#pragma once

#include "economy/challenge/ChatMasterButtonState.h"
#include "economy/challenge/ChatMasterChallengeShowState.h"
#include "economy/challenge/ChatMasterChallengeState.h"
#include "foundation/popups/Popup.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/ISaveable.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/ITimerListener.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Color.h"
#include "platform/ui/UiEvent.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune {
class PushScheduler;
namespace Store {
class GemData;
}
namespace UI {
class ChatMasterButton;
}
} // namespace Parlune

namespace Parlune::Core {

// The chat-master challenge: a ladder of six days of gems. A day becomes collectable one collect period P after
// the previous collection and stays so for another P; a missed window sends the ladder back to day 1 while at
// most three days were collected and ends the challenge once four or five were. Two closes of the popup while a
// day waits (with no collection or reset between them) end it too, and collecting day 6 completes it.
//
// The popup opens on its own when the card screen or the match list is shown while a day is collectable, once
// it is ready to: it stays away on the first showing of the card screen and becomes ready on a later one that
// does not come straight from the match screen. The component stays enabled for the whole scene (only the UI
// root is toggled), so the windows advance on every tick of the game clock whether the popup is open or not.
//
// Saved in "ChatMasterChallenge" by a reset, by each collection of days 1 to 5, by Hide and by the save-all walk.
// A completed challenge's popup destroys its own object at the next launch. Main thread only.
class ChatMasterChallengePopup : public Popups::Popup, public ISaveable, public Timers::ITimerListener {
public:
    static constexpr int DEFAULT_COLLECT_PERIOD = 60;
    static constexpr int LAST_INDEX = 5; // day 6
    static constexpr const char* FILE_NAME = "ChatMasterChallenge";
    static constexpr const char* DENIED_COUNT_KEY = "DeniedCount";
    static constexpr const char* SHOW_STATE_KEY = "ShowState";
    static constexpr const char* BUTTON_STATES_KEY = "ChatMasterChallenge";
    static constexpr const char* COLLECTED_DATE_KEY = "CollectedDate";
    static constexpr const char* LAST_COLLECTED_INDEX_KEY = "LastCollectedIndex";
    static constexpr const char* CHALLENGE_STATE_KEY = "ChatMasterChallengeState";
    static constexpr const char* COLLECT_YOUR_GEMS_IN = "Collect your gems in";
    static constexpr const char* COLLECT_YOUR_GEMS = "Collect your gems";
    static constexpr const char* NEXT_GEMS_TITLE = "Your next chat master gems available. Collect!";
    static constexpr const char* VALUES_KEY = "chat_master_challenge";
    static constexpr Ui::Color TIMER_WAITING = {1.0f, 0.92156863f, 0.015686275f, 1.0f}; // yellow
    static constexpr Ui::Color TIMER_READY = {0.0f, 1.0f, 0.0f, 1.0f};                  // green
    static constexpr float SLIDE_SECONDS = 0.33f;
    static constexpr float BACKGROUND_ALPHA = 0.5f;
    static constexpr float HIDDEN_CONTENT_Y = -1100.0f;

    // Scene data, set before the popup's first frame.
    struct Parts {
        int CollectPeriod = DEFAULT_COLLECT_PERIOD; // P, seconds
        Ui::Text* TxtTimer = nullptr;
        Ui::Text* TxtHeader = nullptr;
        Ui::Button* BtnClose = nullptr;
        Ui::RectTransform* Content = nullptr; // the sliding panel
        Ui::Image* Background = nullptr;      // the dimming backdrop
        Parlune::PushScheduler* Scheduler = nullptr;
        std::vector<UI::ChatMasterButton*> Buttons;
        std::shared_ptr<Store::GemData> GemData;
    };
    void SetParts(const Parts& parts);

    Types::PopupId PopupId() const override { return Types::PopupId::ChatMasterChallengePopup; }
    // Does nothing: the popup opens through PrepareContent.
    void Show() override {}
    // Deactivates the UI root, then saves.
    void Hide() override;

    std::string FileName() const override { return FILE_NAME; }
    void Save() override;
    void Load() override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnTimerTick() override { ProcessTick(); }
    void OnShowScreen(Screens::GameScreenId screenId, bool isOverlay);

    // Applies the saved looks (resetting the ladder first when there are none), then the window rules.
    void PrepareData();
    // Opens the popup: root on, data, the backdrop fading in and the panel sliding up.
    void PrepareContent();
    // The window rules, on the game clock.
    void ProcessTick();
    // Collects the button's day when it is collectable and the popup is not sliding out.
    void OnBtnClicked(UI::ChatMasterButton& button);
    // Closes, counting a denial when a day waits.
    void OnBtnCloseClicked();
    void HideWithAnimation();
    // Resets the ladder to day 1, collectable at once for P seconds.
    void SetDefaultState();
    // The gems of day `index` + 1 from the remote values; 0 with a warning when the list has no entry for it.
    static int GemsOfDay(const std::vector<int>& values, int index);

    ChatMasterChallengeState GetChatMasterChallengeState() const { return _chatMasterChallengeState; }
    void SetChatMasterChallengeState(ChatMasterChallengeState state) { _chatMasterChallengeState = state; }
    ChatMasterChallengeShowState ShowState() const { return _showState; }
    int DeniedCount() const { return _deniedCount; }
    int LastCollectedIndex() const { return _lastCollectedIndex; }
    int CountDown() const { return _countDown; }
    Engine::DateTime CollectedDate() const { return _collectedDate; }
    const std::optional<std::map<int, UI::ChatMasterButtonState>>& ButtonStates() const { return _buttonStates; }
    bool MarkedForDestroy() const { return _markedForDestroy; }

private:
    void Initialize();
    // Loads once, on the first frame or on the first screen shown before it, whichever comes first.
    void EnsureLoaded();
    // Seconds from the last collection to now on the game clock, with fractions.
    double Elapsed() const;
    bool AnyButtonActive() const;
    UI::ChatMasterButton* ButtonOfIndex(int index) const;
    // The gems of a day of this popup's values (GemsOfDay).
    int ValueOf(int index) const;
    void SetTimer(Ui::Color color, const char* header);
    void ShowCountDown(int seconds);
    void KillSlide();

    int _collectPeriod = DEFAULT_COLLECT_PERIOD;
    Engine::WeakRef<Ui::Text> _txtTimer;
    Engine::WeakRef<Ui::Text> _txtHeader;
    Engine::WeakRef<Ui::Button> _btnClose;
    Engine::WeakRef<Ui::RectTransform> _content;
    Engine::WeakRef<Ui::Image> _background;
    Engine::WeakRef<PushScheduler> _pushScheduler;
    std::vector<Engine::WeakRef<UI::ChatMasterButton>> _buttons;
    std::shared_ptr<Store::GemData> _gemData;
    int _deniedCount = 0;
    int _lastCollectedIndex = -1;
    ChatMasterChallengeShowState _showState = ChatMasterChallengeShowState::FirstLaunch;
    int _countDown = 0;
    bool _markedForDestroy = false;
    // Set from the start of a slide-out until it ends: presses meanwhile are ignored, so a double tap on close
    // counts one denial.
    bool _closing = false;
    bool _loaded = false;
    std::vector<int> _chatMasterChallengeValues;
    std::optional<std::map<int, UI::ChatMasterButtonState>> _buttonStates;
    Engine::DateTime _collectedDate;
    ChatMasterChallengeState _chatMasterChallengeState = ChatMasterChallengeState::Uncompleted;

    LazyService<Remote::IRemoteConfig> _remoteConfig;
    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
    Tween::TweenHandle _fade;
    Tween::TweenHandle _slide;
};

} // namespace Parlune::Core
