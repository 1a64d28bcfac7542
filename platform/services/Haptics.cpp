#include "platform/services/Haptics.h"

#include "platform/engine/Settings.h"

namespace Services {

bool Haptics::IsSupported() {
    return Engine::Settings::Current().GetBool("haptics.supported", false);
}

void Haptics::PlaySelection() {
    ++_selectionCount;
}

} // namespace Services
