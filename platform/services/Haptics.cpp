/*
 * Reads haptic support from the settings and counts selection ticks in a process-wide counter that
 * a process-state reset returns to zero.
 */
#include "platform/services/Haptics.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

namespace Services {

const Engine::ProcessState::Registrar Haptics::_processStateReset("Services::Haptics", [] { _selectionCount = 0; });

bool Haptics::IsSupported() {
    return Engine::Settings::Current().GetBool("haptics.supported", false);
}

void Haptics::PlaySelection() {
    ++_selectionCount;
}

} // namespace Services
