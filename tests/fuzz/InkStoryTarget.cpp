// One input: the JSON text of a compiled story. Creating the story succeeds or fails with the runtime's own
// error and a message; a story that loads is played for a bounded number of lines and choices, the choices
// taken from the input's last bytes, and it ends, fails with a message or stops at the step budget.
// Nesting deeper than the reader's limit must be an error like any other, never a stack overflow.
#include "platform/ink/Story.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Lines and choices one input may play, and the single steps one line may take: enough to walk a chapter's
// first scenes, small enough that a looping story costs milliseconds.
constexpr int MAX_TURNS = 200;
constexpr int64_t STEP_BUDGET = 20'000;
constexpr size_t CHOICE_BYTES = 8;

void CheckMessage(const Ink::StoryException& e) {
    Fuzzing::Check(e.what() != nullptr && e.what()[0] != '\0', "a story error without a message");
}

// The choice for the n-th choice point: the input's last bytes, in turn.
int ChoiceFor(const uint8_t* data, size_t size, int turn, size_t offered) {
    if (size == 0) {
        return 0;
    }
    const size_t window = size < CHOICE_BYTES ? size : CHOICE_BYTES;
    const uint8_t byte = data[size - 1 - size_t(turn) % window];
    return static_cast<int>((byte + size_t(turn)) % offered);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<Ink::Story> story;
    try {
        story = std::make_unique<Ink::Story>(Fuzzing::Text(data, size));
    } catch (const Ink::StoryException& e) {
        CheckMessage(e);
        return 0;
    }
    story->SetStepBudget(STEP_BUDGET);
    int turn = 0;
    try {
        while (turn < MAX_TURNS) {
            while (story->CanContinue() && turn < MAX_TURNS) {
                story->Continue();
                ++turn;
            }
            const auto choices = story->CurrentChoices();
            if (choices.empty() || turn >= MAX_TURNS) {
                break;
            }
            story->ChooseChoiceIndex(ChoiceFor(data, size, turn, choices.size()));
            ++turn;
        }
    } catch (const Ink::StoryException& e) {
        CheckMessage(e);
    }
    // Wherever the story stopped, what a save of it holds must read back into it.
    const std::string state = story->StateToJson();
    try {
        story->LoadStateJson(state);
    } catch (const Ink::StoryException& e) {
        Fuzzing::Fail(std::string("a story refuses its own state: ") + e.what());
    }
    Fuzzing::Check(story->StateToJson() == state, "a story's own state does not read back the same");
    return 0;
}
