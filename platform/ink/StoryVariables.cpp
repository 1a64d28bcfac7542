/*
 * Keeps a running story's call stack, evaluation stack and variables. Each thread holds its own
 * stack of elements, and an element carries a position, a push type and its temporaries. Reads go
 * through RawVariable, which checks globals before temporaries when the context is open, while
 * writes go through Assign, which follows variable pointers and then stores to a global slot or to
 * SetTemporary. A context index of 0 means global, -1 means not yet known, and n from 1 up means
 * elements[n - 1] of the current thread. Limits on depth, threads and steps turn runaway content
 * into an Error.
 */
#include "platform/ink/InkList.h"
#include "platform/ink/Story.h"

namespace Ink {

// ---- Call stack ----

void Story::PushCallStack(PushPopType type) {
    // Tested before the push, so a stack can reach MAX_CALL_STACK_DEPTH elements but not exceed
    // it.
    if (CurrentThread().elements.size() >= MAX_CALL_STACK_DEPTH)
        Error("Call stack deeper than " + std::to_string(MAX_CALL_STACK_DEPTH) +
              " (endless recursion of a function or tunnel?)");
    CallStackElement element;
    // The new element starts at the caller's position; the caller's own element stays beneath it
    // and is current again after the pop.
    element.pointer = CurrentPointer();
    element.type = type;
    element.inExpressionEvaluation = false;
    // Remembers how much output existed at the call, which marks where this element's own output
    // begins.
    element.functionStartInOutputStream = static_cast<int32_t>(_state.output.size());
    CurrentThread().elements.push_back(std::move(element));
}

// Trimming comes first because it needs the function's element still on top. The bottom element is
// never popped, so a thread always keeps one to run on.
void Story::PopCallStack() {
    if (CurrentElement().type == PushPopType::Function)
        TrimWhitespaceFromFunctionEnd();
    if (CurrentThread().elements.size() <= 1)
        Error("Mismatched push/pop in the call stack");
    CurrentThread().elements.pop_back();
}

// True only if the top element was pushed with the same type and is not the bottom one, the same
// floor that PopCallStack enforces.
bool Story::CanPop(PushPopType type) const {
    return _state.threads.back().elements.size() > 1 && CurrentElement().type == type;
}

void Story::PushThread() {
    if (_state.threads.size() >= MAX_THREADS)
        Error("More than " + std::to_string(MAX_THREADS) + " threads at once (threads started in an endless loop?)");
    // Charged by stack depth before the copy is made: forking a thread 30 elements deep costs 30
    // steps.
    ChargeCopy(CurrentThread().elements.size());
    StoryThread copy = CurrentThread();
    copy.threadIndex = ++_state.threadCounter;
    _state.threads.push_back(std::move(copy));
}

// Makes the same charged copy with a fresh index as PushThread, but hands it to the caller and
// leaves the list of running threads alone, so MAX_THREADS is not tested here.
StoryThread Story::ForkThread() {
    ChargeCopy(CurrentThread().elements.size());
    StoryThread copy = CurrentThread();
    copy.threadIndex = ++_state.threadCounter;
    return copy;
}

// Leaves exactly one thread with one element at the start of the root content. Other code here
// calls back() on the threads and elements, so neither may be left empty.
void Story::ResetCallStack() {
    _state.threads.clear();
    StoryThread thread;
    CallStackElement element;
    element.pointer = Pointer::StartOf(_content->Root());
    element.type = PushPopType::Tunnel;
    thread.elements.push_back(std::move(element));
    _state.threads.push_back(std::move(thread));
}

void Story::ChargeCopy(size_t elements) {
    // Copies of deep call stacks and long scans of the output count against the step budget, so content
    // that forks threads or piles up output inside an endless loop is stopped as quickly as a plain one.
    _stepsUsed += static_cast<int64_t>(elements);
    // Reaching the budget exactly is still allowed; only going past it is an error.
    if (_stepsUsed > _stepBudget)
        Error("The story ran " + std::to_string(_stepBudget) +
              " steps without producing a line (an endless divert loop?)");
}

void Story::PushEval(Value v) {
    if (_state.evaluationStack.size() >= MAX_EVALUATION_STACK)
        Error("Evaluation stack overflow (values pushed in an endless loop?)");
    _state.evaluationStack.push_back(std::move(v));
}

Value Story::PopEval() {
    if (_state.evaluationStack.empty())
        Error("Trying to pop from an empty evaluation stack");
    // Moves the value out before pop_back destroys its slot.
    Value v = std::move(_state.evaluationStack.back());
    _state.evaluationStack.pop_back();
    return v;
}

// ---- Variables ----

bool Story::GlobalExists(int slot) const {
    // A negative slot stands for a name that has no global. A None value in a slot means unset, so
    // the defaults are consulted next, and these may be empty as a whole.
    if (slot < 0)
        return false;
    if (!_state.globals[static_cast<size_t>(slot)].IsNone())
        return true;
    return !_defaultGlobals.empty() && !_defaultGlobals[static_cast<size_t>(slot)].IsNone();
}

int Story::GlobalSlotOf(const SharedString& name) const {
    return _content->GlobalSlot(*name);
}

// Returns a pointer into the story's state, or to scratch when the value had to be built, so the
// result lasts only as long as scratch and the state stay unchanged. Null means nothing was found.
const Value* Story::RawVariable(const SharedString& name, int slot, int contextIndex, Value& scratch) const {
    if (contextIndex == 0 || contextIndex == -1) {
        if (slot >= 0 && !_state.globals[static_cast<size_t>(slot)].IsNone())
            return &_state.globals[static_cast<size_t>(slot)];
        if (slot >= 0 && !_defaultGlobals.empty() && !_defaultGlobals[static_cast<size_t>(slot)].IsNone())
            return &_defaultGlobals[static_cast<size_t>(slot)];
        // A name that is no set global may still be a list item, which then reads as a list
        // holding just that item.
        if (const ListItemDefinition* item = _content->ListItemNamed(*name)) {
            scratch = Value::MakeList(std::make_shared<InkList>(item));
            return &scratch;
        }
        // An explicit global context stops here, while -1 goes on to the temporaries of the top
        // element.
        if (contextIndex == 0)
            return nullptr;
    }
    const auto& elements = _state.threads.back().elements;
    size_t index = contextIndex == -1 ? elements.size() : static_cast<size_t>(contextIndex);
    // With 3 elements, contexts 1 to 3 are valid and -1 becomes 3. Anything else yields null.
    if (index < 1 || index > elements.size())
        return nullptr;
    return elements[index - 1].FindTemporary(name);
}

Value Story::VariableValue(const SharedString& name, int slot, int contextIndex) const {
    Value scratch;
    const Value* raw = RawVariable(name, slot, contextIndex, scratch);
    // Follows pointers until a plain value or nothing turns up. The depth limit ends chains that
    // point back to themselves; an unknown name gives a default Value.
    for (int depth = 0; raw && raw->type == ValueType::VariablePointer; ++depth) {
        if (depth > 1000)
            Error("Variable pointers refer to each other in a loop");
        const Value* next = RawVariable(raw->text, GlobalSlotOf(raw->text), raw->contextIndex, scratch);
        raw = next;
    }
    return raw ? *raw : Value();
}

// A temporary in the current element gives that element's 1-based index; any other name is taken
// as global, without checking that it exists.
int Story::ContextForVariableNamed(const SharedString& name) const {
    if (CurrentElement().FindTemporary(name))
        return static_cast<int>(_state.threads.back().elements.size());
    return 0;
}

// Fixes an open context at the time of the call, since -1 would mean a different element once the
// stack grows. With 2 elements, a pointer to a temporary gets context 2 and keeps naming that
// element from deeper calls.
Value Story::ResolveVariablePointer(const Value& pointer) const {
    int contextIndex = pointer.contextIndex;
    if (contextIndex == -1)
        contextIndex =
            GlobalExists(GlobalSlotOf(pointer.text)) ? 0 : static_cast<int>(_state.threads.back().elements.size());
    Value scratch;
    const Value* target = RawVariable(pointer.text, GlobalSlotOf(pointer.text), contextIndex, scratch);
    // If the target is itself a pointer, that one is returned, so a parameter passed on by
    // reference skips one hop.
    if (target && target->type == ValueType::VariablePointer)
        return *target;
    return Value::MakeVariablePointer(pointer.text, contextIndex);
}

void Story::Assign(const VariableAssignmentObject* assign, Value value) {
    SharedString name = assign->name;
    int slot = assign->globalSlot;
    int contextIndex = -1;
    // A declaration states whether it is global; a plain assignment goes to the global if one
    // exists and otherwise to a temporary.
    bool setGlobal = assign->newDeclaration ? assign->global : GlobalExists(slot);
    if (assign->newDeclaration) {
        if (value.type == ValueType::VariablePointer)
            value = ResolveVariablePointer(value);
    } else {
        // Assigning through a pointer changes what it refers to. If x holds a pointer to score
        // with context 0, name, slot and setGlobal switch to score and x keeps its pointer. A new
        // declaration skips this and replaces the variable itself.
        Value scratch;
        for (int depth = 0;; ++depth) {
            const Value* existing = RawVariable(name, slot, contextIndex, scratch);
            if (!existing || existing->type != ValueType::VariablePointer)
                break;
            if (depth > 1000)
                Error("Variable pointers refer to each other in a loop");
            contextIndex = existing->contextIndex;
            name = existing->text;
            slot = GlobalSlotOf(name);
            setGlobal = contextIndex == 0;
        }
    }
    if (setGlobal) {
        if (slot < 0)
            Error("Assignment to an undeclared global variable '" + *name + "'");
        const Value& old = _state.globals[static_cast<size_t>(slot)];
        // An empty list without origins takes over those of the old list, so the variable still
        // knows which lists it belongs to. The change is made on a copy because the list object
        // may be shared with other values.
        if (old.type == ValueType::List && value.type == ValueType::List && value.list->Count() == 0 &&
            value.list->ExplicitOrigins().empty()) {
            auto typed = std::make_shared<InkList>(*value.list);
            typed->SetOrigins(old.list->Origins());
            value.list = std::move(typed);
        }
        _state.SetGlobal(slot, std::move(value));
    } else {
        SetTemporary(name, std::move(value), assign->newDeclaration, contextIndex);
    }
}

void Story::SetTemporary(const SharedString& name, Value value, bool declareNew, int contextIndex) {
    auto& elements = CurrentThread().elements;
    size_t index = contextIndex == -1 ? elements.size() : static_cast<size_t>(contextIndex);
    if (index < 1 || index > elements.size())
        Error("Temporary variable '" + *name + "' has no call stack frame");
    auto& temps = elements[index - 1].temporaries;
    for (auto& [n, v] : temps) {
        // Comparing the handles first avoids a text comparison when both names share one string.
        if (n == name || *n == *name) {
            if (v.type == ValueType::List && value.type == ValueType::List && value.list->Count() == 0 &&
                value.list->ExplicitOrigins().empty()) {
                auto typed = std::make_shared<InkList>(*value.list);
                typed->SetOrigins(v.list->Origins());
                value.list = std::move(typed);
            }
            v = std::move(value);
            // An existing name is overwritten even when declared again, so an element holds one
            // entry per name.
            return;
        }
    }
    // Only a declaration may add a temporary; assigning to an unknown name is an error.
    if (!declareNew)
        Error("Could not find temporary variable to set: " + *name);
    temps.emplace_back(name, std::move(value));
}

} // namespace Ink
