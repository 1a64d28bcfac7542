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
    Ink::Pointer Pointer;
    PushPopType Type = PushPopType::Tunnel;
    bool InExpressionEvaluation = false;
    int32_t EvaluationStackHeightWhenPushed = 0;
    int32_t FunctionStartInOutputStream = -1;
    std::vector<std::pair<SharedString, Value>> Temporaries; // names are interned: compare by pointer

    const Value* FindTemporary(const SharedString& name) const;
};

// A thread of execution: its own call stack. `<- knot` forks one; each choice keeps a copy of the
// thread it was made in.
struct StoryThread {
    std::vector<CallStackElement> Elements;
    Pointer PreviousPointer;
    int32_t ThreadIndex = 0;
};

// One piece of the output stream between two lines.
struct OutputItem {
    enum ItemKind : uint8_t { TEXT, GLUE, TAG, BEGIN_STRING };
    ItemKind Kind = TEXT;
    uint8_t Whitespace = 2; // ValueObject::WhitespaceKind, for text
    SharedString Text;

    // A text piece, classified for the whitespace rules.
    static OutputItem MakeText(std::string text);
};

// A choice the story offers. `Text` and `Index` are what a player sees; the rest lets the story follow
// the choice (and save it) later.
struct Choice {
    std::string Text;
    int Index = 0;
    const Container* Target = nullptr;         // content followed when chosen
    const ChoicePointObject* Source = nullptr; // the choice point that made it (may be unknown after a load)
    bool IsInvisibleDefault = false;
    int32_t OriginalThreadIndex = 0;
    std::shared_ptr<const StoryThread> ThreadAtGeneration;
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

    const StoryContent* Content;
    std::vector<StoryThread> Threads;
    int32_t ThreadCounter = 0;
    std::vector<OutputItem> Output;
    std::vector<Choice> Choices;
    std::vector<Value> EvaluationStack;
    Pointer DivertedPointer;
    bool DidSafeExit = false;
    std::vector<Value> Globals;
    std::vector<int32_t> VisitCounts;
    std::vector<int32_t> TurnIndices; // NEVER_VISITED until the container is first counted
    static constexpr int32_t NEVER_VISITED = INT32_MIN;
    int32_t CurrentTurnIndex = -1;
    int32_t StorySeed = 0;
    int32_t PreviousRandom = 0;

    bool Journaling = false;
    std::vector<std::pair<int, Value>> GlobalJournal;
    struct CountChange {
        int Slot;
        int32_t Visits;
        int32_t Turn;
    };
    std::vector<CountChange> CountJournal;
};

} // namespace Ink
