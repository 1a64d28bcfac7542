/*
 * Derives shown text, photo keys and asset names from raw strings, keeping no state between calls.
 * ParseMessage cuts the speaker prefix, strips four commands and hands the rest to GetSmiles,
 * which calls SmileTools only when a code may be present. The two photo methods both go through
 * Dashed, so the key taken from an address and the address built from a key agree on how the name
 * is written.
 */
#include "foundation/grammar/ParseTool.h"

#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/SmileTools.h"
#include "foundation/types/INpcModel.h"
#include "foundation/utils/StringExtentions.h"

#include <algorithm>

namespace Parlune::Tools {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {

// Tests ASCII characters only, whatever the locale, so a UTF-8 no-break space is not trimmed.
bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the caller's characters, so it must not outlive them. Text of nothing but
// white space ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Dashed(std::string_view npcName) {
    std::string dashed(npcName);
    std::replace(dashed.begin(), dashed.end(), ' ', '-');
    return dashed;
}

// Byte length of the UTF-8 character that starts the text (1 for a stray byte), so that dropping the
// separator never cuts a character in half.
size_t FirstCharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    }
    for (size_t i = 1; i < length; ++i) {
        // A missing or wrong continuation byte makes the lead byte count alone: E2 80 94 gives 3,
        // but E2 41 gives 1. The result therefore never exceeds the text's length.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::string ParseTool::ParseMessage(std::string_view message) {
    std::string text;
    // Only the first ':' matters, so later ones survive: "Player: Hi :emo_cry:" leaves "Hi
    // :emo_cry:" for GetSmiles.
    const size_t nameEnd = message.find(NAME_END);
    if (nameEnd == std::string_view::npos) {
        text = Trim(message);
    } else if (nameEnd > 0) {
        text = Trim(message.substr(nameEnd + 1));
    } else {
        text = message;
    }
    // The order is free, because "&Paid" does not occur inside "&ExtraPaid". Trimming is already
    // done, so a space beside a command stays: "Player: Hi &Up" gives "Hi ".
    for (std::string_view command : {GlobalStrings::PAY_COMMAND, GlobalStrings::EXTRA_PAY_COMMAND,
                                     GlobalStrings::RELATION_UP_COMMAND, GlobalStrings::RELATION_DOWN_COMMAND}) {
        text = StringExtentions::CaseInsenitiveReplace(text, command, "");
    }
    return GetSmiles(text);
}

std::string ParseTool::GetSmiles(std::string_view message) {
    if (StringExtentions::CaseInsensitiveContains(message, ":emo_", StringComparison::CurrentCultureIgnoreCase)) {
        return SmileTools::ParseMessage(message);
    }
    return std::string(message);
}

std::string ParseTool::ParseNpcMessageAndReplaceCommands(std::string_view message, std::string_view showImageReplace) {
    if (StringExtentions::CaseInsensitiveContains(message, GlobalStrings::SHOW_IMAGE_COMMAND,
                                                  StringComparison::CurrentCultureIgnoreCase)) {
        return std::string(showImageReplace);
    }
    return ParseMessage(message);
}

std::string ParseTool::GetPhotoKeyFromNpcName(std::string_view npcName, std::string_view photoName) {
    std::string key = StringExtentions::CaseInsenitiveReplace(photoName, Dashed(npcName), "");
    // FirstCharacterLength reads the first byte, so an empty key must leave here.
    if (key.empty()) {
        return key;
    }
    return key.substr(FirstCharacterLength(key));
}

std::string ParseTool::GetPhotoNameFromNpcNameAndKey(std::string_view npcName, std::string_view photoKey) {
    return Dashed(npcName) + "-" + std::string(photoKey);
}

// The name keeps its spaces here, unlike in photo addresses: "Anna Lee" gives "Anna Lee Avatar".
std::string ParseTool::GetAssetReferenceForAvatarFromNpc(const Types::INpcModel& npcModel) {
    return npcModel.NpcName() + " Avatar";
}

} // namespace Parlune::Tools
