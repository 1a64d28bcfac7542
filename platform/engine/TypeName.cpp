/*
 * Turns type information into readable text by passing the raw name through the C++ ABI demangler.
 */
#include "platform/engine/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string TypeName::Of(const std::type_info& type) {
    return Demangle(type.name());
}

std::string TypeName::Of(std::type_index type) {
    return Demangle(type.name());
}

std::string TypeName::Demangle(const char* mangledName) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it; the return copies
    // the text first.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || demangled == nullptr) {
        return mangledName;
    }
    return demangled.get();
}

} // namespace Engine
