#pragma once

#include "foundation/types/IDateStateListener.h"
#include "foundation/types/PopupId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <map>

namespace Parlune::Popups {

class Popup;

// Opens popups by id. When it wakes it registers the popups of its own object and its descendants that are
// active at that moment, in hierarchy order; of two popups with one id the first wins and the later one is
// skipped without a word. The registry never changes after that.
//
// While enabled it listens on the event bus: a failed date load opens the DatingLoadFailPopup; every other
// date step is ignored. Main thread only.
class PopupManager : public Engine::Component, public Types::IDateStateListener {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the popup registered under the id. An id nobody registered throws std::out_of_range "No popup with
    // id <name> found" and shows nothing (from a bus event, the event bus catches and logs it).
    void ShowPopup(Types::PopupId popupId);
    // The registered popup of that id, or null.
    Popup* Find(Types::PopupId popupId) const;

    void OnDateStateChanged(Types::DateState dateState) override;

private:
    std::map<Types::PopupId, Engine::WeakRef<Popup>> _popups;
};

} // namespace Parlune::Popups
