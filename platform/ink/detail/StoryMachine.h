#pragma once

#include "platform/ink/Story.h"
#include "platform/ink/StoryContent.h"
#include "platform/ink/StoryState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ink {

// The machine behind Story (internal to platform/ink; players use Story). It walks the content one object
// at a time, keeps the call stack, evaluation stack and output stream in the StoryState, and looks one step
// past each newline (under a snapshot it can take back) to learn whether glue or a tag still belongs to the
// line. Its methods are grouped by concern, each group in its own source file:
//   StoryMachine.cpp          construction, Continue() and where its line ends, saving, errors
//   StoryMachineStep.cpp      one step: entering containers, pushing content, moving the pointer, diverts
//   StoryMachineCommands.cpp  control commands and the built-ins (RANDOM, TURNS_SINCE, LIST_RANGE, ...)
//   StoryMachineChoices.cpp   the choices on offer and taking one, choice points, paths, visit and turn counts
//   StoryMachineCallStack.cpp call stack, threads, evaluation stack, the step budget
//   StoryMachineVariables.cpp globals, temporaries and variable pointers
//   StoryMachineOutput.cpp    the output stream: newlines, glue, function-end trimming, the line text
//   StoryMachineSnapshot.cpp  the lookahead snapshot
// Its limits are Story's (MAX_CHOICES and the rest). A StoryMachine is copied whole when its Story is.
class StoryMachine {
public:
    // Where new stories' seeds come from when set (see Story::SetSeedSourceForTests).
    static std::function<int32_t()>& SeedSource();
    explicit StoryMachine(std::shared_ptr<const StoryContent> content);

    bool CanContinue() const;
    void Continue();
    const std::string& CurrentText() const { return _currentText; }
    const std::vector<std::string>& CurrentTags() const { return _currentTags; }
    std::vector<Choice> CurrentChoices() const;
    void ChooseChoiceIndex(int index);
    void ChoosePathString(std::string_view path);
    void ResetState();

    StoryState& State() { return _state; }
    const StoryState& State() const { return _state; }
    void SetStepBudget(int64_t steps) { _stepBudget = steps; }

    std::string StateToJson() const;
    void LoadStateJson(std::string_view json);

    const std::shared_ptr<const StoryContent>& SharedContent() const { return _content; }

private:
    // What the lookahead past a newline may take back: the whole state but the globals and counts, which
    // are journaled instead (StoryState), plus the line as it was when the newline arrived.
    struct Snapshot {
        std::vector<StoryThread> Threads;
        int32_t ThreadCounter;
        std::vector<OutputItem> Output;
        std::vector<Choice> Choices;
        std::vector<Value> EvaluationStack;
        Pointer DivertedPointer;
        bool DidSafeExit;
        int32_t CurrentTurnIndex;
        int32_t StorySeed;
        int32_t PreviousRandom;
        std::string Text;
        size_t TagCount;
    };

    // Continuing (StoryMachine.cpp)
    void ResetGlobals();
    // One line: steps until the line is known to be complete (see ContinueSingleStep()).
    void ContinueUntilLineEnds();
    void CheckEndOfContent();
    void FailContinue();
    void FinishContinue();
    bool ContinueSingleStep();
    [[noreturn]] void Error(const std::string& message) const;

    // One step (StoryMachineStep.cpp)
    void Step();
    void PushContent(const Object* content);
    void PushValueContent(const ValueObject* valueObject);
    bool PerformLogicAndFlowControl(const Object* content);
    void PerformDivert(const DivertObject* divert);
    void DivertToVariableTarget(const DivertObject* divert);
    void PushVariableReference(const VariableReferenceObject* reference);
    void CallNativeFunction(const NativeObject* function);
    void NextContent();
    bool IncrementContentPointer();
    void VisitContainer(const Container* container, bool atStart);
    void VisitChangedContainersDueToDivert();

    // Commands and built-ins (StoryMachineCommands.cpp)
    void PerformCommand(const CommandObject* command);
    void OutputEvaluatedValue();
    void PopFunctionOrTunnel(PushPopType popType);
    void EndStringEvaluation();
    void PushTurnsSinceOrReadCount(CommandType command);
    void PushRandom();
    void SeedRandom();
    void FinishFlow();
    void PushListFromInt();
    void PushListRange();
    void PushListRandom();
    int NextSequenceShuffleIndex();

    // Choices, paths and counts (StoryMachineChoices.cpp)
    void ProcessChoice(const ChoicePointObject* choicePoint);
    bool TryFollowDefaultInvisibleChoice();
    void ChoosePath(const Pointer& target, bool incrementTurnIndex);
    void ForceEnd();
    int VisitCount(const Container* container);
    int TurnsSince(const Container* container);

    // Call stack, threads, evaluation stack (StoryMachineCallStack.cpp)
    CallStackElement& CurrentElement() { return _state.Threads.back().Elements.back(); }
    const CallStackElement& CurrentElement() const { return _state.Threads.back().Elements.back(); }
    StoryThread& CurrentThread() { return _state.Threads.back(); }
    Pointer& CurrentPointer() { return CurrentElement().Pointer; }
    bool InExpression() const { return CurrentElement().InExpressionEvaluation; }
    void PushCallStack(PushPopType type);
    void PopCallStack();
    bool CanPop(PushPopType type) const;
    bool CanPopThread() const { return _state.Threads.size() > 1; }
    void PushThread();
    StoryThread ForkThread();
    void ResetCallStack();
    void PushEval(Value value);
    Value PopEval();
    bool PopCondition();
    // Work proportional to the state's size counts against the step budget (hot: once or more per step).
    void ChargeSteps(size_t steps) {
        _stepsUsed += static_cast<int64_t>(steps);
        if (_stepsUsed > _stepBudget) {
            StepBudgetExceeded();
        }
    }
    [[noreturn]] void StepBudgetExceeded() const;

    // Variables (StoryMachineVariables.cpp)
    void Assign(const VariableAssignmentObject* assignment, Value value);
    void SetGlobal(int slot, Value value);
    void SetTemporary(const SharedString& name, Value value, bool declareNew, int contextIndex);
    const Value* RawVariable(const SharedString& name, int slot, int contextIndex, Value& scratch) const;
    const Value* GlobalOrDefault(int slot) const;
    Value VariableValue(const SharedString& name, int slot, int contextIndex) const;
    Value ResolveVariablePointer(const Value& pointer) const;
    int ContextForVariableNamed(const SharedString& name) const;
    bool GlobalExists(int slot) const;
    int GlobalSlotOf(const SharedString& name) const;

    // Output stream (StoryMachineOutput.cpp)
    void PushToOutputStream(const OutputItem& item);
    void PushToOutputStreamIndividual(const OutputItem& item);
    bool ShouldIncludeText(const OutputItem& item);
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
    // Adds text the current Continue() made to its total; a runtime error past Story::MAX_OUTPUT_LENGTH
    // (hot: once per piece of output and per joined string).
    void CountText(size_t bytes) {
        _textLength += bytes;
        if (_textLength > Story::MAX_OUTPUT_LENGTH) {
            TextLimitExceeded();
        }
    }
    [[noreturn]] void TextLimitExceeded() const;

    // Lookahead snapshot (StoryMachineSnapshot.cpp)
    void TakeSnapshot();
    void RestoreSnapshot();
    void DiscardSnapshot();

    std::shared_ptr<const StoryContent> _content;
    StoryState _state;
    std::vector<Value> _defaultGlobals;
    std::optional<Snapshot> _snapshot;
    std::string _currentText;
    std::vector<std::string> _currentTags;
    mutable std::string _outputText;
    mutable bool _textDirty = true;
    int64_t _stepBudget = Story::DEFAULT_STEP_BUDGET;
    int64_t _stepsUsed = 0;
    size_t _textLength = 0; // bytes of text output or joined in this Continue(), against MAX_OUTPUT_LENGTH
    int _openStrings = 0;   // BEGIN_STRING markers in the output stream
    bool _hasError = false;
    std::vector<const Container*> _previousContainers; // scratch for VisitChangedContainersDueToDivert()
};

} // namespace Ink
