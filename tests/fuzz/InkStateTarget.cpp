// One input: a saved story state (ink's state JSON), loaded into each of a few fixed stories: corpus stories
// with threads, tunnels, lists, variables and visit counts, and a chapter of the sample content. The state
// is taken whole or refused whole: refused, the story's state is byte for byte what it was; taken, its state
// written out and read back is stable and the story plays on without a fault.
#include "platform/ink/Story.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MAX_TURNS = 50;
constexpr int64_t STEP_BUDGET = 20'000;

const char* const STORIES[] = {
    "tests/ink/corpus/threads/au_thread_nested.json",     "tests/ink/corpus/tunnels/au_tunnel_choices_inside.json",
    "tests/ink/corpus/lists/au_lists_state_machine.json", "tests/ink/corpus/visits/au_visits_counts.json",
    "tests/ink/corpus/variables/arithmetic.json",         "content/ink/chats/Mira-Sollen/MIRA-SOLLEN-CH1.json",
};

// The stories' content, parsed once per process: every input starts a fresh story over it.
const std::vector<std::shared_ptr<const Ink::StoryContent>>& Contents() {
    static const std::vector<std::shared_ptr<const Ink::StoryContent>> contents = [] {
        std::vector<std::shared_ptr<const Ink::StoryContent>> loaded;
        for (const char* relative : STORIES) {
            std::ifstream in(Fuzzing::SourceRoot() / relative, std::ios::binary);
            const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Fuzzing::Check(!json.empty(), std::string("a fixed story is missing: ") + relative);
            loaded.push_back(Ink::Story(json).SharedContent());
        }
        return loaded;
    }();
    return contents;
}

// Plays on from wherever the story is, taking the first choice each time; a content error ends the play
// with the runtime's own error, which must say what went wrong.
void PlayOn(Ink::Story& story) {
    try {
        for (int turn = 0; turn < MAX_TURNS; ++turn) {
            if (story.CanContinue()) {
                story.Continue();
            } else if (!story.CurrentChoices().empty()) {
                story.ChooseChoiceIndex(0);
            } else {
                return;
            }
        }
    } catch (const Ink::StoryException& e) {
        Fuzzing::Check(e.what()[0] != '\0', "a story error without a message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzzing::Text(data, size);
    for (const auto& content : Contents()) {
        Ink::Story story(content);
        story.SetStepBudget(STEP_BUDGET);
        PlayOn(story); // a state somewhere inside the story, not just its start
        const std::string before = story.StateToJson();
        try {
            story.LoadStateJson(input);
        } catch (const Ink::StoryException& e) {
            Fuzzing::Check(e.what()[0] != '\0', "a refused state without a message");
            Fuzzing::Check(story.StateToJson() == before, "a refused state changed the story");
            continue;
        }
        const std::string taken = story.StateToJson();
        Ink::Story again(content);
        try {
            again.LoadStateJson(taken);
        } catch (const Ink::StoryException& e) {
            Fuzzing::Fail(std::string("a taken state, written out, is refused: ") + e.what());
        }
        Fuzzing::Check(again.StateToJson() == taken, "a taken state does not read back the same");
        PlayOn(story);
    }
    return 0;
}
