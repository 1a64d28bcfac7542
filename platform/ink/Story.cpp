#include "platform/ink/Story.h"

#include "platform/ink/InkList.h"
#include "platform/ink/NativeFunctions.h"
#include "platform/ink/StoryLoader.h"

#include <algorithm>
#include <random>

namespace Ink {

namespace {

// The generator the reference player uses (Park-Miller, multiplier 48271); shuffles and RANDOM depend on it.
class Prng {
public:
    explicit Prng(int64_t seed) {
        _seed = seed % 2147483647;
        if (_seed <= 0)
            _seed += 2147483646;
    }
    int64_t Next() {
        _seed = _seed * 48271 % 2147483647;
        return _seed;
    }

private:
    int64_t _seed;
};

enum class NewlineChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

NewlineChange CalculateNewlineChange(const std::string& prevText, const std::string& currText, size_t prevTags,
                                     size_t currTags) {
    bool newlineStillExists =
        currText.size() >= prevText.size() && !prevText.empty() && currText[prevText.size() - 1] == '\n';
    if (prevTags == currTags && prevText.size() == currText.size() && newlineStillExists)
        return NewlineChange::NoChange;
    if (!newlineStillExists)
        return NewlineChange::NewlineRemoved;
    if (currTags > prevTags)
        return NewlineChange::ExtendedBeyondNewline;
    for (size_t i = prevText.size(); i < currText.size(); ++i) {
        if (currText[i] != ' ' && currText[i] != '\t')
            return NewlineChange::ExtendedBeyondNewline;
    }
    return NewlineChange::NoChange;
}

// Collapses runs of spaces and tabs to one space and drops them at the start and end of lines.
std::string CleanOutputWhitespace(const std::string& str) {
    std::string out;
    out.reserve(str.size());
    int64_t wsStart = -1;
    int64_t startOfLine = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        bool inlineWs = c == ' ' || c == '\t';
        if (inlineWs && wsStart == -1)
            wsStart = static_cast<int64_t>(i);
        if (!inlineWs) {
            if (c != '\n' && wsStart > 0 && wsStart != startOfLine)
                out += ' ';
            wsStart = -1;
        }
        if (c == '\n')
            startOfLine = static_cast<int64_t>(i) + 1;
        if (!inlineWs)
            out += c;
    }
    return out;
}

OutputItem TextItem(std::string text) {
    OutputItem item;
    item.kind = OutputItem::TEXT;
    item.whitespace = StoryLoader::Classify(text);
    item.text = std::make_shared<const std::string>(std::move(text));
    return item;
}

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
        if (i + len > utf8.size())
            len = 1;
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        if (len == 1)
            cp = c;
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

const SharedString& NewlineText() {
    static const SharedString newline = std::make_shared<const std::string>("\n");
    return newline;
}

} // namespace

Story::Story(std::string_view json) : Story(StoryContent::Load(json)) {}

Story::Story(std::shared_ptr<const StoryContent> content) : _content(std::move(content)), _state(*_content) {
    ResetState();
}

void Story::ResetState() {
    _state = StoryState(*_content);
    std::random_device device;
    _state.storySeed = static_cast<int32_t>(device() % 100);
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    _defaultGlobals.clear();
    OutputChanged();
    ResetGlobals();
}

void Story::ResetGlobals() {
    if (const Container* decl = _content->GlobalDecl()) {
        Pointer original = CurrentPointer();
        ChoosePath(Pointer::StartOf(decl), false);
        ContinueInternal();
        CurrentPointer() = original;
    }
    _defaultGlobals = _state.globals;
}

bool Story::CanContinue() const {
    return !_hasError && !CurrentElement().pointer.IsNull();
}

std::string Story::Continue() {
    if (!CanContinue())
        throw StoryException("Can't continue: the story has no more content (check CanContinue() first)");
    ContinueInternal();
    return _currentText;
}

void Story::ContinueInternal() {
    _state.didSafeExit = false;
    _state.output.clear();
    OutputChanged();
    bool endsInNewline = false;
    int64_t steps = 0;
    try {
        do {
            if (++steps > _stepBudget)
                Error("The story ran " + std::to_string(_stepBudget) +
                      " steps without producing a line (an endless divert loop?)");
            endsInNewline = ContinueSingleStep();
            if (endsInNewline)
                break;
        } while (CanContinue());
        if (endsInNewline || !CanContinue()) {
            if (_snapshot)
                RestoreSnapshot();
            if (!CanContinue()) {
                if (CanPopThread())
                    Error("Thread available to pop, threads should always be flat by the end of evaluation?");
                if (_state.choices.empty() && !_state.didSafeExit) {
                    if (CanPop(PushPopType::Tunnel))
                        Error("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
                    if (CanPop(PushPopType::Function))
                        Error("unexpectedly reached end of content. Do you need a '~ return'?");
                    if (CurrentThread().elements.size() <= 1)
                        Error("ran out of content. Do you need a '-> DONE' or '-> END'?");
                    Error("unexpectedly reached end of content for unknown reason.");
                }
            }
        }
    } catch (const StoryException&) {
        // An error while looking past a finished line: give the line now; the next Continue() starts from
        // the same point and raises the error there.
        if (_snapshot) {
            RestoreSnapshot();
            FinishContinue();
            return;
        }
        DiscardSnapshot();
        _hasError = true;
        _currentText.clear();
        _currentTags.clear();
        throw;
    }
    FinishContinue();
}

void Story::FinishContinue() {
    _state.didSafeExit = false;
    _currentText = OutputText();
    _currentTags.clear();
    for (const auto& item : _state.output) {
        if (item.kind == OutputItem::TAG)
            _currentTags.push_back(*item.text);
    }
}

bool Story::ContinueSingleStep() {
    Step();
    if (!CanContinue())
        TryFollowDefaultInvisibleChoice();
    if (!InStringEvaluation()) {
        if (_snapshot) {
            NewlineChange change =
                CalculateNewlineChange(_snapshot->text, OutputText(), _snapshot->tagCount, OutputTagCount());
            if (change == NewlineChange::ExtendedBeyondNewline) {
                RestoreSnapshot();
                return true;
            }
            if (change == NewlineChange::NewlineRemoved)
                DiscardSnapshot();
        }
        if (OutputStreamEndsInNewline()) {
            if (CanContinue()) {
                if (!_snapshot)
                    TakeSnapshot();
            } else {
                DiscardSnapshot();
            }
        }
    }
    return false;
}

void Story::Step() {
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull())
        return;
    const Object* obj = pointer.Resolve();
    while (obj && obj->kind == ObjectKind::Container) {
        const auto* c = static_cast<const Container*>(obj);
        VisitContainer(c, true);
        if (c->content.empty())
            break;
        pointer = Pointer::StartOf(c);
        obj = pointer.Resolve();
    }
    CurrentPointer() = pointer;
    const Object* current = pointer.Resolve();
    bool isLogic = PerformLogicAndFlowControl(current);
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
            if (vo->value.type == ValueType::VariablePointer && vo->value.contextIndex == -1) {
                Value v = vo->value;
                v.contextIndex = ContextForVariableNamed(v.text);
                if (InExpression())
                    PushEval(std::move(v));
                else
                    PushToOutputStream(TextItem(v.ToString()));
            } else if (InExpression()) {
                PushEval(vo->value);
            } else if (vo->value.type == ValueType::String) {
                OutputItem item;
                item.kind = OutputItem::TEXT;
                item.whitespace = vo->whitespace;
                item.text = vo->value.text;
                PushToOutputStream(item);
            } else {
                PushToOutputStream(TextItem(vo->value.ToString()));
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
    if (current && current->kind == ObjectKind::Command &&
        static_cast<const CommandObject*>(current)->command == CommandType::StartThread)
        PushThread();
}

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
            if (!condition.IsTruthy())
                return true;
        }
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
        if (stack.size() < fn->arity)
            Error(std::string("Not enough values on the evaluation stack for '") + NativeFunctions::Name(fn->op) + "'");
        Value result;
        try {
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
            if (v.type != ValueType::Void) {
                if (v.type == ValueType::String) {
                    OutputItem item;
                    item.kind = OutputItem::TEXT;
                    item.whitespace = StoryLoader::Classify(*v.text);
                    item.text = v.text;
                    PushToOutputStream(item);
                } else {
                    PushToOutputStream(TextItem(v.ToString()));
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
        if (CurrentElement().type != popType || CurrentThread().elements.size() <= 1) {
            std::string expected = CurrentThread().elements.size() <= 1 ? std::string("end of flow (-> END or choice)")
                                                                        : name(CurrentElement().type);
            Error("Found " + name(popType) + ", when expected " + expected);
        }
        PopCallStack();
        if (!overrideTarget.IsNone()) {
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
        CurrentElement().inExpressionEvaluation = false;
        break;
    }
    case CommandType::EndString: {
        auto& out = _state.output;
        size_t start = out.size();
        while (start > 0 && out[start - 1].kind != OutputItem::BEGIN_STRING)
            --start;
        std::string text;
        for (size_t i = start; i < out.size(); ++i) {
            if (out[i].kind == OutputItem::TEXT)
                text += *out[i].text;
        }
        out.resize(start > 0 ? start - 1 : 0);
        OutputChanged();
        CurrentElement().inExpressionEvaluation = true;
        PushEval(Value::MakeString(std::move(text)));
        break;
    }
    case CommandType::ChoiceCount:
        PushEval(Value::MakeInt(static_cast<int32_t>(_state.choices.size())));
        break;
    case CommandType::Turns:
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
        int64_t range = int64_t{maxV.intValue} - minV.intValue + 1;
        if (range <= 0)
            Error("RANDOM was called with minimum as " + std::to_string(minV.intValue) + " and maximum as " +
                  std::to_string(maxV.intValue) + ". The maximum must be larger");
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
        _state.previousRandom = 0;
        PushEval(Value::MakeVoid());
        break;
    }
    case CommandType::VisitIndex:
        PushEval(Value::MakeInt(VisitCount(CurrentPointer().container) - 1));
        break;
    case CommandType::SequenceShuffleIndex:
        PushEval(Value::MakeInt(NextSequenceShuffleIndex()));
        break;
    case CommandType::StartThread:
        break; // after the pointer moves on, in Step()
    case CommandType::Done:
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

int Story::NextSequenceShuffleIndex() {
    Value numElements = PopEval();
    if (numElements.type != ValueType::Int || numElements.intValue <= 0)
        Error("Expected number of elements in sequence for shuffle index");
    const Container* seq = CurrentPointer().container;
    Value seqCount = PopEval();
    if (seqCount.type != ValueType::Int)
        Error("Expected sequence count for shuffle index");
    int n = numElements.intValue;
    int loopIndex = seqCount.intValue / n;
    int iteration = seqCount.intValue % n;
    int64_t hash = Utf16CodeUnitSum(StoryContent::PathOf(seq));
    Prng random(hash + loopIndex + _state.storySeed);
    std::vector<int> unpicked(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        unpicked[static_cast<size_t>(i)] = i;
    for (int i = 0; i <= iteration; ++i) {
        size_t chosen = static_cast<size_t>(random.Next() % static_cast<int64_t>(unpicked.size()));
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iteration)
            return chosenIndex;
    }
    return 0;
}

void Story::NextContent() {
    CurrentThread().previousPointer = CurrentPointer();
    if (!_state.divertedPointer.IsNull()) {
        CurrentPointer() = _state.divertedPointer;
        _state.divertedPointer = Pointer{};
        VisitChangedContainersDueToDivert();
        if (!CurrentPointer().IsNull())
            return;
    }
    if (!IncrementContentPointer()) {
        bool didPop = false;
        if (CanPop(PushPopType::Function)) {
            PopCallStack();
            if (InExpression())
                PushEval(Value::MakeVoid());
            didPop = true;
        } else if (CanPopThread()) {
            _state.threads.pop_back();
            didPop = true;
        }
        if (didPop && !CurrentPointer().IsNull())
            NextContent();
    }
}

bool Story::IncrementContentPointer() {
    bool success = true;
    Pointer pointer = CurrentPointer();
    pointer.index++;
    while (static_cast<size_t>(pointer.index) >= pointer.container->content.size()) {
        success = false;
        const Container* ancestor = pointer.container->parent;
        if (!ancestor)
            break;
        int32_t indexInAncestor = pointer.container->indexInParent;
        if (indexInAncestor < 0)
            break;
        pointer = Pointer{ancestor, indexInAncestor + 1};
        success = true;
    }
    if (!success)
        pointer = Pointer{};
    CurrentPointer() = pointer;
    return success;
}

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

void Story::VisitChangedContainersDueToDivert() {
    Pointer previous = CurrentThread().previousPointer;
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull() || pointer.index == -1)
        return;
    _prevContainers.clear();
    if (!previous.IsNull()) {
        const Object* resolved = previous.Resolve();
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
    while (ancestor && (std::find(_prevContainers.begin(), _prevContainers.end(), ancestor) == _prevContainers.end() ||
                        ancestor->CountsAtStartOnly())) {
        bool enteringAtStart = !ancestor->content.empty() && child == ancestor->content[0] && allChildrenEnteredAtStart;
        if (!enteringAtStart)
            allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->parent;
    }
}

void Story::ProcessChoice(const ChoicePointObject* cp) {
    bool show = true;
    if (cp->flags & ChoicePointObject::HAS_CONDITION) {
        Value condition = PopEval();
        if (condition.type == ValueType::DivertTarget)
            Error("Shouldn't use a divert target (to " + *condition.text + ") as a conditional value.");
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
    if ((cp->flags & ChoicePointObject::ONCE_ONLY) && VisitCount(cp->target) > 0)
        show = false;
    if (!show)
        return;
    Choice choice;
    choice.target = cp->target;
    choice.source = cp;
    choice.isInvisibleDefault = cp->flags & ChoicePointObject::INVISIBLE_DEFAULT;
    auto thread = std::make_shared<StoryThread>(ForkThread());
    choice.originalThreadIndex = thread->threadIndex;
    choice.threadAtGeneration = std::move(thread);
    std::string text = startText + choiceOnlyText;
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    choice.text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    _state.choices.push_back(std::move(choice));
}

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
    Choice choice = *first;
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    if (_snapshot)
        _state.threads.back() = ForkThread();
    ChoosePath(Pointer::StartOf(choice.target), false);
    return true;
}

void Story::ChoosePath(const Pointer& target, bool incrementTurnIndex) {
    _state.choices.clear();
    Pointer p = target;
    if (!p.IsNull() && p.index == -1)
        p.index = 0;
    CurrentPointer() = p;
    if (incrementTurnIndex)
        _state.currentTurnIndex++;
    VisitChangedContainersDueToDivert();
}

std::vector<Choice> Story::CurrentChoices() const {
    std::vector<Choice> out;
    if (CanContinue())
        return out;
    for (const auto& c : _state.choices) {
        if (c.isInvisibleDefault)
            continue;
        out.push_back(c);
        out.back().index = static_cast<int>(out.size() - 1);
    }
    return out;
}

void Story::ChooseChoiceIndex(int index) {
    const Choice* chosen = nullptr;
    int visible = 0;
    if (!CanContinue()) {
        for (const auto& c : _state.choices) {
            if (c.isInvisibleDefault)
                continue;
            if (visible == index)
                chosen = &c;
            ++visible;
        }
    }
    if (!chosen)
        throw StoryException("Choice index " + std::to_string(index) + " is not offered (" + std::to_string(visible) +
                             " choices)");
    Choice choice = *chosen;
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    ChoosePath(Pointer::StartOf(choice.target), true);
}

void Story::ChoosePathString(std::string_view path) {
    Pointer p = _content->PointerAtPath(path);
    if (p.IsNull())
        throw StoryException("Failed to find content at path '" + std::string(path) + "'");
    _hasError = false;
    DiscardSnapshot();
    ForceEnd();
    ChoosePath(p, true);
}

void Story::ForceEnd() {
    ResetCallStack();
    _state.choices.clear();
    CurrentPointer() = Pointer{};
    CurrentThread().previousPointer = Pointer{};
    _state.didSafeExit = true;
}

int Story::VisitCount(const Container* c) {
    if (!c || !c->CountsVisits())
        Error("Read count for target (" + (c ? StoryContent::PathOf(c) : std::string("?")) + ") unknown.");
    return _state.visitCounts[static_cast<size_t>(c->countSlot)];
}

int Story::TurnsSince(const Container* c) {
    if (!c->CountsTurns())
        Error("TURNS_SINCE() for target (" + StoryContent::PathOf(c) + ") unknown.");
    int32_t turn = _state.turnIndices[static_cast<size_t>(c->countSlot)];
    return turn == StoryState::NEVER_VISITED ? -1 : _state.currentTurnIndex - turn;
}

// ---- Call stack ----

void Story::PushCallStack(PushPopType type) {
    if (CurrentThread().elements.size() >= MAX_CALL_STACK_DEPTH)
        Error("Call stack deeper than " + std::to_string(MAX_CALL_STACK_DEPTH) +
              " (endless recursion of a function or tunnel?)");
    CallStackElement element;
    element.pointer = CurrentPointer();
    element.type = type;
    element.inExpressionEvaluation = false;
    element.functionStartInOutputStream = static_cast<int32_t>(_state.output.size());
    CurrentThread().elements.push_back(std::move(element));
}

void Story::PopCallStack() {
    if (CurrentElement().type == PushPopType::Function)
        TrimWhitespaceFromFunctionEnd();
    if (CurrentThread().elements.size() <= 1)
        Error("Mismatched push/pop in the call stack");
    CurrentThread().elements.pop_back();
}

bool Story::CanPop(PushPopType type) const {
    return _state.threads.back().elements.size() > 1 && CurrentElement().type == type;
}

void Story::PushThread() {
    StoryThread copy = CurrentThread();
    copy.threadIndex = ++_state.threadCounter;
    _state.threads.push_back(std::move(copy));
}

StoryThread Story::ForkThread() {
    StoryThread copy = CurrentThread();
    copy.threadIndex = ++_state.threadCounter;
    return copy;
}

void Story::ResetCallStack() {
    _state.threads.clear();
    StoryThread thread;
    CallStackElement element;
    element.pointer = Pointer::StartOf(_content->Root());
    element.type = PushPopType::Tunnel;
    thread.elements.push_back(std::move(element));
    _state.threads.push_back(std::move(thread));
}

Value Story::PopEval() {
    if (_state.evaluationStack.empty())
        Error("Trying to pop from an empty evaluation stack");
    Value v = std::move(_state.evaluationStack.back());
    _state.evaluationStack.pop_back();
    return v;
}

// ---- Variables ----

bool Story::GlobalExists(int slot) const {
    if (slot < 0)
        return false;
    if (!_state.globals[static_cast<size_t>(slot)].IsNone())
        return true;
    return !_defaultGlobals.empty() && !_defaultGlobals[static_cast<size_t>(slot)].IsNone();
}

int Story::GlobalSlotOf(const SharedString& name) const {
    return _content->GlobalSlot(*name);
}

const Value* Story::RawVariable(const SharedString& name, int slot, int contextIndex, Value& scratch) const {
    if (contextIndex == 0 || contextIndex == -1) {
        if (slot >= 0 && !_state.globals[static_cast<size_t>(slot)].IsNone())
            return &_state.globals[static_cast<size_t>(slot)];
        if (slot >= 0 && !_defaultGlobals.empty() && !_defaultGlobals[static_cast<size_t>(slot)].IsNone())
            return &_defaultGlobals[static_cast<size_t>(slot)];
        if (const ListItemDefinition* item = _content->ListItemNamed(*name)) {
            scratch = Value::MakeList(std::make_shared<InkList>(item));
            return &scratch;
        }
        if (contextIndex == 0)
            return nullptr;
    }
    const auto& elements = _state.threads.back().elements;
    size_t index = contextIndex == -1 ? elements.size() : static_cast<size_t>(contextIndex);
    if (index < 1 || index > elements.size())
        return nullptr;
    return elements[index - 1].FindTemporary(name);
}

Value Story::VariableValue(const SharedString& name, int slot, int contextIndex) const {
    Value scratch;
    const Value* raw = RawVariable(name, slot, contextIndex, scratch);
    for (int depth = 0; raw && raw->type == ValueType::VariablePointer; ++depth) {
        if (depth > 1000)
            Error("Variable pointers refer to each other in a loop");
        const Value* next = RawVariable(raw->text, GlobalSlotOf(raw->text), raw->contextIndex, scratch);
        raw = next;
    }
    return raw ? *raw : Value();
}

int Story::ContextForVariableNamed(const SharedString& name) const {
    if (CurrentElement().FindTemporary(name))
        return static_cast<int>(_state.threads.back().elements.size());
    return 0;
}

Value Story::ResolveVariablePointer(const Value& pointer) const {
    int contextIndex = pointer.contextIndex;
    if (contextIndex == -1)
        contextIndex =
            GlobalExists(GlobalSlotOf(pointer.text)) ? 0 : static_cast<int>(_state.threads.back().elements.size());
    Value scratch;
    const Value* target = RawVariable(pointer.text, GlobalSlotOf(pointer.text), contextIndex, scratch);
    if (target && target->type == ValueType::VariablePointer)
        return *target;
    return Value::MakeVariablePointer(pointer.text, contextIndex);
}

void Story::Assign(const VariableAssignmentObject* assign, Value value) {
    SharedString name = assign->name;
    int slot = assign->globalSlot;
    int contextIndex = -1;
    bool setGlobal = assign->newDeclaration ? assign->global : GlobalExists(slot);
    if (assign->newDeclaration) {
        if (value.type == ValueType::VariablePointer)
            value = ResolveVariablePointer(value);
    } else {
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
        if (n == name || *n == *name) {
            if (v.type == ValueType::List && value.type == ValueType::List && value.list->Count() == 0 &&
                value.list->ExplicitOrigins().empty()) {
                auto typed = std::make_shared<InkList>(*value.list);
                typed->SetOrigins(v.list->Origins());
                value.list = std::move(typed);
            }
            v = std::move(value);
            return;
        }
    }
    if (!declareNew)
        Error("Could not find temporary variable to set: " + *name);
    temps.emplace_back(name, std::move(value));
}

// ---- Output stream ----

void Story::PushToOutputStream(const OutputItem& item) {
    if (item.kind != OutputItem::TEXT || item.whitespace == ValueObject::NEWLINE ||
        item.text->find('\n') == std::string::npos) {
        PushToOutputStreamIndividual(item);
        return;
    }
    // Split newlines off the head and tail, so that each is pushed (and de-duplicated) on its own.
    const std::string& str = *item.text;
    int64_t headFirst = -1, headLast = -1;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        if (c == '\n') {
            if (headFirst == -1)
                headFirst = static_cast<int64_t>(i);
            headLast = static_cast<int64_t>(i);
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    int64_t tailLast = -1, tailFirst = -1;
    for (int64_t i = static_cast<int64_t>(str.size()) - 1; i >= 0; --i) {
        char c = str[static_cast<size_t>(i)];
        if (c == '\n') {
            if (tailLast == -1)
                tailLast = i;
            tailFirst = i;
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    if (headFirst == -1 && tailLast == -1) {
        PushToOutputStreamIndividual(item);
        return;
    }
    std::vector<OutputItem> parts;
    int64_t innerStart = 0;
    int64_t innerEnd = static_cast<int64_t>(str.size());
    auto newline = [] {
        OutputItem nl;
        nl.kind = OutputItem::TEXT;
        nl.whitespace = ValueObject::NEWLINE;
        nl.text = NewlineText();
        return nl;
    };
    if (headFirst != -1) {
        if (headFirst > 0)
            parts.push_back(TextItem(str.substr(0, static_cast<size_t>(headFirst))));
        parts.push_back(newline());
        innerStart = headLast + 1;
    }
    if (tailLast != -1)
        innerEnd = tailFirst;
    if (innerEnd > innerStart)
        parts.push_back(
            TextItem(str.substr(static_cast<size_t>(innerStart), static_cast<size_t>(innerEnd - innerStart))));
    if (tailLast != -1 && tailFirst > headLast) {
        parts.push_back(newline());
        if (tailLast < static_cast<int64_t>(str.size()) - 1)
            parts.push_back(TextItem(str.substr(static_cast<size_t>(tailLast + 1))));
    }
    for (const auto& part : parts)
        PushToOutputStreamIndividual(part);
}

void Story::PushToOutputStreamIndividual(const OutputItem& item) {
    auto& out = _state.output;
    bool include = true;
    if (item.kind == OutputItem::GLUE) {
        TrimNewlinesFromOutputStream();
    } else if (item.kind == OutputItem::TEXT) {
        int64_t functionTrimIndex = -1;
        const CallStackElement& el = CurrentElement();
        if (el.type == PushPopType::Function)
            functionTrimIndex = el.functionStartInOutputStream;
        int64_t glueTrimIndex = -1;
        for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= 0; --i) {
            const OutputItem& o = out[static_cast<size_t>(i)];
            if (o.kind == OutputItem::GLUE) {
                glueTrimIndex = i;
                break;
            }
            if (o.kind == OutputItem::BEGIN_STRING) {
                if (i >= functionTrimIndex)
                    functionTrimIndex = -1;
                break;
            }
        }
        int64_t trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1)
            trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1)
            trimIndex = glueTrimIndex;
        else
            trimIndex = functionTrimIndex;
        if (trimIndex != -1) {
            if (item.whitespace == ValueObject::NEWLINE) {
                include = false;
            } else if (item.whitespace == ValueObject::NON_WHITESPACE) {
                if (glueTrimIndex > -1)
                    RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& elements = CurrentThread().elements;
                    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
                        if (it->type != PushPopType::Function)
                            break;
                        it->functionStartInOutputStream = -1;
                    }
                }
            }
        } else if (item.whitespace == ValueObject::NEWLINE) {
            if (OutputStreamEndsInNewline() || !OutputStreamContainsContent())
                include = false;
        }
    }
    if (include) {
        out.push_back(item);
        OutputChanged();
    }
}

void Story::TrimNewlinesFromOutputStream() {
    auto& out = _state.output;
    int64_t removeFrom = -1;
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= 0; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind == OutputItem::BEGIN_STRING ||
            (o.kind == OutputItem::TEXT && o.whitespace == ValueObject::NON_WHITESPACE))
            break;
        if (o.kind == OutputItem::TEXT && o.whitespace == ValueObject::NEWLINE)
            removeFrom = i;
    }
    if (removeFrom >= 0) {
        size_t w = static_cast<size_t>(removeFrom);
        for (size_t r = static_cast<size_t>(removeFrom); r < out.size(); ++r) {
            if (out[r].kind != OutputItem::TEXT)
                out[w++] = std::move(out[r]);
        }
        out.resize(w);
    }
    OutputChanged();
}

void Story::RemoveExistingGlue() {
    auto& out = _state.output;
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= 0; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind == OutputItem::GLUE)
            out.erase(out.begin() + i);
        else if (o.kind == OutputItem::BEGIN_STRING)
            break;
    }
    OutputChanged();
}

void Story::TrimWhitespaceFromFunctionEnd() {
    auto& out = _state.output;
    int64_t start = CurrentElement().functionStartInOutputStream;
    if (start == -1)
        start = 0;
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= start; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind != OutputItem::TEXT)
            continue;
        if (o.whitespace == ValueObject::NON_WHITESPACE)
            break;
        out.erase(out.begin() + i);
        OutputChanged();
    }
}

bool Story::OutputStreamEndsInNewline() const {
    const auto& out = _state.output;
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        if (it->kind == OutputItem::BEGIN_STRING)
            break;
        if (it->kind == OutputItem::TEXT) {
            if (it->whitespace == ValueObject::NEWLINE)
                return true;
            if (it->whitespace == ValueObject::NON_WHITESPACE)
                break;
        }
    }
    return false;
}

bool Story::OutputStreamContainsContent() const {
    for (const auto& o : _state.output) {
        if (o.kind == OutputItem::TEXT)
            return true;
    }
    return false;
}

bool Story::InStringEvaluation() const {
    for (auto it = _state.output.rbegin(); it != _state.output.rend(); ++it) {
        if (it->kind == OutputItem::BEGIN_STRING)
            return true;
    }
    return false;
}

const std::string& Story::OutputText() const {
    if (_textDirty) {
        std::string raw;
        for (const auto& o : _state.output) {
            if (o.kind == OutputItem::TEXT)
                raw += *o.text;
        }
        _outputText = CleanOutputWhitespace(raw);
        _textDirty = false;
    }
    return _outputText;
}

size_t Story::OutputTagCount() const {
    size_t n = 0;
    for (const auto& o : _state.output) {
        if (o.kind == OutputItem::TAG)
            ++n;
    }
    return n;
}

// ---- Lookahead snapshot ----

void Story::TakeSnapshot() {
    Snapshot s{_state.threads,         _state.threadCounter,   _state.output,      _state.choices,
               _state.evaluationStack, _state.divertedPointer, _state.didSafeExit, _state.currentTurnIndex,
               _state.storySeed,       _state.previousRandom,  OutputText(),       OutputTagCount()};
    _snapshot = std::move(s);
    _state.journaling = true;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

void Story::RestoreSnapshot() {
    Snapshot& s = *_snapshot;
    for (auto it = _state.globalJournal.rbegin(); it != _state.globalJournal.rend(); ++it)
        _state.globals[static_cast<size_t>(it->first)] = std::move(it->second);
    for (auto it = _state.countJournal.rbegin(); it != _state.countJournal.rend(); ++it) {
        _state.visitCounts[static_cast<size_t>(it->slot)] = it->visits;
        _state.turnIndices[static_cast<size_t>(it->slot)] = it->turn;
    }
    _state.threads = std::move(s.threads);
    _state.threadCounter = s.threadCounter;
    _state.output = std::move(s.output);
    _state.choices = std::move(s.choices);
    _state.evaluationStack = std::move(s.evaluationStack);
    _state.divertedPointer = s.divertedPointer;
    _state.didSafeExit = s.didSafeExit;
    _state.currentTurnIndex = s.currentTurnIndex;
    _state.storySeed = s.storySeed;
    _state.previousRandom = s.previousRandom;
    _snapshot.reset();
    DiscardSnapshot();
    OutputChanged();
}

void Story::DiscardSnapshot() {
    _snapshot.reset();
    _state.journaling = false;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

// ---- Saving ----

std::string Story::StateToJson() const {
    return _state.ToJson(_defaultGlobals);
}

void Story::LoadStateJson(std::string_view json) {
    StoryState loaded = StoryState::FromJson(*_content, json, _defaultGlobals);
    _state = std::move(loaded);
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    OutputChanged();
}

void Story::Error(const std::string& message) const {
    Pointer p = _state.threads.empty() || _state.threads.back().elements.empty() ? Pointer{} : CurrentElement().pointer;
    if (p.IsNull() && !_state.threads.empty())
        p = _state.threads.back().previousPointer;
    std::string where = p.IsNull() ? std::string() : " (at " + StoryContent::PathOf(p) + ")";
    throw StoryException("RUNTIME ERROR: " + message + where);
}

} // namespace Ink
