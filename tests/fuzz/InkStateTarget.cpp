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

// A fixed story played to somewhere inside it (not just its start), with its state JSON there.
struct Midway {
    Ink::Story Story;
    std::string StateJson;
};

// The stories, parsed and played midway once per process: every input starts on a copy, which plays on from
// exactly there, so an input costs its own load and play, not the replay of the way in.
const std::vector<Midway>& Stories() {
    static const std::vector<Midway> stories = [] {
        std::vector<Midway> loaded;
        for (const char* relative : STORIES) {
            std::ifstream in(Fuzzing::SourceRoot() / relative, std::ios::binary);
            const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Fuzzing::Check(!json.empty(), std::string("a fixed story is missing: ") + relative);
            Ink::Story story(json);
            story.SetStepBudget(STEP_BUDGET);
            PlayOn(story);
            std::string state = story.StateToJson();
            loaded.push_back(Midway{std::move(story), std::move(state)});
        }
        return loaded;
    }();
    return stories;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzzing::Text(data, size);
    for (const Midway& midway : Stories()) {
        Ink::Story story(midway.Story);
        const std::string& before = midway.StateJson;
        try {
            story.LoadStateJson(input);
        } catch (const Ink::StoryException& e) {
            Fuzzing::Check(e.what()[0] != '\0', "a refused state without a message");
            Fuzzing::Check(story.StateToJson() == before, "a refused state changed the story");
            continue;
        }
        const std::string taken = story.StateToJson();
        Ink::Story again(midway.Story.SharedContent());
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
