/*
 * Splits one list of matched characters by IsNew into chats and new matches and hands each group
 * to its scroll view. Both groups are built afresh from the shared NpcListData on every refresh,
 * so no copy here can go stale. Show and the two events lead to the same refresh methods; the
 * events are heard between OnEnable and OnDisable and act only while the screen is active.
 */
#include "characters/matches/MatchListScreen.h"

#include "characters/NpcListData.h"
#include "characters/matches/ActiveChatScrollView.h"
#include "characters/matches/NewChatScrollView.h"
#include "characters/secret/SecretNpcSet.h"
#include "foundation/events/EventBus.h"
#include "foundation/utils/RectTransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Parlune::Screens {

namespace {

// A null part becomes an empty reference, which is skipped wherever it is used.
template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

void SetShown(const Engine::WeakRef<Ui::RectTransform>& rect, bool shown) {
    if (Ui::RectTransform* r = rect.Get()) {
        r->GetGameObject().SetActive(shown);
    }
}

} // namespace

void MatchListScreen::SetParts(const Parts& parts) {
    _matchedNpc = parts.MatchedNpc;
    _activeChatScrollView = RefTo(parts.ActiveChatScrollView);
    _newChatScrollView = RefTo(parts.NewChatScrollView);
    _newChatPanel = RefTo(parts.NewChatPanel);
    _activeChatPanel = RefTo(parts.ActiveChatPanel);
    _noActiveChats = RefTo(parts.NoActiveChats);
}

void MatchListScreen::OnEnable() {
    Core::Events::EventBus::Subscribe(this);
    _secretToken = Npc::SecretNpcSet::OnSecretNpcUpdated().AddListener(*this, [this] { OnSecretNpcUpdated(); });
}

void MatchListScreen::OnDisable() {
    Core::Events::EventBus::Unsubscribe(this);
    Npc::SecretNpcSet::OnSecretNpcUpdated().RemoveListener(_secretToken);
    _secretToken = 0;
}

void MatchListScreen::Show() {
    GameScreen::Show();
    RefreshActiveChats();
    RefreshNewMatches();
    const bool noMatches = _matchedNpc == nullptr || _matchedNpc->NpcModels().empty();
    // Both sources must be empty: with no matches but an admirer on offer, the row still has one
    // tile and the message stays hidden.
    SetShown(_noActiveChats, noMatches && Npc::SecretNpcSet::SharedFirstSecretNpc() == nullptr);
}

void MatchListScreen::OnUnmatch(Types::INpcModel&) {
    // A screen that is not active can ignore the change, since Show rebuilds the lists anyway.
    if (IsScreenActive()) {
        RefreshNewMatches();
    }
}

void MatchListScreen::OnSecretNpcUpdated() {
    if (IsScreenActive()) {
        RefreshActiveChats();
        RefreshNewMatches();
    }
}

void MatchListScreen::RefreshActiveChats() {
    std::vector<Types::INpcModel*> chats;
    if (_matchedNpc != nullptr) {
        for (const auto& npc : _matchedNpc->NpcModels()) {
            // The view gets plain pointers that do not keep a model alive; the shared pointers in
            // the list do.
            if (!npc->IsNew()) {
                chats.push_back(npc.get());
            }
        }
    }
    if (UI::ActiveChatScrollView* view = _activeChatScrollView.Get()) {
        view->SetData(chats);
    }
}

void MatchListScreen::RefreshNewMatches() {
    std::vector<Types::INpcModel*> matches;
    if (Types::INpcModel* secret = Npc::SecretNpcSet::SharedFirstSecretNpc()) {
        matches.push_back(secret);
    }
    if (_matchedNpc != nullptr) {
        for (const auto& npc : _matchedNpc->NpcModels()) {
            if (npc->IsNew()) {
                matches.push_back(npc.get());
            }
        }
    }
    // The panel and the chats' offset follow the same condition: an empty row is hidden and the
    // chats start at 0, while a single tile, even the admirer's alone, shows it and moves them to
    // 310.
    SetShown(_newChatPanel, !matches.empty());
    if (Ui::RectTransform* chats = _activeChatPanel.Get()) {
        RectTransformExtensions::SetTop(*chats, matches.empty() ? 0.0f : ACTIVE_CHAT_OFFSET_POSITION);
    }
    if (UI::NewChatScrollView* view = _newChatScrollView.Get()) {
        view->SetData(matches);
    }
}

} // namespace Parlune::Screens
