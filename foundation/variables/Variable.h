#pragma once

#include <string>
#include <utility>

namespace Korvexa::Variables {

// A value asset: one value of type T that scenes can share by reference and read or write through Value.
// It holds the value only; nothing is raised when it changes.
template <typename T>
class Variable {
public:
    Variable() = default;
    explicit Variable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

private:
    T _value{};
};

// The four kinds the content can hold. They differ only in their value's type, so they are one template.
using BoolVariable = Variable<bool>;
using FloatVariable = Variable<float>;
using IntVariable = Variable<int>;
using StringVariable = Variable<std::string>;

} // namespace Korvexa::Variables
