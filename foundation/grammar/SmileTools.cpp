/*
 * Turns smiley codes into sprite tags by running through one fixed list of codes. Smiles supplies
 * that list to the other methods and TagOf builds each tag from the code itself, so a new code
 * needs only a new list entry and a sprite of the same name. Replacing and validating ignore
 * letter case, while the lookup of a single code does not.
 */
#include "foundation/grammar/SmileTools.h"

#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Parlune::Tools {

using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {

// Strips the colons at both ends and puts the rest into the template: ":emo_cry:" keeps characters
// 1 to 7, "emo_cry", and gives "<sprite name=emo_cry>". Text made only of colons gives an empty
// name.
std::string TagOf(std::string_view code) {
    const size_t first = code.find_first_not_of(':');
    const size_t last = code.find_last_not_of(':');
    const std::string_view name =
        first == std::string_view::npos ? std::string_view{} : code.substr(first, last - first + 1);
    return StringExtentions::CaseInsenitiveReplace(SmileTools::SMILE_TEMPLATE, "sprite_name", name);
}

} // namespace

const std::vector<std::string>& SmileTools::Smiles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> smiles = {
        ":emo_covid:",     ":emo_crazy:",    ":emo_cry:",       ":emo_cowboy:", ":emo_deadheart:", ":emo_shock:",
        ":emo_catshock:",  ":emo_devil:",    ":emo_funny:",     ":emo_funny2:", ":emo_angel:",     ":emo_fuck:",
        ":emo_fire:",      ":emo_hand:",     ":emo_heart:",     ":emo_lol:",    ":emo_embarrass:", ":emo_nome:",
        ":emo_lol2:",      ":emo_catlove:",  ":emo_ok:",        ":emo_engry:",  ":emo_sleep:",     ":emo_smile:",
        ":emo_banan:",     ":emo_party:",    ":emo_heartface:", ":emo_sun:",    ":emo_wink:",      ":emo_facepalm:",
        ":emo_idontknow:", ":emo_carrot:",   ":emo_think:",     ":emo_please:", ":emo_fear:",      ":emo_kiss:",
        ":emo_sad:",       ":emo_unamused:", ":emo_cat:",       ":emo_laugh:",  ":emo_scary:",     ":emo_finger:",
        ":emo_catlol:",    ":emo_water:",
    };
    return smiles;
}

std::string SmileTools::ParseMessage(std::string_view message) {
    std::string text(message);
    // The closing colon keeps ":emo_lol:" from matching inside ":emo_lol2:", and an inserted tag
    // holds no colon, so later rounds leave it alone.
    for (const std::string& code : Smiles()) {
        if (StringExtentions::CaseInsensitiveContains(text, code, StringComparison::CurrentCultureIgnoreCase)) {
            text = StringExtentions::CaseInsenitiveReplace(text, code, TagOf(code));
        }
    }
    return text;
}

std::string SmileTools::GetSmileCodeAsSpriteTag(std::string_view smileCode) {
    const auto& smiles = Smiles();
    // An exact comparison: ":EMO_CRY:" fails here although ParseMessage would replace it.
    if (std::find(smiles.begin(), smiles.end(), smileCode) == smiles.end()) {
        Engine::Log::Warning("Sprite tag representation of the smile code '" + std::string(smileCode) +
                             "' was not found.");
        return {};
    }
    return TagOf(smileCode);
}

bool SmileTools::IsValidSmileCode(std::string_view message) {
    std::string text(message);
    for (const std::string& code : Smiles()) {
        text = StringExtentions::CaseInsenitiveReplace(text, code, "");
    }
    // Searching without the colon also catches half-typed codes such as "emo_cry". "Hi :EMO_CRY:"
    // passes, "Hi :emo_xyz:" does not, and text without codes passes.
    return !StringExtentions::CaseInsensitiveContains(text, "emo_", StringComparison::CurrentCultureIgnoreCase);
}

} // namespace Parlune::Tools
