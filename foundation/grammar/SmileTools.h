#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Parlune::Tools {

// The smiley codes of story text (":emo_" + name + ":") and their rich-text sprite tags
// ("<sprite name=emo_cry>"); the sprite sheet carries exactly these sprite names.
class SmileTools {
public:
    static constexpr std::string_view SMILE_TEMPLATE = "<sprite name=sprite_name>";

    // The 44 known codes, in the order ParseMessage applies them.
    static const std::vector<std::string>& Smiles();

    // Every known code in the text, written in any letter case, replaced by its tag. Codes of the same shape
    // that are not known stay as typed.
    static std::string ParseMessage(std::string_view message);

    // The tag of a known code (exact letter case); for anything else a warning naming the code and an empty
    // text.
    static std::string GetSmileCodeAsSpriteTag(std::string_view smileCode);

    // True when, after removing every known code (any letter case), no "emo_" is left in the text.
    static bool IsValidSmileCode(std::string_view message);
};

} // namespace Parlune::Tools
