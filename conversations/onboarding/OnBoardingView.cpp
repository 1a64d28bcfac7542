#include "conversations/onboarding/OnBoardingView.h"

#include "conversations/MessageRequest.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/DatingView.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"

namespace Parlune::UI {
namespace {

using Chat::DialogAnswerType;
using Chat::MessageRequest;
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

void Hide(DatingMessage* message) {
    if (message != nullptr) {
        message->HideWithAnimation();
    }
}

void Raise(Types::OnboardingState state) {
    EventBus::RaiseEvent<Types::IOnboardingStateListener>(
        [state](Types::IOnboardingStateListener& listener) { listener.OnOnboardingStateChanged(state); });
}

} // namespace

OnBoardingView::OnBoardingView(std::shared_ptr<Chat::DatingController> datingController)
    : StoryView(datingController), _datingController(std::move(datingController)) {}

void OnBoardingView::Start() {
    StoryView::Start();
    HideAll();
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().AddListener(*this, [this] { OnBtnFutherClicked(); });
    }
    if (_parts.BtnFirstChoice != nullptr && _parts.BtnFirstChoice->Button() != nullptr) {
        _parts.BtnFirstChoice->Button()->OnClick().AddListener(*this, [this] { OnBtnFirstChoiceClicked(); });
    }
    if (_parts.BtnSecondChoice != nullptr && _parts.BtnSecondChoice->Button() != nullptr) {
        _parts.BtnSecondChoice->Button()->OnClick().AddListener(*this, [this] { OnBtnSecondChoiceClicked(); });
    }
    if (_datingController) {
        _noNextSubscription = _datingController->OnNoNextMessage.Subscribe(*this, [this] { OnNoNextMessage(); });
    }
    if (_parts.BtnSkip != nullptr) {
        _parts.BtnSkip->OnClick().AddListener(*this, [this] { SkipFade(); });
    }
}

void OnBoardingView::OnDestroy() {
    if (_datingController) {
        _datingController->OnNoNextMessage.Unsubscribe(_noNextSubscription);
    }
    for (GradientDatingMessage* choice : {_parts.BtnFirstChoice, _parts.BtnSecondChoice}) {
        if (choice != nullptr && choice->Button() != nullptr) {
            choice->Button()->OnClick().RemoveAllListeners();
        }
    }
    if (_parts.BtnFuther != nullptr) {
        _parts.BtnFuther->OnClick().RemoveAllListeners();
    }
}

void OnBoardingView::HideAll() {
    for (DatingMessage* message :
         {static_cast<DatingMessage*>(_parts.PlayerMessage), _parts.NpcMessage, _parts.NarratorMessage,
          _parts.OtherMessage, static_cast<DatingMessage*>(_parts.BtnFirstChoice),
          static_cast<DatingMessage*>(_parts.BtnSecondChoice)}) {
        Hide(message);
    }
    SetActive(_parts.BtnFuther, false);
}

void OnBoardingView::Show() {
    HideAll();
    if (_parts.DatingData) {
        _parts.Background->SetSprite(_parts.DatingData->InitialLocation());
        _parts.NpcSprite->SetSprite(_parts.DatingData->InitialNpcSprite());
    }
    SetAlpha(*_parts.NpcSprite, !_parts.DatingData || _parts.DatingData->ShowNpcAtStart() ? 1.0f : 0.0f);
    Raise(Types::OnboardingState::Start);
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, OPENING_FADE_SECONDS).OnComplete([this] {
        if (!_ended) {
            StartDate();
        }
    });
}

void OnBoardingView::StartDate() {
    for (GradientDatingMessage* face : {_parts.BtnFirstChoice, _parts.BtnSecondChoice, _parts.PlayerMessage}) {
        face->ColorGradient().SetColors(_parts.PlayerMessageColorA, _parts.PlayerMessageColorB);
    }
    SetAlpha(*_parts.Background, 1.0f);
    LoadMessage(MessageRequest::CONTINUE);
}

void OnBoardingView::LoadMessage(int choice) {
    if (_ended) {
        return; // the login screen is on its way; the story stays where it was
    }
    StoryView::LoadMessage(choice);
}

void OnBoardingView::HideForNextLine(DialogAnswerType kind) {
    const auto answering = [](DialogAnswerType type) {
        return type == DialogAnswerType::Player || type == DialogAnswerType::Choice;
    };
    Hide(_parts.NarratorMessage);
    // The companion's last line stays while the player answers it.
    if (!(answering(kind) && !answering(_prevAnswerType))) {
        Hide(_parts.NpcMessage);
    }
    Hide(_parts.PlayerMessage);
    Hide(_parts.OtherMessage);
    Hide(_parts.BtnFirstChoice);
    Hide(_parts.BtnSecondChoice);
    SetActive(_parts.BtnFuther, false);
}

void OnBoardingView::OnMessageChanged(const std::shared_ptr<Chat::Message>& message) {
    if (!message || message->Answers.empty()) {
        return;
    }
    const DialogAnswerType kind = Chat::DatingView::KindOf(*message);
    HideForNextLine(kind);
    if (_parts.ImgClickHand != nullptr) {
        _parts.ImgClickHand->SetActive(_shouldShowClickHand);
    }
    const std::string line = message->Answers.front(); // the model refills the message at the next step
    switch (kind) {
    case DialogAnswerType::Narrator:
    case DialogAnswerType::Player:
    case DialogAnswerType::NPC:
    case DialogAnswerType::Other: {
        DatingMessage* bubble = kind == DialogAnswerType::Narrator ? _parts.NarratorMessage
                                : kind == DialogAnswerType::Player ? _parts.PlayerMessage
                                : kind == DialogAnswerType::NPC    ? _parts.NpcMessage
                                                                   : _parts.OtherMessage;
        bubble->Show(line, true);
        SetActive(_parts.BtnFuther, true);
        if (_parts.BtnFutherAnimation != nullptr) {
            _parts.BtnFutherAnimation->StopAnimation(); // one pulse at a time, however many lines
            _parts.BtnFutherAnimation->StartAnimation();
        }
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

void OnBoardingView::ShowChoices(const Chat::Message& message) {
    _parts.BtnFirstChoice->Show(message.Answers[0], false);
    _parts.BtnSecondChoice->Show(message.Answers[1], false);
}

void OnBoardingView::OnBtnFutherClicked() {
    _shouldShowClickHand = false;
    LoadMessage(MessageRequest::CONTINUE);
}

void OnBoardingView::OnNoNextMessage() {
    EndOnBoarding(Types::OnboardingState::End);
}

void OnBoardingView::SkipFade() {
    EndOnBoarding(Types::OnboardingState::Skip);
}

void OnBoardingView::EndOnBoarding(Types::OnboardingState state) {
    if (_ended) {
        return; // one end, one login screen
    }
    _ended = true;
    ++_action; // a transition still running asks for no line
    Tween::Tweens::Kill(this);
    SetActive(_parts.BtnFuther, false);
    Raise(state);
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS).OnComplete([this] { OnOnBoardingEnd.Invoke(); });
}

void OnBoardingView::RunCommands(const std::string& line) {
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

void OnBoardingView::TransitionDone(uint64_t action) {
    if (action != _action || _pendingTransitions <= 0) {
        return;
    }
    if (--_pendingTransitions == 0) {
        LoadMessage(MessageRequest::CONTINUE);
    }
}

void OnBoardingView::HideNpc() {
    const uint64_t action = _action;
    Tween::Tweens::Fade(*_parts.NpcSprite, 0.0f, NPC_FADE_SECONDS).OnComplete([this, action] {
        TransitionDone(action);
    });
}

void OnBoardingView::ShowNpc() {
    const uint64_t action = _action;
    Tween::Tweens::Sequence(*this)
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, NPC_SHOW_FIRST_ALPHA, NPC_FADE_SECONDS))
        .Append(Tween::Tweens::Fade(*_parts.NpcSprite, 1.0f, NPC_SHOW_REST_SECONDS))
        .AppendCallback([this, action] { TransitionDone(action); });
}

void OnBoardingView::SetLocation(const std::string& line) {
    const uint64_t action = _action;
    const Chat::SpriteRef& shown = _parts.Background->Sprite();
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

void OnBoardingView::SwapBackground(const std::string& line) {
    if (Has(line, BACKGROUND_BLACK)) {
        _parts.Background->SetSprite(_parts.BackgroundBlack);
        return;
    }
    if (_parts.DatingData) {
        for (const Chat::SpriteRef& sprite : _parts.DatingData->Backgrounds()) {
            if (sprite && Has(line, sprite->Name)) {
                _parts.Background->SetSprite(sprite);
                return;
            }
        }
    }
    Engine::Log::Error("Sprite not found for command: " + line);
}

void OnBoardingView::SetNpcSprite(const std::string& line) {
    const uint64_t action = _action;
    Chat::SpriteRef found;
    if (_parts.DatingData) {
        for (const Chat::SpriteRef& sprite : _parts.DatingData->Npc()) {
            if (sprite && Has(line, sprite->Name)) {
                found = sprite;
                break;
            }
        }
    }
    if (!found) {
        TransitionDone(action);
        Engine::Log::Error("Sprite not found for " + line);
        return;
    }
    PickCompanion(found->Name);
    // At once, no cross-fade: the companion's happy face answers the pick.
    _parts.NpcSprite->SetSprite(found);
    TransitionDone(action);
}

void OnBoardingView::PickCompanion(const std::string& spriteName) {
    if (_companionWasPicked) {
        return; // only the first pick counts
    }
    if (Has(spriteName, PICK_MAN_SPRITE)) {
        _companionWasPicked = true;
        Raise(Types::OnboardingState::PickMan);
    } else if (Has(spriteName, PICK_WOMAN_SPRITE)) {
        _companionWasPicked = true;
        Raise(Types::OnboardingState::PickWoman);
    }
}

} // namespace Parlune::UI
