#pragma once

#include "platform/ink/StoryContent.h"
#include "platform/ink/StoryException.h"
#include "platform/ink/StoryState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ink {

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

    explicit Story(std::string_view json);
    explicit Story(std::shared_ptr<const StoryContent> content);

    bool CanContinue() const;
    std::string Continue();
    // The text of the last Continue() (also what Continue() returned).
    const std::string& CurrentText() const { return _currentText; }
    const std::vector<std::string>& CurrentTags() const { return _currentTags; }
    std::vector<Choice> CurrentChoices() const;
    void ChooseChoiceIndex(int index);
    // Jumps to a knot, stitch or other path ("knot.stitch"), leaving the call stack empty.
    void ChoosePathString(std::string_view path);
    // Back to the start: new state with the globals' initial values.
    void ResetState();

    int32_t StorySeed() const { return _state.storySeed; }
    void SetStorySeed(int32_t seed) { _state.storySeed = seed; }
    int32_t PreviousRandom() const { return _state.previousRandom; }
    void SetPreviousRandom(int32_t value) { _state.previousRandom = value; }
    void SetStepBudget(int64_t steps) { _stepBudget = steps; }

    std::string StateToJson() const;
    // All or nothing: on any error the story is left exactly as it was.
    void LoadStateJson(std::string_view json);

    const StoryContent& Content() const { return *_content; }
    const std::shared_ptr<const StoryContent>& SharedContent() const { return _content; }

private:
    struct Snapshot {
        std::vector<StoryThread> threads;
        int32_t threadCounter;
        std::vector<OutputItem> output;
        std::vector<Choice> choices;
        std::vector<Value> evaluationStack;
        Pointer divertedPointer;
        bool didSafeExit;
        int32_t currentTurnIndex;
        int32_t storySeed;
        int32_t previousRandom;
        std::string text;
        size_t tagCount;
    };

    void ResetGlobals();
    void ContinueInternal();
    void FinishContinue();
    bool ContinueSingleStep();
    void Step();
    bool PerformLogicAndFlowControl(const Object* obj);
    void PerformCommand(const CommandObject* cmd);
    void NextContent();
    bool IncrementContentPointer();
    void VisitContainer(const Container* c, bool atStart);
    void VisitChangedContainersDueToDivert();
    bool TryFollowDefaultInvisibleChoice();
    void ProcessChoice(const ChoicePointObject* cp);
    void ChoosePath(const Pointer& target, bool incrementTurnIndex);
    void ForceEnd();
    int NextSequenceShuffleIndex();
    int VisitCount(const Container* c);
    int TurnsSince(const Container* c);

    // Call stack
    CallStackElement& CurrentElement() { return _state.threads.back().elements.back(); }
    const CallStackElement& CurrentElement() const { return _state.threads.back().elements.back(); }
    StoryThread& CurrentThread() { return _state.threads.back(); }
    Pointer& CurrentPointer() { return CurrentElement().pointer; }
    bool InExpression() const { return CurrentElement().inExpressionEvaluation; }
    void PushCallStack(PushPopType type);
    void PopCallStack();
    bool CanPop(PushPopType type) const;
    bool CanPopThread() const { return _state.threads.size() > 1; }
    void PushThread();
    StoryThread ForkThread();
    void ResetCallStack();

    // Evaluation stack
    void PushEval(Value v);
    void ChargeCopy(size_t elements);
    Value PopEval();

    // Variables
    void Assign(const VariableAssignmentObject* assign, Value value);
    const Value* RawVariable(const SharedString& name, int slot, int contextIndex, Value& scratch) const;
    Value VariableValue(const SharedString& name, int slot, int contextIndex) const;
    Value ResolveVariablePointer(const Value& pointer) const;
    int ContextForVariableNamed(const SharedString& name) const;
    bool GlobalExists(int slot) const;
    int GlobalSlotOf(const SharedString& name) const;
    void SetTemporary(const SharedString& name, Value value, bool declareNew, int contextIndex);

    // Output stream
    void PushToOutputStream(const OutputItem& item);
    void PushToOutputStreamIndividual(const OutputItem& item);
    void TrimNewlinesFromOutputStream();
    void RemoveExistingGlue();
    void TrimWhitespaceFromFunctionEnd();
    bool OutputStreamEndsInNewline() const;
    bool OutputStreamContainsContent() const;
    bool InStringEvaluation() const { return _openStrings > 0; }
    void CountOpenStrings();
    const std::string& OutputText() const;
    size_t OutputTagCount() const;
    void OutputChanged() { _textDirty = true; }

    // Lookahead snapshot
    void TakeSnapshot();
    void RestoreSnapshot();
    void DiscardSnapshot();

    [[noreturn]] void Error(const std::string& message) const;

    std::shared_ptr<const StoryContent> _content;
    StoryState _state;
    std::vector<Value> _defaultGlobals;
    std::optional<Snapshot> _snapshot;
    std::string _currentText;
    std::vector<std::string> _currentTags;
    mutable std::string _outputText;
    mutable bool _textDirty = true;
    int64_t _stepBudget = DEFAULT_STEP_BUDGET;
    int64_t _stepsUsed = 0;
    int _openStrings = 0; // BEGIN_STRING markers in the output stream
    bool _hasError = false;
    std::vector<const Container*> _prevContainers;
};

} // namespace Ink
