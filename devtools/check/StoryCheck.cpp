/*
 * Continues chat stories line by line, answers choices with a fixed index and tests the lines for
 * leftover names and commands, bad smile codes, wrong photo keys and square brackets. Two walks
 * share CheckParsedTextErrors: Check goes through a story in one call and also looks for repeats
 * and loops, while RuntimeCheck is a coroutine that spreads the story over frames and builds rows
 * on screen. SetCheckStory supplies the story for EditorCheckAllChoices and the on-screen walk,
 * whereas CheckAllStories reads its own from files. Rows appear only once SetContent and
 * SetMessage have been called.
 */
#include "devtools/check/StoryCheck.h"

#include "devtools/check/CheckMessage.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/grammar/SmileTools.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/assets/ContentFiles.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ink/Story.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace Parlune::Check {

namespace {
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    return StringExtentions::CaseInsensitiveContains(text, word, StringComparison::CurrentCultureIgnoreCase);
}

// Respects case, unlike the function above: searching for "PLAYER" passes over "player" in
// ordinary speech.
bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// A line as the walk compares and reports it: without the end of line the runtime gives it.
std::string WithoutLineEnd(std::string line) {
    // With the line end gone, "Hi\n" and "Hi" count as the same line in the repeat test.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// "MIRA-SOLLEN-CH3" gives "MIRA", "SOLLEN" and "CH3". A name without a dash comes back as its one
// part.
std::vector<std::string> SplitAtDash(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dash = name.find('-', start);
        parts.push_back(name.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) {
            return parts;
        }
        start = dash + 1;
    }
}

// The photo key a chapter's photo addresses hold: the chapter name with its last "CH" dropped when it ends
// in a two-digit number, else turned into "0" (so CH3 reads 03). A name of fewer than two characters ends
// in no number.
std::string ChapterPhotoStem(const std::string& name) {
    // Only the second-to-last character is looked at: '1' in "MIRA-CH12" gives "MIRA-12", 'H' in
    // "MIRA-CH3" gives "MIRA-03".
    const bool twoDigits = name.size() >= 2 && std::isdigit(static_cast<unsigned char>(name[name.size() - 2]));
    return StringExtentions::ReplaceLastOccurrence(name, "CH", twoDigits ? "" : "0");
}
} // namespace

// Constructor and destructor are defined here because the header only declares Ink::Story, and the
// unique_ptr that owns one needs the complete type to delete it.
StoryCheck::StoryCheck() = default;
StoryCheck::~StoryCheck() = default;

void StoryCheck::SetContent(Engine::GameObject* content) {
    _content = Engine::WeakRef<Engine::GameObject>(content);
}
void StoryCheck::SetDatingView(Engine::GameObject* datingView) {
    _datingView = Engine::WeakRef<Engine::GameObject>(datingView);
}
void StoryCheck::SetChatScroll(Engine::GameObject* chatScroll) {
    _chatScroll = Engine::WeakRef<Engine::GameObject>(chatScroll);
}

bool StoryCheck::IsGameRunning() {
    return Engine::FrameLoop::InFrame();
}

// Check builds its own story each time, so the second walk starts from the beginning and not where
// the first one ended.
void StoryCheck::EditorCheckAllChoices() {
    if (!_checkStory) {
        Engine::Log::Error("No story to check");
        return;
    }
    Engine::Log::Info("=======Checking choice 1=======");
    Check(0, *_checkStory);
    Engine::Log::Info("=======Checking choice 2=======");
    Check(1, *_checkStory);
}

void StoryCheck::CheckAllStories(const std::string& inkFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A content folder without this folder has nothing of the kind to check.
    const bool present = std::filesystem::exists(inkFolder, error);
    for (auto it = present ? std::filesystem::recursive_directory_iterator(inkFolder, error)
                           : std::filesystem::recursive_directory_iterator();
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        // The words are looked for in the whole path, so a folder name excludes the files below it
        // as well: "Dates/MIRA.json" is skipped. Only "package" must match in case.
        if (it->is_regular_file(error) && it->path().extension() == ".json" && !ContainsIgnoringCase(path, "Date") &&
            !ContainsIgnoringCase(path, "Dating") && !ContainsIgnoringCase(path, "onboard") &&
            !Contains(path, "package")) {
            files.push_back(it->path());
        }
    }
    if (error) {
        Engine::Log::Error("Can't read the stories in " + inkFolder + ": " + error.message());
    }
    // The order found on disk is the file system's: sorted, two runs report alike.
    std::sort(files.begin(), files.end());
    Engine::Log::Info("=====Checking======");
    for (const std::filesystem::path& file : files) {
        Assets::TextAsset asset;
        asset.Name = file.stem().string();
        // Reading and walking share one try block for each file. When the first walk throws, the
        // second is not made, and the loop goes on to the next file.
        try {
            asset.Text = Assets::ContentFiles::ReadText(file);
            Check(0, asset);
            Check(1, asset);
        } catch (const std::exception& exception) {
            Engine::Log::Error("Can't read story " + file.string() + ": " + exception.what());
        }
    }
    Engine::Log::Info("=====End of check======");
}

void StoryCheck::Check(int choiceNumber, const Assets::TextAsset& textAsset) {
    Ink::Story story(textAsset.Text);
    std::set<std::string> seen;
    bool repeated = false;
    int steps = 0;
    while (story.CanContinue() && steps < _maxSteps) {
        ++steps;
        const std::string line = WithoutLineEnd(story.Continue());
        // One repeated line is accepted, as branches may share a phrase; an error needs two
        // repeats in a row. For the lines A, B, A, C the flag set by the second A is cleared by C.
        // For A, B, A, B the last B finds it set and is reported, as is each further repeat until
        // a new line comes.
        if (seen.count(line) != 0) {
            if (repeated) {
                Engine::Log::Error("It seems like some dilaog phrases was already dislpayed. Does story has correct "
                                   "transitions in choices?");
                Engine::Log::Error("Message: " + line);
                Engine::Log::Error("Story: " + textAsset.Name);
            }
            repeated = true;
        } else {
            seen.insert(line);
            repeated = false;
        }
        // Both forms are passed on: the smile test reads the raw line, the other tests read the
        // parsed one.
        CheckParsedTextErrors(Tools::ParseTool::ParseMessage(line), line, false, textAsset);
        const std::vector<Ink::Choice> choices = story.CurrentChoices();
        // The answer's text is tested like a line before it is chosen. Where fewer than two
        // choices are offered, or the index is out of range, none is taken.
        if (choices.size() > 1 && choiceNumber < static_cast<int>(choices.size())) {
            const std::string& choice = choices[static_cast<size_t>(choiceNumber)].Text;
            CheckParsedTextErrors(Tools::ParseTool::ParseMessage(choice), choice, false, textAsset);
            story.ChooseChoiceIndex(choiceNumber);
        }
    }
    // The step limit is what ends a story that loops for ever. Reaching it counts as a finding
    // even if the story stops on that very line.
    if (steps >= _maxSteps) {
        Engine::Log::Error("Too many steps. May be story has cycling choices? in " + textAsset.Name);
    }
}

void StoryCheck::CheckParsedTextErrors(const std::string& parsedText, const std::string& rawMessage, bool isMine,
                                       const Assets::TextAsset& checkStory) const {
    (void)isMine;
    const std::string& name = checkStory.Name;
    // A copy, because "-free" is cut from it further down; the tests before that point still see
    // and report the full text.
    std::string parsed = parsedText;
    if (Contains(parsed, "PLAYER")) {
        Engine::Log::Warning("Word 'Player' detected in phrase: " + parsed + " in " + name);
    }
    for (const std::string& part : SplitAtDash(name)) {
        // Each part of the story's name is searched for in capitals, so for "MIRA-CH3" both "MIRA"
        // and "CH3" are reported in speech. Photo commands are left out, since their addresses
        // hold the name rightfully.
        if (Contains(parsed, Upper(part)) && !Contains(parsed, "&ShowImage")) {
            Engine::Log::Warning("Word " + part + " detected in phrase: " + parsed + " in " + name);
        }
    }
    // "&ExtraPaid" needs its own entry: it does not contain "&Paid", because the '&' is not next
    // to "Paid".
    for (const char* command : {"&Paid", "&ExtraPaid", "&Down", "&Up"}) {
        if (ContainsIgnoringCase(parsed, command)) {
            Engine::Log::Warning(std::string("Word ") + command + " detected in phrase: " + parsed + " in " + name);
        }
    }
    if (Contains(rawMessage, "emo_") && !Tools::SmileTools::IsValidSmileCode(rawMessage)) {
        Engine::Log::Error("There is wromg smile at " + parsed + " in " + name);
    }
    const std::string stem = ChapterPhotoStem(name);
    // Has to come before the photo test. "&ShowImage-MIRA-free-03-1" holds the key "MIRA-03" only
    // after "-free" is taken out.
    if (ContainsIgnoringCase(parsed, "-free")) {
        parsed = StringExtentions::CaseInsenitiveReplace(parsed, "-free", "");
    }
    // For the story "MIRA-CH3" the key is "MIRA-03": "&ShowImage-MIRA-03-1" passes, while
    // "&ShowImage-MIRA-3-1" is an error.
    if (ContainsIgnoringCase(parsed, "&ShowImage") && !ContainsIgnoringCase(parsed, stem)) {
        Engine::Log::Error("Wrong ShowImage command in " + parsed + " in " + name);
    }
    // A single bracket of either kind is enough; the two need not form a pair.
    if ((Contains(parsed, "[") || Contains(parsed, "]")) && !ContainsIgnoringCase(name, _exemptionWord)) {
        Engine::Log::Error("Detected '[' or ']' in " + parsed + " in " + name);
    }
}

void StoryCheck::RuntimeCheckChoice1() {
    if (!IsGameRunning()) {
        Engine::Log::Info("Start application first!");
        return;
    }
    Engine::Log::Info("=======Creating choice 1 dialoque=======");
    StartCoroutine(RuntimeCheck(0));
}

void StoryCheck::RuntimeCheckChoice2() {
    if (!IsGameRunning()) {
        Engine::Log::Info("Start application first!");
        return;
    }
    Engine::Log::Info("=======Creating choice 2 dialoque=======");
    StartCoroutine(RuntimeCheck(1));
}

// Only children that carry a CheckMessage are destroyed; anything else under the content stays.
// The index runs forward during the loop, which relies on Destroy leaving the child list as it is
// until later.
void StoryCheck::DestroyRows() {
    Engine::GameObject* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        Engine::GameObject& row = content->Child(i);
        if (row.GetComponent<CheckMessage>() != nullptr) {
            Engine::Destroy(row);
        }
    }
}

Engine::Routine StoryCheck::RuntimeCheck(int choiceNumber) {
    DestroyRows();
    // Puts a frame between destroying the old rows and building the first new one.
    co_await Engine::NextFrame{};
    // Either view may be unset or gone, in which case it is passed over. The switch from date to
    // chat happens before the story is looked for, so it takes place even when there is none.
    if (Engine::GameObject* chat = _chatScroll.Get()) {
        chat->SetActive(true);
    }
    if (Engine::GameObject* dating = _datingView.Get()) {
        dating->SetActive(false);
    }
    if (!_checkStory) {
        Engine::Log::Error("No story to check");
        co_return;
    }
    // The story lives in the member and is read from there in each frame, so a walk under way
    // depends on _story staying in place.
    _story = std::make_unique<Ink::Story>(_checkStory->Text);
    while (_story->CanContinue()) {
        CheckRawMessage(WithoutLineEnd(_story->Continue()));
        const std::vector<Ink::Choice> choices = _story->CurrentChoices();
        // The chosen answer gets a row of its own, in the same frame as the line that offered it.
        if (choices.size() > 1 && choiceNumber < static_cast<int>(choices.size())) {
            CheckRawMessage(choices[static_cast<size_t>(choiceNumber)].Text);
            _story->ChooseChoiceIndex(choiceNumber);
        }
        co_await Engine::NextFrame{};
    }
}

void StoryCheck::CheckRawMessage(const std::string& rawMessage) {
    Engine::GameObject* content = _content.Get();
    // Without a row builder or a content object nothing happens at all: the text is not tested
    // either.
    if (!_message || content == nullptr) {
        return;
    }
    CheckMessage& row = _message(*content);
    row.GetGameObject().SetActive(true);
    // The speaker is read from the raw message. The player's rows are blue with white text on the
    // right; all others sit on the left and keep the builder's colours.
    if (Contains(rawMessage, "Player:")) {
        row.Background->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
        row.Text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        row.VLayoutGroup->SetChildAlignment(Ui::TextAnchor::UpperRight);
    } else {
        // The padding is read first and written back, so its top and bottom values are kept.
        Ui::RectOffset padding = row.VLayoutGroup->Padding();
        padding.Left = 0;
        padding.Right = THEIR_RIGHT_MARGIN;
        row.VLayoutGroup->SetPadding(padding);
        row.VLayoutGroup->SetChildAlignment(Ui::TextAnchor::UpperLeft);
    }
    const std::string parsed = Tools::ParseTool::ParseMessage(rawMessage);
    // The story is needed here for its name, which the tests compare with the text; without one
    // the row is still filled.
    if (_checkStory) {
        CheckParsedTextErrors(parsed, rawMessage, false, *_checkStory);
    }
    row.Text->SetText(parsed);
}

// The last character is always cut and, with doubleSide, the first one too: "Player:" gives
// "Player", and "&SetLocation-" cut on both sides gives "SetLocation". A prefix of one character
// becomes empty.
std::string StoryCheck::GetCuttedPrefix(std::string_view prefix, bool doubleSide) {
    if (prefix.empty()) {
        return {};
    }
    std::string cut(prefix.substr(0, prefix.size() - 1));
    if (doubleSide && !cut.empty()) {
        cut.erase(0, 1);
    }
    return cut;
}

} // namespace Parlune::Check
