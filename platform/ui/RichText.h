#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/TextRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {

// Splits rich text into styled runs. Tags understood (names case-insensitive):
//   <b> </b>  <i> </i>  <color=#RRGGBB> <color=#RRGGBBAA> <color="#..."> <color=red> </color>
//   <size=40> </size>  <sprite name=heart> <sprite name="heart"> <sprite=heart>
// Style tags nest; a closing tag ends the latest matching opening. Anything else in angle brackets
// (an unknown tag, a malformed colour, a lone '<') stays in the text as written, so a player's typed name
// can never vanish or restyle the rest of a line. Adjacent runs of the same style are merged.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without tags (sprites left out): what the player reads.
    static std::string PlainText(const std::vector<TextRun>& runs);
    // "#RRGGBB", "#RRGGBBAA" or a basic colour name; none when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace Ui
