/*
 * Runs the story one content element at a time. Step enters containers until it stands on a plain
 * element, lets PerformLogicAndFlowControl act on it or else pushes it as content or a choice, and
 * then has NextContent move the pointer. A divert only records its target in
 * _state.DivertedPointer; NextContent takes it up later in the same step. InExpression decides
 * whether values go to the evaluation stack or to the output stream. Visits are counted by Step
 * for containers it enters and by NextContent for containers a divert lands inside.
 */
#include "platform/ink/NativeFunctions.h"
#include "platform/ink/detail/StoryMachine.h"

#include <algorithm>

namespace Ink {

namespace {

bool StartsThread(const Object* content) {
    return content && content->Kind == ObjectKind::Command &&
           static_cast<const CommandObject*>(content)->Command == CommandType::StartThread;
}

} // namespace

void StoryMachine::Step() {
    if (CurrentPointer().IsNull()) {
        return;
    }
    // Stepping onto a container means entering it: counted at its start, then on to its first element.
    Pointer pointer = CurrentPointer();
    const Object* content = pointer.Resolve();
    // Nested containers are entered in one step: if the first element of A is container B, both
    // are counted before B's first element runs.
    while (content && content->Kind == ObjectKind::Container) {
        const auto* container = static_cast<const Container*>(content);
        VisitContainer(container, true);
        // An empty container has no first element to enter. It stays the current content, pushes
        // nothing, and NextContent moves past it.
        if (container->Content.empty()) {
            break;
        }
        pointer = Pointer::StartOf(container);
        content = pointer.Resolve();
    }
    // The pointer is stored before the element runs, because NextContent advances from the stored
    // position and not from the local copy.
    CurrentPointer() = pointer;
    const Object* current = pointer.Resolve();
    bool isLogic = PerformLogicAndFlowControl(current);
    // Logic can end the flow and leave a null pointer. NextContent must not run then, since
    // IncrementContentPointer dereferences the pointer's container.
    if (CurrentPointer().IsNull()) {
        return;
    }
    if (current && !isLogic) {
        if (current->Kind == ObjectKind::ChoicePoint) {
            ProcessChoice(static_cast<const ChoicePointObject*>(current));
        } else if (current->Kind != ObjectKind::Container) {
            PushContent(current);
        }
    }
    NextContent();
    // The new thread copies the call stack as it is after the pointer moved on, so that it resumes past
    // the thread start when the forked content ends.
    if (StartsThread(current)) {
        PushThread();
    }
}

void StoryMachine::PushContent(const Object* content) {
    switch (content->Kind) {
    case ObjectKind::Value:
        PushValueContent(static_cast<const ValueObject*>(content));
        break;
    case ObjectKind::Glue: {
        OutputItem glue;
        glue.Kind = OutputItem::GLUE;
        PushToOutputStream(glue);
        break;
    }
    case ObjectKind::Tag: {
        // Tags belong to the output only; one met inside an expression is dropped and leaves the
        // evaluation stack as it was.
        if (!InExpression()) {
            OutputItem tag;
            tag.Kind = OutputItem::TAG;
            tag.Text = static_cast<const TagObject*>(content)->Text;
            PushToOutputStream(tag);
        }
        break;
    }
    case ObjectKind::Void:
        if (InExpression()) {
            PushEval(Value::MakeVoid());
        }
        break;
    default:
        break;
    }
}

void StoryMachine::PushValueContent(const ValueObject* valueObject) {
    const Value& value = valueObject->Value;
    if (value.Type == ValueType::VariablePointer && value.ContextIndex == -1) {
        // A pointer written as `ref x` learns here whether x is a temporary of this frame or a global.
        Value pointer = value;
        // With two frames on the call stack, a temporary x gets context 2 and anything else gets
        // 0. The change is made on a copy, as the content object is const and can be run again.
        pointer.ContextIndex = ContextForVariableNamed(pointer.Text);
        if (InExpression()) {
            PushEval(std::move(pointer));
        } else {
            PushToOutputStream(OutputItem::MakeText(pointer.ToString()));
        }
    } else if (InExpression()) {
        PushEval(value);
    } else if (value.Type == ValueType::String) {
        // Literal text keeps the whitespace class the loader worked out once.
        OutputItem text;
        text.Kind = OutputItem::TEXT;
        text.Whitespace = valueObject->Whitespace;
        text.Text = value.Text;
        PushToOutputStream(text);
    } else {
        PushToOutputStream(OutputItem::MakeText(value.ToString()));
    }
}

// Returns true when the content was logic and is dealt with, so that Step does not push it as
// content too. A conditional divert that is not taken also returns true.
bool StoryMachine::PerformLogicAndFlowControl(const Object* content) {
    if (!content) {
        return false;
    }
    switch (content->Kind) {
    case ObjectKind::Divert:
        PerformDivert(static_cast<const DivertObject*>(content));
        return true;
    case ObjectKind::Command:
        PerformCommand(static_cast<const CommandObject*>(content));
        return true;
    case ObjectKind::VariableAssignment: {
        Value value = PopEval();
        Assign(static_cast<const VariableAssignmentObject*>(content), std::move(value));
        return true;
    }
    case ObjectKind::VariableReference:
        PushVariableReference(static_cast<const VariableReferenceObject*>(content));
        return true;
    case ObjectKind::ReadCount: {
        const auto* readCount = static_cast<const ReadCountObject*>(content);
        if (!readCount->Target) {
            Error("Read count target doesn't exist: " + readCount->Path);
        }
        PushEval(Value::MakeInt(VisitCount(readCount->Target)));
        return true;
    }
    case ObjectKind::Native:
        CallNativeFunction(static_cast<const NativeObject*>(content));
        return true;
    default:
        return false;
    }
}

void StoryMachine::PerformDivert(const DivertObject* divert) {
    // The condition is popped whether or not the divert is taken. When it is false no target is
    // recorded, so NextContent simply goes on to the next element.
    if (divert->Conditional && !PopCondition()) {
        return;
    }
    if (divert->VariableTarget) {
        DivertToVariableTarget(divert);
    } else if (divert->External) {
        // No external functions are bound in this player: the ink function of the same name stands in.
        const Container* fallback = _content->KnotNamed(divert->TargetPath);
        if (!fallback) {
            Error("Trying to call EXTERNAL function '" + divert->TargetPath +
                  "' which has not been bound, and fallback ink function could not be found.");
        }
        // An external call pushes a function frame whatever divert->Pushes says, and returns early
        // so that the push at the end cannot add a second one.
        PushCallStack(PushPopType::Function);
        _state.DivertedPointer = Pointer::StartOf(fallback);
        return;
    } else {
        _state.DivertedPointer = divert->Target;
        if (_state.DivertedPointer.IsNull()) {
            Error("Divert target doesn't exist: " + divert->TargetPath);
        }
    }
    // The frame is pushed after the target is found: a variable target may be a temporary of the
    // calling frame, which a lookup in the new frame would miss.
    if (divert->Pushes) {
        PushCallStack(divert->PushType);
    }
}

void StoryMachine::DivertToVariableTarget(const DivertObject* divert) {
    // Context -1 tries a global first and then the current frame, and pointers are followed, so a
    // target handed over by `ref` works as well.
    Value target = VariableValue(divert->Variable, GlobalSlotOf(divert->Variable), -1);
    if (target.IsNone()) {
        Error("Tried to divert using a target from a variable that could not be found (" + *divert->Variable + ")");
    }
    if (target.Type != ValueType::DivertTarget) {
        std::string message = "Tried to divert to a target from a variable, but the variable (" + *divert->Variable +
                              ") didn't contain a divert target, it ";
        if (target.Type == ValueType::Int && target.IntValue == 0) {
            message += "was empty/null (the value 0).";
        } else {
            message += "contained '" + target.ToString() + "'.";
        }
        Error(message);
    }
    _state.DivertedPointer = _content->PointerAtPath(*target.Text);
    if (_state.DivertedPointer.IsNull()) {
        Error("Divert target doesn't exist: " + *target.Text);
    }
}

// Looks for a global, then a list item, then a temporary of the current frame, so a global hides a
// temporary of the same name. Exactly one value is pushed, found or not.
void StoryMachine::PushVariableReference(const VariableReferenceObject* reference) {
    Value value;
    if (const Value* global = GlobalOrDefault(reference->GlobalSlot)) {
        value = *global;
    } else if (!reference->ListItem.IsNone()) {
        value = reference->ListItem;
    } else if (const Value* temporary = CurrentElement().FindTemporary(reference->Name)) {
        value = *temporary;
    } else {
        value = Value::MakeInt(0); // an undeclared variable reads as 0, as in the reference runtime
    }
    if (value.Type == ValueType::VariablePointer) {
        value = VariableValue(value.Text, GlobalSlotOf(value.Text), value.ContextIndex);
    }
    // A pointer whose variable can no longer be found yields none here, which reads as 0 like an
    // undeclared variable.
    if (value.IsNone()) {
        value = Value::MakeInt(0);
    }
    PushEval(std::move(value));
}

void StoryMachine::CallNativeFunction(const NativeObject* function) {
    auto& stack = _state.EvaluationStack;
    if (stack.size() < function->Arity) {
        Error(std::string("Not enough values on the evaluation stack for '") + NativeFunctions::Name(function->Op) +
              "'");
    }
    // The arguments are used where they lie on the stack, first parameter deepest.
    Value result;
    try {
        // With 5 values on the stack and an arity of 2, the arguments start at index 3; afterwards
        // the stack is cut to 3 and the result makes it 4.
        result = NativeFunctions::Call(function->Op, function->Arity, stack.data() + (stack.size() - function->Arity));
    } catch (const StoryException& error) {
        Error(error.what()); // again, with the story path
    }
    if (result.Type == ValueType::String) {
        // Joined strings count with the output: each is new memory, and the stack can hold many of them.
        CountText(result.Text->size());
    }
    // The arguments may be removed only now, because the call read them in place.
    stack.resize(stack.size() - function->Arity);
    PushEval(std::move(result));
}

void StoryMachine::NextContent() {
    // Saved before the pointer moves: VisitChangedContainersDueToDivert compares the old position
    // with the new one.
    CurrentThread().PreviousPointer = CurrentPointer();
    if (!_state.DivertedPointer.IsNull()) {
        CurrentPointer() = _state.DivertedPointer;
        // Cleared so that the divert is taken once and the next step moves on normally.
        _state.DivertedPointer = Pointer{};
        VisitChangedContainersDueToDivert();
        if (!CurrentPointer().IsNull()) {
            return;
        }
    }
    if (IncrementContentPointer()) {
        return;
    }
    // The end of the content reached: a function returns (void), or a thread ends and its parent resumes.
    bool didPop = false;
    if (CanPop(PushPopType::Function)) {
        PopCallStack();
        if (InExpression()) {
            PushEval(Value::MakeVoid());
        }
        didPop = true;
    } else if (CanPopThread()) {
        _state.Threads.pop_back();
        didPop = true;
    }
    // The frame or thread that resumes still stands on the element it had reached before the other
    // one ran, so it has to be advanced too. The recursion also unwinds further frames that end at
    // the same place.
    if (didPop && !CurrentPointer().IsNull()) {
        NextContent();
    }
}

// Returns false and nulls the pointer when nothing follows. From index 2 of a 3-element container
// that is element 4 of its parent, the index becomes 3, so the pointer climbs to index 5 of the
// parent; if the parent has just 5 elements, it climbs again.
bool StoryMachine::IncrementContentPointer() {
    // Past the last element of a container, on to the element after it in its parent, up to the root.
    bool success = true;
    Pointer pointer = CurrentPointer();
    pointer.Index++;
    while (static_cast<size_t>(pointer.Index) >= pointer.Container->Content.size()) {
        success = false;
        const Container* ancestor = pointer.Container->Parent;
        if (!ancestor) {
            break;
        }
        int32_t indexInAncestor = pointer.Container->IndexInParent;
        // Without a place among the parent's elements there is no next sibling, so the flow ends
        // here and does not run on into the parent.
        if (indexInAncestor < 0) {
            break;
        }
        pointer = Pointer{ancestor, indexInAncestor + 1};
        success = true;
    }
    if (!success) {
        pointer = Pointer{};
    }
    CurrentPointer() = pointer;
    return success;
}

void StoryMachine::VisitContainer(const Container* container, bool atStart) {
    if (container->CountSlot < 0) {
        return;
    }
    // A container that counts at its start only ignores an entry further in; others count wherever
    // they are entered.
    if (!container->CountsAtStartOnly() || atStart) {
        if (container->CountsVisits()) {
            _state.IncrementVisit(container->CountSlot);
        }
        if (container->CountsTurns()) {
            _state.RecordTurn(container->CountSlot);
        }
    }
}

void StoryMachine::VisitChangedContainersDueToDivert() {
    // A divert counts a visit to every container it enters that the previous position was not already in.
    Pointer previous = CurrentThread().PreviousPointer;
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull() || pointer.Index == -1) {
        return;
    }
    _previousContainers.clear();
    if (!previous.IsNull()) {
        // If the previous position was itself a container, the story was in that container as
        // well, so the list begins with it and not with its parent.
        const Object* resolved = previous.Resolve();
        const Container* ancestor = resolved && resolved->Kind == ObjectKind::Container
                                        ? static_cast<const Container*>(resolved)
                                        : previous.Container;
        while (ancestor) {
            _previousContainers.push_back(ancestor);
            ancestor = ancestor->Parent;
        }
    }
    const Object* child = pointer.Resolve();
    if (!child) {
        return;
    }
    // Starts at the parent of the target. If the target is itself a container, Step counts it on
    // entering, and counting it here would count it twice.
    const Container* ancestor = child->Parent;
    bool allChildrenEnteredAtStart = true;
    auto wasInside = [this](const Container* container) {
        return std::find(_previousContainers.begin(), _previousContainers.end(), container) !=
               _previousContainers.end();
    };
    // The climb ends at the first container the story was already in. One that counts at its start
    // only is still visited, so diverting back to its beginning counts again.
    while (ancestor && (!wasInside(ancestor) || ancestor->CountsAtStartOnly())) {
        // A start must be a start at each level below: landing on element 1 of A, where A is
        // element 0 of B, enters neither A nor B at the start.
        bool enteringAtStart = !ancestor->Content.empty() && child == ancestor->Content[0] && allChildrenEnteredAtStart;
        if (!enteringAtStart) {
            allChildrenEnteredAtStart = false;
        }
        VisitContainer(ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->Parent;
    }
}

} // namespace Ink
