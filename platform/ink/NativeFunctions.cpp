#include "platform/ink/NativeFunctions.h"

#include "platform/ink/InkList.h"
#include "platform/ink/Story.h"
#include "platform/ink/StoryException.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

namespace Ink {

namespace {

int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

[[noreturn]] void Unsupported(NativeOp op, ValueType type) {
    throw StoryException(std::string("Cannot perform operation '") + NativeFunctions::Name(op) + "' on " +
                         Value::TypeName(type));
}

Value ListValue(InkList list) {
    return Value::MakeList(std::make_shared<const InkList>(std::move(list)));
}

// Comparisons and logic read the same for ints and floats (zero is false).
template <class T>
Value CompareOrCombine(NativeOp op, T x, T y) {
    switch (op) {
    case NativeOp::Equal:
        return Value::MakeBool(x == y);
    case NativeOp::Greater:
        return Value::MakeBool(x > y);
    case NativeOp::Less:
        return Value::MakeBool(x < y);
    case NativeOp::GreaterThanOrEquals:
        return Value::MakeBool(x >= y);
    case NativeOp::LessThanOrEquals:
        return Value::MakeBool(x <= y);
    case NativeOp::NotEquals:
        return Value::MakeBool(x != y);
    case NativeOp::Not:
        return Value::MakeBool(x == T{});
    case NativeOp::And:
        return Value::MakeBool(x != T{} && y != T{});
    case NativeOp::Or:
        return Value::MakeBool(x != T{} || y != T{});
    default:
        Unsupported(op, std::is_integral_v<T> ? ValueType::Int : ValueType::Float);
    }
}

Value CallInt(NativeOp op, int32_t x, int32_t y) {
    switch (op) {
    case NativeOp::Add:
        return Value::MakeInt(Wrap(int64_t{x} + y));
    case NativeOp::Subtract:
        return Value::MakeInt(Wrap(int64_t{x} - y));
    case NativeOp::Multiply:
        return Value::MakeInt(Wrap(int64_t{x} * y));
    case NativeOp::Divide:
        if (y == 0)
            throw StoryException("Division by zero");
        return Value::MakeInt(Wrap(int64_t{x} / y));
    case NativeOp::Mod:
        if (y == 0)
            throw StoryException("Division by zero");
        return Value::MakeInt(Wrap(int64_t{x} % y));
    case NativeOp::Negate:
        return Value::MakeInt(Wrap(-int64_t{x}));
    case NativeOp::Equal:
    case NativeOp::Greater:
    case NativeOp::Less:
    case NativeOp::GreaterThanOrEquals:
    case NativeOp::LessThanOrEquals:
    case NativeOp::NotEquals:
    case NativeOp::Not:
    case NativeOp::And:
    case NativeOp::Or:
        return CompareOrCombine(op, x, y);
    case NativeOp::Min:
        return Value::MakeInt(std::min(x, y));
    case NativeOp::Max:
        return Value::MakeInt(std::max(x, y));
    case NativeOp::Pow: {
        double r = std::pow(static_cast<double>(x), static_cast<double>(y));
        if (std::floor(r) == r && r >= INT32_MIN && r <= INT32_MAX)
            return Value::MakeInt(static_cast<int32_t>(r));
        return Value::MakeFloat(r);
    }
    case NativeOp::Floor:
    case NativeOp::Ceiling:
    case NativeOp::Int:
        return Value::MakeInt(x);
    case NativeOp::Float:
        return Value::MakeFloat(static_cast<double>(x));
    default:
        Unsupported(op, ValueType::Int);
    }
}

Value CallFloat(NativeOp op, double x, double y) {
    switch (op) {
    case NativeOp::Add:
        return Value::MakeFloat(x + y);
    case NativeOp::Subtract:
        return Value::MakeFloat(x - y);
    case NativeOp::Multiply:
        return Value::MakeFloat(x * y);
    case NativeOp::Divide:
        return Value::MakeFloat(x / y);
    case NativeOp::Mod:
        return Value::MakeFloat(std::fmod(x, y));
    case NativeOp::Negate:
        return Value::MakeFloat(-x);
    case NativeOp::Equal:
    case NativeOp::Greater:
    case NativeOp::Less:
    case NativeOp::GreaterThanOrEquals:
    case NativeOp::LessThanOrEquals:
    case NativeOp::NotEquals:
    case NativeOp::Not:
    case NativeOp::And:
    case NativeOp::Or:
        return CompareOrCombine(op, x, y);
    case NativeOp::Min:
        return Value::MakeFloat(std::min(x, y));
    case NativeOp::Max:
        return Value::MakeFloat(std::max(x, y));
    case NativeOp::Pow:
        return Value::MakeFloat(std::pow(x, y));
    case NativeOp::Floor:
        return Value::MakeFloat(std::floor(x));
    case NativeOp::Ceiling:
        return Value::MakeFloat(std::ceil(x));
    case NativeOp::Int:
        return Value::MakeInt(static_cast<int32_t>(x));
    case NativeOp::Float:
        return Value::MakeFloat(x);
    default:
        Unsupported(op, ValueType::Float);
    }
}

Value CallString(NativeOp op, const std::string& x, const std::string& y) {
    switch (op) {
    case NativeOp::Add:
        // Checked before joining: a string doubled in a loop would otherwise take all the memory there is.
        if (x.size() + y.size() > Story::MAX_STRING_LENGTH)
            throw StoryException("Joining two strings of " + std::to_string(x.size() + y.size()) +
                                 " bytes is more than the " + std::to_string(Story::MAX_STRING_LENGTH) +
                                 " bytes a string may have");
        return Value::MakeString(x + y);
    case NativeOp::Equal:
        return Value::MakeBool(x == y);
    case NativeOp::NotEquals:
        return Value::MakeBool(x != y);
    case NativeOp::Has:
        return Value::MakeBool(x.find(y) != std::string::npos);
    case NativeOp::Hasnt:
        return Value::MakeBool(x.find(y) == std::string::npos);
    default:
        Unsupported(op, ValueType::String);
    }
}

Value CallListUnary(NativeOp op, const InkList& x) {
    switch (op) {
    case NativeOp::Not:
        return Value::MakeBool(x.Count() == 0);
    case NativeOp::ListMin: {
        const auto* item = x.MinItem();
        return ListValue(item ? InkList(item) : InkList());
    }
    case NativeOp::ListMax: {
        const auto* item = x.MaxItem();
        return ListValue(item ? InkList(item) : InkList());
    }
    case NativeOp::All:
        return ListValue(x.All());
    case NativeOp::Count:
        return Value::MakeInt(static_cast<int32_t>(x.Count()));
    case NativeOp::ValueOfList: {
        const auto* item = x.MaxItem();
        return Value::MakeInt(item ? item->Value : 0);
    }
    case NativeOp::Invert:
        return ListValue(x.Inverse());
    default:
        Unsupported(op, ValueType::List);
    }
}

Value CallListBinary(NativeOp op, const InkList& x, const InkList& y) {
    switch (op) {
    case NativeOp::Add:
        return ListValue(x.Union(y));
    case NativeOp::Subtract:
        return ListValue(x.Without(y));
    case NativeOp::Has:
        return Value::MakeBool(x.ContainsAll(y));
    case NativeOp::Hasnt:
        return Value::MakeBool(!x.ContainsAll(y));
    case NativeOp::Intersect:
        return ListValue(x.Intersect(y));
    case NativeOp::Equal:
        return Value::MakeBool(x.Equals(y));
    case NativeOp::NotEquals:
        return Value::MakeBool(!x.Equals(y));
    case NativeOp::Greater:
        return Value::MakeBool(x.GreaterThan(y));
    case NativeOp::Less:
        return Value::MakeBool(x.LessThan(y));
    case NativeOp::GreaterThanOrEquals:
        return Value::MakeBool(x.GreaterThanOrEquals(y));
    case NativeOp::LessThanOrEquals:
        return Value::MakeBool(x.LessThanOrEquals(y));
    case NativeOp::And:
        return Value::MakeBool(x.Count() > 0 && y.Count() > 0);
    case NativeOp::Or:
        return Value::MakeBool(x.Count() > 0 || y.Count() > 0);
    case NativeOp::Min:
        return x.MaxItem() && y.MaxItem() && y.MaxItem()->Value < x.MaxItem()->Value ? ListValue(InkList(y))
                                                                                     : ListValue(InkList(x));
    case NativeOp::Max:
        return x.MaxItem() && y.MaxItem() && y.MaxItem()->Value > x.MaxItem()->Value ? ListValue(InkList(y))
                                                                                     : ListValue(InkList(x));
    default:
        Unsupported(op, ValueType::List);
    }
}

// list + n / list - n: every item moves n steps by value within its own declaration; items that fall
// off the end are dropped. The step is exact (no wrap-around): an item moved past the range of an int holds
// no value any item can have, and is dropped like one moved past the last item.
Value ListIncrement(NativeOp op, const InkList& list, int32_t n) {
    InkList result;
    for (const auto* item : list.Items()) {
        int64_t target = op == NativeOp::Add ? int64_t{item->Value} + n : int64_t{item->Value} - n;
        if (target < INT_MIN || target > INT_MAX)
            continue;
        if (const auto* moved = item->Origin->ItemWithValue(static_cast<int>(target)))
            result.Add(moved);
    }
    return ListValue(std::move(result));
}

} // namespace

const char* NativeFunctions::Name(NativeOp op) {
    switch (op) {
    case NativeOp::Add:
        return "+";
    case NativeOp::Subtract:
        return "-";
    case NativeOp::Divide:
        return "/";
    case NativeOp::Multiply:
        return "*";
    case NativeOp::Mod:
        return "%";
    case NativeOp::Negate:
        return "_";
    case NativeOp::Equal:
        return "==";
    case NativeOp::Greater:
        return ">";
    case NativeOp::Less:
        return "<";
    case NativeOp::GreaterThanOrEquals:
        return ">=";
    case NativeOp::LessThanOrEquals:
        return "<=";
    case NativeOp::NotEquals:
        return "!=";
    case NativeOp::Not:
        return "!";
    case NativeOp::And:
        return "&&";
    case NativeOp::Or:
        return "||";
    case NativeOp::Min:
        return "MIN";
    case NativeOp::Max:
        return "MAX";
    case NativeOp::Pow:
        return "POW";
    case NativeOp::Floor:
        return "FLOOR";
    case NativeOp::Ceiling:
        return "CEILING";
    case NativeOp::Int:
        return "INT";
    case NativeOp::Float:
        return "FLOAT";
    case NativeOp::Has:
        return "?";
    case NativeOp::Hasnt:
        return "!?";
    case NativeOp::Intersect:
        return "L^";
    case NativeOp::ListMin:
        return "LIST_MIN";
    case NativeOp::ListMax:
        return "LIST_MAX";
    case NativeOp::All:
        return "LIST_ALL";
    case NativeOp::Count:
        return "LIST_COUNT";
    case NativeOp::ValueOfList:
        return "LIST_VALUE";
    case NativeOp::Invert:
        return "LIST_INVERT";
    }
    return "?";
}

Value NativeFunctions::Call(NativeOp op, int arity, const Value* args) {
    bool hasList = false;
    for (int i = 0; i < arity; ++i) {
        if (args[i].Type == ValueType::Void || args[i].Type == ValueType::None)
            throw StoryException("Attempting to perform operation on a void value. Did you forget to 'return' a "
                                 "value from a function you called here?");
        if (args[i].Type == ValueType::List)
            hasList = true;
    }
    if (arity == 2 && hasList) {
        const Value& a = args[0];
        const Value& b = args[1];
        if ((op == NativeOp::Add || op == NativeOp::Subtract) && a.Type == ValueType::List && b.Type == ValueType::Int)
            return ListIncrement(op, *a.List, b.IntValue);
        if ((op == NativeOp::And || op == NativeOp::Or) && (a.Type != ValueType::List || b.Type != ValueType::List)) {
            bool x = a.IsTruthy();
            bool y = b.IsTruthy();
            return Value::MakeBool(op == NativeOp::And ? (x && y) : (x || y));
        }
        if (a.Type == ValueType::List && b.Type == ValueType::List)
            return CallListBinary(op, *a.List, *b.List);
        throw StoryException(std::string("Can not call use '") + Name(op) + "' operation on " +
                             Value::TypeName(a.Type) + " and " + Value::TypeName(b.Type));
    }
    ValueType type = ValueType::Int;
    for (int i = 0; i < arity; ++i)
        type = std::max(type, args[i].Type);
    if (arity == 1) {
        Value x = args[0].Cast(type);
        switch (type) {
        case ValueType::Int:
            return CallInt(op, x.IntValue, 0);
        case ValueType::Float:
            return CallFloat(op, x.FloatValue, 0);
        case ValueType::List:
            return CallListUnary(op, *x.List);
        default:
            Unsupported(op, type);
        }
    }
    Value x = args[0].Cast(type);
    Value y = args[1].Cast(type);
    switch (type) {
    case ValueType::Int:
        return CallInt(op, x.IntValue, y.IntValue);
    case ValueType::Float:
        return CallFloat(op, x.FloatValue, y.FloatValue);
    case ValueType::String:
        return CallString(op, *x.Text, *y.Text);
    case ValueType::DivertTarget:
        if (op == NativeOp::Equal)
            return Value::MakeBool(*x.Text == *y.Text);
        if (op == NativeOp::NotEquals)
            return Value::MakeBool(*x.Text != *y.Text);
        Unsupported(op, type);
    default:
        Unsupported(op, type);
    }
}

} // namespace Ink
