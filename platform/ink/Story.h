#pragma once

#include "platform/ink/StoryContent.h"
#include "platform/ink/StoryException.h"
#include "platform/ink/StoryState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ink {

class StoryMachine;

// A compiled ink story being played: the shared immutable content, the state, and the stepping that moves
// one through the other. Made from the JSON text the ink compiler writes (inkVersion 18 to 20).
//
// Stepping: while CanContinue(), Continue() gives one line of text with its "\n"; once it cannot,
// CurrentChoices() holds what is offered (already after the line that precedes the choice point) and
// ChooseChoiceIndex() takes one. Errors are StoryException: in the content (with the story path), a bad
// call (an index not offered), or bad JSON; a content error ends the story's flow.
//
// Not thread-safe; one Story per conversation. Stories made from the same StoryContent share it.
class Story {
public:
    // Default limit of single steps inside one Continue() before the story is taken to loop without output.
    static constexpr int64_t DEFAULT_STEP_BUDGET = 1'000'000;
    // Deepest call stack (functions and tunnels) a story may build before it is taken to recurse for ever.
    static constexpr size_t MAX_CALL_STACK_DEPTH = 100'000;
    // Most values the evaluation stack may hold, pieces of output one line may have, choices offered at once.
    static constexpr size_t MAX_EVALUATION_STACK = 100'000;
    static constexpr size_t MAX_OUTPUT_ITEMS = 100'000;
    static constexpr size_t MAX_CHOICES = 10'000;
    static constexpr size_t MAX_THREADS = 10'000;
    // Longest string (bytes) a story may build by joining strings or evaluating text into one. A line of
    // dialogue is a few hundred bytes; a megabyte is only reached by content doubling a string in a loop.
    static constexpr size_t MAX_STRING_LENGTH = size_t{1} << 20;
    // Most text (bytes) one Continue() may make: sent to the output (text evaluated into strings included)
    // or joined into strings. A whole chapter is well below it; more is text made in a loop.
    static constexpr size_t MAX_OUTPUT_LENGTH = size_t{16} << 20;
    // Most elements a shuffle may draw from. Written shuffles have a handful; the count is a number in the
    // story's JSON, and drawing works and allocates in proportion to it.
    static constexpr int32_t MAX_SEQUENCE_ELEMENTS = 100'000;

    // Parses the compiled JSON (StoryException when it is malformed or of an unsupported inkVersion).
    explicit Story(std::string_view json);
    // A story over already loaded content, which may be shared with other stories.
    explicit Story(std::shared_ptr<const StoryContent> content);
    // A copy plays on from exactly where the original is, independently of it. A moved-from story may
    // only be assigned to or destroyed.
    Story(const Story& other);
    Story& operator=(const Story& other);
    Story(Story&& other) noexcept;
    Story& operator=(Story&& other) noexcept;
    ~Story();

    // True while there is content to run before the next choice point or the end (false after a content
    // error, until the state is reset or loaded or a path is chosen).
    bool CanContinue() const;
    // The next line with its "\n". Throws StoryException when it cannot continue (check CanContinue()
    // first) or the content fails.
    std::string Continue();
    // The text of the last Continue() (also what Continue() returned).
    const std::string& CurrentText() const;
    // The tags of the line the last Continue() gave.
    const std::vector<std::string>& CurrentTags() const;
    // The choices on offer once the story cannot continue (empty while it can), indexed from 0.
    std::vector<Choice> CurrentChoices() const;
    // Takes the choice with this index in CurrentChoices(); StoryException when it is not offered.
    void ChooseChoiceIndex(int index);
    // Jumps to a knot, stitch or other path ("knot.stitch"), leaving the call stack empty.
    void ChoosePathString(std::string_view path);
    // Back to the start: new state with the globals' initial values.
    void ResetState();

    // The seed of shuffles and RANDOM, and the last random number drawn (both saved with the state).
    int32_t StorySeed() const;
    void SetStorySeed(int32_t seed);
    int32_t PreviousRandom() const;
    void SetPreviousRandom(int32_t value);
    // Where the seed of each new or reset story comes from (0 to 99); by default the clock, as the reference
    // runtime takes it. Repeatable play runs set a seeded source; an empty function goes back to the clock.
    static void SetSeedSourceForTests(std::function<int32_t()> source);
    // The limit of single steps inside one Continue() (DEFAULT_STEP_BUDGET unless set).
    void SetStepBudget(int64_t steps);

    // The state as ink's save JSON.
    std::string StateToJson() const;
    // All or nothing: on any error the story is left exactly as it was.
    void LoadStateJson(std::string_view json);

    // The compiled content this story plays, shared with every story made from it.
    const StoryContent& Content() const;
    const std::shared_ptr<const StoryContent>& SharedContent() const;

private:
    // The stepping machine lives behind this pointer (platform/ink/detail/StoryMachine.h), so that this
    // header shows only what players use and changes to the machine rebuild platform/ink alone.
    std::unique_ptr<StoryMachine> _machine;
};

} // namespace Ink
