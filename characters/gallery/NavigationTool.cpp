#include "characters/gallery/NavigationTool.h"

namespace Parlune::Tools {

const Engine::ProcessState::Registrar NavigationTool::_processStateReset("Tools::NavigationTool", [] {
    _navigationPlace = Tools::NavigationPlace::UNKNOWN;
});

// Defined here, beside the reset, so that whatever records a place also links the reset that forgets it.
void NavigationTool::TrackNavigationPlace(Tools::NavigationPlace navigationPlace) {
    _navigationPlace = navigationPlace;
}

} // namespace Parlune::Tools
