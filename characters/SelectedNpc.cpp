/*
 * Applies chat events from the event bus to the record inside the shared selected-character
 * holder. The record is looked up anew for each typing start or offline cut, so a changed
 * selection needs no rewiring here. A lookup that finds nothing is logged by SelectedRecord, and
 * the handler then leaves without writing.
 */
#include "characters/SelectedNpc.h"

#include "characters/NpcData.h"
#include "economy/notifications/PushScheduler.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Log.h"

namespace Parlune::Npc {

using Core::Events::EventBus;

void SelectedNpc::SetReferences(PushScheduler* pushScheduler, std::shared_ptr<NpcData> selectedNpc) {
    _pushScheduler = pushScheduler;
    _selectedNpc = std::move(selectedNpc);
}

NpcModel* SelectedNpc::Model() const {
    return _selectedNpc ? _selectedNpc->Model().get() : nullptr;
}

void SelectedNpc::OnEnable() {
    EventBus::Subscribe(this);
}

void SelectedNpc::OnDisable() {
    EventBus::Unsubscribe(this);
}

NpcModel* SelectedNpc::SelectedRecord(const char* action) const {
    NpcModel* record = Model();
    if (record == nullptr) {
        Engine::Log::Warning(std::string("SelectedNpc: ") + action + " before any character was selected");
    }
    return record;
}

void SelectedNpc::OnDateStateChanged(Types::DateState dateState) {
    if (dateState == Types::DateState::End) {
        Core::SaveManager::SaveAllStatic();
    }
}

void SelectedNpc::OnOfflineTimeDecrease(int value) {
    NpcModel* record = SelectedRecord("an offline cut arrived");
    if (record == nullptr || record->IsOnline()) {
        return;
    }
    // The old time is kept because the pending notification is cancelled by it, and the record no
    // longer holds it after the next line. With a return at 15:00 and a value of 3600, the 15:00
    // notification is cancelled and one for 14:00 is scheduled.
    const Engine::DateTime oldTime = record->BackToOnlineTime();
    record->SetBackToOnlineTime(oldTime - Engine::TimeSpan::FromSeconds(value));
    if (_pushScheduler != nullptr) {
        _pushScheduler->UnscheduleNotification(oldTime);
        _pushScheduler->ScheduleNpcOnlineNotification(record->NpcName(), record->BackToOnlineTime());
    }
    Core::SaveManager::SaveAllStatic();
}

void SelectedNpc::OnTypingStart(const std::string& message) {
    if (NpcModel* record = SelectedRecord("a typing start arrived")) {
        record->SetLastPhrase(message);
    }
}

} // namespace Parlune::Npc
