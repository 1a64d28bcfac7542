/*
 * Builds, tests, prints and converts ink values. Each factory starts from an empty Value and sets
 * the type tag along with the members that go with it; IsTruthy(), ToString() and Cast() switch on
 * that tag before reading, because the numeric members share storage in a union. String, divert
 * target, variable pointer and list values need a non-null pointer, since it is dereferenced
 * without a check. Cast() and ToString() both format floats with FormatFloat(), so a number reads
 * the same joined to a string or printed alone.
 */
#include "platform/ink/Value.h"

#include "platform/ink/InkList.h"
#include "platform/ink/StoryException.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Ink {

Value Value::MakeInt(int32_t v) {
    Value r;
    r.Type = ValueType::Int;
    r.IntValue = v;
    return r;
}

Value Value::MakeFloat(double v) {
    Value r;
    r.Type = ValueType::Float;
    r.FloatValue = v;
    return r;
}

Value Value::MakeBool(bool v) {
    Value r;
    r.Type = ValueType::Bool;
    r.BoolValue = v;
    return r;
}

Value Value::MakeString(SharedString s) {
    Value r;
    r.Type = ValueType::String;
    r.Text = std::move(s);
    return r;
}

Value Value::MakeString(std::string s) {
    return MakeString(std::make_shared<const std::string>(std::move(s)));
}

Value Value::MakeDivertTarget(SharedString path) {
    Value r;
    r.Type = ValueType::DivertTarget;
    r.Text = std::move(path);
    return r;
}

Value Value::MakeVariablePointer(SharedString name, int32_t contextIndex) {
    Value r;
    r.Type = ValueType::VariablePointer;
    r.Text = std::move(name);
    r.ContextIndex = contextIndex;
    return r;
}

Value Value::MakeList(std::shared_ptr<const InkList> list) {
    Value r;
    r.Type = ValueType::List;
    r.List = std::move(list);
    return r;
}

Value Value::MakeVoid() {
    Value r;
    r.Type = ValueType::Void;
    return r;
}

bool Value::IsTruthy() const {
    switch (Type) {
    case ValueType::Int:
        return IntValue != 0;
    case ValueType::Float:
        // NaN compares unequal to zero, so it counts as true; -0.0 counts as false.
        return FloatValue != 0.0;
    case ValueType::Bool:
        return BoolValue;
    case ValueType::String:
        return !Text->empty();
    case ValueType::List:
        return List->Count() > 0;
    // Divert targets, variable pointers, Void and None are all false; PopCondition() rejects a
    // divert target before asking.
    default:
        return false;
    }
}

std::string Value::ToString() const {
    switch (Type) {
    case ValueType::Int:
        return std::to_string(IntValue);
    case ValueType::Float:
        return FormatFloat(FloatValue);
    case ValueType::Bool:
        return BoolValue ? "true" : "false";
    case ValueType::String:
        return *Text;
    case ValueType::List:
        return List->ToString();
    case ValueType::DivertTarget:
        return "DivertTargetValue(" + *Text + ")";
    case ValueType::VariablePointer:
        return "VariablePointerValue(" + *Text + ")";
    // None and Void print as nothing.
    default:
        return "";
    }
}

const char* Value::TypeName(ValueType type) {
    switch (type) {
    case ValueType::None:
        return "None";
    case ValueType::Void:
        return "Void";
    case ValueType::Bool:
        return "Bool";
    case ValueType::Int:
        return "Int";
    case ValueType::Float:
        return "Float";
    case ValueType::List:
        return "List";
    case ValueType::String:
        return "String";
    case ValueType::DivertTarget:
        return "DivertTarget";
    case ValueType::VariablePointer:
        return "VariablePointer";
    }
    // Reached only for a number outside the enum; with no default case above, a compiler can warn
    // when a new type has no name.
    return "?";
}

Value Value::Cast(ValueType to) const {
    // Holds for every type, so even a list or Void can be cast to itself.
    if (to == Type)
        return *this;
    // Declared to return Value so that a case can end in "return bad()", although it throws
    // instead of returning.
    auto bad = [&]() -> Value {
        throw StoryException("Can't cast " + ToString() + " from " + TypeName(Type) + " to " + TypeName(to));
    };
    switch (Type) {
    case ValueType::Bool:
        if (to == ValueType::Int)
            return MakeInt(BoolValue ? 1 : 0);
        if (to == ValueType::Float)
            return MakeFloat(BoolValue ? 1.0 : 0.0);
        if (to == ValueType::String)
            return MakeString(std::string(BoolValue ? "true" : "false"));
        return bad();
    case ValueType::Int:
        if (to == ValueType::Bool)
            return MakeBool(IntValue != 0);
        if (to == ValueType::Float)
            return MakeFloat(static_cast<double>(IntValue));
        if (to == ValueType::String)
            return MakeString(std::to_string(IntValue));
        return bad();
    case ValueType::Float:
        if (to == ValueType::Bool)
            return MakeBool(FloatValue != 0.0);
        if (to == ValueType::Int)
            return MakeInt(static_cast<int32_t>(FloatValue));
        if (to == ValueType::String)
            return MakeString(FormatFloat(FloatValue));
        return bad();
    case ValueType::String:
        // The whole text must be a number that fits: "12" gives 12, while "12a", " 12", "+12",
        // "3000000000" and an empty text miss the return and end in bad() below.
        if (to == ValueType::Int) {
            int32_t v = 0;
            auto [p, ec] = std::from_chars(Text->data(), Text->data() + Text->size(), v);
            if (ec == std::errc() && p == Text->data() + Text->size())
                return MakeInt(v);
        }
        if (to == ValueType::Float) {
            double v = 0;
            auto [p, ec] = std::from_chars(Text->data(), Text->data() + Text->size(), v);
            if (ec == std::errc() && p == Text->data() + Text->size())
                return MakeFloat(v);
        }
        return bad();
    default:
        return bad();
    }
}

std::string FormatFloat(double v) {
    // NaN and the infinities leave first, as their to_chars() text has no exponent for the parsing
    // below to find.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    // Catches -0.0 too, which prints without its sign.
    if (v == 0)
        return "0";
    // Shortest round-trip digits in scientific form: d.ddde±x
    char buf[64];
    // A double takes at most 24 characters in this form, so the buffer can't run out and the error
    // code isn't checked.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    // atoi() accepts the plus sign of an exponent such as "+03", which from_chars() would reject.
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    // The magnitude is the digits read as an integer, times ten to the power n - k; the branches
    // below only decide where the point goes.
    int k = static_cast<int>(digits.size());
    int n = exponent + 1; // position of the decimal point relative to the digits
    std::string out;
    if (negative)
        out += '-';
    // No digit lies after the point: 1500 is "1.5e+03", so the digits are "15", k = 2, n = 4, and
    // two zeros are added.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 12.5 has the digits "125" and n = 2, which gives "12", the point, then "5".
        out.append(digits, 0, static_cast<size_t>(n));
        out += '.';
        out.append(digits, static_cast<size_t>(n), std::string::npos);
    } else if (-6 < n && n <= 0) {
        // 0.05 has the digit "5" and n = -1, so one zero goes between the point and the digit.
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        // Here n is above 21 or below -5: 1e21 has n = 22 and gives "1e+21", 1.5e-7 has n = -6 and
        // gives "1.5e-7".
        int e = n - 1;
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += e < 0 ? "e-" : "e+";
        out += std::to_string(e < 0 ? -e : e);
    }
    return out;
}

std::string FormatFloatForJson(double v) {
    // JSON has no spelling for NaN or infinity, so they are written as zero and the original value
    // is lost.
    if (!std::isfinite(v))
        return "0.0";
    std::string s = FormatFloat(v);
    // An exponent is enough to mark a float: "1e+21" stays as it is, while "3" becomes "3.0".
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

} // namespace Ink
