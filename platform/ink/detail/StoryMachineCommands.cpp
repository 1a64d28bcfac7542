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
    switch (command->Command) {
    case CommandType::EvalStart:
        CurrentElement().InExpressionEvaluation = true;
        break;
    case CommandType::EvalEnd:
        CurrentElement().InExpressionEvaluation = false;
        break;
    case CommandType::EvalOutput:
        OutputEvaluatedValue();
        break;
    case CommandType::NoOp:
        break;
    case CommandType::Duplicate:
        if (_state.EvaluationStack.empty()) {
            Error("Nothing on the evaluation stack to duplicate");
        }
        PushEval(_state.EvaluationStack.back());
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
        begin.Kind = OutputItem::BEGIN_STRING;
        PushToOutputStream(begin);
        CurrentElement().InExpressionEvaluation = false;
        break;
    }
    case CommandType::EndString:
        EndStringEvaluation();
        break;
    case CommandType::ChoiceCount:
        PushEval(Value::MakeInt(static_cast<int32_t>(_state.Choices.size())));
        break;
    case CommandType::Turns:
        PushEval(Value::MakeInt(_state.CurrentTurnIndex + 1));
        break;
    case CommandType::TurnsSince:
    case CommandType::ReadCount:
        PushTurnsSinceOrReadCount(command->Command);
        break;
    case CommandType::Random:
        PushRandom();
        break;
    case CommandType::SeedRandom:
        SeedRandom();
        break;
    case CommandType::VisitIndex:
        PushEval(Value::MakeInt(VisitCount(CurrentPointer().Container) - 1));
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
    if (_state.EvaluationStack.empty()) {
        return;
    }
    Value value = PopEval();
    if (value.Type == ValueType::Void) {
        return;
    }
    if (value.Type == ValueType::String) {
        // Evaluated text shares the string and is classified for the whitespace rules only now.
        OutputItem text;
        text.Kind = OutputItem::TEXT;
        text.Whitespace = StoryLoader::Classify(*value.Text);
        text.Text = value.Text;
        PushToOutputStream(text);
    } else {
        PushToOutputStream(OutputItem::MakeText(value.ToString()));
    }
}

void StoryMachine::PopFunctionOrTunnel(PushPopType popType) {
    // A tunnel return may carry a divert target (->-> target) that replaces where the tunnel returns to.
    Value overrideTarget;
    if (popType == PushPopType::Tunnel) {
        Value popped = PopEval();
        if (popped.Type == ValueType::DivertTarget) {
            overrideTarget = popped;
        } else if (popped.Type != ValueType::Void) {
            Error("Expected void if ->-> doesn't override target");
        }
    }
    bool atFlowBase = CurrentThread().Elements.size() <= 1;
    if (CurrentElement().Type != popType || atFlowBase) {
        std::string expected =
            atFlowBase ? std::string("end of flow (-> END or choice)") : PopStatementName(CurrentElement().Type);
        Error("Found " + PopStatementName(popType) + ", when expected " + expected);
    }
    PopCallStack();
    if (!overrideTarget.IsNone()) {
        _state.DivertedPointer = _content->PointerAtPath(*overrideTarget.Text);
        if (_state.DivertedPointer.IsNull()) {
            Error("Divert target doesn't exist: " + *overrideTarget.Text);
        }
    }
}

void StoryMachine::EndStringEvaluation() {
    auto& output = _state.Output;
    size_t start = output.size();
    while (start > 0 && output[start - 1].Kind != OutputItem::BEGIN_STRING) {
        --start;
    }
    std::string text;
    for (size_t i = start; i < output.size(); ++i) {
        if (output[i].Kind == OutputItem::TEXT) {
            if (text.size() + output[i].Text->size() > Story::MAX_STRING_LENGTH) {
                Error("Text evaluated into a string is longer than the " + std::to_string(Story::MAX_STRING_LENGTH) +
                      " bytes a string may have");
            }
            text += *output[i].Text;
        }
    }
    if (start > 0) {
        --_openStrings;
    }
    output.resize(start > 0 ? start - 1 : 0); // the string's output and its BEGIN_STRING marker
    OutputChanged();
    CurrentElement().InExpressionEvaluation = true;
    PushEval(Value::MakeString(std::move(text)));
}

void StoryMachine::PushTurnsSinceOrReadCount(CommandType command) {
    Value target = PopEval();
    if (target.Type != ValueType::DivertTarget) {
        std::string extra = target.Type == ValueType::Int
                                ? ". Did you accidentally pass a read count ('knot_name') instead of a target "
                                  "('-> knot_name')?"
                                : "";
        Error("TURNS_SINCE expected a divert target (knot, stitch, label name), but saw " + target.ToString() + extra);
    }
    bool turnsSince = command == CommandType::TurnsSince;
    const Container* container = _content->ContainerAtPath(*target.Text);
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
    if (minimum.Type != ValueType::Int) {
        Error("Invalid value for minimum parameter of RANDOM(min, max)");
    }
    if (maximum.Type != ValueType::Int) {
        Error("Invalid value for maximum parameter of RANDOM(min, max)");
    }
    int64_t range = int64_t{maximum.IntValue} - minimum.IntValue + 1;
    if (range <= 0) {
        Error("RANDOM was called with minimum as " + std::to_string(minimum.IntValue) + " and maximum as " +
              std::to_string(maximum.IntValue) + ". The maximum must be larger");
    }
    int64_t next = Prng(int64_t{_state.StorySeed} + _state.PreviousRandom).Next();
    PushEval(Value::MakeInt(static_cast<int32_t>(next % range + minimum.IntValue)));
    _state.PreviousRandom = static_cast<int32_t>(next);
}

void StoryMachine::SeedRandom() {
    Value seed = PopEval();
    if (seed.Type != ValueType::Int) {
        Error("Invalid value passed to SEED_RANDOM");
    }
    _state.StorySeed = seed.IntValue;
    _state.PreviousRandom = 0;
    PushEval(Value::MakeVoid());
}

void StoryMachine::FinishFlow() {
    // DONE ends the current thread; on the main thread it stops the flow here (safely, without an error).
    if (CanPopThread()) {
        _state.Threads.pop_back();
    } else {
        _state.DidSafeExit = true;
        CurrentPointer() = Pointer{};
    }
}

void StoryMachine::PushListFromInt() {
    Value intValue = PopEval();
    Value listName = PopEval();
    if (intValue.Type != ValueType::Int) {
        Error("Passed non-integer when creating a list element from a numerical value.");
    }
    if (listName.Type != ValueType::String) {
        Error("Expected a list name when creating a list element from a numerical value.");
    }
    const ListDefinition* definition = _content->ListNamed(*listName.Text);
    if (!definition) {
        Error("Failed to find LIST called " + *listName.Text);
    }
    auto list = std::make_shared<InkList>();
    if (const auto* item = definition->ItemWithValue(intValue.IntValue)) {
        list->Add(item);
    }
    PushEval(Value::MakeList(std::move(list)));
}

void StoryMachine::PushListRange() {
    Value maximum = PopEval();
    Value minimum = PopEval();
    Value target = PopEval();
    auto isBound = [](const Value& bound) { return bound.Type == ValueType::Int || bound.Type == ValueType::List; };
    if (target.Type != ValueType::List || !isBound(minimum) || !isBound(maximum)) {
        Error("Expected list, minimum and maximum for LIST_RANGE");
    }
    int minValue = 0;
    int maxValue = INT32_MAX;
    if (minimum.Type == ValueType::Int) {
        minValue = minimum.IntValue;
    } else if (const auto* item = minimum.List->MinItem()) {
        minValue = item->Value;
    }
    // The reference player takes a list's upper bound only when the lower bound is a non-empty list
    // too (LIST_RANGE(x, Empty, Three) keeps everything from the bottom up); the corpus records that.
    if (maximum.Type == ValueType::Int) {
        maxValue = maximum.IntValue;
    } else if (minimum.Type == ValueType::List && minimum.List->Count() > 0) {
        const auto* item = maximum.List->MaxItem();
        maxValue = item ? item->Value : 0;
    }
    if (target.List->Count() == 0) {
        PushEval(Value::MakeList(std::make_shared<InkList>()));
    } else {
        PushEval(Value::MakeList(std::make_shared<InkList>(target.List->SubRange(minValue, maxValue))));
    }
}

void StoryMachine::PushListRandom() {
    Value list = PopEval();
    if (list.Type != ValueType::List) {
        Error("Expected list for LIST_RANDOM");
    }
    auto result = std::make_shared<InkList>();
    const auto& items = list.List->Items();
    if (!items.empty()) {
        int64_t next = Prng(int64_t{_state.StorySeed} + _state.PreviousRandom).Next();
        result->Add(items[static_cast<size_t>(next % static_cast<int64_t>(items.size()))]);
        _state.PreviousRandom = static_cast<int32_t>(next);
    }
    PushEval(Value::MakeList(std::move(result)));
}

int StoryMachine::NextSequenceShuffleIndex() {
    // A shuffle's order is fixed per pass through the sequence: seeded by its path, the pass and the story
    // seed, then drawn without repeats up to this iteration.
    Value elementCount = PopEval();
    if (elementCount.Type != ValueType::Int || elementCount.IntValue <= 0) {
        Error("Expected number of elements in sequence for shuffle index");
    }
    if (elementCount.IntValue > Story::MAX_SEQUENCE_ELEMENTS) {
        Error("A shuffle of " + std::to_string(elementCount.IntValue) + " elements is more than the " +
              std::to_string(Story::MAX_SEQUENCE_ELEMENTS) + " a sequence may have");
    }
    const Container* sequence = CurrentPointer().Container;
    Value sequenceCount = PopEval();
    if (sequenceCount.Type != ValueType::Int) {
        Error("Expected sequence count for shuffle index");
    }
    int elements = elementCount.IntValue;
    int loopIndex = sequenceCount.IntValue / elements;
    int iteration = sequenceCount.IntValue % elements;
    if (iteration < 0) {
        return 0; // a negative count, only written by hand, draws nothing
    }
    int64_t pathHash = Utf16CodeUnitSum(StoryContent::PathOf(sequence));
    Prng random(pathHash + loopIndex + _state.StorySeed);
    // Draw i takes the element at position picks[i] among those not drawn yet.
    std::vector<int32_t> picks(static_cast<size_t>(iteration) + 1);
    for (int i = 0; i <= iteration; ++i) {
        picks[static_cast<size_t>(i)] = static_cast<int32_t>(random.Next() % (elements - i));
    }
    // Walking back over the earlier draws turns the last position into an element: where an earlier draw
    // took out an element at or before the position, the element lay one further on before that draw.
    // Linear in the iteration, where taking each drawn element out of a list was quadratic.
    int32_t element = picks[static_cast<size_t>(iteration)];
    for (int i = iteration - 1; i >= 0; --i) {
        if (element >= picks[static_cast<size_t>(i)]) {
            ++element;
        }
    }
    return element;
}

} // namespace Ink
