#pragma once

#include <memory>

namespace Engine {
class GameObject;
}
namespace Parlune {
namespace Chat {
class InkStoryController;
class InkStoryModel;
class InkStoryView;
class ParluneChatAdapter;
} // namespace Chat
namespace Data {
class NpcListData;
}
namespace Npc {
class NpcData;
}
namespace Store {
class GemData;
}
} // namespace Parlune

namespace Parlune::App {

struct MainSceneScreens;

// The chat history list "ChatHistory" under `parent` (stretched between the chat's header and its answers),
// its adapter on the same object, and the row template "ChatRow": the avatar "Avatar", the bubble
// "MessageContentPanel" with the text "Text", the typing dots "TxtAnimatedPoints" and the photo "Photo"
// (a tap target that opens the gallery as an overlay) under its cover "BlurredImage" with the price panel
// "PricePanel" ("BtnBuy", "TxtPrice"). `selectedNpc` is the character chatted with; `wallet` pays for photos.
Chat::ParluneChatAdapter& BuildChatHistory(Engine::GameObject& parent, std::shared_ptr<Npc::NpcData> selectedNpc,
                                           std::shared_ptr<Store::GemData> wallet);

// The chat loop's parts on the chat screen `screen`.
struct ChatViewParts {
    std::shared_ptr<Chat::InkStoryController> Controller;
    Chat::InkStoryModel* Model = nullptr;
    Chat::InkStoryView* View = nullptr;
};

// The chat loop on `screen` beside the history `adapter`: in the header "ChatHeader" (made here unless there is
// one) the offline line "TxtOfflineClock" and the buttons "BtnMinusOneHour" and "BtnUnmatch"; the answers strip
// "ChatAnswers" with the answer buttons "ChatButton0..2" and the empty answer bar "FakeButton" with its arrow
// "FakeButtonArrow"; the story model "InkStoryModel" and the view "InkStoryView" (inactive until Initialize) on
// one channel.
ChatViewParts BuildChatView(Engine::GameObject& screen, std::shared_ptr<Npc::NpcData> selectedNpc,
                            std::shared_ptr<Store::GemData> wallet, Chat::ParluneChatAdapter& adapter);

// Puts the chat history, the chat loop, the header ("ChatHeader", made here when the screen has none yet) with
// its relation bar, the like and dislike animations and the chapter-end follow-up cards on the chat screen that
// BuildMainSceneScreens made.
// The chat screen follows `selectedNpc`; its next-chat suggestions come from `matchedNpc`; the header's
// avatar opens the character's profile over the chat.
void BuildMainSceneChat(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                        std::shared_ptr<Data::NpcListData> matchedNpc, std::shared_ptr<Store::GemData> wallet);

} // namespace Parlune::App
