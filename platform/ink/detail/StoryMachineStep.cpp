#include "platform/ink/NativeFunctions.h"
#include "platform/ink/detail/StoryMachine.h"

#include <algorithm>

namespace Ink {

namespace {

bool StartsThread(const Object* content) {
    return content && content->kind == ObjectKind::Command &&
           static_cast<const CommandObject*>(content)->command == CommandType::StartThread;
}

} // namespace

void StoryMachine::Step() {
    if (CurrentPointer().IsNull()) {
        return;
    }
    Pointer pointer = EnterContainers(CurrentPointer());
    CurrentPointer() = pointer;
    const Object* current = pointer.Resolve();
    bool isLogic = PerformLogicAndFlowControl(current);
    if (CurrentPointer().IsNull()) {
        return;
    }
    if (current && !isLogic) {
        if (current->kind == ObjectKind::ChoicePoint) {
            ProcessChoice(static_cast<const ChoicePointObject*>(current));
        } else if (current->kind != ObjectKind::Container) {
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

Pointer StoryMachine::EnterContainers(Pointer pointer) {
    // Stepping onto a container means entering it: counted at its start, then on to its first element.
    const Object* content = pointer.Resolve();
    while (content && content->kind == ObjectKind::Container) {
        const auto* container = static_cast<const Container*>(content);
        VisitContainer(container, true);
        if (container->content.empty()) {
            break;
        }
        pointer = Pointer::StartOf(container);
        content = pointer.Resolve();
    }
    return pointer;
}

void StoryMachine::PushContent(const Object* content) {
    switch (content->kind) {
    case ObjectKind::Value:
        PushValueContent(static_cast<const ValueObject*>(content));
        break;
    case ObjectKind::Glue: {
        OutputItem glue;
        glue.kind = OutputItem::GLUE;
        PushToOutputStream(glue);
        break;
    }
    case ObjectKind::Tag: {
        if (!InExpression()) {
            OutputItem tag;
            tag.kind = OutputItem::TAG;
            tag.text = static_cast<const TagObject*>(content)->text;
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
    const Value& value = valueObject->value;
    if (value.type == ValueType::VariablePointer && value.contextIndex == -1) {
        // A pointer written as `ref x` learns here whether x is a temporary of this frame or a global.
        Value pointer = value;
        pointer.contextIndex = ContextForVariableNamed(pointer.text);
        if (InExpression()) {
            PushEval(std::move(pointer));
        } else {
            PushToOutputStream(OutputItem::Text(pointer.ToString()));
        }
    } else if (InExpression()) {
        PushEval(value);
    } else if (value.type == ValueType::String) {
        // Literal text keeps the whitespace class the loader worked out once.
        OutputItem text;
        text.kind = OutputItem::TEXT;
        text.whitespace = valueObject->whitespace;
        text.text = value.text;
        PushToOutputStream(text);
    } else {
        PushToOutputStream(OutputItem::Text(value.ToString()));
    }
}

bool StoryMachine::PerformLogicAndFlowControl(const Object* content) {
    if (!content) {
        return false;
    }
    switch (content->kind) {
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
        if (!readCount->target) {
            Error("Read count target doesn't exist: " + readCount->path);
        }
        PushEval(Value::MakeInt(VisitCount(readCount->target)));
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
    if (divert->conditional && !PopCondition()) {
        return;
    }
    if (divert->variableTarget) {
        DivertToVariableTarget(divert);
    } else if (divert->external) {
        // No external functions are bound in this player: the ink function of the same name stands in.
        const Container* fallback = _content->KnotNamed(divert->targetPath);
        if (!fallback) {
            Error("Trying to call EXTERNAL function '" + divert->targetPath +
                  "' which has not been bound, and fallback ink function could not be found.");
        }
        PushCallStack(PushPopType::Function);
        _state.divertedPointer = Pointer::StartOf(fallback);
        return;
    } else {
        _state.divertedPointer = divert->target;
        if (_state.divertedPointer.IsNull()) {
            Error("Divert target doesn't exist: " + divert->targetPath);
        }
    }
    if (divert->pushes) {
        PushCallStack(divert->pushType);
    }
}

void StoryMachine::DivertToVariableTarget(const DivertObject* divert) {
    Value target = VariableValue(divert->variable, GlobalSlotOf(divert->variable), -1);
    if (target.IsNone()) {
        Error("Tried to divert using a target from a variable that could not be found (" + *divert->variable + ")");
    }
    if (target.type != ValueType::DivertTarget) {
        std::string message = "Tried to divert to a target from a variable, but the variable (" + *divert->variable +
                              ") didn't contain a divert target, it ";
        if (target.type == ValueType::Int && target.intValue == 0) {
            message += "was empty/null (the value 0).";
        } else {
            message += "contained '" + target.ToString() + "'.";
        }
        Error(message);
    }
    _state.divertedPointer = _content->PointerAtPath(*target.text);
    if (_state.divertedPointer.IsNull()) {
        Error("Divert target doesn't exist: " + *target.text);
    }
}

void StoryMachine::PushVariableReference(const VariableReferenceObject* reference) {
    Value value;
    if (const Value* global = GlobalOrDefault(reference->globalSlot)) {
        value = *global;
    } else if (!reference->listItem.IsNone()) {
        value = reference->listItem;
    } else if (const Value* temporary = CurrentElement().FindTemporary(reference->name)) {
        value = *temporary;
    } else {
        value = Value::MakeInt(0); // an undeclared variable reads as 0, as in the reference runtime
    }
    if (value.type == ValueType::VariablePointer) {
        value = VariableValue(value.text, GlobalSlotOf(value.text), value.contextIndex);
    }
    if (value.IsNone()) {
        value = Value::MakeInt(0);
    }
    PushEval(std::move(value));
}

void StoryMachine::CallNativeFunction(const NativeObject* function) {
    auto& stack = _state.evaluationStack;
    if (stack.size() < function->arity) {
        Error(std::string("Not enough values on the evaluation stack for '") + NativeFunctions::Name(function->op) +
              "'");
    }
    // The arguments are used where they lie on the stack, first parameter deepest.
    Value result;
    try {
        result = NativeFunctions::Call(function->op, function->arity, stack.data() + (stack.size() - function->arity));
    } catch (const StoryException& error) {
        Error(error.what()); // again, with the story path
    }
    stack.resize(stack.size() - function->arity);
    PushEval(std::move(result));
}

void StoryMachine::NextContent() {
    CurrentThread().previousPointer = CurrentPointer();
    if (!_state.divertedPointer.IsNull()) {
        CurrentPointer() = _state.divertedPointer;
        _state.divertedPointer = Pointer{};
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
        _state.threads.pop_back();
        didPop = true;
    }
    if (didPop && !CurrentPointer().IsNull()) {
        NextContent();
    }
}

bool StoryMachine::IncrementContentPointer() {
    // Past the last element of a container, on to the element after it in its parent, up to the root.
    bool success = true;
    Pointer pointer = CurrentPointer();
    pointer.index++;
    while (static_cast<size_t>(pointer.index) >= pointer.container->content.size()) {
        success = false;
        const Container* ancestor = pointer.container->parent;
        if (!ancestor) {
            break;
        }
        int32_t indexInAncestor = pointer.container->indexInParent;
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
    if (container->countSlot < 0) {
        return;
    }
    if (!container->CountsAtStartOnly() || atStart) {
        if (container->CountsVisits()) {
            _state.IncrementVisit(container->countSlot);
        }
        if (container->CountsTurns()) {
            _state.RecordTurn(container->countSlot);
        }
    }
}

void StoryMachine::VisitChangedContainersDueToDivert() {
    // A divert counts a visit to every container it enters that the previous position was not already in.
    Pointer previous = CurrentThread().previousPointer;
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull() || pointer.index == -1) {
        return;
    }
    _previousContainers.clear();
    if (!previous.IsNull()) {
        const Object* resolved = previous.Resolve();
        const Container* ancestor = resolved && resolved->kind == ObjectKind::Container
                                        ? static_cast<const Container*>(resolved)
                                        : previous.container;
        while (ancestor) {
            _previousContainers.push_back(ancestor);
            ancestor = ancestor->parent;
        }
    }
    const Object* child = pointer.Resolve();
    if (!child) {
        return;
    }
    const Container* ancestor = child->parent;
    bool allChildrenEnteredAtStart = true;
    auto wasInside = [this](const Container* container) {
        return std::find(_previousContainers.begin(), _previousContainers.end(), container) !=
               _previousContainers.end();
    };
    while (ancestor && (!wasInside(ancestor) || ancestor->CountsAtStartOnly())) {
        bool enteringAtStart = !ancestor->content.empty() && child == ancestor->content[0] && allChildrenEnteredAtStart;
        if (!enteringAtStart) {
            allChildrenEnteredAtStart = false;
        }
        VisitContainer(ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->parent;
    }
}

} // namespace Ink
