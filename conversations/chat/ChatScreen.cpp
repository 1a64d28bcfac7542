/*
 * Connects the selected character to the story model, the answer view, the history and the header,
 * and steers what follows a chapter. Show leads to Setup, which needs the parts and a selected
 * character, and Hide takes the same parts down again after saving. In between, bus events and
 * animation callbacks drive the screen: status changes restart or stop the chat, and relation
 * changes play an animation whose end moves the header's bar. The end of a chapter leads to the
 * advice or to one of two follow-up panels, held as coroutine handles so that Hide can cancel
 * them.
 */
#include "conversations/chat/ChatScreen.h"

#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/photos/IPhotoDataService.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/ChatTopPanel.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/followups/NextSwipeView.h"
#include "conversations/followups/RewardAdviceView.h"
#include "conversations/followups/SelectNextChatView.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/ChatState.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/widgets/AnimationCallback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::Screens {
namespace {

// The suggestions name at most this many other characters.
constexpr size_t MAX_NEXT_CHATS = 3;

// The search resumes behind the inserted text, so a replacement that contains the pattern isn't
// replaced again. The pattern must not be empty, since an empty one is found at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Progress equal to the number of chapters means that all are played: with 3 chapters, 0 to 2
// leave something to play and 3 does not.
bool HasChaptersToPlay(const Types::INpcModel& npc) {
    return npc.StoryProgress() != static_cast<int>(npc.Chapters().size());
}

} // namespace

void ChatScreen::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void ChatScreen::OnEnable() {
    if (_parts.HeartAnimationCallback != nullptr) {
        // The token is kept because OnDisable needs it to remove exactly this listener; without
        // the removal, enabling again would add a second one and run the end handler twice.
        _heartEndToken =
            _parts.HeartAnimationCallback->OnAnimationEnd.AddListener(*this, [this] { OnHeartAnimationEnd(); });
    }
    if (_parts.DislikeAnimationCallback != nullptr) {
        _dislikeEndToken =
            _parts.DislikeAnimationCallback->OnAnimationEnd.AddListener(*this, [this] { OnDislikeAnimationEnd(); });
    }
    if (_parts.RewardAdviceView != nullptr) {
        _adviceHidedToken = _parts.RewardAdviceView->OnHided.AddListener(*this, [this] { OnRewardAdviceViewHided(); });
    }
    Core::Events::EventBus::Subscribe(this);
}

// Undoes OnEnable step by step under the same null checks, so the parts must not be exchanged
// while the screen is enabled.
void ChatScreen::OnDisable() {
    if (_parts.HeartAnimationCallback != nullptr) {
        _parts.HeartAnimationCallback->OnAnimationEnd.RemoveListener(_heartEndToken);
    }
    if (_parts.DislikeAnimationCallback != nullptr) {
        _parts.DislikeAnimationCallback->OnAnimationEnd.RemoveListener(_dislikeEndToken);
    }
    if (_parts.RewardAdviceView != nullptr) {
        _parts.RewardAdviceView->OnHided.RemoveListener(_adviceHidedToken);
    }
    Core::Events::EventBus::Unsubscribe(this);
}

void ChatScreen::Show() {
    GameScreen::Show();
    Setup();
}

// MatchedNpc is left out on purpose of the check's result: without that list the chat still works,
// and ShowSelectNextChat simply finds no candidates.
bool ChatScreen::HasParts() const {
    return _parts.TopPanel != nullptr && _parts.StoryModel != nullptr && _parts.ChatAdapter != nullptr &&
           _parts.InkStoryView != nullptr && _parts.NextChatView != nullptr && _parts.NextSwipeView != nullptr &&
           _parts.RewardAdviceView != nullptr && _parts.HeartAnimationCallback != nullptr &&
           _parts.DislikeAnimationCallback != nullptr && _parts.SelectedNpc != nullptr;
}

// The holder and the character in it are separate: the holder can exist while its model is still
// null, so both are tested.
bool ChatScreen::HasSelectedNpc() const {
    return _parts.SelectedNpc != nullptr && _parts.SelectedNpc->Model() != nullptr;
}

void ChatScreen::Setup() {
    if (!HasParts()) {
        Engine::Log::Warning("The chat screen has no parts: it shows nothing");
        return;
    }
    if (!HasSelectedNpc()) {
        Engine::Log::Error("The chat was opened with no character selected");
        return;
    }
    Npc::NpcData& npc = *_parts.SelectedNpc;
    // The chapter is loaded before the view is initialized, because the view's opening asks the
    // story for its first message after a short wait.
    LoadChapterIfPlayable();
    _parts.InkStoryView->Initialize();
    _parts.ChatAdapter->Initialize(npc.NpcName());
    _parts.TopPanel->SetData(npc);
    // Begin is raised ahead of Enter, so a listener hears of a new character before the chat
    // counts as entered.
    if (npc.IsNew()) {
        RaiseChatState(Types::ChatState::Begin);
    }
    _parts.NextChatView->Hide();
    _parts.NextSwipeView->Hide();
    // Raised last, when the view, the history and the header already belong to this character and
    // a listener can use them.
    RaiseChatState(Types::ChatState::Enter);
}

void ChatScreen::Hide() {
    // The manager records the outgoing screen as the previous one before hiding it: this is the chat being
    // left, never the start-up hiding of every screen.
    if (ScreenManager* manager = ScreenManager::Instance();
        manager != nullptr && manager->PreviousScreenId() == GameScreenId::Chat) {
        // Saving comes before the clearing below, while the view, the history and the story model
        // still hold this chat's state.
        Core::SaveManager::SaveAllStatic();
    }
    // A screen layer built without the chat's parts (a scene test of the navigation) still hides.
    if (_parts.InkStoryView != nullptr) {
        _parts.InkStoryView->Clear();
    }
    if (_parts.ChatAdapter != nullptr) {
        _parts.ChatAdapter->Clear();
    }
    if (_parts.StoryModel != nullptr) {
        _parts.StoryModel->Clear();
    }
    // The photo service is looked up only for a screen with all its parts; a bare one skips the
    // lookup and the release.
    if (Tools::IPhotoDataService* photos = HasParts() ? PhotoData() : nullptr) {
        photos->ReleaseChatPhotoHandles();
    }
    // The screen stays enabled while hidden, so a follow-up still waiting for its frame could
    // otherwise open its panel after the chat was left.
    StopFollowUps();
    GameScreen::Hide();
}

void ChatScreen::LoadChapterIfPlayable() {
    const Npc::NpcData& npc = *_parts.SelectedNpc;
    // For a character that is offline or has played every chapter nothing is loaded, and the story
    // model stays as it was.
    if (HasChaptersToPlay(npc) && npc.IsOnline()) {
        _parts.StoryModel->LoadCurrentChapter(npc);
    }
}

void ChatScreen::OnOnlineStatusChanged(Types::INpcModel& npcModel) {
    if (npcModel.IsOnline()) {
        OnNpcOnline(npcModel);
    } else {
        OnNpcOffline();
    }
}

// Status events come for any character and also while the screen is hidden, so the name is
// compared with the selected one. The chapter is loaded first, then the view restarts on it; the
// history isn't initialized again and keeps what it shows.
void ChatScreen::OnNpcOnline(Types::INpcModel& npcModel) {
    if (!IsScreenActive() || !HasParts() || !HasSelectedNpc() || npcModel.NpcName() != _parts.SelectedNpc->NpcName()) {
        return;
    }
    LoadChapterIfPlayable();
    _parts.InkStoryView->RestartChat();
    RaiseChatState(Types::ChatState::Restart);
}

void ChatScreen::OnNpcOffline() {
    if (!HasParts()) {
        return;
    }
    // The view reads the status of the selected character itself, so the event's character isn't
    // passed on.
    _parts.InkStoryView->SetupOfflineClock();
    // Going offline is saved at once instead of waiting for the player to leave the chat.
    Core::SaveManager::SaveAllStatic();
}

// Switching the animation object on starts the sequence; its end callback switches it off and
// moves the bar. A difference of 0 would count as a dislike, but the answers in the chat raise 1,
// 2, -1 or -2.
void ChatScreen::OnRelationChanged(int relationDifference) {
    if (!HasParts()) {
        return;
    }
    if (relationDifference > 0) {
        _parts.HeartAnimationCallback->GetGameObject().SetActive(true);
        SetLikeInfoText();
    } else {
        _parts.DislikeAnimationCallback->GetGameObject().SetActive(true);
        SetDislikeInfoText();
    }
}

void ChatScreen::SetLikeInfoText() {
    if (_parts.TxtLikeInfo != nullptr && HasSelectedNpc()) {
        // For a character named Mia the caption becomes "Mia likes your answer!".
        _parts.TxtLikeInfo->SetText(ReplaceAll(LIKE_INFO, LIKE_INFO_NAME, _parts.SelectedNpc->NpcName()));
    }
}

// This caption contains no name, so it is shown with the text it already has.
void ChatScreen::SetDislikeInfoText() {
    if (_parts.TxtDislikeInfo != nullptr) {
        _parts.TxtDislikeInfo->GetGameObject().SetActive(true);
    }
}

// The bar moves only after the animation, by which time the character set has applied the change.
void ChatScreen::OnHeartAnimationEnd() {
    // Switched off so that the next like can switch it on again.
    _parts.HeartAnimationCallback->GetGameObject().SetActive(false);
    _parts.TopPanel->AnimateRelationBar(true);
}

void ChatScreen::OnDislikeAnimationEnd() {
    _parts.DislikeAnimationCallback->GetGameObject().SetActive(false);
    _parts.TopPanel->AnimateRelationBar(false);
}

// The follow-up is the same whichever way the popup was closed, so the flag has no name here.
void ChatScreen::OnChapterEndPopupHided(bool) {
    if (!HasParts() || !HasSelectedNpc()) {
        return;
    }
    // The advice concerns the advert button, so it needs that button on display and is skipped
    // once received. The early return doesn't end the flow: hiding the advice calls
    // ShowSelectNextChat through OnRewardAdviceViewHided.
    if (_parts.InkStoryView->IsAdsButtonActive() && !_parts.RewardAdviceView->IsAdsAdviceReceived()) {
        _parts.RewardAdviceView->Show();
        return;
    }
    ShowSelectNextChat();
}

void ChatScreen::OnRewardAdviceViewHided() {
    ShowSelectNextChat();
}

void ChatScreen::ShowSelectNextChat() {
    std::vector<Types::INpcModel*> candidates;
    if (_parts.MatchedNpc != nullptr) {
        for (const std::shared_ptr<Npc::NpcModel>& npc : _parts.MatchedNpc->NpcModels()) {
            // The first matches in list order win; with five online matches the last two are not
            // suggested.
            if (candidates.size() == MAX_NEXT_CHATS) {
                break;
            }
            if (npc != nullptr && npc->IsMatch() && npc->IsOnline()) {
                candidates.push_back(npc.get());
            }
        }
    }
    if (!candidates.empty()) {
        _showNextChatDelayed = StartCoroutine(ShowNextChatDelayed(std::move(candidates)));
    } else {
        _showGoToNextSwipe = StartCoroutine(ShowGoToNextSwipe());
    }
}

// The list is taken by value, so it lives in the coroutine across the wait after the caller's
// vector is gone. Its pointers don't own the characters, which belong to the matched list.
Engine::Routine ChatScreen::ShowNextChatDelayed(std::vector<Types::INpcModel*> candidates) {
    // The wait also lets the caller store the handle before the last line here resets it; in the
    // opposite order a finished routine would leave its handle behind.
    co_await Engine::NextFrame();
    _parts.NextChatView->Show(_parts.SelectedNpc->NpcName(), candidates);
    _showNextChatDelayed = {};
}

Engine::Routine ChatScreen::ShowGoToNextSwipe() {
    co_await Engine::NextFrame();
    _parts.NextSwipeView->Show(_parts.SelectedNpc->NpcName());
    _showGoToNextSwipe = {};
}

// Both handles are reset even if nothing was running, so HasPendingFollowUp is false afterwards
// and calling this twice does no harm.
void ChatScreen::StopFollowUps() {
    if (_showNextChatDelayed.IsRunning()) {
        StopCoroutine(_showNextChatDelayed);
    }
    _showNextChatDelayed = {};
    if (_showGoToNextSwipe.IsRunning()) {
        StopCoroutine(_showGoToNextSwipe);
    }
    _showGoToNextSwipe = {};
}

void ChatScreen::RaiseChatState(Types::ChatState state) {
    Core::Events::EventBus::RaiseEvent<Types::IChatStateListener>(
        [state](Types::IChatStateListener& listener) { listener.OnChatStateChanged(state); });
}

Tools::IPhotoDataService* ChatScreen::PhotoData() {
    return _photoData.Service();
}

} // namespace Parlune::Screens
