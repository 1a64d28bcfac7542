#pragma once

#include "characters/photos/IPhotoDataService.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

namespace Parlune::Core::Popups {

class UnmatchPopupView;

// The unmatch confirmation. On a request heard on the event bus it shows its view for the character; when the
// player confirms, it raises IUnmatchRequestConfirmedListener with that character (the character set unmatches
// it) and makes the match list the base screen. Cancel and close raise nothing.
//
// While enabled it listens to the view's OnUnmatch and to the bus, so its own object stays active while the
// view hides itself. The character of the latest request is kept until the next one: characters live as long
// as the game's character set, which outlives every scene.
class UnmatchPopup : public Engine::Component, public Types::IUnmatchRequestListener {
public:
    // Scene data, set before the component is enabled.
    void SetUnmatchView(UnmatchPopupView& view) { _unmatchView = Engine::WeakRef<UnmatchPopupView>(view); }

    void OnEnable() override;
    void OnDisable() override;

    // Remembers the character, slides the view in and sets it up with the character's small avatar (none when
    // the photo service is missing), colours and name.
    void OnUnmatchRequest(Types::INpcModel& npcModel) override;
    // The view's confirm: the confirmed event for the pending character, then the match list.
    void OnUnmatch();

    // The registry's photo service, kept once found; null while there is none.
    Tools::IPhotoDataService* PhotoDataService() { return _photoDataService.Service(); }

private:
    Engine::WeakRef<UnmatchPopupView> _unmatchView;
    Core::LazyService<Tools::IPhotoDataService> _photoDataService;
    Types::INpcModel* _unmatchNpc = nullptr;
    Engine::Event<>::Token _unmatchToken = 0;
};

} // namespace Parlune::Core::Popups
