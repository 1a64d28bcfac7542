#pragma once

#include <string>
#include <string_view>

namespace Parlune::UI {

// How the gallery names a character's photos and tells which photo an address is. An address is the
// character's name in upper case with each space written as "-", then "-", then the key: "MIA-ROSE-03".
//
// Keys are compared whole, never by containment: a name with digits ("AGENT-007-03") contains other keys
// ("00"), and containment would uncover a paid photo.
class PhotoAddress {
public:
    // The gallery's address of the character's photo `photoKey`.
    static std::string Of(std::string_view npcName, std::string_view photoKey);
    // Whether the key inside the address (ParseTool::GetPhotoKeyFromNpcName) is `photoKey`, ignoring case.
    static bool HasKey(std::string_view npcName, std::string_view photoName, std::string_view photoKey);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

} // namespace Parlune::UI
