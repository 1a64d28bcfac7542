/*
 * Continues a date's ink story line by line, takes the speaker prefix and the known commands out
 * of each line, and logs what remains when it still reads like script instead of speech. Check and
 * StartDate work on the date given by SetTestDate, and StartDate also needs SetContainer first.
 * ValidateDateFiled needs neither, because it asks the project for its date assets. No result is
 * returned: what the checks find goes to the engine log as a warning or an error.
 */
#include "devtools/check/DatingCheck.h"

#include "characters/NpcData.h"
#include "conversations/DatingContainer.h"
#include "conversations/DatingData.h"
#include "devtools/check/StoryCheck.h"
#include "devtools/tools/EditorHelper.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

#include <algorithm>
#include <cctype>

namespace Parlune::Check {

namespace {
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    return StringExtentions::CaseInsensitiveContains(text, word, StringComparison::CurrentCultureIgnoreCase);
}

std::string Trim(std::string_view text) {
    // The unsigned char parameter keeps std::isspace defined for bytes above 127, which a signed
    // char would pass as negative numbers.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The location, the character sprite and the text must be set, and neither sprite list may hold an
// empty entry. A list with no entries passes, since any_of answers false on it.
bool IsComplete(const Chat::DatingData& date) {
    const auto hasEmpty = [](const std::vector<Chat::SpriteRef>& sprites) {
        return std::any_of(sprites.begin(), sprites.end(), [](const Chat::SpriteRef& sprite) { return !sprite; });
    };
    return date.InitialLocation() && date.InitialNpcSprite() && date.DatingText() && !hasEmpty(date.Npc()) &&
           !hasEmpty(date.Backgrounds());
}
} // namespace

void DatingCheck::SetTestDate(std::shared_ptr<const Chat::DatingData> testDate, std::string storyName) {
    _testDate = std::move(testDate);
    _storyName = std::move(storyName);
}

void DatingCheck::Check(int choiceNumber) {
    if (!_testDate || !_testDate->DatingText()) {
        Engine::Log::Error("No date to check");
        return;
    }
    // "Mira-Sollen-Date2" gives "MIRA". A story name without a dash is used whole, and an empty
    // one gives an empty name, which the name test below skips.
    const std::string name = Upper(_storyName.substr(0, _storyName.find('-')));
    const bool onboarding = ContainsIgnoringCase(_storyName, "onboarding");
    // The story is local to the call, so each walk starts from the beginning, whatever choice the
    // last one took.
    Ink::Story story(_testDate->DatingText()->Text);
    int steps = 0;
    while (story.CanContinue() && steps < _maxSteps) {
        ++steps;
        std::string raw = story.Continue();
        while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r')) {
            raw.pop_back();
        }
        // raw keeps the line as written for the log, while text is what the word tests read.
        // Well-formed commands are removed from text first, so the tests below meet only the
        // remains of badly written ones.
        std::string text = DeleteStartCommand(raw);
        for (const char* command : {"&Paid", "&SetNpcSprite-", "&SetLocation-", "&ShowNpc", "&HideNpc"}) {
            text = StringExtentions::CaseInsenitiveReplace(text, command, "");
        }
        if (ContainsIgnoringCase(text, "Action")) {
            Engine::Log::Warning("Word 'ACTION' detected in message " + raw);
        }
        if (ContainsIgnoringCase(text, "Player")) {
            Engine::Log::Warning("Word 'PLAYER' detected in message " + raw);
        }
        // The search respects case against an upper-case name: "Mira" in ordinary speech passes,
        // "MIRA" is reported. The onboarding story is exempt.
        if (!name.empty() && text.find(name) != std::string::npos && !onboarding) {
            Engine::Log::Error("Npcname " + name + " detected in " + raw);
        }
        // Each command is searched for without its marks, which finds it when a mark is missing.
        // "SetLocation-Cafe" lacks its '&', so the removal above leaves it in text and the word
        // "SetLocation" matches here.
        const std::pair<std::string, const char*> words[] = {
            {GetCuttedPrefix("&Paid", true, false), "Word 'PAID' detected in message "},
            {GetCuttedPrefix("Narrator:", false, true), "Word 'NARRATOR' detected in message "},
            {GetCuttedPrefix("&SetNpcSprite-", true, true), "Command 'SETNPCSPRITE' detected in message "},
            {GetCuttedPrefix("&SetLocation-", true, true), "Command 'SETLOCATION' detected in message "},
            {GetCuttedPrefix("&ShowNpc", true, false), "Command 'SHOWNPC' detected in message "},
            {GetCuttedPrefix("&HideNpc", true, false), "Command 'HIDENPC' detected in message "},
        };
        for (const auto& [word, finding] : words) {
            if (ContainsIgnoringCase(text, word)) {
                Engine::Log::Warning(finding + raw);
            }
        }
        // The command is looked for in raw because text has already lost it. "&SetLocation-Cafe_1"
        // leaves "Cafe_1", and its underscore makes the line an error; an underscore in a line
        // without these two commands is accepted.
        if ((ContainsIgnoringCase(raw, "&SetLocation-") || ContainsIgnoringCase(raw, "&SetNpcSprite-")) &&
            text.find('_') != std::string::npos) {
            Engine::Log::Error("It seems like wrong command in " + text);
        }
        const std::vector<Ink::Choice> choices = story.CurrentChoices();
        // An index is chosen only where it exists: index 1 needs at least two choices. A single
        // choice is left untaken.
        if (choices.size() >= 2 && choiceNumber < static_cast<int>(choices.size())) {
            story.ChooseChoiceIndex(choiceNumber);
        }
    }
    // Reaching the limit is itself the finding, so with the default of 500 a story has to end
    // within 499 lines to pass.
    if (steps >= _maxSteps) {
        Engine::Log::Error("Too many steps. May be date has cycling choices?");
    }
}

void DatingCheck::ValidateDateFiled() {
    for (const auto& date : Tools::EditorHelper::FindAssetsByType<Chat::DatingData>()) {
        if (ContainsIgnoringCase(date.Name, "onboarding")) {
            continue;
        }
        // An entry without a loaded asset is reported like an incomplete one; it is tested first
        // because IsComplete needs an object to read.
        if (!date.Asset || !IsComplete(*date.Asset)) {
            Engine::Log::Error("Date " + date.Name + " has null fields");
        }
    }
}

void DatingCheck::StartDate() {
    if (!StoryCheck::IsGameRunning()) {
        Engine::Log::Info("Start application first");
        return;
    }
    if (_container == nullptr || !_testDate) {
        Engine::Log::Error("No date to start");
        return;
    }
    // The colour set is read, changed in two places and written back, so its other colours stay as
    // they were. Without a character or its model the date still starts, with the colours
    // untouched.
    if (_selectedNpc && _selectedNpc->Model()) {
        Npc::NpcColorSet colors = _selectedNpc->NpcColor();
        colors.ColorA = COLOR_A;
        colors.ColorB = COLOR_B;
        _selectedNpc->SetNpcColor(colors);
    }
    _container->FillContainer(*_testDate);
}

// Cuts at the first colon only: "Mira: at 10:30" gives "at 10:30". A message that begins with a
// colon comes back unchanged, not even trimmed, and one without a colon is only trimmed.
std::string DatingCheck::DeleteStartCommand(std::string_view message) {
    const size_t colon = message.find(':');
    if (colon == 0) {
        return std::string(message);
    }
    if (colon == std::string_view::npos) {
        return Trim(message);
    }
    return Trim(message.substr(colon + 1));
}

// "&SetLocation-" with both cuts gives "SetLocation". Emptiness is tested again before the second
// cut because the first may have taken the last character, and shortening an empty view is
// undefined.
std::string DatingCheck::GetCuttedPrefix(std::string_view prefix, bool cutLeftest, bool cutRightest) {
    if (cutLeftest && !prefix.empty()) {
        prefix.remove_prefix(1);
    }
    if (cutRightest && !prefix.empty()) {
        prefix.remove_suffix(1);
    }
    return std::string(prefix);
}

} // namespace Parlune::Check
