/*
 * Keeps the offline line in the chat header up to date by rebuilding its text from the cached
 * character on each timer tick. Setup switches the object on or off, which drives the bus
 * subscription, and fills the line at once so that it doesn't wait for the first tick.
 */
#include "conversations/chat/ChatOfflineClock.h"

#include "foundation/events/EventBus.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <cstdlib>

using Parlune::Core::Events::EventBus;

void ChatOfflineClock::OnEnable() {
    EventBus::Subscribe(this);
}

void ChatOfflineClock::OnDisable() {
    EventBus::Unsubscribe(this);
}

void ChatOfflineClock::Setup(std::shared_ptr<Parlune::Types::INpcModel> npcModel) {
    // A null character hides the clock too. The status is read before the pointer is moved away
    // below.
    GetGameObject().SetActive(npcModel && !npcModel->IsOnline());
    _cachedNpc = std::move(npcModel);
    if (GetGameObject().ActiveInHierarchy()) {
        OnTimerTick();
    }
}

void ChatOfflineClock::OnTimerTick() {
    if (!_cachedNpc || _cachedNpc->IsOnline() || !_txtOfflineClock) {
        return;
    }
    std::string text = _cachedNpc->NpcName() + IS_OFFLINE;
    // Every chapter played: the character stays offline with nothing to count down to.
    if (_cachedNpc->StoryProgress() != static_cast<int>(_cachedNpc->Chapters().size())) {
        text += Format(_cachedNpc->BackToOnlineTime() - Parlune::Timers::TimeManager::GetDateTime());
    }
    _txtOfflineClock->SetText(text);
}

std::string ChatOfflineClock::Format(Engine::TimeSpan remaining) {
    char buffer[40]; // room for any int, so the compiler can see nothing is cut
    // Each field loses its sign separately, so 65 seconds past the return time reads 00:01:05.
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", std::abs(remaining.Hours()), std::abs(remaining.Minutes()),
                  std::abs(remaining.Seconds()));
    return buffer;
}
