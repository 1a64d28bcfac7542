/*
 * Runs a ladder of daily gem rewards in which each collection starts a wait, followed by an
 * equally long window for collecting the next day. OnShowScreen decides when the popup may open,
 * PrepareData copies the saved states to the buttons, and ProcessTick derives the current window
 * from the time since _collectedDate. A press pays and restarts that clock. Missing a window
 * either restarts the ladder or ends it, depending on how far the player came. The saved state
 * must be loaded before any of this, which EnsureLoaded does once.
 */
#include "economy/challenge/ChatMasterChallengePopup.h"

#include "economy/challenge/ChatMasterButton.h"
#include "economy/gems/GemData.h"
#include "economy/notifications/PushNotification.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Parlune::Core {

using Screens::GameScreenId;
using UI::ChatMasterButton;
using UI::ChatMasterButtonState;

using Engine::WeakRefs::WeakOf;

void ChatMasterChallengePopup::SetParts(const Parts& parts) {
    _collectPeriod = parts.CollectPeriod;
    _txtTimer = WeakOf(parts.TxtTimer);
    _txtHeader = WeakOf(parts.TxtHeader);
    _btnClose = WeakOf(parts.BtnClose);
    _content = WeakOf(parts.Content);
    _background = WeakOf(parts.Background);
    _pushScheduler = WeakOf(parts.Scheduler);
    _buttons.clear();
    for (ChatMasterButton* button : parts.Buttons) {
        // Empty entries are dropped, so a button's position in _buttons need not be its day. Code
        // that needs the day asks the button for its Index.
        if (button != nullptr) {
            _buttons.push_back(WeakOf(button));
        }
    }
    _gemData = parts.GemData;
}

// ---- Start-up ---------------------------------------------------------------------------------------------

void ChatMasterChallengePopup::OnEnable() {
    Register();
    _showScreenToken = Screens::ScreenManager::OnShowScreen().AddListener(
        *this, [this](GameScreenId screenId, bool isOverlay) { OnShowScreen(screenId, isOverlay); });
    Events::EventBus::Subscribe(this);
}

void ChatMasterChallengePopup::OnDisable() {
    Unregister();
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    _showScreenToken = 0;
    Events::EventBus::Unsubscribe(this);
}

void ChatMasterChallengePopup::Start() {
    // Does nothing if a shown screen has already caused the load, so changes made since then are
    // not overwritten by the file.
    EnsureLoaded();
    if (_chatMasterChallengeState == ChatMasterChallengeState::Completed) {
        // Over for good: the object goes at the end of this frame, and until then nothing runs.
        _markedForDestroy = true;
        Engine::Destroy(GetGameObject());
        return;
    }
    Initialize();
    if (Ui::Button* close = _btnClose.Get()) {
        close->OnClick().AddListener(*this, [this] { OnBtnCloseClicked(); });
    }
}

void ChatMasterChallengePopup::Initialize() {
    const Remote::IRemoteConfig* remote = _remoteConfig.Service();
    // Without a remote config service the built-in live record supplies the gems, so the buttons
    // still have amounts to show and pay.
    _chatMasterChallengeValues = remote != nullptr
                                     ? remote->ConfigData().ChatMasterChallengeValues()
                                     : Remote::RemoteConfigDefaults::LiveRecord().ChatMasterChallengeValues();
    for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
        ChatMasterButton* button = weak.Get();
        if (button == nullptr) {
            continue;
        }
        if (Ui::Text* gems = button->TxtGemCount()) {
            // The label and the payout in OnBtnClicked both come from ValueOf, so the player is
            // paid the amount shown.
            gems->SetText(std::to_string(ValueOf(button->Index())));
        }
        button->OnBtnClicked.AddListener(*this, [this](ChatMasterButton& pressed) { OnBtnClicked(pressed); });
    }
}

// ---- Saving -----------------------------------------------------------------------------------------------

void ChatMasterChallengePopup::Save() {
    SaveManager::Save(DENIED_COUNT_KEY, _deniedCount, FILE_NAME);
    SaveManager::Save(SHOW_STATE_KEY, _showState, FILE_NAME);
    SaveManager::Save(BUTTON_STATES_KEY, _buttonStates, FILE_NAME);
    SaveManager::Save(COLLECTED_DATE_KEY, _collectedDate, FILE_NAME);
    SaveManager::Save(LAST_COLLECTED_INDEX_KEY, _lastCollectedIndex, FILE_NAME);
    SaveManager::Save(CHALLENGE_STATE_KEY, _chatMasterChallengeState, FILE_NAME);
}

void ChatMasterChallengePopup::Load() {
    _deniedCount = SaveManager::Load<int>(DENIED_COUNT_KEY, FILE_NAME);
    _showState = SaveManager::Load<ChatMasterChallengeShowState>(SHOW_STATE_KEY, FILE_NAME);
    _collectedDate = SaveManager::Load<Engine::DateTime>(COLLECTED_DATE_KEY, FILE_NAME);
    // An empty optional means that no ladder has been set up, and PrepareData answers it with
    // SetDefaultState. Checking for the key first keeps that case apart from a saved map.
    _buttonStates.reset();
    if (SaveManager::KeyExists(BUTTON_STATES_KEY, FILE_NAME)) {
        auto states = SaveManager::Load<std::map<int, ChatMasterButtonState>>(BUTTON_STATES_KEY, FILE_NAME);
        _buttonStates = std::move(states);
    }
    _lastCollectedIndex = SaveManager::Load<int>(LAST_COLLECTED_INDEX_KEY, FILE_NAME);
    _chatMasterChallengeState = SaveManager::Load<ChatMasterChallengeState>(CHALLENGE_STATE_KEY, FILE_NAME);

    // A saved map that misses a day of the buttons cannot place every look: the ladder starts again.
    if (_buttonStates) {
        for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
            const ChatMasterButton* button = weak.Get();
            if (button != nullptr && _buttonStates->count(button->Index()) == 0) {
                Engine::Log::Warning(std::string("The saved \"") + BUTTON_STATES_KEY + "\" has no day " +
                                     std::to_string(button->Index() + 1) + ": the challenge starts again at day 1");
                // Clearing the map is what triggers the restart. The next PrepareData calls
                // SetDefaultState, which then replaces the index and the date set here.
                _buttonStates.reset();
                _lastCollectedIndex = 0;
                _collectedDate = Engine::DateTime();
                break;
            }
        }
    }
}

// ---- Opening ----------------------------------------------------------------------------------------------

void ChatMasterChallengePopup::EnsureLoaded() {
    // The flag is raised before loading and never lowered here, so the file is read once per popup
    // object.
    if (!_loaded) {
        _loaded = true;
        Load();
    }
}

void ChatMasterChallengePopup::OnShowScreen(GameScreenId screenId, bool) {
    // The first screen of a launch may show before the popup's first frame: the saved state comes first.
    EnsureLoaded();
    if (_markedForDestroy || _chatMasterChallengeState == ChatMasterChallengeState::Completed) {
        return;
    }
    if (screenId == GameScreenId::Select) {
        // The first visit to the select screen is used up without showing anything. The new state
        // is only in memory until the next Save.
        if (_showState == ChatMasterChallengeShowState::FirstLaunch) {
            _showState = ChatMasterChallengeShowState::SkippedOnce;
            return;
        }
        if (_showState == ChatMasterChallengeShowState::SkippedOnce) {
            const Screens::ScreenManager* screens = Screens::ScreenManager::Instance();
            // Coming back from a match does not count as the second visit, so the popup keeps
            // waiting. Any other previous screen, or no screen manager, makes it ready, and it may
            // then open during this same call.
            if (screens == nullptr || screens->PreviousScreenId() != GameScreenId::Match) {
                _showState = ChatMasterChallengeShowState::ReadyToShow;
            }
        }
    }
    if (_showState != ChatMasterChallengeShowState::ReadyToShow) {
        return;
    }
    // This has to come before the test below: it puts the saved states on the buttons, and its
    // tick can unlock a day, restart the ladder or complete the challenge.
    PrepareData();
    if (AnyButtonActive() && (screenId == GameScreenId::MatchList || screenId == GameScreenId::Select) &&
        _chatMasterChallengeState != ChatMasterChallengeState::Completed) {
        PrepareContent();
    }
}

void ChatMasterChallengePopup::PrepareData() {
    if (!_buttonStates) {
        SetDefaultState();
    }
    for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
        if (ChatMasterButton* button = weak.Get()) {
            const auto state = _buttonStates->find(button->Index());
            // A button whose day is not in the map keeps the state it has.
            if (state != _buttonStates->end()) {
                button->SetState(state->second);
            }
        }
    }
    // An index of -1 means that no day has been collected, so day 1 is offered without a wait.
    if (_lastCollectedIndex == -1) {
        SetTimer(TIMER_READY, COLLECT_YOUR_GEMS);
    }
    ProcessTick();
}

void ChatMasterChallengePopup::PrepareContent() {
    // Stops a closing animation that is still running, so that it does not move the content
    // against the opening one.
    KillSlide();
    _closing = false;
    SetUiRootActive(true);
    PrepareData();
    if (Ui::Image* background = _background.Get()) {
        _fade = Tween::Tweens::Fade(*background, BACKGROUND_ALPHA, SLIDE_SECONDS);
    }
    if (Ui::RectTransform* content = _content.Get()) {
        _slide = Tween::Tweens::AnchorPos(*content, {0.0f, 0.0f}, SLIDE_SECONDS);
        // The tween may finish after the popup is gone, so the callback holds a weak reference and
        // does nothing once it is empty.
        const Engine::WeakRef<ChatMasterChallengePopup> self = Weak<ChatMasterChallengePopup>();
        _slide.OnComplete([self] {
            if (ChatMasterChallengePopup* popup = self.Get()) {
                popup->Show();
            }
        });
    }
}

// ---- The windows ------------------------------------------------------------------------------------------

double ChatMasterChallengePopup::Elapsed() const {
    // Wall-clock seconds since the last collection, fractions included. The time spent with the
    // game closed counts too, because the date is saved.
    return (Timers::TimeManager::GetDateTime() - _collectedDate).TotalSeconds();
}

void ChatMasterChallengePopup::ProcessTick() {
    if (_markedForDestroy || _chatMasterChallengeState == ChatMasterChallengeState::Completed ||
        _showState == ChatMasterChallengeShowState::FirstLaunch) {
        return;
    }
    const double period = _collectPeriod;
    if (Elapsed() < period) {
        // Whole elapsed seconds are taken off the period. With a period of 100 and 30.7 seconds
        // gone, the wait shows 100 - 30 = 70.
        _countDown = _collectPeriod - static_cast<int>(std::trunc(Elapsed()));
        SetTimer(TIMER_WAITING, COLLECT_YOUR_GEMS_IN);
    } else if (Elapsed() <= 2.0 * period) {
        // Now the count runs to the end of the collecting window, two periods after the
        // collection. With a period of 100 and 150.2 seconds gone, 200 - 150 = 50 seconds are
        // left.
        _countDown = 2 * _collectPeriod - static_cast<int>(std::trunc(Elapsed()));
        SetTimer(TIMER_READY, COLLECT_YOUR_GEMS);
        // This test keeps the unlocking to one step. Without it the next tick would move the same
        // button from Active to Collected and the player would get nothing for that day.
        if (!AnyButtonActive()) {
            // After day 3, index 2, this finds index 3; after the last day there is no such button
            // and nothing happens. The unlock is not written to _buttonStates, so PrepareData
            // first puts the button back to Locked and its tick unlocks it again while the window
            // is open.
            if (ChatMasterButton* next = ButtonOfIndex(_lastCollectedIndex + 1)) {
                next->SetNextState();
            }
        }
    } else if (_lastCollectedIndex <= 2) {
        // The window was missed with at most three days collected (indexes 0 to 2, or -1 for
        // none), so the ladder starts again at day 1.
        SetDefaultState();
    } else {
        // From the fourth day on, a missed window ends the challenge instead. The state is set
        // before Hide because Hide saves it.
        _chatMasterChallengeState = ChatMasterChallengeState::Completed;
        Hide();
    }
    ShowCountDown(_countDown < 0 ? 0 : _countDown);
}

void ChatMasterChallengePopup::SetDefaultState() {
    _buttonStates.emplace();
    for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
        if (ChatMasterButton* button = weak.Get()) {
            (*_buttonStates)[button->Index()] = ChatMasterButtonState::Locked;
            // The button gets the same state as the map, so what is shown and what is saved agree
            // after a restart.
            button->SetState(button->Index() == 0 ? ChatMasterButtonState::Active : ChatMasterButtonState::Locked);
        }
    }
    (*_buttonStates)[0] = ChatMasterButtonState::Active;
    _chatMasterChallengeState = ChatMasterChallengeState::Uncompleted;
    _deniedCount = 0;
    _lastCollectedIndex = -1;
    // The date is set one period back, which places the clock at the start of the collecting
    // window. With a period of 100 the elapsed time is 100, so day 1 is open and 200 - 100 = 100
    // seconds remain.
    _collectedDate = Timers::TimeManager::GetDateTime() - Engine::TimeSpan::FromSeconds(_collectPeriod);
    if (Ui::Text* header = _txtHeader.Get()) {
        header->SetText(COLLECT_YOUR_GEMS);
    }
    Save();
}

// ---- The player's presses ---------------------------------------------------------------------------------

void ChatMasterChallengePopup::OnBtnClicked(ChatMasterButton& button) {
    // Only the collectable day pays, and nothing while the popup slides away.
    if (_closing || _markedForDestroy || button.State() != ChatMasterButtonState::Active) {
        return;
    }
    const int index = button.Index();
    if (_gemData) {
        _gemData->Add(ValueOf(index));
    }
    // Moves the button from Active to Collected, so a second press fails the state test above and
    // cannot pay twice.
    button.SetNextState();
    // This date starts both the wait and the window after it; ProcessTick measures from here.
    _collectedDate = Timers::TimeManager::GetDateTime();
    _countDown = _collectPeriod;
    ShowCountDown(_countDown);
    // The last day has no successor, so no reminder is scheduled for it.
    if (index != LAST_INDEX) {
        if (PushScheduler* scheduler = _pushScheduler.Get()) {
            PushNotification notification;
            notification.SetTitle(NEXT_GEMS_TITLE);
            notification.SetText("");
            // The reminder fires one period after the collection, the moment at which ProcessTick
            // lets the next day be collected.
            notification.SetFireTime(_collectedDate + Engine::TimeSpan::FromSeconds(_collectPeriod));
            scheduler->ScheduleNotification(notification, true);
        }
    }
    // Save writes the map and not the buttons, so the new state has to be copied into it.
    if (_buttonStates && _buttonStates->count(index) != 0) {
        (*_buttonStates)[index] = button.State();
    }
    _lastCollectedIndex = index;
    SetTimer(TIMER_WAITING, COLLECT_YOUR_GEMS_IN);
    // Collecting clears earlier refusals, so only closings without a collection in between add up.
    _deniedCount = 0;
    if (index == LAST_INDEX) {
        HideWithAnimation();
        _chatMasterChallengeState = ChatMasterChallengeState::Completed;
    } else {
        // Saved at once, so that the collected day and the start of the wait are kept even if the
        // game ends while the popup is open.
        Save();
    }
}

void ChatMasterChallengePopup::OnBtnCloseClicked() {
    if (_closing || _markedForDestroy) {
        return;
    }
    // Closing counts as a refusal only when there was something to collect.
    if (AnyButtonActive()) {
        ++_deniedCount;
    }
    // The second refusal in a row ends the challenge: the first closing makes the count 1, the
    // next makes it 2. The state is set before the animation so that the save in Hide includes it.
    if (_deniedCount == 2) {
        _chatMasterChallengeState = ChatMasterChallengeState::Completed;
    }
    HideWithAnimation();
}

void ChatMasterChallengePopup::HideWithAnimation() {
    KillSlide();
    // Blocks further presses, both on the days and on the close button, until Hide or a new
    // opening clears it.
    _closing = true;
    if (Ui::Image* background = _background.Get()) {
        _fade = Tween::Tweens::Fade(*background, 0.0f, SLIDE_SECONDS);
    }
    Ui::RectTransform* content = _content.Get();
    // With no content to slide there is no tween to wait for, so the popup is hidden at once.
    if (content == nullptr) {
        Hide();
        return;
    }
    _slide = Tween::Tweens::AnchorPos(*content, {0.0f, HIDDEN_CONTENT_Y}, SLIDE_SECONDS);
    const Engine::WeakRef<ChatMasterChallengePopup> self = Weak<ChatMasterChallengePopup>();
    _slide.OnComplete([self] {
        if (ChatMasterChallengePopup* popup = self.Get()) {
            popup->Hide();
        }
    });
}

void ChatMasterChallengePopup::Hide() {
    _closing = false;
    SetUiRootActive(false);
    // Closing is a save point too, which stores the refusal count and the show state changed since
    // the last save.
    Save();
}

// ---- Helpers ----------------------------------------------------------------------------------------------

bool ChatMasterChallengePopup::AnyButtonActive() const {
    for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
        const ChatMasterButton* button = weak.Get();
        if (button != nullptr && button->State() == ChatMasterButtonState::Active) {
            return true;
        }
    }
    return false;
}

ChatMasterButton* ChatMasterChallengePopup::ButtonOfIndex(int index) const {
    for (const Engine::WeakRef<ChatMasterButton>& weak : _buttons) {
        ChatMasterButton* button = weak.Get();
        if (button != nullptr && button->Index() == index) {
            return button;
        }
    }
    // Callers must expect null: the day may lie past the last one, or its button may have been
    // destroyed.
    return nullptr;
}

int ChatMasterChallengePopup::ValueOf(int index) const {
    return GemsOfDay(_chatMasterChallengeValues, index);
}

// With values of 10 and 20, index 1 gives 20, while index 2 logs a warning about day 3 and gives
// 0. A list that is too short therefore costs gems but never reads out of range.
int ChatMasterChallengePopup::GemsOfDay(const std::vector<int>& values, int index) {
    if (index >= 0 && index < static_cast<int>(values.size())) {
        return values[static_cast<size_t>(index)];
    }
    Engine::Log::Warning(std::string("The remote value \"") + VALUES_KEY + "\" has no gems for day " +
                         std::to_string(index + 1) + ": that day pays 0");
    return 0;
}

void ChatMasterChallengePopup::SetTimer(Ui::Color color, const char* header) {
    if (Ui::Text* timer = _txtTimer.Get()) {
        timer->SetColor(color);
    }
    if (Ui::Text* text = _txtHeader.Get()) {
        text->SetText(header);
    }
}

void ChatMasterChallengePopup::ShowCountDown(int seconds) {
    if (Ui::Text* timer = _txtTimer.Get()) {
        timer->SetText(UI::TextTimeProgressView::Format(seconds));
    }
}

void ChatMasterChallengePopup::KillSlide() {
    // Both tweens are stopped together, since opening and closing each start a fade and a slide as
    // a pair.
    _fade.Kill();
    _slide.Kill();
}

} // namespace Parlune::Core
