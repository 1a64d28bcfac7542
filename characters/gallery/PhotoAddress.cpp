/*
 * Builds a photo's address from a character's name and a key, and matches an address to a key by
 * extracting its key and comparing the two whole, ignoring case.
 */
#include "characters/gallery/PhotoAddress.h"

#include "foundation/grammar/ParseTool.h"
#include "foundation/utils/StringExtentions.h"

#include <cctype>

namespace Parlune::UI {

using Korvex::Extentions::StringExtentions;

std::string PhotoAddress::Of(std::string_view npcName, std::string_view photoKey) {
    std::string address;
    address.reserve(npcName.size() + 1 + photoKey.size());
    for (const char c : npcName) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        address += c == ' ' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    address += '-';
    // The key keeps its own case; only the name is changed.
    address += photoKey;
    return address;
}

bool PhotoAddress::HasKey(std::string_view npcName, std::string_view photoName, std::string_view photoKey) {
    return EqualsIgnoringCase(Tools::ParseTool::GetPhotoKeyFromNpcName(npcName, photoName), photoKey);
}

bool PhotoAddress::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StringExtentions::FoldCase(a) == StringExtentions::FoldCase(b);
}

} // namespace Parlune::UI
