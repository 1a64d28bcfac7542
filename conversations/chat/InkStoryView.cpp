/*
 * Plays a chapter step by step: it shows the character's lines after a typing pause and offers the
 * player's answers as buttons. OnMessageChanged receives a step and either starts Typing, which
 * puts the line into the history and asks for the next step, or fills the buttons and waits for a
 * click. A click goes through OnButtonClicked to Sending, or to a date whose state events bring
 * the story back. The cached message and the chosen index carry the step between these stages.
 * Initialize must run before clicks count, and Clear ends the chat and its reward subscription.
 */
#include "conversations/chat/InkStoryView.h"

#include "characters/NpcData.h"
#include "conversations/chat/ChatButton.h"
#include "conversations/chat/ChatOfflineClock.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/ads/AdsBonus.h"
#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IOfflineTimeDecreaseListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ITypingStartListener.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Parlune::Chat {
namespace {

using Core::Events::EventBus;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool Has(const std::string& text, std::string_view command) {
    return StringExtentions::CaseInsensitiveContains(text, command, StringComparison::OrdinalIgnoreCase);
}

// UTF-16 code units of UTF-8 text: one per character, two for one beyond the basic plane.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (binary 10xxxxxx) are skipped, so a character counts at its first
        // byte. A two-byte "é" counts 1; a four-byte emoji starts at 0xF0 or above and counts 2.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

} // namespace

std::optional<uint32_t> InkStoryView::_seed;
const Engine::ProcessState::Registrar InkStoryView::_processStateReset("Chat::InkStoryView seed",
                                                                       [] { _seed.reset(); });

InkStoryView::InkStoryView(std::shared_ptr<StoryController> storyController) : StoryView(std::move(storyController)) {}

void InkStoryView::SeedRandomForTests(std::optional<uint32_t> seed) {
    _seed = seed;
}

// A set seed makes the draws repeatable; otherwise the system's random source supplies one.
uint32_t InkStoryView::NewSeed() {
    return _seed ? *_seed : std::random_device{}();
}

void InkStoryView::Start() {
    StoryView::Start();
    if (auto* remote = Core::ServiceLocator::GetService<Remote::IRemoteConfig>()) {
        _chatTypingData = remote->ConfigData().ChatTypingData();
    }
    // Checked whether or not the remote configuration was found, because TypingSeconds divides by
    // the symbol rate.
    _chatTypingData = PlayableTypingData(_chatTypingData);
    for (size_t i = 0; i < _parts.ChoiceButtons.size(); ++i) {
        // Captured by value, so each listener keeps the index of its own button, which is also the
        // index of the answer shown on it.
        const int index = static_cast<int>(i);
        _parts.ChoiceButtons[i]->Button().OnClick().AddListener(*this, [this, index] { OnButtonClicked(index); });
    }
    if (_parts.BtnMinusOneHour) {
        _parts.BtnMinusOneHour->OnClick().AddListener(*this, [this] { OnBtnMinusOneHourClicked(); });
    }
    if (_parts.BtnUnmatchRequest) {
        _parts.BtnUnmatchRequest->OnClick().AddListener(*this, [this] {
            // The record itself, not its holder: the holder moves on to the next character selected.
            const std::shared_ptr<Npc::NpcModel>& record = _parts.SelectedNpc->Model();
            if (!record) {
                return;
            }
            EventBus::RaiseEvent<Types::IUnmatchRequestListener>(
                [&record](Types::IUnmatchRequestListener& listener) { listener.OnUnmatchRequest(*record); });
        });
    }
}

void InkStoryView::OnEnable() {
    EventBus::Subscribe(this);
}

void InkStoryView::OnDisable() {
    EventBus::Unsubscribe(this);
}

// The reward callback holds a pointer to this view, so it must be gone before the view is.
void InkStoryView::OnDestroy() {
    UnsubscribeReward();
}

void InkStoryView::Initialize() {
    // Clicks are refused until Opening has loaded the first message.
    _isChatReady = false;
    // While a subscription is held no second one is made; otherwise showing the chat twice would
    // grant one reward twice.
    if (!_rewardService.Get()) {
        if (Advertisement::IAdsService* ads = Ads()) {
            _rewardService = Engine::WeakRef<Advertisement::IAdsService>(ads);
            _rewardSubscription = ads->SubscribeOnRewardReceived([this] { OnRewardReceived(); });
        }
    }
    // The object is activated before RestartChat starts a coroutine on it.
    GetGameObject().SetActive(true);
    RestartChat();
}

// An online character gets the opening; for one that is offline just the clock and the buttons are
// set up, and the story waits for the next restart.
void InkStoryView::RestartChat() {
    _choiceIndex = -1;
    if (_parts.SelectedNpc->IsOnline()) {
        StartCoroutine(Opening());
    }
    SetupOfflineClock();
}

// Switches between two looks: online shows the arrow and the answer buttons, offline shows the
// clock, the fake button and perhaps the advert button.
void InkStoryView::SetupOfflineClock() {
    const bool online = _parts.SelectedNpc->IsOnline();
    if (_parts.OfflineClock) {
        _parts.OfflineClock->Setup(_parts.SelectedNpc);
    }
    if (_parts.FakeButtonArrow) {
        _parts.FakeButtonArrow->SetActive(online);
    }
    if (_parts.FakeButton) {
        _parts.FakeButton->SetActive(!online);
    }
    if (_parts.BtnMinusOneHour) {
        _parts.BtnMinusOneHour->GetGameObject().SetActive(!online && !_parts.SelectedNpc->AllStoriesFinished());
        // The button is first shown by status and then perhaps taken back, since the helper can
        // hide it but not show it.
        HideDecreaseButtonIfNecessary();
    }
    for (UI::ChatButton* button : _parts.ChoiceButtons) {
        button->GetGameObject().SetActive(online);
    }
}

void InkStoryView::Clear() {
    for (UI::ChatButton* button : _parts.ChoiceButtons) {
        button->Text().SetText({});
        button->Gradient().SetColors(Ui::Color::White(), Ui::Color::White());
    }
    if (_parts.OfflineClock) {
        _parts.OfflineClock->Clear();
    }
    // Without a cached message a click is refused, and a late payment or date failure has no
    // answers to offer again.
    _cachedMessage.reset();
    _prevAnswerType = AnswerType::Unknown;
    _isWaitingForDate = false;
    _isDateChargePending = false;
    GetGameObject().SetActive(false);
    // Also forgets the service, so the next Initialize subscribes afresh.
    UnsubscribeReward();
}

bool InkStoryView::IsAdsButtonActive() const {
    // Visibility in the hierarchy is tested, so a button in a hidden chat doesn't count as active.
    return _parts.BtnMinusOneHour && _parts.BtnMinusOneHour->GetGameObject().ActiveInHierarchy();
}

Engine::Routine InkStoryView::Opening() {
    co_await Engine::WaitForSeconds(OPENING_WAIT);
    // The index is still the -1 set by RestartChat, as no click can change it before the chat is
    // ready.
    LoadMessage(_choiceIndex);
    _isChatReady = true;
}

void InkStoryView::OnMessageChanged(const std::shared_ptr<Message>& message) {
    _cachedMessage = message;
    // All buttons go first, so a step with two answers doesn't leave a third button over from the
    // step before.
    for (UI::ChatButton* button : _parts.ChoiceButtons) {
        button->GetGameObject().SetActive(false);
    }
    _choiceIndex = -1;
    const std::vector<std::string>& answers = message->Answers;
    AnswerType kind = AnswerType::Player;
    // A single line without the player prefix is the character speaking. Two or more answers count
    // as the player's whatever their prefix, and so does an empty list, which shows no button.
    if (answers.size() == 1 && !Has(answers[0], GlobalStrings::PLAYER_CHAT_PREFIX)) {
        kind = AnswerType::NPC;
    }
    if (kind == AnswerType::Player) {
        if (_parts.FakeButton) {
            _parts.FakeButton->SetActive(false);
        }
        FillAnswers(*message);
    } else {
        if (_parts.FakeButton) {
            _parts.FakeButton->SetActive(true);
        }
        StartCoroutine(Typing(answers[0]));
    }
    // Set last, because Typing needs the kind of the step before this one to choose its pause.
    _prevAnswerType = kind;
}

// Serves for a new step and also to offer the same one again after a refused payment or a failed
// date, since LockButtons has wiped the labels and disabled the buttons.
void InkStoryView::FillAnswers(const Message& message) {
    const size_t buttons = _parts.ChoiceButtons.size();
    if (message.Answers.size() > buttons) {
        // The chapter asks for more buttons than the chat has: the first answers still let the story go on.
        Engine::Log::Error("A chat step offers " + std::to_string(message.Answers.size()) +
                           " answers but the chat has " + std::to_string(buttons) + " answer buttons");
    }
    for (size_t i = 0; i < message.Answers.size() && i < buttons; ++i) {
        FillButton(*_parts.ChoiceButtons[i], message.Answers[i]);
    }
}

void InkStoryView::FillButton(UI::ChatButton& button, const std::string& rawAnswer) {
    button.GetGameObject().SetActive(true);
    button.Text().SetText(AnswerLabel(rawAnswer));
    // Undoes the lock left by the previous answer.
    button.Button().SetInteractable(true);
    const bool isPayed = Has(rawAnswer, GlobalStrings::PAY_COMMAND);
    button.CheckIfPayed(isPayed);
    // Both checks drive the same badge. For a paid answer the extra flag is therefore cleared
    // directly, as CheckIfExtraPayed(false) would hide the badge just shown.
    if (isPayed) {
        button.IsExtraPayed = false;
    } else {
        button.CheckIfExtraPayed(Has(rawAnswer, GlobalStrings::EXTRA_PAY_COMMAND));
    }
    button.IsDate = Has(rawAnswer, GlobalStrings::DATE_COMMAND);
    button.IsRelationUp = Has(rawAnswer, GlobalStrings::RELATION_UP_COMMAND);
    button.IsRelationDown = Has(rawAnswer, GlobalStrings::RELATION_DOWN_COMMAND);
    if (button.IsDate) {
        button.Gradient().SetColors(_parts.DateGradientColorA, _parts.DateGradientColorB);
    } else {
        const Npc::NpcColorSet& colors = _parts.SelectedNpc->NpcColor();
        button.Gradient().SetColors(colors.ColorA, colors.ColorB);
    }
    // The conflict is just logged: both flags stay set, and ChangeRelation would raise an increase
    // and then a decrease.
    if (button.IsRelationUp && button.IsRelationDown) {
        Engine::Log::Error("Choice is upgrading and downgrading relation at the same time.");
    }
}

std::string InkStoryView::AnswerLabel(const std::string& rawAnswer) {
    // ParseTool cuts the prefix, removes the pay and relation commands and draws the smileys; the date command
    // is the chat's own. The spaces the commands stood between are trimmed off the ends.
    std::string label = StringExtentions::CaseInsenitiveReplace(Tools::ParseTool::ParseMessage(rawAnswer),
                                                                GlobalStrings::DATE_COMMAND, "");
    const size_t first = label.find_first_not_of(" \t\r\n");
    // Nothing but commands or blanks was left, so the label is empty.
    if (first == std::string::npos) {
        return {};
    }
    // In "  Hi " the first letter is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are kept.
    return label.substr(first, label.find_last_not_of(" \t\r\n") - first + 1);
}

float InkStoryView::TypingSeconds(const TypingData& typingData, const std::string& rawLine) {
    // With a delay of 1 and 20 symbols per second, a line of 40 units takes 1 + 40 / 20 = 3
    // seconds, before the upper limit. The raw line is measured, commands included.
    const float seconds = typingData.Delay + static_cast<float>(Utf16Length(rawLine)) / typingData.SymbolsPerSecond;
    return std::min(seconds, MAX_TYPING_SECONDS);
}

TypingData InkStoryView::PlayableTypingData(TypingData typingData) {
    // Replaces a rate that is too low, zero and negative ones included if the minimum is above 0;
    // the delay is left as it is.
    if (typingData.SymbolsPerSecond < MIN_SYMBOLS_PER_SECOND) {
        Engine::Log::Error("SymbolsPerSeconds is too low. Application will default value");
        typingData.SymbolsPerSecond = DEFAULT_SYMBOLS_PER_SECOND;
    }
    return typingData;
}

// The line is taken by value because the routine outlives the message it came from.
Engine::Routine InkStoryView::Typing(std::string rawLine) {
    // The character pauses before reacting to an answer; a line that follows another of its own,
    // or opens the chat, starts on the next frame.
    if (_prevAnswerType == AnswerType::Player) {
        co_await Engine::WaitForSeconds(AFTER_PLAYER_WAIT);
    } else {
        co_await Engine::NextFrame{};
    }
    EventBus::RaiseEvent<Types::ITypingStartListener>(
        [&rawLine](Types::ITypingStartListener& listener) { listener.OnTypingStart(rawLine); });
    _parts.ChatAdapter->OnTypingStart(rawLine);
    co_await Engine::WaitForSeconds(TypingSeconds(_chatTypingData, rawLine));
    _parts.ChatAdapter->OnPushMessage(rawLine);
    // The next step comes back through OnMessageChanged, so several lines in a row follow one
    // another until the player has to answer.
    LoadMessage(MessageRequest::CONTINUE);
}

void InkStoryView::OnButtonClicked(int index) {
    const auto& buttons = _parts.ChoiceButtons;
    // The index must fit both the buttons and the answers of the current step. The interactable
    // test refuses a second click while an answer is being sent, as LockButtons has disabled the
    // buttons.
    if (!_isChatReady || !_cachedMessage || index < 0 || index >= static_cast<int>(buttons.size()) ||
        index >= static_cast<int>(_cachedMessage->Answers.size()) || !buttons[index]->Button().Interactable()) {
        return;
    }
    // A visible second button means a real choice, so the index is recorded. With one button on
    // display it stays at the -1 set by OnMessageChanged, and the story is asked to go on with
    // that.
    if (buttons.size() >= 2 && buttons[1]->GetGameObject().ActiveSelf()) {
        _choiceIndex = index;
    }
    UI::ChatButton& button = *buttons[index];
    // Taken once per click, so the check here and the later payment use the same price even if the
    // remote one changes in between.
    const Charge charge = ChargeOf(button);
    if (charge.IsPaid && _parts.GemData->Count() < charge.Price) {
        // Refused by the wallet, which tells the player what is missing; the answer stays on offer.
        _parts.GemData->TrySpend(charge.Price);
        return;
    }
    // Label and flags are copied now, because LockButtons empties the text and the button may be
    // refilled before they are used.
    const std::string label = button.Text().GetText();
    const bool up = button.IsRelationUp;
    const bool down = button.IsRelationDown;
    // A date opens from the first button alone; a date answer in another place is sent like an
    // ordinary one.
    if (index == 0 && button.IsDate) {
        // The date opens now, so it is paid now; a date that fails to load gives the charge back.
        if (!Pay(charge, label)) {
            return;
        }
        ChangeRelation(up, down);
        LockButtons();
        // Both flags are set before the event, as a listener may report a start or a failure while
        // the event is still being raised.
        _isWaitingForDate = true;
        _isDateChargePending = charge.IsPaid;
        EventBus::RaiseEvent<Types::IDateStateListener>(
            [](Types::IDateStateListener& listener) { listener.OnDateStateChanged(Types::DateState::DateRequest); });
        return;
    }
    LockButtons();
    StartCoroutine(Sending(_cachedMessage->Answers[index], charge, label, up, down));
}

// The arguments are copies, so they survive the wait even if the cached message changes.
Engine::Routine InkStoryView::Sending(std::string rawAnswer, Charge charge, std::string label, bool relationUp,
                                      bool relationDown) {
    co_await Engine::WaitForSeconds(_chatTypingData.Delay);
    // Paid and counted only now, as the answer enters the history: a chat closed before this leaves the story
    // before the answer, which is then offered again.
    if (!Pay(charge, label)) {
        if (_cachedMessage) {
            FillAnswers(*_cachedMessage);
        }
        co_return;
    }
    ChangeRelation(relationUp, relationDown);
    // The history gets the raw answer with its prefix and commands, not the trimmed label.
    _parts.ChatAdapter->OnPushMessage(rawAnswer);
    LoadMessage(_choiceIndex);
}

// Blocks input between an answer and the next step; FillButton restores both the text and the
// click.
void InkStoryView::LockButtons() {
    for (UI::ChatButton* button : _parts.ChoiceButtons) {
        button->Button().SetInteractable(false);
        button->Text().SetText({});
    }
}

InkStoryView::Charge InkStoryView::ChargeOf(UI::ChatButton& button) {
    // The normal price is tested first and would win if both flags were set. Being paid is
    // recorded apart from the price, so a paid answer at price 0 still goes through the wallet.
    if (button.IsPayed) {
        return {button.AnswerPrice(), false, true};
    }
    if (button.IsExtraPayed) {
        return {button.ExtraAnswerPrice(), true, true};
    }
    return {};
}

// True means that the answer may go ahead, which holds for a free one without touching the wallet.
// The purchase is reported only after the gems were taken, so a refused payment leaves no report.
bool InkStoryView::Pay(const Charge& charge, const std::string& label) {
    if (!charge.IsPaid) {
        return true;
    }
    if (!_parts.GemData->TrySpend(charge.Price)) {
        return false;
    }
    _parts.GemData->NotifyItemPurchased(
        charge.IsExtra ? Types::PremiumItemId::ExtraChatAnswer : Types::PremiumItemId::ChatAnswer, label);
    return true;
}

void InkStoryView::ChangeRelation(bool up, bool down) {
    const auto raise = [](int value) {
        EventBus::RaiseEvent<Types::IRelationChangedListener>(
            [value](Types::IRelationChangedListener& listener) { listener.OnRelationChanged(value); });
    };
    if (up) {
        // Never past a multiple of 8: from a remainder of 6 or 7 the step is always 1.
        int value = 1;
        if (_parts.SelectedNpc->Relation() % 8 <= 5) {
            // A remainder of 5 reaches at most 7, and 6 goes to 7, so a level is completed only by
            // the single step from 7 to 8.
            value = std::uniform_int_distribution<int>(1, 2)(_random);
        }
        raise(value);
    }
    if (down) {
        // A decrease has no such limit and may leave a level, as from 9 to 7; the header's bar
        // handles that case.
        raise(std::uniform_int_distribution<int>(-2, -1)(_random));
    }
}

void InkStoryView::OnDateStateChanged(Types::DateState dateState) {
    switch (dateState) {
    case Types::DateState::Start:
        // The date has opened, so its charge stands and a later failure event no longer refunds
        // it.
        _isWaitingForDate = false;
        _isDateChargePending = false;
        break;
    case Types::DateState::End:
        _isWaitingForDate = false;
        _isDateChargePending = false;
        // The date stood in for sending the answer, so the story is told to continue and no index
        // is passed.
        LoadMessage(MessageRequest::CONTINUE);
        break;
    case Types::DateState::LoadFailed:
        // A failure that this view isn't waiting for is ignored, so a repeated event can't refund
        // twice.
        if (!_isWaitingForDate) {
            break;
        }
        // The date can be asked for again without reopening the chat and without paying twice.
        _isWaitingForDate = false;
        // A free date has nothing to give back. The mark is cleared before the refund, so one
        // charge is reverted once.
        if (_isDateChargePending) {
            _isDateChargePending = false;
            _parts.GemData->RevertPurchase();
        }
        if (_cachedMessage) {
            FillAnswers(*_cachedMessage);
        }
        break;
    default:
        break;
    }
}

void InkStoryView::OnUnblurImage(const std::string& photoKey) {
    (void)photoKey;
    // The adapter's call takes no key, so the event's key goes unused.
    _parts.ChatAdapter->OnUblurImage();
}

void InkStoryView::HideDecreaseButtonIfNecessary() {
    if (!_parts.BtnMinusOneHour) {
        return;
    }
    Advertisement::IAdsService* ads = Ads();
    const std::string& name = _parts.SelectedNpc->NpcName();
    // With a minimum of 1 hour, 59 minutes left gives an hours field of 0 and hides the button,
    // while 1 hour and 5 minutes keeps it.
    const Engine::TimeSpan remaining = _parts.SelectedNpc->BackToOnlineTime() - Timers::TimeManager::GetDateTime();
    // The same hours the clock shows: whole days are not counted.
    if (!ads || ads->GetAdsBonus().GetOfflineTimeBonusCount(name) == 0 ||
        _parts.MinimumChatDecreaseHours > static_cast<float>(remaining.Hours())) {
        _parts.BtnMinusOneHour->GetGameObject().SetActive(false);
    }
}

void InkStoryView::OnBtnMinusOneHourClicked() {
    Advertisement::IAdsService* ads = Ads();
    // Nothing is granted here: the shortened wait and the gems follow in OnRewardReceived, and
    // without a ready advert the click has no effect.
    if (ads && ads->IsRewardedReady()) {
        ads->ShowRewarded(Advertisement::AdsRewardPlace::Chat);
    }
}

void InkStoryView::OnRewardReceived() {
    Advertisement::IAdsService* ads = Ads();
    // The subscription isn't tied to a place, so rewards earned elsewhere are filtered out here.
    if (!ads || ads->AdsRewardPlace() != Advertisement::AdsRewardPlace::Chat) {
        return;
    }
    // The bonus is used up and the time decrease announced before the button is tested again,
    // since that test reads the bonus count and the remaining time.
    ads->GetAdsBonus().DecreaseOfflineTimeBonusCount(_parts.SelectedNpc->NpcName());
    EventBus::RaiseEvent<Types::IOfflineTimeDecreaseListener>(
        [](Types::IOfflineTimeDecreaseListener& listener) { listener.OnOfflineTimeDecrease(DECREASE_TIME); });
    HideDecreaseButtonIfNecessary();
    _parts.GemData->Add(GEM_BONUS);
}

void InkStoryView::UnsubscribeReward() {
    // The service is held weakly and may be gone already. Resetting both fields makes a second
    // call harmless, as when OnDestroy follows Clear.
    if (Advertisement::IAdsService* ads = _rewardService.Get()) {
        ads->UnsubscribeOnRewardReceived(_rewardSubscription);
    }
    _rewardService = {};
    _rewardSubscription = 0;
}

Advertisement::IAdsService* InkStoryView::Ads() {
    return _ads.Service();
}

} // namespace Parlune::Chat
