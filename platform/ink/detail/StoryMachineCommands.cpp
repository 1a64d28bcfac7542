#include "platform/ink/InkList.h"
#include "platform/ink/StoryLoader.h"
#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

namespace {

// The generator the reference player uses (Park-Miller, multiplier 48271); shuffles and RANDOM depend on it.
class Prng {
public:
    explicit Prng(int64_t seed) {
        _seed = seed % 2147483647;
        if (_seed <= 0) {
            _seed += 2147483646;
        }
    }
    int64_t Next() {
        _seed = _seed * 48271 % 2147483647;
        return _seed;
    }

private:
    int64_t _seed;
};

// The code point of the UTF-8 sequence at `offset`, and its length; a broken sequence reads as one byte.
uint32_t DecodeUtf8(const std::string& utf8, size_t offset, size_t& length) {
    auto lead = static_cast<unsigned char>(utf8[offset]);
    uint32_t codePoint = lead;
    length = 1;
    if (lead >= 0xF0) {
        codePoint = lead & 0x07u;
        length = 4;
    } else if (lead >= 0xE0) {
        codePoint = lead & 0x0Fu;
        length = 3;
    } else if (lead >= 0xC0) {
        codePoint = lead & 0x1Fu;
        length = 2;
    }
    if (offset + length > utf8.size()) {
        length = 1;
    }
    if (length == 1) {
        return lead;
    }
    for (size_t k = 1; k < length; ++k) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[offset + k]) & 0x3Fu);
    }
    return codePoint;
}

// The shuffle seed adds up the path's characters as UTF-16 code units, as the reference runtimes do.
int64_t Utf16CodeUnitSum(const std::string& utf8) {
    int64_t sum = 0;
    size_t length = 1;
    for (size_t offset = 0; offset < utf8.size(); offset += length) {
        uint32_t codePoint = DecodeUtf8(utf8, offset, length);
        if (codePoint >= 0x10000) {
            sum += 0xD800 + ((codePoint - 0x10000) >> 10);
            sum += 0xDC00 + ((codePoint - 0x10000) & 0x3FF);
        } else {
            sum += codePoint;
        }
    }
    return sum;
}

std::string PopStatementName(PushPopType type) {
    return type == PushPopType::Function ? std::string("function return statement (~ return)")
                                         : std::string("tunnel onwards statement (->->)");
}

} // namespace

void StoryMachine::PerformCommand(const CommandObject* command) {
    switch (command->command) {
    case CommandType::EvalStart:
        CurrentElement().inExpressionEvaluation = true;
        break;
    case CommandType::EvalEnd:
        CurrentElement().inExpressionEvaluation = false;
        break;
    case CommandType::EvalOutput:
        OutputEvaluatedValue();
        break;
    case CommandType::NoOp:
        break;
    case CommandType::Duplicate:
        if (_state.evaluationStack.empty()) {
            Error("Nothing on the evaluation stack to duplicate");
        }
        PushEval(_state.evaluationStack.back());
        break;
    case CommandType::PopEvaluatedValue:
        PopEval();
        break;
    case CommandType::PopFunction:
        PopFunctionOrTunnel(PushPopType::Function);
        break;
    case CommandType::PopTunnel:
        PopFunctionOrTunnel(PushPopType::Tunnel);
        break;
    case CommandType::BeginString: {
        // Output between here and EndString becomes a string value (string interpolation, choice text).
        OutputItem begin;
        begin.kind = OutputItem::BEGIN_STRING;
        PushToOutputStream(begin);
        CurrentElement().inExpressionEvaluation = false;
        break;
    }
    case CommandType::EndString:
        EndStringEvaluation();
        break;
    case CommandType::ChoiceCount:
        PushEval(Value::MakeInt(static_cast<int32_t>(_state.choices.size())));
        break;
    case CommandType::Turns:
        PushEval(Value::MakeInt(_state.currentTurnIndex + 1));
        break;
    case CommandType::TurnsSince:
    case CommandType::ReadCount:
        PushTurnsSinceOrReadCount(command->command);
        break;
    case CommandType::Random:
        PushRandom();
        break;
    case CommandType::SeedRandom:
        SeedRandom();
        break;
    case CommandType::VisitIndex:
        PushEval(Value::MakeInt(VisitCount(CurrentPointer().container) - 1));
        break;
    case CommandType::SequenceShuffleIndex:
        PushEval(Value::MakeInt(NextSequenceShuffleIndex()));
        break;
    case CommandType::StartThread:
        break; // after the pointer moves on, in Step()
    case CommandType::Done:
        FinishFlow();
        break;
    case CommandType::End:
        ForceEnd();
        break;
    case CommandType::ListFromInt:
        PushListFromInt();
        break;
    case CommandType::ListRange:
        PushListRange();
        break;
    case CommandType::ListRandom:
        PushListRandom();
        break;
    }
}

void StoryMachine::OutputEvaluatedValue() {
    if (_state.evaluationStack.empty()) {
        return;
    }
    Value value = PopEval();
    if (value.type == ValueType::Void) {
        return;
    }
    if (value.type == ValueType::String) {
        // Evaluated text shares the string and is classified for the whitespace rules only now.
        OutputItem text;
        text.kind = OutputItem::TEXT;
        text.whitespace = StoryLoader::Classify(*value.text);
        text.text = value.text;
        PushToOutputStream(text);
    } else {
        PushToOutputStream(OutputItem::Text(value.ToString()));
    }
}

void StoryMachine::PopFunctionOrTunnel(PushPopType popType) {
    // A tunnel return may carry a divert target (->-> target) that replaces where the tunnel returns to.
    Value overrideTarget;
    if (popType == PushPopType::Tunnel) {
        Value popped = PopEval();
        if (popped.type == ValueType::DivertTarget) {
            overrideTarget = popped;
        } else if (popped.type != ValueType::Void) {
            Error("Expected void if ->-> doesn't override target");
        }
    }
    bool atFlowBase = CurrentThread().elements.size() <= 1;
    if (CurrentElement().type != popType || atFlowBase) {
        std::string expected =
            atFlowBase ? std::string("end of flow (-> END or choice)") : PopStatementName(CurrentElement().type);
        Error("Found " + PopStatementName(popType) + ", when expected " + expected);
    }
    PopCallStack();
    if (!overrideTarget.IsNone()) {
        _state.divertedPointer = _content->PointerAtPath(*overrideTarget.text);
        if (_state.divertedPointer.IsNull()) {
            Error("Divert target doesn't exist: " + *overrideTarget.text);
        }
    }
}

void StoryMachine::EndStringEvaluation() {
    auto& output = _state.output;
    size_t start = output.size();
    while (start > 0 && output[start - 1].kind != OutputItem::BEGIN_STRING) {
        --start;
    }
    std::string text;
    for (size_t i = start; i < output.size(); ++i) {
        if (output[i].kind == OutputItem::TEXT) {
            text += *output[i].text;
        }
    }
    if (start > 0) {
        --_openStrings;
    }
    output.resize(start > 0 ? start - 1 : 0); // the string's output and its BEGIN_STRING marker
    OutputChanged();
    CurrentElement().inExpressionEvaluation = true;
    PushEval(Value::MakeString(std::move(text)));
}

void StoryMachine::PushTurnsSinceOrReadCount(CommandType command) {
    Value target = PopEval();
    if (target.type != ValueType::DivertTarget) {
        std::string extra = target.type == ValueType::Int
                                ? ". Did you accidentally pass a read count ('knot_name') instead of a target "
                                  "('-> knot_name')?"
                                : "";
        Error("TURNS_SINCE expected a divert target (knot, stitch, label name), but saw " + target.ToString() + extra);
    }
    bool turnsSince = command == CommandType::TurnsSince;
    const Container* container = _content->ContainerAtPath(*target.text);
    int count = 0;
    if (container) {
        count = turnsSince ? TurnsSince(container) : VisitCount(container);
    } else {
        count = turnsSince ? -1 : 0;
    }
    PushEval(Value::MakeInt(count));
}

void StoryMachine::PushRandom() {
    Value maximum = PopEval();
    Value minimum = PopEval();
    if (minimum.type != ValueType::Int) {
        Error("Invalid value for minimum parameter of RANDOM(min, max)");
    }
    if (maximum.type != ValueType::Int) {
        Error("Invalid value for maximum parameter of RANDOM(min, max)");
    }
    int64_t range = int64_t{maximum.intValue} - minimum.intValue + 1;
    if (range <= 0) {
        Error("RANDOM was called with minimum as " + std::to_string(minimum.intValue) + " and maximum as " +
              std::to_string(maximum.intValue) + ". The maximum must be larger");
    }
    int64_t next = Prng(int64_t{_state.storySeed} + _state.previousRandom).Next();
    PushEval(Value::MakeInt(static_cast<int32_t>(next % range + minimum.intValue)));
    _state.previousRandom = static_cast<int32_t>(next);
}

void StoryMachine::SeedRandom() {
    Value seed = PopEval();
    if (seed.type != ValueType::Int) {
        Error("Invalid value passed to SEED_RANDOM");
    }
    _state.storySeed = seed.intValue;
    _state.previousRandom = 0;
    PushEval(Value::MakeVoid());
}

void StoryMachine::FinishFlow() {
    // DONE ends the current thread; on the main thread it stops the flow here (safely, without an error).
    if (CanPopThread()) {
        _state.threads.pop_back();
    } else {
        _state.didSafeExit = true;
        CurrentPointer() = Pointer{};
    }
}

void StoryMachine::PushListFromInt() {
    Value intValue = PopEval();
    Value listName = PopEval();
    if (intValue.type != ValueType::Int) {
        Error("Passed non-integer when creating a list element from a numerical value.");
    }
    if (listName.type != ValueType::String) {
        Error("Expected a list name when creating a list element from a numerical value.");
    }
    const ListDefinition* definition = _content->ListNamed(*listName.text);
    if (!definition) {
        Error("Failed to find LIST called " + *listName.text);
    }
    auto list = std::make_shared<InkList>();
    if (const auto* item = definition->ItemWithValue(intValue.intValue)) {
        list->Add(item);
    }
    PushEval(Value::MakeList(std::move(list)));
}

void StoryMachine::PushListRange() {
    Value maximum = PopEval();
    Value minimum = PopEval();
    Value target = PopEval();
    auto isBound = [](const Value& bound) { return bound.type == ValueType::Int || bound.type == ValueType::List; };
    if (target.type != ValueType::List || !isBound(minimum) || !isBound(maximum)) {
        Error("Expected list, minimum and maximum for LIST_RANGE");
    }
    int minValue = 0;
    int maxValue = INT32_MAX;
    if (minimum.type == ValueType::Int) {
        minValue = minimum.intValue;
    } else if (const auto* item = minimum.list->MinItem()) {
        minValue = item->value;
    }
    // The reference player takes a list's upper bound only when the lower bound is a non-empty list
    // too (LIST_RANGE(x, Empty, Three) keeps everything from the bottom up); the corpus records that.
    if (maximum.type == ValueType::Int) {
        maxValue = maximum.intValue;
    } else if (minimum.type == ValueType::List && minimum.list->Count() > 0) {
        const auto* item = maximum.list->MaxItem();
        maxValue = item ? item->value : 0;
    }
    if (target.list->Count() == 0) {
        PushEval(Value::MakeList(std::make_shared<InkList>()));
    } else {
        PushEval(Value::MakeList(std::make_shared<InkList>(target.list->SubRange(minValue, maxValue))));
    }
}

void StoryMachine::PushListRandom() {
    Value list = PopEval();
    if (list.type != ValueType::List) {
        Error("Expected list for LIST_RANDOM");
    }
    auto result = std::make_shared<InkList>();
    const auto& items = list.list->Items();
    if (!items.empty()) {
        int64_t next = Prng(int64_t{_state.storySeed} + _state.previousRandom).Next();
        result->Add(items[static_cast<size_t>(next % static_cast<int64_t>(items.size()))]);
        _state.previousRandom = static_cast<int32_t>(next);
    }
    PushEval(Value::MakeList(std::move(result)));
}

int StoryMachine::NextSequenceShuffleIndex() {
    // A shuffle's order is fixed per pass through the sequence: seeded by its path, the pass and the story
    // seed, then drawn without repeats up to this iteration.
    Value elementCount = PopEval();
    if (elementCount.type != ValueType::Int || elementCount.intValue <= 0) {
        Error("Expected number of elements in sequence for shuffle index");
    }
    const Container* sequence = CurrentPointer().container;
    Value sequenceCount = PopEval();
    if (sequenceCount.type != ValueType::Int) {
        Error("Expected sequence count for shuffle index");
    }
    int elements = elementCount.intValue;
    int loopIndex = sequenceCount.intValue / elements;
    int iteration = sequenceCount.intValue % elements;
    int64_t pathHash = Utf16CodeUnitSum(StoryContent::PathOf(sequence));
    Prng random(pathHash + loopIndex + _state.storySeed);
    std::vector<int> unpicked(static_cast<size_t>(elements));
    for (int i = 0; i < elements; ++i) {
        unpicked[static_cast<size_t>(i)] = i;
    }
    for (int i = 0; i <= iteration; ++i) {
        size_t chosen = static_cast<size_t>(random.Next() % static_cast<int64_t>(unpicked.size()));
        int chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iteration) {
            return chosenIndex;
        }
    }
    return 0;
}

} // namespace Ink
