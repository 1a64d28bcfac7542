/*
 * Derives a character's save file name by passing the name through the save layer's safe-name
 * conversion.
 */
#include "foundation/save/SaveStrings.h"

#include "platform/save/SafeFileName.h"

namespace Parlune {

std::string SaveStrings::CharacterFile(std::string_view characterName) {
    return Save::SafeFileName::FromName(characterName);
}

} // namespace Parlune
