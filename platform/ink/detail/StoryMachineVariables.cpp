/*
 * Reads and writes story variables, which are globals kept by slot or temporaries kept by name in
 * a call stack frame. RawVariable does a single lookup without following pointers; VariableValue
 * and Assign repeat it to get from a `ref` parameter to the variable behind it. Context indexes
 * use one numbering throughout, with frames counted from 1, so that a pointer stays meaningful
 * after further frames are pushed. Frame lookups go to the last thread's call stack.
 */
#include "platform/ink/InkList.h"
#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

namespace {

// Variable pointers are followed at most this far: further, they are taken to point at each other.
constexpr int MAX_POINTER_CHAIN = 1000;

// An empty list assigned to a list variable keeps the variable's list type, so that LIST_ALL and
// LIST_INVERT on it still know the declaration.
void KeepListType(const Value& old, Value& value) {
    // A list that has entries or explicit origins is left as it is. Otherwise a copy gets the
    // origins, because the list is held by a shared pointer and other values may hold the same
    // one.
    if (old.Type == ValueType::List && value.Type == ValueType::List && value.List->Count() == 0 &&
        value.List->ExplicitOrigins().empty()) {
        auto typed = std::make_shared<InkList>(*value.List);
        typed->SetOrigins(old.List->Origins());
        value.List = std::move(typed);
    }
}

} // namespace

bool StoryMachine::GlobalExists(int slot) const {
    return GlobalOrDefault(slot) != nullptr;
}

int StoryMachine::GlobalSlotOf(const SharedString& name) const {
    return _content->GlobalSlot(*name);
}

const Value* StoryMachine::GlobalOrDefault(int slot) const {
    // Before the first assignment in this state a global reads as its declared initial value.
    if (slot < 0) {
        return nullptr;
    }
    const Value& current = _state.Globals[static_cast<size_t>(slot)];
    if (!current.IsNone()) {
        return &current;
    }
    // _defaultGlobals may be empty, so it is checked before it is indexed.
    if (!_defaultGlobals.empty() && !_defaultGlobals[static_cast<size_t>(slot)].IsNone()) {
        return &_defaultGlobals[static_cast<size_t>(slot)];
    }
    return nullptr;
}

// The result may point into the state, the defaults or `scratch`, so use it before any of them
// changes and keep `scratch` alive as long. Null means not found.
const Value* StoryMachine::RawVariable(const SharedString& name, int slot, int contextIndex, Value& scratch) const {
    // contextIndex: 0 global only, -1 global or else the current frame, n >= 1 the temporaries of frame n - 1.
    if (contextIndex == 0 || contextIndex == -1) {
        if (const Value* global = GlobalOrDefault(slot)) {
            return global;
        }
        if (const ListItemDefinition* item = _content->ListItemNamed(*name)) {
            scratch = Value::MakeList(std::make_shared<InkList>(item));
            return &scratch;
        }
        if (contextIndex == 0) {
            return nullptr;
        }
    }
    const auto& elements = _state.Threads.back().Elements;
    // With 3 frames, context -1 becomes frame 3 and reads elements[2], while context 2 reads
    // elements[1].
    size_t frame = contextIndex == -1 ? elements.size() : static_cast<size_t>(contextIndex);
    if (frame < 1 || frame > elements.size()) {
        return nullptr;
    }
    return elements[frame - 1].FindTemporary(name);
}

// Returns a copy, or a none value when the variable or the end of a pointer chain is not found.
Value StoryMachine::VariableValue(const SharedString& name, int slot, int contextIndex) const {
    Value scratch;
    const Value* raw = RawVariable(name, slot, contextIndex, scratch);
    for (int depth = 0; raw && raw->Type == ValueType::VariablePointer; ++depth) {
        // Depth starts at 0, so 1001 pointers are followed before the chain is taken for a loop.
        if (depth > MAX_POINTER_CHAIN) {
            Error("Variable pointers refer to each other in a loop");
        }
        raw = RawVariable(raw->Text, GlobalSlotOf(raw->Text), raw->ContextIndex, scratch);
    }
    return raw ? *raw : Value();
}

// Gives the 1-based number of the current frame, which RawVariable turns back into an index. 0
// means only that no temporary has the name; whether a global exists is not checked.
int StoryMachine::ContextForVariableNamed(const SharedString& name) const {
    if (CurrentElement().FindTemporary(name)) {
        return static_cast<int>(_state.Threads.back().Elements.size());
    }
    return 0;
}

Value StoryMachine::ResolveVariablePointer(const Value& pointer) const {
    // A pointer passed on (a `ref` parameter handed to another function) points at the original variable.
    int contextIndex = pointer.ContextIndex;
    if (contextIndex == -1) {
        contextIndex =
            GlobalExists(GlobalSlotOf(pointer.Text)) ? 0 : static_cast<int>(_state.Threads.back().Elements.size());
    }
    Value scratch;
    const Value* target = RawVariable(pointer.Text, GlobalSlotOf(pointer.Text), contextIndex, scratch);
    // One hop is enough, since a pointer was already resolved when its parameter was declared. If
    // f in frame 2 holds p pointing at global x and calls g(ref p), the pointer {p, 2} finds {x,
    // 0}, and g's parameter receives {x, 0}.
    if (target && target->Type == ValueType::VariablePointer) {
        return *target;
    }
    return Value::MakeVariablePointer(pointer.Text, contextIndex);
}

void StoryMachine::Assign(const VariableAssignmentObject* assignment, Value value) {
    SharedString name = assignment->Name;
    int slot = assignment->GlobalSlot;
    int contextIndex = -1;
    // A declaration says itself whether it is global. A plain assignment goes to the global if one
    // exists, and otherwise to a temporary.
    bool setGlobal = assignment->NewDeclaration ? assignment->Global : GlobalExists(slot);
    if (assignment->NewDeclaration) {
        if (value.Type == ValueType::VariablePointer) {
            value = ResolveVariablePointer(value);
        }
    } else {
        // Assigning to a `ref` parameter assigns to the variable it points at.
        Value scratch;
        for (int depth = 0;; ++depth) {
            const Value* existing = RawVariable(name, slot, contextIndex, scratch);
            if (!existing || existing->Type != ValueType::VariablePointer) {
                break;
            }
            if (depth > MAX_POINTER_CHAIN) {
                Error("Variable pointers refer to each other in a loop");
            }
            // Each hop replaces context, name and slot together, so that the write lands on the
            // variable the last pointer names. For p pointing at global x this gives context 0 and
            // the slot of x.
            contextIndex = existing->ContextIndex;
            name = existing->Text;
            slot = GlobalSlotOf(name);
            setGlobal = contextIndex == 0;
        }
    }
    if (setGlobal) {
        if (slot < 0) {
            Error("Assignment to an undeclared global variable '" + *name + "'");
        }
        SetGlobal(slot, std::move(value));
    } else {
        SetTemporary(name, std::move(value), assignment->NewDeclaration, contextIndex);
    }
}

void StoryMachine::SetGlobal(int slot, Value value) {
    // Has to come before the write, which replaces the old value whose list type is wanted.
    KeepListType(_state.Globals[static_cast<size_t>(slot)], value);
    _state.SetGlobal(slot, std::move(value));
}

void StoryMachine::SetTemporary(const SharedString& name, Value value, bool declareNew, int contextIndex) {
    auto& elements = CurrentThread().Elements;
    size_t frame = contextIndex == -1 ? elements.size() : static_cast<size_t>(contextIndex);
    if (frame < 1 || frame > elements.size()) {
        Error("Temporary variable '" + *name + "' has no call stack frame");
    }
    auto& temporaries = elements[frame - 1].Temporaries;
    for (auto& [existingName, existingValue] : temporaries) {
        // Comparing the shared pointers first spares the text comparison when both names are the
        // same string object. Declaring a name again overwrites its value, so a frame holds no
        // duplicates.
        if (existingName == name || *existingName == *name) {
            KeepListType(existingValue, value);
            existingValue = std::move(value);
            return;
        }
    }
    if (!declareNew) {
        Error("Could not find temporary variable to set: " + *name);
    }
    temporaries.emplace_back(name, std::move(value));
}

} // namespace Ink
