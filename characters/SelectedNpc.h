#pragma once

#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IOfflineTimeDecreaseListener.h"
#include "foundation/types/ITypingStartListener.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Parlune {
class PushScheduler;
}

namespace Parlune::Npc {

class NpcData;
class NpcModel;

// Writes to the selected character from the chat: the line it started typing, an hour less offline after
// a rewarded advert, and a save of everything when a date ends.
//
// Before any selection there is no character to write to: a typing start or an offline cut then logs a
// warning and changes nothing. A cut for a character that is already online changes nothing (the tick may
// have brought it back while the advert played). While enabled it follows the event bus. Main thread only.
class SelectedNpc : public Engine::Component,
                    public Types::IDateStateListener,
                    public Types::IOfflineTimeDecreaseListener,
                    public Types::ITypingStartListener {
public:
    // Scene data, set before the component is enabled: the scheduler lives in the same scene, the holder is
    // the selected-character asset shared with the character set. Without a scheduler nothing is scheduled.
    void SetReferences(PushScheduler* pushScheduler, std::shared_ptr<NpcData> selectedNpc);

    // The record the selected-character asset wraps, or null before any selection.
    NpcModel* Model() const;

    void OnEnable() override;
    void OnDisable() override;

    // End saves every saveable; other states are ignored.
    void OnDateStateChanged(Types::DateState dateState) override;
    // Moves the return of the offline selected character earlier by `value` seconds, moves its back-online
    // notification along and saves everything.
    void OnOfflineTimeDecrease(int value) override;
    // The selected record's last phrase becomes the raw line; saved with the next save.
    void OnTypingStart(const std::string& message) override;

private:
    NpcModel* SelectedRecord(const char* action) const;

    PushScheduler* _pushScheduler = nullptr;
    std::shared_ptr<NpcData> _selectedNpc;
};

} // namespace Parlune::Npc
