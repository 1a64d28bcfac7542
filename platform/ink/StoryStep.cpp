/*
 * Runs the story one content item at a time. Step resolves the current pointer, lets
 * PerformLogicAndFlowControl carry out diverts, commands and variable work, and sends what is left
 * to the evaluation stack or the output stream. NextContent then moves the pointer, either to the
 * diverted pointer that logic left behind or to the next item, leaving finished functions and
 * threads on the way. Visit and turn counts are updated as containers are entered, by descent in
 * Step or by a jump. These methods share _state, so the order of pops, pushes and pointer changes
 * matters throughout.
 */
#include "platform/ink/InkList.h"
#include "platform/ink/NativeFunctions.h"
#include "platform/ink/Story.h"
#include "platform/ink/StoryLoader.h"

#include <algorithm>

namespace Ink {

namespace {

// The generator the reference player uses (Park-Miller, multiplier 48271); shuffles and RANDOM depend on it.
class Prng {
public:
    // Brings the seed into the generator's range. Seed 0 would give nothing but zeros, so it
    // becomes 2147483646.
    explicit Prng(int64_t seed) {
        _seed = seed % 2147483647;
        if (_seed <= 0)
            _seed += 2147483646;
    }
    int64_t Next() {
        // The product needs 64 bits: a seed just under 2^31 times 48271 is about 10^14. From seed
        // 1 the first result is 48271.
        _seed = _seed * 48271 % 2147483647;
        return _seed;
    }

private:
    int64_t _seed;
};

// The shuffle seed adds up the path's characters as UTF-16 code units, as the reference runtimes do.
int64_t Utf16CodeUnitSum(const std::string& utf8) {
    int64_t sum = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0) {
            cp = c & 0x07u;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0Fu;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1Fu;
            len = 2;
        }
        // A sequence cut off by the end of the string is taken as a single byte, so the loop below
        // doesn't read past the end.
        if (i + len > utf8.size())
            len = 1;
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        // Restores the full byte, because the lead-byte branches above may have masked off its
        // high bits before the length was cut to 1.
        if (len == 1)
            cp = c;
        // Characters above U+FFFF take two code units. U+1F600 gives 0xD83D and 0xDE00, which add
        // 112189.
        if (cp >= 0x10000) {
            sum += 0xD800 + ((cp - 0x10000) >> 10);
            sum += 0xDC00 + ((cp - 0x10000) & 0x3FF);
        } else {
            sum += cp;
        }
        i += len;
    }
    return sum;
}

} // namespace

// Handles one content item and moves on. A null pointer, as left by an ended flow, makes it do
// nothing.
void Story::Step() {
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull())
        return;
    const Object* obj = pointer.Resolve();
    // Goes down through nested containers to the first real item, counting a visit to each as
    // entered at its start. An empty container ends the descent and is itself the current item,
    // which NextContent then passes over.
    while (obj && obj->kind == ObjectKind::Container) {
        const auto* c = static_cast<const Container*>(obj);
        VisitContainer(c, true);
        if (c->content.empty())
            break;
        pointer = Pointer::StartOf(c);
        obj = pointer.Resolve();
    }
    // Stored before the logic runs, because VisitIndex and the shuffle read the container from the
    // current pointer.
    CurrentPointer() = pointer;
    const Object* current = pointer.Resolve();
    bool isLogic = PerformLogicAndFlowControl(current);
    // Done and End can clear the pointer. There is then nothing to move on from, and NextContent
    // must not run, as it uses the pointer's container.
    if (CurrentPointer().IsNull())
        return;
    bool addToStream = !isLogic && current;
    if (current && current->kind == ObjectKind::ChoicePoint) {
        ProcessChoice(static_cast<const ChoicePointObject*>(current));
        addToStream = false;
    }
    if (current && current->kind == ObjectKind::Container)
        addToStream = false;
    if (addToStream) {
        switch (current->kind) {
        case ObjectKind::Value: {
            const auto* vo = static_cast<const ValueObject*>(current);
            // A context index of -1 means the variable's scope isn't known yet. It is filled in on
            // a copy, because the content item is shared and may run again in another scope.
            if (vo->value.type == ValueType::VariablePointer && vo->value.contextIndex == -1) {
                Value v = vo->value;
                v.contextIndex = ContextForVariableNamed(v.text);
                if (InExpression())
                    PushEval(std::move(v));
                else
                    PushToOutputStream(OutputItem::Text(v.ToString()));
            } else if (InExpression()) {
                PushEval(vo->value);
            } else if (vo->value.type == ValueType::String) {
                OutputItem item;
                item.kind = OutputItem::TEXT;
                // Story text brings its whitespace class with it, so it needn't be classified
                // again as computed strings are.
                item.whitespace = vo->whitespace;
                item.text = vo->value.text;
                PushToOutputStream(item);
            } else {
                PushToOutputStream(OutputItem::Text(vo->value.ToString()));
            }
            break;
        }
        case ObjectKind::Glue: {
            OutputItem item;
            item.kind = OutputItem::GLUE;
            PushToOutputStream(item);
            break;
        }
        case ObjectKind::Tag: {
            OutputItem item;
            item.kind = OutputItem::TAG;
            item.text = static_cast<const TagObject*>(current)->text;
            // A tag met while an expression is being evaluated is dropped.
            if (!InExpression())
                PushToOutputStream(item);
            break;
        }
        case ObjectKind::Void:
            if (InExpression())
                PushEval(Value::MakeVoid());
            break;
        default:
            break;
        }
    }
    NextContent();
    // The fork comes after NextContent, so both threads stand on the item after the command. With
    // the command at index 4, the fork runs item 5; when it ends, NextContent takes the parent
    // from 5 to 6, so that item isn't run twice.
    if (current && current->kind == ObjectKind::Command &&
        static_cast<const CommandObject*>(current)->command == CommandType::StartThread)
        PushThread();
}

// Carries out an item that acts on the state and returns true, or returns false for content that
// Step should output. Error is relied on not to return: the lines after its calls use the values
// just checked.
bool Story::PerformLogicAndFlowControl(const Object* obj) {
    if (!obj)
        return false;
    switch (obj->kind) {
    case ObjectKind::Divert: {
        const auto* d = static_cast<const DivertObject*>(obj);
        if (d->conditional) {
            Value condition = PopEval();
            if (condition.type == ValueType::DivertTarget)
                Error("Shouldn't use a divert target (to " + *condition.text + ") as a conditional value.");
            // Returning true with no diverted pointer set marks the divert as handled, and
            // NextContent simply goes on to the next item.
            if (!condition.IsTruthy())
                return true;
        }
        // The target is read from a variable at run time. It must hold a divert target, and a 0
        // gets its own wording in the message.
        if (d->variableTarget) {
            Value target = VariableValue(d->variable, GlobalSlotOf(d->variable), -1);
            if (target.IsNone())
                Error("Tried to divert using a target from a variable that could not be found (" + *d->variable + ")");
            if (target.type != ValueType::DivertTarget) {
                std::string message = "Tried to divert to a target from a variable, but the variable (" + *d->variable +
                                      ") didn't contain a divert target, it ";
                if (target.type == ValueType::Int && target.intValue == 0)
                    message += "was empty/null (the value 0).";
                else
                    message += "contained '" + target.ToString() + "'.";
                Error(message);
            }
            _state.divertedPointer = _content->PointerAtPath(*target.text);
            if (_state.divertedPointer.IsNull())
                Error("Divert target doesn't exist: " + *target.text);
        } else if (d->external) {
            // An external call reaching this point runs the ink knot of the same name as a
            // function.
            const Container* fallback = _content->KnotNamed(d->targetPath);
            if (!fallback)
                Error("Trying to call EXTERNAL function '" + d->targetPath +
                      "' which has not been bound, and fallback ink function could not be found.");
            PushCallStack(PushPopType::Function);
            _state.divertedPointer = Pointer::StartOf(fallback);
            return true;
        } else {
            _state.divertedPointer = d->target;
            if (_state.divertedPointer.IsNull())
                Error("Divert target doesn't exist: " + d->targetPath);
        }
        // The new frame is pushed before NextContent applies the diverted pointer. The target
        // therefore goes into that frame, and the caller's frame keeps its place for the return.
        if (d->pushes)
            PushCallStack(d->pushType);
        return true;
    }
    case ObjectKind::Command:
        PerformCommand(static_cast<const CommandObject*>(obj));
        return true;
    case ObjectKind::VariableAssignment: {
        Value v = PopEval();
        Assign(static_cast<const VariableAssignmentObject*>(obj), std::move(v));
        return true;
    }
    case ObjectKind::VariableReference: {
        const auto* ref = static_cast<const VariableReferenceObject*>(obj);
        Value v;
        // The lookup order is the live global, its default, a list item of that name, a temporary
        // of the current frame, then 0. A global with a value therefore hides a temporary of the
        // same name.
        if (ref->globalSlot >= 0 && !_state.globals[static_cast<size_t>(ref->globalSlot)].IsNone()) {
            v = _state.globals[static_cast<size_t>(ref->globalSlot)];
        } else if (ref->globalSlot >= 0 && !_defaultGlobals.empty() &&
                   !_defaultGlobals[static_cast<size_t>(ref->globalSlot)].IsNone()) {
            v = _defaultGlobals[static_cast<size_t>(ref->globalSlot)];
        } else if (!ref->listItem.IsNone()) {
            v = ref->listItem;
        } else if (const Value* t = CurrentElement().FindTemporary(ref->name)) {
            v = *t;
        } else {
            v = Value::MakeInt(0); // an undeclared variable reads as 0, as in the reference runtime
        }
        // A pointer variable stands for another variable, so the value pushed is the one it points
        // to, found through its stored context.
        if (v.type == ValueType::VariablePointer)
            v = VariableValue(v.text, GlobalSlotOf(v.text), v.contextIndex);
        if (v.IsNone())
            v = Value::MakeInt(0);
        PushEval(std::move(v));
        return true;
    }
    case ObjectKind::ReadCount: {
        const auto* rc = static_cast<const ReadCountObject*>(obj);
        if (!rc->target)
            Error("Read count target doesn't exist: " + rc->path);
        PushEval(Value::MakeInt(VisitCount(rc->target)));
        return true;
    }
    case ObjectKind::Native: {
        const auto* fn = static_cast<const NativeObject*>(obj);
        auto& stack = _state.evaluationStack;
        // Checked first, because the subtraction below would wrap around on a stack that is too
        // short.
        if (stack.size() < fn->arity)
            Error(std::string("Not enough values on the evaluation stack for '") + NativeFunctions::Name(fn->op) + "'");
        Value result;
        try {
            // The operands are read in place, in the order they were pushed. With 5, 2, 3 on the
            // stack and arity 2, the call sees 2 and 3; the stack is then cut to 5 and the result
            // goes on top.
            result = NativeFunctions::Call(fn->op, fn->arity, stack.data() + (stack.size() - fn->arity));
        } catch (const StoryException& e) {
            Error(e.what());
        }
        stack.resize(stack.size() - fn->arity);
        PushEval(std::move(result));
        return true;
    }
    default:
        return false;
    }
}

// Carries out one control command. Operands come off the stack in reverse order of pushing, so the
// last argument is popped first.
void Story::PerformCommand(const CommandObject* cmd) {
    switch (cmd->command) {
    case CommandType::EvalStart:
        CurrentElement().inExpressionEvaluation = true;
        break;
    case CommandType::EvalEnd:
        CurrentElement().inExpressionEvaluation = false;
        break;
    case CommandType::EvalOutput:
        if (!_state.evaluationStack.empty()) {
            Value v = PopEval();
            // A function without a return value leaves Void, which prints nothing.
            if (v.type != ValueType::Void) {
                if (v.type == ValueType::String) {
                    OutputItem item;
                    item.kind = OutputItem::TEXT;
                    // A computed string has no stored whitespace class, unlike text in the
                    // content, so it is classified here.
                    item.whitespace = StoryLoader::Classify(*v.text);
                    item.text = v.text;
                    PushToOutputStream(item);
                } else {
                    PushToOutputStream(OutputItem::Text(v.ToString()));
                }
            }
        }
        break;
    case CommandType::NoOp:
        break;
    case CommandType::Duplicate:
        if (_state.evaluationStack.empty())
            Error("Nothing on the evaluation stack to duplicate");
        PushEval(_state.evaluationStack.back());
        break;
    case CommandType::PopEvaluatedValue:
        PopEval();
        break;
    case CommandType::PopFunction:
    case CommandType::PopTunnel: {
        PushPopType popType = cmd->command == CommandType::PopFunction ? PushPopType::Function : PushPopType::Tunnel;
        Value overrideTarget;
        // A tunnel return takes a value from the stack: Void to go back to the caller, or a divert
        // target to go elsewhere. A function return leaves the stack alone, since the value there
        // is its result.
        if (popType == PushPopType::Tunnel) {
            Value popped = PopEval();
            if (popped.type == ValueType::DivertTarget)
                overrideTarget = popped;
            else if (popped.type != ValueType::Void)
                Error("Expected void if ->-> doesn't override target");
        }
        auto name = [](PushPopType t) {
            return t == PushPopType::Function ? std::string("function return statement (~ return)")
                                              : std::string("tunnel onwards statement (->->)");
        };
        // The frame must be of the kind being left and must not be the last one. The bottom frame
        // is a tunnel too, so without the count a stray ->-> in the main flow would empty the call
        // stack.
        if (CurrentElement().type != popType || CurrentThread().elements.size() <= 1) {
            std::string expected = CurrentThread().elements.size() <= 1 ? std::string("end of flow (-> END or choice)")
                                                                        : name(CurrentElement().type);
            Error("Found " + name(popType) + ", when expected " + expected);
        }
        PopCallStack();
        if (!overrideTarget.IsNone()) {
            // Set after the pop, so NextContent sends the caller's frame to the override target
            // instead of to the item after the tunnel call.
            _state.divertedPointer = _content->PointerAtPath(*overrideTarget.text);
            if (_state.divertedPointer.IsNull())
                Error("Divert target doesn't exist: " + *overrideTarget.text);
        }
        break;
    }
    case CommandType::BeginString: {
        OutputItem item;
        item.kind = OutputItem::BEGIN_STRING;
        PushToOutputStream(item);
        // With expression mode off, the content up to EndString goes to the output stream behind
        // the marker, where it can be collected.
        CurrentElement().inExpressionEvaluation = false;
        break;
    }
    case CommandType::EndString: {
        auto& out = _state.output;
        size_t start = out.size();
        // Searching from the end finds the innermost open string, so nested strings close in the
        // right order.
        while (start > 0 && out[start - 1].kind != OutputItem::BEGIN_STRING)
            --start;
        std::string text;
        for (size_t i = start; i < out.size(); ++i) {
            // Just the text pieces join the string; glue and tags since the marker are dropped.
            if (out[i].kind == OutputItem::TEXT)
                text += *out[i].text;
        }
        if (start > 0)
            --_openStrings;
        // The marker goes along with what followed it. With "A", marker, "b", "c" in the output,
        // start is 2, the text is "bc" and one item remains.
        out.resize(start > 0 ? start - 1 : 0);
        OutputChanged();
        // Back to expression mode, which BeginString turned off, as the string is an operand of
        // the surrounding expression.
        CurrentElement().inExpressionEvaluation = true;
        PushEval(Value::MakeString(std::move(text)));
        break;
    }
    case CommandType::ChoiceCount:
        PushEval(Value::MakeInt(static_cast<int32_t>(_state.choices.size())));
        break;
    case CommandType::Turns:
        // The turn index starts at -1, so before the first choice this gives 0.
        PushEval(Value::MakeInt(_state.currentTurnIndex + 1));
        break;
    case CommandType::TurnsSince:
    case CommandType::ReadCount: {
        Value target = PopEval();
        if (target.type != ValueType::DivertTarget) {
            std::string extra = target.type == ValueType::Int
                                    ? ". Did you accidentally pass a read count ('knot_name') instead of a target "
                                      "('-> knot_name')?"
                                    : "";
            Error("TURNS_SINCE expected a divert target (knot, stitch, label name), but saw " + target.ToString() +
                  extra);
        }
        const Container* c = _content->ContainerAtPath(*target.text);
        int count;
        // A target that leads to no container isn't an error here: it reads as never visited, -1
        // for turns and 0 for a count.
        if (c)
            count = cmd->command == CommandType::TurnsSince ? TurnsSince(c) : VisitCount(c);
        else
            count = cmd->command == CommandType::TurnsSince ? -1 : 0;
        PushEval(Value::MakeInt(count));
        break;
    }
    case CommandType::Random: {
        Value maxV = PopEval();
        Value minV = PopEval();
        if (minV.type != ValueType::Int)
            Error("Invalid value for minimum parameter of RANDOM(min, max)");
        if (maxV.type != ValueType::Int)
            Error("Invalid value for maximum parameter of RANDOM(min, max)");
        // Worked out in 64 bits, because the full Int range holds 2^32 values. Equal bounds give a
        // range of 1 and are accepted.
        int64_t range = int64_t{maxV.intValue} - minV.intValue + 1;
        if (range <= 0)
            Error("RANDOM was called with minimum as " + std::to_string(minV.intValue) + " and maximum as " +
                  std::to_string(maxV.intValue) + ". The maximum must be larger");
        // The draw is stored as the next call's offset to the seed, so saving both numbers saves
        // the whole random state. With both at 0 the draw is 2147435376, a multiple of 6, so
        // RANDOM(1, 6) gives 1.
        int64_t next = Prng(int64_t{_state.storySeed} + _state.previousRandom).Next();
        PushEval(Value::MakeInt(static_cast<int32_t>(next % range + minV.intValue)));
        _state.previousRandom = static_cast<int32_t>(next);
        break;
    }
    case CommandType::SeedRandom: {
        Value seed = PopEval();
        if (seed.type != ValueType::Int)
            Error("Invalid value passed to SEED_RANDOM");
        _state.storySeed = seed.intValue;
        // Without this reset the same seed would give different numbers, depending on what was
        // drawn before.
        _state.previousRandom = 0;
        PushEval(Value::MakeVoid());
        break;
    }
    case CommandType::VisitIndex:
        // The visit in progress is already counted, so the first one gives index 0.
        PushEval(Value::MakeInt(VisitCount(CurrentPointer().container) - 1));
        break;
    case CommandType::SequenceShuffleIndex:
        PushEval(Value::MakeInt(NextSequenceShuffleIndex()));
        break;
    case CommandType::StartThread:
        break; // after the pointer moves on, in Step()
    case CommandType::Done:
        // Ending a forked thread gives control back to the one below, and Step then moves that one
        // on. In the last thread, clearing the pointer stops the flow.
        if (CanPopThread()) {
            _state.threads.pop_back();
        } else {
            _state.didSafeExit = true;
            CurrentPointer() = Pointer{};
        }
        break;
    case CommandType::End:
        ForceEnd();
        break;
    case CommandType::ListFromInt: {
        Value intVal = PopEval();
        Value listName = PopEval();
        if (intVal.type != ValueType::Int)
            Error("Passed non-integer when creating a list element from a numerical value.");
        if (listName.type != ValueType::String)
            Error("Expected a list name when creating a list element from a numerical value.");
        const ListDefinition* def = _content->ListNamed(*listName.text);
        if (!def)
            Error("Failed to find LIST called " + *listName.text);
        auto list = std::make_shared<InkList>();
        // A number with no matching item gives an empty list, not an error.
        if (const auto* item = def->ItemWithValue(intVal.intValue))
            list->Add(item);
        PushEval(Value::MakeList(std::move(list)));
        break;
    }
    case CommandType::ListRange: {
        Value maxV = PopEval();
        Value minV = PopEval();
        Value target = PopEval();
        if (target.type != ValueType::List || (minV.type != ValueType::Int && minV.type != ValueType::List) ||
            (maxV.type != ValueType::Int && maxV.type != ValueType::List))
            Error("Expected list, minimum and maximum for LIST_RANGE");
        // These bounds also stay in force when a bound is an empty list, with the exception for
        // the upper one described below.
        int minValue = 0;
        int maxValue = INT32_MAX;
        if (minV.type == ValueType::Int)
            minValue = minV.intValue;
        else if (const auto* item = minV.list->MinItem())
            minValue = item->value;
        // The reference player takes a list's upper bound only when the lower bound is a non-empty list
        // too (LIST_RANGE(x, Empty, Three) keeps everything from the bottom up); the corpus records that.
        if (maxV.type == ValueType::Int) {
            maxValue = maxV.intValue;
        } else if (minV.type == ValueType::List && minV.list->Count() > 0) {
            const auto* item = maxV.list->MaxItem();
            maxValue = item ? item->value : 0;
        }
        if (target.list->Count() == 0)
            PushEval(Value::MakeList(std::make_shared<InkList>()));
        else
            PushEval(Value::MakeList(std::make_shared<InkList>(target.list->SubRange(minValue, maxValue))));
        break;
    }
    case CommandType::ListRandom: {
        Value listVal = PopEval();
        if (listVal.type != ValueType::List)
            Error("Expected list for LIST_RANDOM");
        auto result = std::make_shared<InkList>();
        const auto& items = listVal.list->Items();
        // An empty list gives an empty result and draws nothing, so later random results are
        // unaffected.
        if (!items.empty()) {
            int64_t next = Prng(int64_t{_state.storySeed} + _state.previousRandom).Next();
            result->Add(items[static_cast<size_t>(next % static_cast<int64_t>(items.size()))]);
            _state.previousRandom = static_cast<int32_t>(next);
        }
        PushEval(Value::MakeList(std::move(result)));
        break;
    }
    }
}

// Picks an element of a shuffled sequence without storing the shuffle. The order is rebuilt on
// each call from a seed made of the sequence's path, the pass number and the story seed, and
// previousRandom is not touched.
int Story::NextSequenceShuffleIndex() {
    Value numElements = PopEval();
    if (numElements.type != ValueType::Int || numElements.intValue <= 0)
        Error("Expected number of elements in sequence for shuffle index");
    const Container* seq = CurrentPointer().container;
    Value seqCount = PopEval();
    if (seqCount.type != ValueType::Int)
        Error("Expected sequence count for shuffle index");
    int n = numElements.intValue;
    // With 3 elements and a count of 7, this is pass 2, iteration 1. Counts 6, 7 and 8 share the
    // pass and thus the seed, so they return the first, second and third pick of one order.
    int loopIndex = seqCount.intValue / n;
    int iteration = seqCount.intValue % n;
    int64_t hash = Utf16CodeUnitSum(StoryContent::PathOf(seq));
    Prng random(hash + loopIndex + _state.storySeed);
    std::vector<int> unpicked(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        unpicked[static_cast<size_t>(i)] = i;
    // The earlier picks are drawn again and removed, so an element isn't repeated within a pass.
    for (int i = 0; i <= iteration; ++i) {
        size_t chosen = static_cast<size_t>(random.Next() % static_cast<int64_t>(unpicked.size()));
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iteration)
            return chosenIndex;
    }
    return 0;
}

// Moves the current pointer after an item. A pending divert comes first, then the next item in the
// content, and at the end of the content the return from a function or a forked thread.
void Story::NextContent() {
    // Recorded before the pointer changes, because the visit walk compares the new place with this
    // one.
    CurrentThread().previousPointer = CurrentPointer();
    if (!_state.divertedPointer.IsNull()) {
        CurrentPointer() = _state.divertedPointer;
        // Cleared once used, or the next step would jump there again.
        _state.divertedPointer = Pointer{};
        VisitChangedContainersDueToDivert();
        if (!CurrentPointer().IsNull())
            return;
    }
    if (!IncrementContentPointer()) {
        bool didPop = false;
        if (CanPop(PushPopType::Function)) {
            PopCallStack();
            // Asked after the pop, so it is the caller's mode that counts. A function that ran off
            // its end has returned nothing, and a caller in an expression still expects a value.
            if (InExpression())
                PushEval(Value::MakeVoid());
            didPop = true;
        } else if (CanPopThread()) {
            _state.threads.pop_back();
            didPop = true;
        }
        // The caller's pointer still rests on the item that made the call, so it has to move on as
        // well. If that was its last item too, the recursion unwinds a further level.
        if (didPop && !CurrentPointer().IsNull())
            NextContent();
    }
}

// Steps to the next item, climbing out of finished containers. False means the content has run
// out, and the pointer is then null. The pointer's container must not be null on entry.
bool Story::IncrementContentPointer() {
    bool success = true;
    Pointer pointer = CurrentPointer();
    pointer.index++;
    while (static_cast<size_t>(pointer.index) >= pointer.container->content.size()) {
        success = false;
        const Container* ancestor = pointer.container->parent;
        if (!ancestor)
            break;
        // A negative index means the container has no place in its parent's sequence, so there is
        // no item after it and flow ends here.
        int32_t indexInAncestor = pointer.container->indexInParent;
        if (indexInAncestor < 0)
            break;
        // From the last item of a container at index 2 of its parent, this goes to index 3. The
        // loop checks that place again, since the parent may be finished too.
        pointer = Pointer{ancestor, indexInAncestor + 1};
        success = true;
    }
    if (!success)
        pointer = Pointer{};
    CurrentPointer() = pointer;
    return success;
}

// Counts an entry into a container. A negative slot means it isn't counted. One that counts at its
// start only ignores a jump into its middle.
void Story::VisitContainer(const Container* c, bool atStart) {
    if (c->countSlot < 0)
        return;
    if (!c->CountsAtStartOnly() || atStart) {
        if (c->CountsVisits())
            _state.IncrementVisit(c->countSlot);
        if (c->CountsTurns())
            _state.RecordTurn(c->countSlot);
    }
}

// Counts the containers a jump has entered, going outward from the target. Containers the flow was
// already in are not counted again, apart from the start-only case in the loop. previousPointer
// must still hold the place jumped from.
void Story::VisitChangedContainersDueToDivert() {
    Pointer previous = CurrentThread().previousPointer;
    Pointer pointer = CurrentPointer();
    // An index of -1 points at the container itself, and Step counts that one when it descends
    // into it.
    if (pointer.IsNull() || pointer.index == -1)
        return;
    _prevContainers.clear();
    if (!previous.IsNull()) {
        const Object* resolved = previous.Resolve();
        // When the old place was itself a container, the flow counts as having been inside it, so
        // the list starts there and not at its parent.
        const Container* ancestor = resolved && resolved->kind == ObjectKind::Container
                                        ? static_cast<const Container*>(resolved)
                                        : previous.container;
        while (ancestor) {
            _prevContainers.push_back(ancestor);
            ancestor = ancestor->parent;
        }
    }
    const Object* child = pointer.Resolve();
    if (!child)
        return;
    const Container* ancestor = child->parent;
    bool allChildrenEnteredAtStart = true;
    // The walk stops at the first container shared with the old place. Start-only containers are
    // let through, so a jump back to the top of one counts as a new visit.
    while (ancestor && (std::find(_prevContainers.begin(), _prevContainers.end(), ancestor) == _prevContainers.end() ||
                        ancestor->CountsAtStartOnly())) {
        // A container is entered at its start only if the whole path below it was. A target that
        // is first in A, where A is second in B, enters A at its start but not B or anything
        // around B.
        bool enteringAtStart = !ancestor->content.empty() && child == ancestor->content[0] && allChildrenEnteredAtStart;
        if (!enteringAtStart)
            allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->parent;
    }
}

// Turns a choice point into a choice, unless its condition or its once-only rule hides it. The
// condition, choice-only text and start text are popped in that order, the reverse of how they
// were pushed.
void Story::ProcessChoice(const ChoicePointObject* cp) {
    bool show = true;
    if (cp->flags & ChoicePointObject::HAS_CONDITION) {
        Value condition = PopEval();
        if (condition.type == ValueType::DivertTarget)
            Error("Shouldn't use a divert target (to " + *condition.text + ") as a conditional value.");
        // No early return here: the texts still have to come off the stack, or they would be left
        // there for the next item.
        if (!condition.IsTruthy())
            show = false;
    }
    std::string startText;
    std::string choiceOnlyText;
    if (cp->flags & ChoicePointObject::HAS_CHOICE_ONLY_CONTENT) {
        Value v = PopEval();
        if (v.type == ValueType::String)
            choiceOnlyText = *v.text;
    }
    if (cp->flags & ChoicePointObject::HAS_START_CONTENT) {
        Value v = PopEval();
        if (v.type == ValueType::String)
            startText = *v.text;
    }
    if (!cp->target)
        Error("Choice target doesn't exist: " + cp->pathOnChoice);
    // VisitCount raises an error for a target that doesn't count visits, so a once-only choice
    // needs a counted target.
    if ((cp->flags & ChoicePointObject::ONCE_ONLY) && VisitCount(cp->target) > 0)
        show = false;
    if (!show)
        return;
    if (_state.choices.size() >= MAX_CHOICES)
        Error("More than " + std::to_string(MAX_CHOICES) + " choices at once (choices made in an endless loop?)");
    Choice choice;
    choice.target = cp->target;
    choice.source = cp;
    choice.isInvisibleDefault = cp->flags & ChoicePointObject::INVISIBLE_DEFAULT;
    // The choice keeps its own fork of the thread, with the call stack and temporaries of this
    // moment, since the live thread goes on.
    auto thread = std::make_shared<StoryThread>(ForkThread());
    choice.originalThreadIndex = thread->threadIndex;
    choice.threadAtGeneration = std::move(thread);
    std::string text = startText + choiceOnlyText;
    // Spaces and tabs are trimmed at both ends, and blank text becomes empty. "Go " and "back "
    // join to "Go back".
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    choice.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    _state.choices.push_back(std::move(choice));
}

// Takes a fallback choice when there is nothing for the player to choose. One visible choice is
// enough to prevent it; with several invisible ones, the first made is taken.
bool Story::TryFollowDefaultInvisibleChoice() {
    const auto& all = _state.choices;
    if (all.empty())
        return false;
    const Choice* first = nullptr;
    for (const auto& c : all) {
        if (!c.isInvisibleDefault)
            return false;
        if (!first)
            first = &c;
    }
    // A copy, because ChoosePath clears the list that first points into.
    Choice choice = *first;
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    if (_snapshot)
        _state.threads.back() = ForkThread();
    // The player chose nothing, so this doesn't count as a turn.
    ChoosePath(Pointer::StartOf(choice.target), false);
    return true;
}

// Jumps to a choice's or path's content. The choices are dropped first, so a caller must not pass
// a reference into that list.
void Story::ChoosePath(const Pointer& target, bool incrementTurnIndex) {
    _state.choices.clear();
    Pointer p = target;
    // Pointing at the first item instead of the container lets the visit walk below count the
    // container, which it would skip for an index of -1.
    if (!p.IsNull() && p.index == -1)
        p.index = 0;
    CurrentPointer() = p;
    // Raised before the visits are counted, so the containers entered are stamped with the new
    // turn.
    if (incrementTurnIndex)
        _state.currentTurnIndex++;
    VisitChangedContainersDueToDivert();
}

// Ends the story from whatever depth it is in. The call stack is reset first, so the pointers
// cleared afterwards are those of the fresh stack.
void Story::ForceEnd() {
    ResetCallStack();
    _state.choices.clear();
    CurrentPointer() = Pointer{};
    CurrentThread().previousPointer = Pointer{};
    _state.didSafeExit = true;
}

// Reads a container's visit count. A container that doesn't count visits is an error, because an
// answer of 0 would look like a real count.
int Story::VisitCount(const Container* c) {
    if (!c || !c->CountsVisits())
        Error("Read count for target (" + (c ? StoryContent::PathOf(c) : std::string("?")) + ") unknown.");
    return _state.visitCounts[static_cast<size_t>(c->countSlot)];
}

// Gives the turns since the last recorded entry: with the current turn 5 and the record 3, it is
// 2, and within the same turn 0. The container must not be null.
int Story::TurnsSince(const Container* c) {
    if (!c->CountsTurns())
        Error("TURNS_SINCE() for target (" + StoryContent::PathOf(c) + ") unknown.");
    int32_t turn = _state.turnIndices[static_cast<size_t>(c->countSlot)];
    // Tested before subtracting, because taking NEVER_VISITED, the lowest 32-bit value, from a
    // turn index of 0 or more would overflow.
    return turn == StoryState::NEVER_VISITED ? -1 : _state.currentTurnIndex - turn;
}

} // namespace Ink
