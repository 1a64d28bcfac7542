#include "characters/gallery/NavigationTool.h"

namespace Parlune::Tools {

const Engine::ProcessState::Registrar NavigationTool::_processStateReset("Tools::NavigationTool", [] {
    _navigationPlace = Tools::NavigationPlace::UNKNOWN;
});

} // namespace Parlune::Tools
