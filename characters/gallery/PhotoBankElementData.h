#pragma once

#include <string>

namespace Parlune::UI {

// One photo of the gallery strip: its address ("MIA-ROSE-03") and whether the player has unlocked it.
struct PhotoBankElementData {
    std::string PhotoName;
    bool IsUnlocked = false;

    bool operator==(const PhotoBankElementData&) const = default;
};

} // namespace Parlune::UI
