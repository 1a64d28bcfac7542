#pragma once

#include <string>
#include <string_view>

namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::Tools {

// Reading of raw story lines and the names derived from a character's name.
//
// A raw line is "<speaker>: <text>", the text holding "&" commands anywhere and smiley codes. Raw lines travel
// unchanged through the game; each consumer derives what it shows with ParseMessage.
//
// Character names come from remote configuration: every replacement of a name below is literal (a name
// with '.', '(' or '$' in it means exactly those characters), never a pattern.
class ParseTool {
public:
    static constexpr char NAME_END = ':'; // ends the speaker prefix

    // The display text of a raw line: the speaker prefix (up to the first ':', when that is not the first
    // character) removed and the rest trimmed of surrounding white space, then "&Paid", "&ExtraPaid", "&Up"
    // and "&Down" removed in any letter case, then smiley codes turned into sprite tags. A line without ':'
    // is only trimmed; a line starting with ':' is neither cut nor trimmed. The other commands stay: their
    // consumers deal with them.
    static std::string ParseMessage(std::string_view message);

    // Smiley codes turned into sprite tags when the text holds ":emo_" in any letter case; else unchanged.
    static std::string GetSmiles(std::string_view message);

    // `showImageReplace` for a photo line (it holds "&ShowImage" in any letter case), else ParseMessage.
    static std::string ParseNpcMessageAndReplaceCommands(std::string_view message, std::string_view showImageReplace);

    // The photo key inside a photo address: the name with spaces written as '-' removed from the address
    // (any letter case), then the first remaining character (the separator) dropped. "Anna Lee" and
    // "ANNA-LEE-03" give "03". An address that holds nothing but the name gives an empty key.
    static std::string GetPhotoKeyFromNpcName(std::string_view npcName, std::string_view photoName);

    // The inverse: the dashed name, '-', the key.
    static std::string GetPhotoNameFromNpcNameAndKey(std::string_view npcName, std::string_view photoKey);

    // The address of the character's card avatar: its name and " Avatar".
    static std::string GetAssetReferenceForAvatarFromNpc(const Types::INpcModel& npcModel);
};

} // namespace Parlune::Tools
