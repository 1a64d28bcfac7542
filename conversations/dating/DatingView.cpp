/*
 * Connects a date's story to the stage that draws it. When the container reports its data filled,
 * the scene is reset and the opening fade runs, and the lines start when it completes. Each
 * message goes to the stage, which calls back through the hooks for the next line or for the
 * choice prices. A tapped choice is only remembered and shown in the player's bubble; the Further
 * button then passes it to LoadMessage. Start makes the subscriptions and OnDestroy releases them.
 */
#include "conversations/dating/DatingView.h"

#include "characters/NpcData.h"
#include "conversations/MessageRequest.h"
#include "conversations/dating/DatingMessage.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "economy/gems/GemData.h"
#include "economy/gems/PremiumItemId.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IDateStateListener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Parlune::Chat {

using Core::Events::EventBus;

// The base is initialised before the members, so it receives the pointer before the move empties
// the parameter.
DatingView::DatingView(std::shared_ptr<DatingController> datingController)
    : StoryView(datingController), _datingController(std::move(datingController)), _stage(*this, StageHooks()) {}

DateStage::Hooks DatingView::StageHooks() {
    DateStage::Hooks hooks;
    hooks.NextLine = [this] { LoadMessage(MessageRequest::CONTINUE); };
    hooks.BeforeChoices = [this](const Message& message) { PriceChoices(message); };
    return hooks;
}

void DatingView::SetParts(Parts parts) {
    _parts = std::move(parts);
    // Read from _parts, since the parameter has just been moved from. The stage gets plain
    // pointers to the container's sprite sets, while the shared pointer in _parts holds on to the
    // container itself.
    _stage.SetParts({.PlayerMessage = _parts.PlayerMessage,
                     .NpcMessage = _parts.NpcMessage,
                     .NarratorMessage = _parts.NarratorMessage,
                     .OtherMessage = _parts.OtherMessage,
                     .BtnFuther = _parts.BtnFuther,
                     .BtnFirstChoice = _parts.BtnFirstChoice,
                     .BtnSecondChoice = _parts.BtnSecondChoice,
                     .Background = _parts.Background,
                     .NpcSprite = _parts.NpcSprite,
                     .NextNpcSprite = _parts.NextNpcSprite,
                     .FadeImage = _parts.FadeImage,
                     .BackgroundBlack = _parts.BackgroundBlack,
                     .Backgrounds = _parts.DatingContainer ? &_parts.DatingContainer->Backgrounds() : nullptr,
                     .NpcSprites = _parts.DatingContainer ? &_parts.DatingContainer->Npc() : nullptr,
                     .NpcSpriteCrossfadeTime = _parts.NpcSpriteCrossfadeTime});
}

void DatingView::Start() {
    StoryView::Start();
    _stage.HideAll();
    _stage.Connect([this] { OnBtnFutherClicked(); }, [this](int index) { OnChoiceClicked(index); });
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
    _stage.Disconnect();
}

void DatingView::OnAfterDatingDataFilled() {
    _stage.Restart(); // transitions of a date left half-way are stale now
    _stage.HideAll();
    const Chat::DatingContainer& date = *_parts.DatingContainer;
    _parts.Background->SetSprite(date.InitialLocation());
    _parts.NpcSprite->SetSprite(date.InitialNpcSprite());
    _cachedChoice = -1;
    // Each tween is killed before its image is set, because one left from the previous date would
    // overwrite the new colour. The upper sprite is emptied and made transparent, so only
    // NpcSprite can be seen until a cross-fade needs both.
    Tween::Tweens::Kill(_parts.NextNpcSprite);
    _parts.NextNpcSprite->SetSprite(nullptr);
    _parts.NextNpcSprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Tween::Tweens::Kill(_parts.NpcSprite);
    DateStage::SetAlpha(*_parts.NpcSprite, date.ShowNpcAtStart() ? 1.0f : 0.0f);
    Tween::Tweens::Kill(_parts.FadeImage);
    // Taken after Restart, so it identifies this date. If another date is loaded during the fade,
    // the numbers differ and the old callback does not start the lines a second time.
    const uint64_t action = _stage.Action();
    Tween::Tweens::Fade(*_parts.FadeImage, 0.0f, OPENING_FADE_SECONDS).OnComplete([this, action] {
        if (action == _stage.Action()) {
            StartDate();
        }
    });
    // Raised while the opening fade is still running, so the loading indicator goes before the
    // first line appears.
    OnDatingReady.Invoke();
}

void DatingView::StartDate() {
    // Without a selected character the player's colours stay as they are and the lines start all
    // the same.
    if (_parts.SelectedNpc && _parts.SelectedNpc->Model()) {
        const Npc::NpcColorSet& colors = _parts.SelectedNpc->NpcColor();
        _stage.SetPlayerColors(colors.ColorA, colors.ColorB);
    }
    _stage.StartLines();
}

DialogAnswerType DatingView::KindOf(const Message& message) {
    return DateStage::KindOf(message);
}

void DatingView::OnMessageChanged(const std::shared_ptr<Message>& message) {
    if (message) {
        _stage.ShowLine(*message);
    }
}

// Runs as the stage's hook before the choice buttons are shown. The message must hold at least two
// answers, which is what makes a line a Choice; further answers have no button and are not looked
// at.
void DatingView::PriceChoices(const Message& message) {
    const int price = DatingAnswerPrice();
    _parts.BtnFirstChoice->CheckForPayed(message.Answers[0], price);
    _parts.BtnSecondChoice->CheckForPayed(message.Answers[1], price);
}

// The price is 0 while no remote config service is available. It is read once when the buttons are
// filled and again at the tap, so the charge follows the config as it stands at that moment.
int DatingView::DatingAnswerPrice() {
    Remote::IRemoteConfig* remote = _remoteConfig.Service();
    return remote != nullptr ? remote->ConfigData().DatingAnswerPrice() : 0;
}

// Index 0 is the first button and any other value the second. A paid answer is charged before
// anything on screen or in _cachedChoice changes, so a refused charge can simply return and the
// player may pick again.
void DatingView::OnChoiceClicked(int index) {
    UI::GradientDatingMessage* button = index == 0 ? _parts.BtnFirstChoice : _parts.BtnSecondChoice;
    const std::string label = button->Text().GetText();
    if (button->IsPayed()) {
        if (!_parts.GemData || !_parts.GemData->TrySpend(DatingAnswerPrice())) {
            return; // the wallet has raised its out-of-gems event, which opens the store
        }
        _parts.GemData->NotifyItemPurchased(Types::PremiumItemId::DateAnswer, label);
    }
    // The story does not advance yet. A tap on the second button stores 1, and the Further button
    // shown below later calls LoadMessage(1).
    _cachedChoice = index;
    _parts.PlayerMessage->ShowText(label, true);
    _stage.ShowFurther(true);
    DateStage::Hide(_parts.BtnFirstChoice);
    DateStage::Hide(_parts.BtnSecondChoice);
    DateStage::Hide(_parts.NarratorMessage);
    DateStage::Hide(_parts.OtherMessage);
}

void DatingView::OnBtnFutherClicked() {
    // The choice is cleared before loading, so whatever runs inside LoadMessage sees none pending.
    // With no choice made, the value passed on is -1.
    const int choice = _cachedChoice;
    _cachedChoice = -1;
    LoadMessage(choice);
}

void DatingView::OnNoNextMessage() {
    _stage.ShowFurther(false);
    // The opening fade may still be running on the same image and would pull its alpha the other
    // way. Killing it lets the cover reach black, after which the end of the date is announced.
    Tween::Tweens::Kill(_parts.FadeImage);
    Tween::Tweens::Fade(*_parts.FadeImage, 1.0f, COVER_FADE_SECONDS).OnComplete([] {
        EventBus::RaiseEvent<Types::IDateStateListener>(
            [](Types::IDateStateListener& listener) { listener.OnDateStateChanged(Types::DateState::End); });
    });
}

} // namespace Parlune::Chat
