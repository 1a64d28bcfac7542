/*
 * Joins the event bus to the popup's view: a request stores the character and fills the view, and
 * a later confirm from the view sends the stored character back out on the bus. The two steps
 * share only the pending pointer, so a confirm with no earlier request does nothing.
 */
#include "characters/popups/UnmatchPopup.h"

#include "foundation/events/EventBus.h"
#include "foundation/popups/UnmatchPopupView.h"
#include "foundation/types/INpcModel.h"
#include "foundation/types/IUnmatchRequestConfirmedListener.h"
#include "foundation/ui/ScreenManager.h"

namespace Parlune::Core::Popups {

using Core::Events::EventBus;

void UnmatchPopup::OnEnable() {
    if (UnmatchPopupView* view = _unmatchView.Get()) {
        _unmatchToken = view->OnUnmatch.AddListener(*this, [this] { OnUnmatch(); });
    }
    EventBus::Subscribe(this);
}

void UnmatchPopup::OnDisable() {
    if (UnmatchPopupView* view = _unmatchView.Get()) {
        view->OnUnmatch.RemoveListener(_unmatchToken);
    }
    _unmatchToken = 0;
    EventBus::Unsubscribe(this);
}

void UnmatchPopup::OnUnmatchRequest(Types::INpcModel& npcModel) {
    // Stored before the view is looked up, so the pending character is current even when there is
    // no view to show.
    _unmatchNpc = &npcModel;
    UnmatchPopupView* view = _unmatchView.Get();
    if (view == nullptr) {
        return;
    }
    view->ShowAnimation();
    Tools::IPhotoDataService* photos = PhotoDataService();
    view->SetupView(photos != nullptr ? photos->GetSmallAvatar(npcModel.NpcName()) : nullptr, npcModel.NpcColor(),
                    npcModel.NpcName());
}

void UnmatchPopup::OnUnmatch() {
    if (_unmatchNpc == nullptr) {
        return;
    }
    // Taken once before the event goes out: a listener that causes a new request cannot change
    // which character the remaining listeners get.
    Types::INpcModel& npc = *_unmatchNpc;
    EventBus::RaiseEvent<Types::IUnmatchRequestConfirmedListener>(
        [&npc](Types::IUnmatchRequestConfirmedListener& listener) { listener.OnUnmatchRequestConfirmed(npc); });
    if (Screens::ScreenManager* screens = Screens::ScreenManager::Instance()) {
        screens->ShowScreen(Screens::GameScreenId::MatchList);
    }
}

} // namespace Parlune::Core::Popups
