#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

// Readable, fully qualified C++ names of types for log lines ("Parlune::Core::ResourceService"),
// made by demangling the compiler's type names. Falls back to the raw name when it cannot demangle.
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    static std::string Of(std::type_index type);

    // The name of the most derived class of `object` (it must be polymorphic to give more than its static type).
    template <typename T>
    static std::string OfObject(const T& object) {
        return Of(typeid(object));
    }

    template <typename T>
    static std::string Of() {
        return Of(typeid(T));
    }

private:
    static std::string Demangle(const char* mangledName);
};

} // namespace Engine
