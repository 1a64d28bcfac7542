#pragma once

#include "characters/gallery/NavigationPlace.h"
#include "platform/engine/Component.h"

namespace Parlune::Tools {

// Sits beside a button that opens the gallery: the scene binds TrackNavigationPlace to the button's click,
// before the click shows the gallery, so the gallery knows where it was opened from.
class NavigationTracker : public Engine::Component {
public:
    explicit NavigationTracker(Tools::NavigationPlace navigationPlace = Tools::NavigationPlace::UNKNOWN)
        : _navigationPlace(navigationPlace) {}

    // Records this tracker's place in NavigationTool.
    void TrackNavigationPlace();

private:
    Tools::NavigationPlace _navigationPlace;
};

} // namespace Parlune::Tools
