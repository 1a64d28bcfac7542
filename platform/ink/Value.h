#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ink {

class InkList;

using SharedString = std::shared_ptr<const std::string>;

// The types of ink values, in the order binary operators coerce them (a higher type wins).
// None marks "no value" (an unset variable slot); Void is what a function without a return value gives.
enum class ValueType : int8_t {
    None = -3,
    Void = -2,
    Bool = -1,
    Int = 0,
    Float = 1,
    List = 2,
    String = 3,
    DivertTarget = 4,
    VariablePointer = 5,
};

// One ink value: on the evaluation stack, in a variable, in the story's content. Cheap to copy: text and
// lists are shared and never changed once made.
struct Value {
    ValueType Type = ValueType::None;
    int32_t ContextIndex = 0; // VariablePointer: 0 global, n >= 1 temporaries of call stack element n - 1
    union {
        int32_t IntValue;
        double FloatValue;
        bool BoolValue;
    };
    SharedString Text;                   // String text, DivertTarget path, VariablePointer variable name
    std::shared_ptr<const InkList> List; // List

    Value() : IntValue(0) {}

    static Value MakeInt(int32_t v);
    static Value MakeFloat(double v);
    static Value MakeBool(bool v);
    static Value MakeString(SharedString s);
    static Value MakeString(std::string s);
    static Value MakeDivertTarget(SharedString path);
    static Value MakeVariablePointer(SharedString name, int32_t contextIndex);
    static Value MakeList(std::shared_ptr<const InkList> list);
    static Value MakeVoid();

    bool IsNone() const { return Type == ValueType::None; }
    bool IsNumeric() const { return Type == ValueType::Int || Type == ValueType::Float; }
    // Truth as conditions see it: non-zero numbers, non-empty strings and lists, true.
    bool IsTruthy() const;
    // The text that `out` prints for this value.
    std::string ToString() const;
    // The value converted to a type, as binary operators and string concatenation convert.
    Value Cast(ValueType to) const;

    static const char* TypeName(ValueType type);
};

// Formats a float as the reference player prints it: shortest text that reads back as the same double,
// integral values without decimals, exponent form only for very large or very small magnitudes.
std::string FormatFloat(double v);

// Formats a float for JSON so that it reads back as a float ("3.0", never "3").
std::string FormatFloatForJson(double v);

} // namespace Ink
