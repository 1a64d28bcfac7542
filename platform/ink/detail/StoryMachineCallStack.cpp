#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

void StoryMachine::PushCallStack(PushPopType type) {
    if (CurrentThread().elements.size() >= Story::MAX_CALL_STACK_DEPTH) {
        Error("Call stack deeper than " + std::to_string(Story::MAX_CALL_STACK_DEPTH) +
              " (endless recursion of a function or tunnel?)");
    }
    CallStackElement element;
    element.pointer = CurrentPointer();
    element.type = type;
    element.inExpressionEvaluation = false;
    // Where the function's output begins: its leading and trailing whitespace is trimmed from there.
    element.functionStartInOutputStream = static_cast<int32_t>(_state.output.size());
    CurrentThread().elements.push_back(std::move(element));
}

void StoryMachine::PopCallStack() {
    if (CurrentElement().type == PushPopType::Function) {
        TrimWhitespaceFromFunctionEnd();
    }
    if (CurrentThread().elements.size() <= 1) {
        Error("Mismatched push/pop in the call stack");
    }
    CurrentThread().elements.pop_back();
}

bool StoryMachine::CanPop(PushPopType type) const {
    return _state.threads.back().elements.size() > 1 && CurrentElement().type == type;
}

void StoryMachine::PushThread() {
    if (_state.threads.size() >= Story::MAX_THREADS) {
        Error("More than " + std::to_string(Story::MAX_THREADS) +
              " threads at once (threads started in an endless loop?)");
    }
    _state.threads.push_back(ForkThread());
}

StoryThread StoryMachine::ForkThread() {
    ChargeSteps(CurrentThread().elements.size());
    StoryThread fork = CurrentThread();
    fork.threadIndex = ++_state.threadCounter;
    return fork;
}

void StoryMachine::ResetCallStack() {
    _state.threads.clear();
    StoryThread thread;
    CallStackElement element;
    element.pointer = Pointer::StartOf(_content->Root());
    element.type = PushPopType::Tunnel;
    thread.elements.push_back(std::move(element));
    _state.threads.push_back(std::move(thread));
}

void StoryMachine::ChargeSteps(size_t steps) {
    // Copies of deep call stacks and long scans of the output count against the step budget, so content
    // that forks threads or piles up output inside an endless loop is stopped as quickly as a plain one.
    _stepsUsed += static_cast<int64_t>(steps);
    if (_stepsUsed > _stepBudget) {
        Error("The story ran " + std::to_string(_stepBudget) +
              " steps without producing a line (an endless divert loop?)");
    }
}

void StoryMachine::PushEval(Value value) {
    if (_state.evaluationStack.size() >= Story::MAX_EVALUATION_STACK) {
        Error("Evaluation stack overflow (values pushed in an endless loop?)");
    }
    _state.evaluationStack.push_back(std::move(value));
}

Value StoryMachine::PopEval() {
    if (_state.evaluationStack.empty()) {
        Error("Trying to pop from an empty evaluation stack");
    }
    Value value = std::move(_state.evaluationStack.back());
    _state.evaluationStack.pop_back();
    return value;
}

bool StoryMachine::PopCondition() {
    Value condition = PopEval();
    if (condition.type == ValueType::DivertTarget) {
        Error("Shouldn't use a divert target (to " + *condition.text + ") as a conditional value.");
    }
    return condition.IsTruthy();
}

} // namespace Ink
