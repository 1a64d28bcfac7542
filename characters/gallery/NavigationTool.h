#pragma once

#include "characters/gallery/NavigationPlace.h"
#include "platform/engine/ProcessState.h"

namespace Parlune::Tools {

// The last place the gallery was opened from, for the whole process (not saved). It starts UNKNOWN and the
// game never resets it; Engine::ProcessState::ResetAll forgets it, as it forgets every process-wide value.
class NavigationTool {
public:
    static Tools::NavigationPlace NavigationPlace() { return _navigationPlace; }
    static void TrackNavigationPlace(Tools::NavigationPlace navigationPlace);

private:
    static const Engine::ProcessState::Registrar _processStateReset;
    inline static Tools::NavigationPlace _navigationPlace = Tools::NavigationPlace::UNKNOWN;
};

} // namespace Parlune::Tools
