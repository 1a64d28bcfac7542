#include "conversations/dating/DatingView.h"

#include "characters/NpcData.h"
#include "conversations/MessageRequest.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "economy/gems/GemData.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Parlune::Chat {
namespace {

using Core::Events::EventBus;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool Has(std::string_view text, std::string_view value) {
    return StringExtentions::CaseInsensitiveContains(text, value, StringComparison::OrdinalIgnoreCase);
}

void SetAlpha(Ui::Image& image, float alpha) {
    Ui::Color color = image.GetColor();
    color.A = alpha;
    image.SetColor(color);
}

void SetActive(Ui::Button* button, bool active) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(active);
    }
}

void Hide(UI::DatingMessage* message) {
    if (message != nullptr) {
        message->HideWithAnimation();
    }
}

} // namespace

DatingView::DatingView(std::shared_ptr<DatingController> datingController)
    : StoryView(datingController), _datingController(std::move(datingController)) {}

void DatingView::Start() {
    StoryView::Start();
    HideAll();
    if (_parts.BtnFirstChoice != nullptr && _parts.BtnFirstChoice->Button() != nullptr) {
        _parts.BtnFirstChoice->Button()->OnClick().AddListener(*this, [this] { OnBtnFirstChoiceClicked(); });
    }
    if (_parts.BtnSecondChoice != nullptr && _parts.BtnSecondChoice->Button() != nullptr) {
        _parts.BtnSecondChoice->Button()->OnClick().AddListener(*this, [this] { OnBtnSecondChoiceClicked(); });
    }
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().AddListener(*this, [this] { OnBtnFutherClicked(); });
    }
    if (_parts.DatingContainer) {
        _filledSubscription =
            _parts.DatingContainer->OnAfterDataFilled.Subscribe(*this, [this] { OnAfterDatingDataFilled(); });
    }
    if (_datingController) {
        _noNextSubscription = _datingController->OnNoNextMessage.Subscribe(*this, [this] { OnNoNextMessage(); });
    }
}

void DatingView::OnDestroy() {
    if (_parts.DatingContainer) {
        _parts.DatingContainer->OnAfterDataFilled.Unsubscribe(_filledSubscription);
    }
    if (_datingController) {
        _datingController->OnNoNextMessage.Unsubscribe(_noNextSubscription);
    }
    for (UI::GradientDatingMessage* choice : {_parts.BtnFirstChoice, _parts.BtnSecondChoice}) {
        if (choice != nullptr && choice->Button() != nullptr) {
            choice->Button()->OnClick().RemoveAllListeners();
        }
    }
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().RemoveAllListeners();
    }
}

void DatingView::HideAll() {
    for (UI::DatingMessage* message :
         {static_cast<UI::DatingMessage*>(_parts.PlayerMessage), _parts.NpcMessage, _parts.NarratorMessage,
          _parts.OtherMessage, static_cast<UI::DatingMessage*>(_parts.BtnFirstChoice),
          static_cast<UI::DatingMessage*>(_parts.BtnSecondChoice)}) {
        Hide(message);
    }
    SetActive(_parts.BtnFuther, false);
}

void DatingView::OnAfterDatingDataFilled() {
    ++_action; // transitions of a date left half-way are stale now
    _pendingTransitions = 0;
    Tween::Tweens::Kill(this); // the command sequences
    HideAll();
    const Chat::DatingContainer& date = *_parts.DatingContainer;
    _parts.Background->SetSprite(date.InitialLocation());
    _parts.NpcSprite->SetSprite(date.InitialNpcSprite());
    _cachedChoice = -1;
    Tween::Tweens::Kill(_parts.NextNpcSprite);
    _parts.NextNpcSprite->SetSprite(nullptr);
    _parts.NextNpcSprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Tween::Tweens::Kill(_parts.NpcSprite);
    SetAlpha(*_parts.NpcSprite, date.ShowNpcAtStart() ? 1.0f : 0.0f);
    Tween::Tweens::Kill(_parts.FadeImage);
    const uint64_t action = _action;
    Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, OPENING_FADE_SECONDS).OnComplete([this, action] {
        if (action == _action) {
            StartDate();
        }
    });
    OnDatingReady.Invoke();
}

void DatingView::StartDate() {
    if (_parts.SelectedNpc && _parts.SelectedNpc->Model()) {
        const Npc::NpcColorSet& colors = _parts.SelectedNpc->NpcColor();
        for (UI::GradientDatingMessage* face : {_parts.BtnFirstChoice, _parts.BtnSecondChoice, _parts.PlayerMessage}) {
            face->ColorGradient().SetColors(colors.ColorA, colors.ColorB);
        }
    }
    SetAlpha(*_parts.Background, 1.0f);
    LoadMessage(MessageRequest::CONTINUE);
}

DialogAnswerType DatingView::KindOf(const Message& message) {
    if (message.Answers.size() >= 2) {
        return DialogAnswerType::Choice;
    }
    const std::string& line = message.Answers.empty() ? std::string() : message.Answers.front();
    if (Has(line, GlobalStrings::PLAYER_CHAT_PREFIX)) {
        return DialogAnswerType::Player;
    }
    if (Has(line, GlobalStrings::NARRATOR_CHAT_PREFIX)) {
        return DialogAnswerType::Narrator;
    }
    if (Has(line, GlobalStrings::ACTION_CHAT_PREFIX)) {
        return DialogAnswerType::Action;
    }
    if (Has(line, GlobalStrings::OTHER_CHAT_PREFIX)) {
        return DialogAnswerType::Other;
    }
    return DialogAnswerType::NPC;
}

void DatingView::HideForNextLine(DialogAnswerType kind) {
    const auto answering = [](DialogAnswerType type) {
        return type == DialogAnswerType::Player || type == DialogAnswerType::Choice;
    };
    Hide(_parts.NarratorMessage);
    // The character's last line stays while the player answers it.
    if (!(answering(kind) && !answering(_prevAnswerType))) {
        Hide(_parts.NpcMessage);
    }
    Hide(_parts.PlayerMessage);
    Hide(_parts.OtherMessage);
    Hide(_parts.BtnFirstChoice);
    Hide(_parts.BtnSecondChoice);
    SetActive(_parts.BtnFuther, false);
}

void DatingView::OnMessageChanged(const std::shared_ptr<Message>& message) {
    if (!message || message->Answers.empty()) {
        return;
    }
    const DialogAnswerType kind = KindOf(*message);
    HideForNextLine(kind);
    const std::string line = message->Answers.front(); // the model refills the message at the next step
    switch (kind) {
    case DialogAnswerType::Narrator:
    case DialogAnswerType::Player:
    case DialogAnswerType::NPC:
    case DialogAnswerType::Other: {
        UI::DatingMessage* bubble = kind == DialogAnswerType::Narrator ? _parts.NarratorMessage
                                    : kind == DialogAnswerType::Player ? _parts.PlayerMessage
                                    : kind == DialogAnswerType::NPC    ? _parts.NpcMessage
                                                                       : _parts.OtherMessage;
        bubble->Show(line, true);
        SetActive(_parts.BtnFuther, true);
        break;
    }
    case DialogAnswerType::Choice:
        ShowChoices(*message);
        break;
    case DialogAnswerType::Action:
        RunCommands(line);
        break;
    }
    // Recorded last: after a command that asked for the next line at once, the action line's kind stands.
    _prevAnswerType = kind;
}

void DatingView::ShowChoices(const Message& message) {
    const int price = DatingAnswerPrice();
    _parts.BtnFirstChoice->CheckForPayed(message.Answers[0], price);
    _parts.BtnSecondChoice->CheckForPayed(message.Answers[1], price);
    _parts.BtnFirstChoice->Show(message.Answers[0], false);
    _parts.BtnSecondChoice->Show(message.Answers[1], false);
}

int DatingView::DatingAnswerPrice() {
    Remote::IRemoteConfig* remote = _remoteConfig.Service();
    return remote != nullptr ? remote->ConfigData().DatingAnswerPrice() : 0;
}

void DatingView::OnChoiceClicked(int index) {
    UI::GradientDatingMessage* button = index == 0 ? _parts.BtnFirstChoice : _parts.BtnSecondChoice;
    const std::string label = button->Text().GetText();
    if (button->IsPayed()) {
        if (!_parts.GemData || !_parts.GemData->TrySpend(DatingAnswerPrice())) {
            return; // the wallet has raised its out-of-gems event, which opens the store
        }
        _parts.GemData->NotifyItemPurchased(Types::PremiumItemId::DateAnswer, label);
    }
    _cachedChoice = index;
    _parts.PlayerMessage->ShowText(label, true);
    SetActive(_parts.BtnFuther, true);
    Hide(_parts.BtnFirstChoice);
    Hide(_parts.BtnSecondChoice);
    Hide(_parts.NarratorMessage);
    Hide(_parts.OtherMessage);
}

void DatingView::OnBtnFutherClicked() {
    const int choice = _cachedChoice;
    _cachedChoice = -1;
    LoadMessage(choice);
}

void DatingView::OnNoNextMessage() {
    SetActive(_parts.BtnFuther, false);
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS).OnComplete([] {
        EventBus::RaiseEvent<Types::IDateStateListener>(
            [](Types::IDateStateListener& listener) { listener.OnDateStateChanged(Types::DateState::End); });
    });
}

void DatingView::RunCommands(const std::string& line) {
    const bool hide = Has(line, GlobalStrings::HIDE_NPC_COMMAND);
    const bool show = Has(line, GlobalStrings::SHOW_NPC_COMMAND);
    const bool location = Has(line, GlobalStrings::NEXT_LOCATION);
    const bool sprite = Has(line, GlobalStrings::SET_NPC_SPRITE);
    const int commands = int(hide) + int(show) + int(location) + int(sprite);
    ++_action;
    if (commands == 0) {
        Engine::Log::Warning("Action line without a known command, skipped: " + line);
        LoadMessage(MessageRequest::CONTINUE);
        return;
    }
    if (commands > 1) {
        Engine::Log::Warning("Action line with several commands; the next line follows the last of them: " + line);
    }
    _pendingTransitions = commands;
    const uint64_t action = _action;
    if (hide) {
        HideNpc();
    }
    if (show && action == _action) {
        ShowNpc();
    }
    if (location && action == _action) {
        SetLocation(line);
    }
    if (sprite && action == _action) {
        SetNpcSprite(line);
    }
}

void DatingView::TransitionDone(uint64_t action) {
    if (action != _action || _pendingTransitions <= 0) {
        return;
    }
    if (--_pendingTransitions == 0) {
        LoadMessage(MessageRequest::CONTINUE);
    }
}

void DatingView::HideNpc() {
    const uint64_t action = _action;
    Tween::Tweens::Fade(*_parts.NpcSprite, 0.0f, NPC_FADE_SECONDS).OnComplete([this, action] {
        TransitionDone(action);
    });
}

void DatingView::ShowNpc() {
    const uint64_t action = _action;
    Tween::Tweens::Sequence(*this)
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, NPC_SHOW_FIRST_ALPHA, NPC_FADE_SECONDS))
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, 1.0f, NPC_SHOW_REST_SECONDS))
        .AppendCallback([this, action] { TransitionDone(action); });
}

void DatingView::SetLocation(const std::string& line) {
    const uint64_t action = _action;
    const SpriteRef& shown = _parts.Background->Sprite();
    if (shown && Has(line, shown->Name)) {
        TransitionDone(action);
        return;
    }
    Tween::SequenceHandle sequence = Tween::Tweens::Sequence(*this);
    sequence.Append(Tween::Tweens::Fade(*_parts.NpcSprite, 0.0f, NPC_FADE_SECONDS));
    if (shown) {
        sequence.Append(Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS));
    }
    sequence.AppendCallback([this, line, action] {
        if (action == _action) {
            SwapBackground(line);
        }
    });
    sequence.Append(Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, COVER_FADE_SECONDS))
        .AppendInterval(LOCATION_PAUSE_SECONDS)
        .AppendCallback([this, action] { TransitionDone(action); });
}

void DatingView::SwapBackground(const std::string& line) {
    if (Has(line, BACKGROUND_BLACK)) {
        _parts.Background->SetSprite(_parts.BackgroundBlack);
        return;
    }
    for (const SpriteRef& sprite : _parts.DatingContainer->Backgrounds()) {
        if (sprite && Has(line, sprite->Name)) {
            _parts.Background->SetSprite(sprite);
            return;
        }
    }
    Engine::Log::Error("Sprite not found for command: " + line);
}

void DatingView::SetNpcSprite(const std::string& line) {
    const uint64_t action = _action;
    SpriteRef found;
    for (const SpriteRef& sprite : _parts.DatingContainer->Npc()) {
        if (sprite && Has(line, sprite->Name)) {
            found = sprite;
            break;
        }
    }
    if (!found) {
        TransitionDone(action);
        Engine::Log::Error("Sprite not found for " + line);
        return;
    }
    const SpriteRef& shown = _parts.NpcSprite->Sprite();
    if (shown && shown->Name == found->Name) {
        TransitionDone(action);
        return;
    }
    if (_parts.NpcSprite->GetColor().A <= 0.0f) {
        _parts.NpcSprite->SetSprite(found); // hidden: nothing to cross-fade from
        TransitionDone(action);
        return;
    }
    Tween::Tweens::Kill(_parts.NextNpcSprite);
    _parts.NextNpcSprite->SetSprite(found);
    Tween::Tweens::Fade(*_parts.NextNpcSprite, 1.0f, _parts.NpcSpriteCrossfadeTime).OnComplete([this, found, action] {
        _parts.NpcSprite->SetSprite(found);
        _parts.NextNpcSprite->SetSprite(nullptr);
        _parts.NextNpcSprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        TransitionDone(action);
    });
}

} // namespace Parlune::Chat
