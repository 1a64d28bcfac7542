/*
 * Keeps the stacks a story runs on: threads, each with its own call stack, and one evaluation
 * stack shared by them. The last thread and its last element are the current ones, so pushing or
 * popping changes where the story runs. Size limits are checked before anything is added, and a
 * breach throws through Error().
 */
#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

void StoryMachine::PushCallStack(PushPopType type) {
    if (CurrentThread().Elements.size() >= Story::MAX_CALL_STACK_DEPTH) {
        Error("Call stack deeper than " + std::to_string(Story::MAX_CALL_STACK_DEPTH) +
              " (endless recursion of a function or tunnel?)");
    }
    CallStackElement element;
    // The new element starts at the caller's position; the caller keeps its own pointer and
    // expression flag, which apply again after the pop.
    element.Pointer = CurrentPointer();
    element.Type = type;
    element.InExpressionEvaluation = false;
    // Where the function's output begins: its leading and trailing whitespace is trimmed from there.
    element.FunctionStartInOutputStream = static_cast<int32_t>(_state.Output.size());
    CurrentThread().Elements.push_back(std::move(element));
}

void StoryMachine::PopCallStack() {
    // Trim while the function's element is still current, because the pop discards its
    // FunctionStartInOutputStream.
    if (CurrentElement().Type == PushPopType::Function) {
        TrimWhitespaceFromFunctionEnd();
    }
    if (CurrentThread().Elements.size() <= 1) {
        Error("Mismatched push/pop in the call stack");
    }
    CurrentThread().Elements.pop_back();
}

bool StoryMachine::CanPop(PushPopType type) const {
    // The bottom element is typed Tunnel but can't be returned from; without the size test,
    // running out of content would be reported as a missing '->->'.
    return _state.Threads.back().Elements.size() > 1 && CurrentElement().Type == type;
}

void StoryMachine::PushThread() {
    if (_state.Threads.size() >= Story::MAX_THREADS) {
        Error("More than " + std::to_string(Story::MAX_THREADS) +
              " threads at once (threads started in an endless loop?)");
    }
    _state.Threads.push_back(ForkThread());
}

StoryThread StoryMachine::ForkThread() {
    // Charged before the copy, one step per element, so a fork over budget throws without copying.
    ChargeSteps(CurrentThread().Elements.size());
    StoryThread fork = CurrentThread();
    fork.ThreadIndex = ++_state.ThreadCounter;
    return fork;
}

void StoryMachine::ResetCallStack() {
    // Leaves one thread with one element, the least CurrentElement() needs, as it calls back()
    // without checking for empty.
    _state.Threads.clear();
    StoryThread thread;
    CallStackElement element;
    element.Pointer = Pointer::StartOf(_content->Root());
    element.Type = PushPopType::Tunnel;
    thread.Elements.push_back(std::move(element));
    _state.Threads.push_back(std::move(thread));
}

void StoryMachine::StepBudgetExceeded() const {
    // Copies of deep call stacks and long scans of the output count against the step budget too, so content
    // that forks threads or piles up output inside an endless loop is stopped as quickly as a plain one.
    Error("The story ran " + std::to_string(_stepBudget) + " steps without producing a line (an endless divert loop?)");
}

void StoryMachine::PushEval(Value value) {
    if (_state.EvaluationStack.size() >= Story::MAX_EVALUATION_STACK) {
        Error("Evaluation stack overflow (values pushed in an endless loop?)");
    }
    _state.EvaluationStack.push_back(std::move(value));
}

Value StoryMachine::PopEval() {
    if (_state.EvaluationStack.empty()) {
        Error("Trying to pop from an empty evaluation stack");
    }
    Value value = std::move(_state.EvaluationStack.back());
    _state.EvaluationStack.pop_back();
    return value;
}

bool StoryMachine::PopCondition() {
    Value condition = PopEval();
    // IsTruthy() would quietly give false for a divert target, so it is refused here first.
    if (condition.Type == ValueType::DivertTarget) {
        Error("Shouldn't use a divert target (to " + *condition.Text + ") as a conditional value.");
    }
    return condition.IsTruthy();
}

} // namespace Ink
