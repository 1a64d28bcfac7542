#pragma once

#include "foundation/services/LazyService.h"
#include "foundation/types/ChatState.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Ui {
class Text;
}
namespace Parlune {
class AnimationCallback;
}
namespace Parlune::Chat {
class InkStoryModel;
class InkStoryView;
class ParluneChatAdapter;
class RewardAdviceView;
} // namespace Parlune::Chat
namespace Parlune::Data {
class NpcListData;
}
namespace Parlune::Npc {
class NpcData;
}
namespace Parlune::Tools {
class IPhotoDataService;
}
namespace Parlune::UI {
class ChatTopPanel;
class NextSwipeView;
class SelectNextChatView;
} // namespace Parlune::UI

namespace Parlune::Screens {

// The screen where the player chats with the selected character. It owns no conversation of its own: each
// time it is shown it connects the chapter's story model, the chat view and the history to whichever
// character is selected, and each time it is left it saves and disconnects them (the story state and the
// history live on in their files). It follows the character going offline at a chapter end and coming back
// online while the chat is open, plays the like or dislike animation when an answer moves the relation, and
// after the chapter-end popup leads on: the one-time advice about the advert that shortens the wait, then
// up to three other online matches, or the way back to the profile cards.
//
// Screens stay enabled for the life of the scene, so the subscriptions below also hold while it is hidden.
// Events raised: IChatStateListener::OnChatStateChanged with Begin (a character not chatted with yet), Enter
// and Restart.
class ChatScreen : public GameScreen,
                   public Core::Popups::IChapterEndPopupListener,
                   public Types::INpcOnlineStatusListener,
                   public Types::IRelationChangedListener {
public:
    // The caption of the like animation; "Corvina" becomes the character's name.
    static constexpr const char* LIKE_INFO = "Corvina likes your answer!";
    static constexpr const char* LIKE_INFO_NAME = "Corvina";

    // Scene data, set by the builder before the screen's first frame.
    struct Parts {
        UI::ChatTopPanel* TopPanel = nullptr;
        Chat::InkStoryModel* StoryModel = nullptr;
        Chat::ParluneChatAdapter* ChatAdapter = nullptr;
        Chat::InkStoryView* InkStoryView = nullptr;
        UI::SelectNextChatView* NextChatView = nullptr;
        UI::NextSwipeView* NextSwipeView = nullptr;
        Chat::RewardAdviceView* RewardAdviceView = nullptr;
        AnimationCallback* HeartAnimationCallback = nullptr;
        AnimationCallback* DislikeAnimationCallback = nullptr;
        Ui::Text* TxtLikeInfo = nullptr;
        Ui::Text* TxtDislikeInfo = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
        std::shared_ptr<Data::NpcListData> MatchedNpc;
    };
    void SetParts(Parts parts);

    GameScreenId ScreenId() const override { return GameScreenId::Chat; }
    // The base show, then Setup.
    void Show() override;
    // Leaving the chat (it was the screen replaced) saves everything first; then the view, the history and
    // the story model are cleared, the cached chat photos released, a pending follow-up panel cancelled, and
    // the base hide. The hiding of every screen at start-up saves nothing.
    void Hide() override;

    void OnEnable() override;
    void OnDisable() override;

    // Connects the parts to the selected character: its chapter is loaded when it is online with chapters
    // left; the view, the history and the header follow; Begin (a new character) then Enter are raised.
    void Setup();

    void OnChapterEndPopupHided(bool hidedFromRewardButton) override;
    void OnOnlineStatusChanged(Types::INpcModel& npcModel) override;
    void OnRelationChanged(int relationDifference) override;

    // The next-chat suggestions when another match is online (at most three), else the back-to-swiping panel;
    // either starts on the next frame.
    void ShowSelectNextChat();
    void SetLikeInfoText();
    void SetDislikeInfoText();

    // Whether a follow-up panel is waiting for its frame.
    bool HasPendingFollowUp() const { return _showNextChatDelayed.IsRunning() || _showGoToNextSwipe.IsRunning(); }

private:
    // Every part the builder sets (the captions are optional).
    bool HasParts() const;
    bool HasSelectedNpc() const;
    void LoadChapterIfPlayable();
    void OnNpcOnline(Types::INpcModel& npcModel);
    void OnNpcOffline();
    void OnHeartAnimationEnd();
    void OnDislikeAnimationEnd();
    void OnRewardAdviceViewHided();
    void StopFollowUps();
    static void RaiseChatState(Types::ChatState state);
    Engine::Routine ShowNextChatDelayed(std::vector<Types::INpcModel*> candidates);
    Engine::Routine ShowGoToNextSwipe();
    Tools::IPhotoDataService* PhotoData();

    Parts _parts;
    Engine::RoutineHandle _showNextChatDelayed;
    Engine::RoutineHandle _showGoToNextSwipe;
    Core::LazyService<Tools::IPhotoDataService> _photoData;
    Engine::Event<>::Token _heartEndToken = 0;
    Engine::Event<>::Token _dislikeEndToken = 0;
    Engine::Event<>::Token _adviceHidedToken = 0;
};

} // namespace Parlune::Screens
