#pragma once

#include "platform/ink/StoryContent.h"
#include "platform/ink/Value.h"

namespace Ink {

// ink's operators and built-in functions on values: the types are coerced as the reference runtime does
// (bool < int < float < string; lists combine only with lists, except list +/- int and and/or), and the
// results keep ink's types (comparisons give bools, int/int divides as integers).
class NativeFunctions {
public:
    // args holds `arity` values, the first parameter first. Throws StoryException on a bad operation.
    static Value Call(NativeOp op, int arity, const Value* args);
    static const char* Name(NativeOp op);
};

} // namespace Ink
