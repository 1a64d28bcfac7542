/*
 * Keeps a map from popup id to weak reference, filled once in Awake, and routes both direct calls
 * and the date-state callback through ShowPopup, which relies on Find.
 */
#include "foundation/popups/PopupManager.h"

#include "foundation/events/EventBus.h"
#include "foundation/popups/Popup.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace Parlune::Popups {

using Core::Events::EventBus;

void PopupManager::Awake() {
    // Inactive popups are not searched: a popup switched off in the scene is not meant to be opened.
    for (Popup* popup : GetGameObject().GetComponentsInChildren<Popup>(false)) {
        // try_emplace leaves an existing entry untouched, which is what lets the first popup of a
        // duplicate id win.
        _popups.try_emplace(popup->PopupId(), *popup);
    }
}

void PopupManager::OnEnable() {
    EventBus::Subscribe(this);
}

void PopupManager::OnDisable() {
    EventBus::Unsubscribe(this);
}

Popup* PopupManager::Find(Types::PopupId popupId) const {
    const auto found = _popups.find(popupId);
    // Null comes from a missing entry or from a weak reference that no longer resolves; ShowPopup
    // throws the same error for both.
    return found != _popups.end() ? found->second.Get() : nullptr;
}

void PopupManager::ShowPopup(Types::PopupId popupId) {
    Popup* popup = Find(popupId);
    if (popup == nullptr) {
        throw std::out_of_range("No popup with id " + Types::ToString(popupId) + " found");
    }
    popup->Show();
}

void PopupManager::OnDateStateChanged(Types::DateState dateState) {
    if (dateState == Types::DateState::LoadFailed) {
        ShowPopup(Types::PopupId::DatingLoadFailPopup);
    }
}

} // namespace Parlune::Popups
