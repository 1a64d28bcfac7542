#pragma once

#include <memory>

namespace Engine {
class GameObject;
}
namespace Parlune {
class AnimationCallback;
namespace Chat {
class RewardAdviceView;
}
namespace Npc {
class NpcData;
}
namespace UI {
class ChatTopPanel;
class NextSwipeView;
class SelectNextChatView;
} // namespace UI
} // namespace Parlune
namespace Ui {
class Text;
}

namespace Parlune::App {

// Fills the chat's header strip `header` ("ChatHeader", built by the chat screen's builder) with the round
// small avatar "ImgAvatar", the name "TxtName" and, below it, the hearts icon "ImgRelationHearts" beside the
// relation bar ("RelationTrack" holding the fill "ImgFill"), and puts the ChatTopPanel on the strip.
UI::ChatTopPanel& BuildChatTopPanel(Engine::GameObject& header);

// What the like and dislike animations give the chat screen.
struct ChatRelationAnimations {
    AnimationCallback* HeartAnimation = nullptr;   // on "HeartAnimation"
    AnimationCallback* DislikeAnimation = nullptr; // on "DislikeAnimation"
    Ui::Text* TxtLikeInfo = nullptr;               // set to "<name> likes your answer!" by the chat screen
    Ui::Text* TxtDislikeInfo = nullptr;
};

// The like animation "HeartAnimation" (a coral heart "LikeHeart" that swells and fades over the history, caption
// "TxtLikeInfo") and the dislike one "DislikeAnimation" (a grey, cracked heart "DislikeHeart" that sags and fades,
// caption "TxtDislikeInfo"), both under `screen` and inactive. Each activation plays once and reports its end through
// its AnimationCallback; neither catches taps.
ChatRelationAnimations BuildChatRelationAnimations(Engine::GameObject& screen);

// The follow-up panels of a chapter's end.
struct ChatFollowUps {
    Chat::RewardAdviceView* RewardAdvice = nullptr;
    UI::SelectNextChatView* SelectNextChat = nullptr;
    UI::NextSwipeView* NextSwipe = nullptr;
};

// Under `screen`, all inactive: the advice card "RewardAdviceView" ("UiRoot" with the avatar "ImgAvatar", the
// heading "TxtViewHeader" and "BtnGotIt"), the next-chat card "SelectNextChatView" ("Message" with "TxtHeader"
// and the round avatar buttons "NextChat0..2") and the back-to-swiping card "NextSwipeView" ("Message" with
// "TxtHeader" and "BtnNextSwipe", which shows the profile cards). The cards rest above the answers and the two
// sliding ones wait just below the screen. `selectedNpc` is the character chatted with.
ChatFollowUps BuildChatFollowUps(Engine::GameObject& screen, std::shared_ptr<Npc::NpcData> selectedNpc);

} // namespace Parlune::App
