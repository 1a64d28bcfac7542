#pragma once

#include "foundation/types/IUnmatchListener.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <memory>

namespace Ui {
class RectTransform;
}
namespace Parlune::Data {
class NpcListData;
}
namespace Parlune::UI {
class ActiveChatScrollView;
class NewChatScrollView;
} // namespace Parlune::UI

namespace Parlune::Screens {

// The player's matches: the new ones without a chat yet in a row at the top (the offered secret admirer
// first), the chats below it, or a message when there is nothing at all. The lists are built again on every
// show, and while the screen is shown when a secret admirer comes (both lists) or a character is unmatched
// (the new matches).
class MatchListScreen : public GameScreen, public Types::IUnmatchListener {
public:
    // How far the chats sit below the top while the row of new matches is there.
    static constexpr float ACTIVE_CHAT_OFFSET_POSITION = 310.0f;

    struct Parts {
        std::shared_ptr<Data::NpcListData> MatchedNpc;
        UI::ActiveChatScrollView* ActiveChatScrollView = nullptr;
        UI::NewChatScrollView* NewChatScrollView = nullptr;
        Ui::RectTransform* NewChatPanel = nullptr;
        Ui::RectTransform* ActiveChatPanel = nullptr;
        Ui::RectTransform* NoActiveChats = nullptr;
    };
    // Scene data.
    void SetParts(const Parts& parts);

    GameScreenId ScreenId() const override { return GameScreenId::MatchList; }
    // Base show, then the chats and the new matches; the message only without matches and admirer.
    void Show() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnUnmatch(Types::INpcModel& npcModel) override;

private:
    void OnSecretNpcUpdated();
    void RefreshActiveChats();
    void RefreshNewMatches();

    std::shared_ptr<Data::NpcListData> _matchedNpc;
    Engine::WeakRef<UI::ActiveChatScrollView> _activeChatScrollView;
    Engine::WeakRef<UI::NewChatScrollView> _newChatScrollView;
    Engine::WeakRef<Ui::RectTransform> _newChatPanel;
    Engine::WeakRef<Ui::RectTransform> _activeChatPanel;
    Engine::WeakRef<Ui::RectTransform> _noActiveChats;
    Engine::Event<>::Token _secretToken = 0;
};

} // namespace Parlune::Screens
