/*
 * Plays the onboarding story by passing lines between the dating controller and a date stage. The
 * stage shows each message and asks for the next through its hooks and buttons, and those requests
 * all go through LoadMessage, where the ended flag can stop them. Start connects the stage and
 * listens for the story running out; Show then prepares the picture, and its fade asks for the
 * first line. The story's end and the skip button meet in EndOnBoarding, which fades to black
 * before raising the end event.
 */
#include "conversations/onboarding/OnBoardingView.h"

#include "conversations/MessageRequest.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IOnboardingStateListener.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Parlune::UI {
namespace {

using Chat::MessageRequest;
using Core::Events::EventBus;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool Has(std::string_view text, std::string_view value) {
    return StringExtentions::CaseInsensitiveContains(text, value, StringComparison::OrdinalIgnoreCase);
}

void Raise(Types::OnboardingState state) {
    EventBus::RaiseEvent<Types::IOnboardingStateListener>(
        [state](Types::IOnboardingStateListener& listener) { listener.OnOnboardingStateChanged(state); });
}

} // namespace

// The base is initialised first, so it gets its copy of the controller before the member takes the
// pointer over. StageHooks runs before the members declared after the stage are set, so it may
// only capture this and must not read them.
OnBoardingView::OnBoardingView(std::shared_ptr<Chat::DatingController> datingController)
    : StoryView(datingController), _datingController(std::move(datingController)), _stage(*this, StageHooks()) {}

Chat::DateStage::Hooks OnBoardingView::StageHooks() {
    Chat::DateStage::Hooks hooks;
    hooks.NextLine = [this] { LoadMessage(MessageRequest::CONTINUE); };
    hooks.FurtherShown = [this] { PulseFurther(); };
    hooks.NpcSpriteFound = [this](const Chat::SpriteRef& sprite) { PickCompanion(sprite->Name); };
    return hooks;
}

void OnBoardingView::SetParts(Parts parts) {
    _parts = std::move(parts);
    Chat::DateStage::Parts stage;
    stage.PlayerMessage = _parts.PlayerMessage;
    stage.NpcMessage = _parts.NpcMessage;
    stage.NarratorMessage = _parts.NarratorMessage;
    stage.OtherMessage = _parts.OtherMessage;
    stage.BtnFuther = _parts.BtnFuther;
    stage.BtnFirstChoice = _parts.BtnFirstChoice;
    stage.BtnSecondChoice = _parts.BtnSecondChoice;
    stage.Background = _parts.Background;
    stage.NpcSprite = _parts.NpcSprite;
    // No NextNpcSprite: the companion's happy face answers the pick at once, without a cross-fade.
    stage.FadeImage = _parts.FadeImage;
    stage.BackgroundBlack = _parts.BackgroundBlack;
    // The stage gets plain pointers into the dating data; the shared pointer held in _parts keeps
    // them valid.
    stage.Backgrounds = _parts.DatingData ? &_parts.DatingData->Backgrounds() : nullptr;
    stage.NpcSprites = _parts.DatingData ? &_parts.DatingData->Npc() : nullptr;
    _stage.SetParts(std::move(stage));
}

void OnBoardingView::Start() {
    StoryView::Start();
    _stage.HideAll();
    _stage.Connect([this] { OnBtnFutherClicked(); }, [this](int index) { LoadMessage(index); });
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
    _stage.Disconnect();
}

void OnBoardingView::Show() {
    _stage.HideAll();
    if (_parts.DatingData) {
        _parts.Background->SetSprite(_parts.DatingData->InitialLocation());
        _parts.NpcSprite->SetSprite(_parts.DatingData->InitialNpcSprite());
    }
    // Without dating data the sprite stays visible; with it, the data decides whether the
    // companion is there from the start.
    Chat::DateStage::SetAlpha(*_parts.NpcSprite,
                              !_parts.DatingData || _parts.DatingData->ShowNpcAtStart() ? 1.0f : 0.0f);
    Raise(Types::OnboardingState::Start);
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, OPENING_FADE_SECONDS).OnComplete([this] {
        // A skip during the opening fade sets the flag first, so a fade that still completes asks
        // for no line.
        if (!_ended) {
            StartDate();
        }
    });
}

void OnBoardingView::StartDate() {
    _stage.SetPlayerColors(_parts.PlayerMessageColorA, _parts.PlayerMessageColorB);
    _stage.StartLines();
}

void OnBoardingView::LoadMessage(int choice) {
    if (_ended) {
        return; // the login screen is on its way; the story stays where it was
    }
    StoryView::LoadMessage(choice);
}

void OnBoardingView::OnMessageChanged(const std::shared_ptr<Chat::Message>& message) {
    // A message without answers has nothing to show, so the current line stays on the stage.
    if (!message || message->Answers.empty()) {
        return;
    }
    if (_parts.ImgClickHand != nullptr) {
        _parts.ImgClickHand->SetActive(_shouldShowClickHand);
    }
    _stage.ShowLine(*message);
}

void OnBoardingView::PulseFurther() {
    if (_parts.BtnFutherAnimation != nullptr) {
        _parts.BtnFutherAnimation->StopAnimation(); // one pulse at a time, however many lines
        _parts.BtnFutherAnimation->StartAnimation();
    }
}

void OnBoardingView::OnBtnFutherClicked() {
    // The hint itself is switched off only when the next message arrives, as OnMessageChanged
    // applies this flag. Tapping a choice leaves the flag set.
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
    // Set before the state is raised, so a listener that skips or asks for a line in response
    // finds the onboarding already ended.
    _ended = true;
    _stage.Restart(); // a transition still running asks for no line
    _stage.ShowFurther(false);
    Raise(state);
    // The opening fade may still be running on the same image and would pull it towards clear
    // while this one covers it.
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS).OnComplete([this] { OnOnBoardingEnd.Invoke(); });
}

void OnBoardingView::PickCompanion(const std::string& spriteName) {
    if (_companionWasPicked) {
        return; // only the first pick counts
    }
    // Matches anywhere in the name and in any case, so "happytorvo_2" counts as the man. The flag
    // is set only on a match: sprites shown before the pick do not use it up.
    if (Has(spriteName, PICK_MAN_SPRITE)) {
        _companionWasPicked = true;
        Raise(Types::OnboardingState::PickMan);
    } else if (Has(spriteName, PICK_WOMAN_SPRITE)) {
        _companionWasPicked = true;
        Raise(Types::OnboardingState::PickWoman);
    }
}

} // namespace Parlune::UI
