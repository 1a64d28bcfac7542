/*
 * Checks how raw story lines and asset addresses are turned into the texts and keys the game works
 * with. A raw line has the form "Speaker: text &Command"; parsing takes off the speaker, removes
 * some commands and turns smiley codes into sprite tags. The same naming rules are tested for
 * photo keys, photo names and avatar addresses. Most cases sit in tables of input and expected
 * output, and the tests share no fixture, so a new rule usually means a new row.
 */
#include "characters/NpcModel.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/grammar/SmileTools.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Parlune::Tools::ParseTool;
using Parlune::Tools::SmileTools;

// One table row. Raw is also printed when the comparison fails, so a failing row can be found
// without counting.
struct LineCase {
    const char* Raw;
    const char* Shown;
};

// Lines as the runtime hands them out (with their line break), and what the player sees.
TEST(LineGrammarTest, ParseMessageGivesTheDisplayTextOfRealLines) {
    // Only the first "name:" goes, so "Anna: Hello: world" keeps "Hello: world", and ":Hello"
    // stays whole because no name precedes its colon. The commands paid, extrapaid, up and down
    // are removed in any letter case; others such as &GoToDate and &ShowImage stay in the text.
    // Known smiley codes match in any case and give a lower-case sprite name, while unknown ones
    // stay as written.
    const LineCase cases[] = {
        {"Player: Sure :emo_wink:&Paid&Up\n", "Sure <sprite name=emo_wink>"},
        {"Anna: Hello: world\n", "Hello: world"},
        {"Narrator: The cafe is empty.\n", "The cafe is empty."},
        {"Other: Another coffee?\n", "Another coffee?"},
        {"Action: &SetLocation-Cafe&ShowNpc\n", "&SetLocation-Cafe&ShowNpc"},
        {":Hello", ":Hello"},
        {"  no speaker here  \n", "no speaker here"},
        {"Player: &PAID yes", " yes"},
        {"Player: x &paid y", "x  y"},
        {"Player: Fine&extrapaid", "Fine"},
        {"Player: I'd love to &up", "I'd love to "},
        {"Player: Not today &DOWN", "Not today "},
        {"Player: Both &ExtraPaid&Paid", "Both "},
        {"Player: &GoToDate Let's go!", "&GoToDate Let's go!"},
        {"Mira Sollen: &ShowImage MIRA-SOLLEN-01", "&ShowImage MIRA-SOLLEN-01"},
        {"Tobin: Wow,:emo_fire:!\n", "Wow,<sprite name=emo_fire>!"},
        {"Tobin: (:emo_lol:) and :emo_lol2:.", "(<sprite name=emo_lol>) and <sprite name=emo_lol2>."},
        {"Tobin: :emo_heart::emo_heart:", "<sprite name=emo_heart><sprite name=emo_heart>"},
        {"Tobin: :EMO_CRY: why?", "<sprite name=emo_cry> why?"},
        {"Tobin: :emo_unknown: stays", ":emo_unknown: stays"},
        {"Tobin: a smile :emo_smile:? yes.:emo_ok:", "a smile <sprite name=emo_smile>? yes.<sprite name=emo_ok>"},
        {"Zoë: Ça va :emo_sun:", "Ça va <sprite name=emo_sun>"},
    };
    // Outer blanks and the line break are trimmed, but blanks next to a removed command are kept:
    // "Player: &PAID yes" gives " yes", and "x &paid y" keeps both of its spaces.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseTool::ParseMessage(c.Raw), c.Shown) << "raw line: " << c.Raw;
    }
}

TEST(LineGrammarTest, PhotoLinesAreReplacedWhateverElseTheyHold) {
    const std::string replace = "Mira has sent you a new picture";
    // The photo command counts in any letter case and with either a space or a hyphen behind it.
    // The whole line is then exchanged for the given sentence, so the "&Up" that follows
    // disappears with it.
    EXPECT_EQ(ParseTool::ParseNpcMessageAndReplaceCommands("Mira: &showimage MIRA-01&Up", replace), replace);
    EXPECT_EQ(ParseTool::ParseNpcMessageAndReplaceCommands("Mira: &SHOWIMAGE-MIRA-FREE-1", replace), replace);
    // Without a photo command the line gets the normal treatment and the replacement text is not
    // used.
    EXPECT_EQ(ParseTool::ParseNpcMessageAndReplaceCommands("Mira: Hi :emo_sun:&Paid", replace),
              "Hi <sprite name=emo_sun>");
}

struct PhotoKeyCase {
    const char* Name;
    const char* Address;
    const char* Key;
};

// Names come from remote configuration: regular-expression characters in them are plain characters.
TEST(LineGrammarTest, PhotoKeysComeFromLiteralCaseInsensitiveNameRemoval) {
    // The name, with hyphens for spaces, is removed from the address, and then one leading
    // character is dropped. "ANNA-LEE-FREE-02" becomes "-FREE-02" and then "FREE-02". The
    // character is dropped even if the name did not match, so "EVE-08" with the name "Eve*" gives
    // "VE-08". An address that is just the name gives an empty key.
    const PhotoKeyCase cases[] = {
        {"Anna Lee", "ANNA-LEE-03", "03"},
        {"Anna Lee", "Anna-Lee-03", "03"},
        {"Anna Lee", "ANNA-LEE-free01", "free01"},
        {"Anna Lee", "ANNA-LEE-FREE-02", "FREE-02"},
        {"Mira", "MIRA-00", "00"},
        {"J.R. Mills", "J.R.-MILLS-04", "04"},
        {"J.R. Mills", "JXRX-MILLS-04", "XRX-MILLS-04"},
        {"Ann (Jo)", "ANN-(JO)-05", "05"},
        {"Zed+", "ZED+-06", "06"},
        {"Zed+", "ZEDD-06", "EDD-06"},
        {"A$1 Kim", "A$1-KIM-07", "07"},
        {"Eve*", "EVE-08", "VE-08"},
        {"Zoë Ray", "ZOË-RAY-09", "09"},
        {"[Nova]", "[NOVA]-10", "10"},
        {"Mira", "MIRA", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseTool::GetPhotoKeyFromNpcName(c.Name, c.Address), c.Key)
            << "name '" << c.Name << "', address '" << c.Address << "'";
    }
    // The opposite direction: spaces become hyphens and the key is appended. The name keeps its
    // letter case, and key lookup ignores case, so the result can be turned back into "03".
    EXPECT_EQ(ParseTool::GetPhotoNameFromNpcNameAndKey("Anna Lee", "03"), "Anna-Lee-03");
}

TEST(LineGrammarTest, AvatarAddressIsTheNameAndAvatar) {
    Parlune::Npc::NpcModel npc;
    // Dots, brackets and the space go into the address unchanged, unlike in photo names, where
    // spaces become hyphens.
    npc.SetNpcName("J.R. (Mills)");
    EXPECT_EQ(ParseTool::GetAssetReferenceForAvatarFromNpc(npc), "J.R. (Mills) Avatar");
}

TEST(LineGrammarTest, SmileySetHoldsTheFortyFourCodesInOrder) {
    const auto& smiles = SmileTools::Smiles();
    ASSERT_EQ(smiles.size(), 44u);
    EXPECT_EQ(smiles.front(), ":emo_covid:");
    EXPECT_EQ(smiles.back(), ":emo_water:");
    // A set drops duplicates, so an equal size proves that all codes differ.
    EXPECT_EQ(std::set<std::string>(smiles.begin(), smiles.end()).size(), 44u);
    for (const auto& code : smiles) {
        // Cuts off the two colons: ":emo_sun:" has 9 characters, and the 7 from position 1 are
        // "emo_sun".
        const std::string name = code.substr(1, code.size() - 2);
        EXPECT_EQ(SmileTools::GetSmileCodeAsSpriteTag(code), "<sprite name=" + name + ">");
        // With letters directly on both sides, the code must be found without blanks around it.
        EXPECT_EQ(SmileTools::ParseMessage("x" + code + "y"), "x<sprite name=" + name + ">y");
    }
}

TEST(LineGrammarTest, UnknownSmileyCodesAreReportedAndLeftAlone) {
    Engine::LogCapture log;
    EXPECT_EQ(SmileTools::GetSmileCodeAsSpriteTag(":emo_unicorn:"), "");
    // This lookup takes only the exact lower-case code, although parsing a line accepts
    // ":EMO_CRY:". Ignoring letter case is therefore up to the line parser and not to this
    // function.
    EXPECT_EQ(SmileTools::GetSmileCodeAsSpriteTag(":EMO_CRY:"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, ":emo_unicorn:"), 1u);

    // Validity is judged for the whole text: no code at all is fine, but one unknown code or one
    // without its closing colon makes it invalid.
    EXPECT_TRUE(SmileTools::IsValidSmileCode("Hi :emo_wink: and :EMO_FIRE:"));
    EXPECT_TRUE(SmileTools::IsValidSmileCode("no smileys"));
    EXPECT_FALSE(SmileTools::IsValidSmileCode("Hi :emo_unicorn:"));
    EXPECT_FALSE(SmileTools::IsValidSmileCode("Hi :emo_wink"));
    EXPECT_EQ(ParseTool::GetSmiles("no code :emo"), "no code :emo");
}

TEST(LineGrammarTest, PrefixAndCommandTestsAreSubstringTestsOverTheWholeLine) {
    using Korvex::Extentions::StringComparison;
    using Korvex::Extentions::StringExtentions;
    const auto has = [](const char* line, std::string_view word) {
        return StringExtentions::CaseInsensitiveContains(line, word, StringComparison::CurrentCultureIgnoreCase);
    };
    // The prefix is searched for anywhere in the line, so a line spoken by Anna that quotes
    // "Player:" matches too. The word without its colon does not.
    EXPECT_TRUE(has("player: hi", Parlune::GlobalStrings::PLAYER_CHAT_PREFIX));
    EXPECT_TRUE(has("Anna: tell the Player: no", Parlune::GlobalStrings::PLAYER_CHAT_PREFIX));
    EXPECT_FALSE(has("Anna: the player is late", Parlune::GlobalStrings::PLAYER_CHAT_PREFIX));
    EXPECT_TRUE(has("Player: ok &gotodate", Parlune::GlobalStrings::DATE_COMMAND));
}

} // namespace
