#pragma once

#include "platform/ink/StoryContent.h"
#include "platform/ink/Value.h"

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ink {

// One frame of a thread's call stack: where it is, how it was entered, its temporaries.
struct CallStackElement {
    Pointer pointer;
    PushPopType type = PushPopType::Tunnel;
    bool inExpressionEvaluation = false;
    int32_t evaluationStackHeightWhenPushed = 0;
    int32_t functionStartInOutputStream = -1;
    std::vector<std::pair<SharedString, Value>> temporaries; // names are interned: compare by pointer

    const Value* FindTemporary(const SharedString& name) const;
};

// A thread of execution: its own call stack. `<- knot` forks one; each choice keeps a copy of the
// thread it was made in.
struct StoryThread {
    std::vector<CallStackElement> elements;
    Pointer previousPointer;
    int32_t threadIndex = 0;
};

// One piece of the output stream between two lines.
struct OutputItem {
    enum Kind : uint8_t { TEXT, GLUE, TAG, BEGIN_STRING };
    Kind kind = TEXT;
    uint8_t whitespace = 2; // ValueObject::Whitespace, for text
    SharedString text;

    // A text piece, classified for the whitespace rules.
    static OutputItem Text(std::string text);
};

// A choice the story offers. `text` and `index` are what a player sees; the rest lets the story follow
// the choice (and save it) later.
struct Choice {
    std::string text;
    int index = 0;
    const Container* target = nullptr;         // content followed when chosen
    const ChoicePointObject* source = nullptr; // the choice point that made it (may be unknown after a load)
    bool isInvisibleDefault = false;
    int32_t originalThreadIndex = 0;
    std::shared_ptr<const StoryThread> threadAtGeneration;
};

// Everything about a story's progress, and the only thing that is saved: threads and call stack, output
// since the last line, generated choices, evaluation stack, globals, visit and turn counts, the random
// seed. It refers to the content it was made for, which must outlive it. Written and read as ink's
// state JSON (inkSaveVersion 9, inkFormatVersion 20).
class StoryState {
public:
    static constexpr int SAVE_VERSION = 9;
    static constexpr int MIN_COMPATIBLE_SAVE_VERSION = 8;
    static constexpr int FORMAT_VERSION = 20;

    explicit StoryState(const StoryContent& content);

    std::string ToJson(const std::vector<Value>& defaultGlobals) const;
    // Reads a saved state into a new object; throws StoryException (and changes nothing) on bad text.
    static StoryState FromJson(const StoryContent& content, std::string_view json,
                               const std::vector<Value>& defaultGlobals);

    // Changes to globals and counts are journaled while a lookahead snapshot is alive so that
    // restoring it is cheap; everything else is copied into the snapshot.
    void SetGlobal(int slot, Value v);
    void IncrementVisit(int slot);
    void RecordTurn(int slot);

    const StoryContent* content;
    std::vector<StoryThread> threads;
    int32_t threadCounter = 0;
    std::vector<OutputItem> output;
    std::vector<Choice> choices;
    std::vector<Value> evaluationStack;
    Pointer divertedPointer;
    bool didSafeExit = false;
    std::vector<Value> globals;
    std::vector<int32_t> visitCounts;
    std::vector<int32_t> turnIndices; // NEVER_VISITED until the container is first counted
    static constexpr int32_t NEVER_VISITED = INT32_MIN;
    int32_t currentTurnIndex = -1;
    int32_t storySeed = 0;
    int32_t previousRandom = 0;

    bool journaling = false;
    std::vector<std::pair<int, Value>> globalJournal;
    struct CountChange {
        int slot;
        int32_t visits;
        int32_t turn;
    };
    std::vector<CountChange> countJournal;
};

} // namespace Ink
