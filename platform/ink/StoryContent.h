#pragma once

#include "platform/ink/InkList.h"
#include "platform/ink/Value.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ink {

// What a piece of compiled content is. The runner switches on this instead of using virtual calls.
enum class ObjectKind : uint8_t {
    Container,
    Value,
    Glue,
    Void,
    Command,
    Native,
    Divert,
    ChoicePoint,
    VariableReference,
    ReadCount,
    VariableAssignment,
    Tag
};

enum class CommandType : uint8_t {
    EvalStart,
    EvalOutput,
    EvalEnd,
    Duplicate,
    PopEvaluatedValue,
    PopFunction,
    PopTunnel,
    BeginString,
    EndString,
    NoOp,
    ChoiceCount,
    Turns,
    TurnsSince,
    ReadCount,
    Random,
    SeedRandom,
    VisitIndex,
    SequenceShuffleIndex,
    StartThread,
    Done,
    End,
    ListFromInt,
    ListRange,
    ListRandom
};

enum class NativeOp : uint8_t {
    Add,
    Subtract,
    Divide,
    Multiply,
    Mod,
    Negate,
    Equal,
    Greater,
    Less,
    GreaterThanOrEquals,
    LessThanOrEquals,
    NotEquals,
    Not,
    And,
    Or,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    Has,
    Hasnt,
    Intersect,
    ListMin,
    ListMax,
    All,
    Count,
    ValueOfList,
    Invert
};

enum class PushPopType : uint8_t { Tunnel = 0, Function = 1, FunctionEvaluationFromGame = 2 };

struct Container;

struct Object {
    ObjectKind Kind;
    Container* Parent = nullptr;
    int32_t IndexInParent = -1; // -1: a named-only child, not in the parent's ordered content
    explicit Object(ObjectKind k) : Kind(k) {}
};

// A position in the content: an element of a container, or (index -1) the container itself.
struct Pointer {
    const Ink::Container* Container = nullptr;
    int32_t Index = -1;

    bool IsNull() const { return Container == nullptr; }
    const Object* Resolve() const;
    bool operator==(const Pointer& o) const { return Container == o.Container && Index == o.Index; }
    static Pointer StartOf(const Ink::Container* c) { return Pointer{c, 0}; }
};

struct Container : Object {
    static constexpr uint8_t VISITS = 0x1;
    static constexpr uint8_t TURNS = 0x2;
    static constexpr uint8_t COUNT_START_ONLY = 0x4;

    std::vector<Object*> Content;
    // Sorted by name; array children with names included. Views of the children's own names.
    std::vector<std::pair<std::string_view, Object*>> Named;
    std::string Name;
    uint8_t Flags = 0;
    int32_t CountSlot = -1; // index into the state's visit and turn tables when counted

    Container() : Object(ObjectKind::Container) {}
    bool CountsVisits() const { return Flags & VISITS; }
    bool CountsTurns() const { return Flags & TURNS; }
    bool CountsAtStartOnly() const { return Flags & COUNT_START_ONLY; }
    Object* ChildNamed(std::string_view n) const;
};

struct ValueObject : Object {
    enum WhitespaceKind : uint8_t { NEWLINE, INLINE_WHITESPACE, NON_WHITESPACE };
    Ink::Value Value;
    uint8_t Whitespace = NON_WHITESPACE; // for strings
    ValueObject() : Object(ObjectKind::Value) {}
};

struct CommandObject : Object {
    CommandType Command;
    explicit CommandObject(CommandType c) : Object(ObjectKind::Command), Command(c) {}
};

struct NativeObject : Object {
    NativeOp Op;
    uint8_t Arity;
    NativeObject(NativeOp o, uint8_t a) : Object(ObjectKind::Native), Op(o), Arity(a) {}
};

struct DivertObject : Object {
    std::string TargetPath; // as written (a variable name for variable targets, a function name for externals)
    Pointer Target;         // resolved at load for fixed targets
    SharedString Variable;  // variable holding the target
    bool VariableTarget = false;
    bool Conditional = false;
    bool External = false;
    bool Pushes = false;
    PushPopType PushType = PushPopType::Function;
    int32_t ExternalArgs = 0;
    DivertObject() : Object(ObjectKind::Divert) {}
};

struct ChoicePointObject : Object {
    static constexpr int HAS_CONDITION = 0x1;
    static constexpr int HAS_START_CONTENT = 0x2;
    static constexpr int HAS_CHOICE_ONLY_CONTENT = 0x4;
    static constexpr int INVISIBLE_DEFAULT = 0x8;
    static constexpr int ONCE_ONLY = 0x10;
    std::string PathOnChoice;
    const Container* Target = nullptr;
    int Flags = 0;
    ChoicePointObject() : Object(ObjectKind::ChoicePoint) {}
};

struct VariableReferenceObject : Object {
    SharedString Name;
    int32_t GlobalSlot = -1;
    Value ListItem; // set when the name is a list item ("item" or "List.item")
    VariableReferenceObject() : Object(ObjectKind::VariableReference) {}
};

struct ReadCountObject : Object {
    std::string Path;
    const Container* Target = nullptr;
    ReadCountObject() : Object(ObjectKind::ReadCount) {}
};

struct VariableAssignmentObject : Object {
    SharedString Name;
    int32_t GlobalSlot = -1;
    bool Global = false;
    bool NewDeclaration = false;
    VariableAssignmentObject() : Object(ObjectKind::VariableAssignment) {}
};

struct TagObject : Object {
    SharedString Text;
    TagObject() : Object(ObjectKind::Tag) {}
};

// The immutable, parsed form of one compiled story: the content tree with its paths resolved, the list
// declarations, the global variable names and the counted containers. Built once from the JSON text and
// shared (read-only) by every Story made from it.
class StoryContent {
public:
    static constexpr int MIN_INK_VERSION = 18;
    static constexpr int MAX_INK_VERSION = 20;

    // Parses compiled story JSON. Throws StoryException for malformed text or an unsupported inkVersion.
    static std::shared_ptr<const StoryContent> Load(std::string_view json);

    const Container* Root() const { return _root; }
    const Container* GlobalDecl() const { return _globalDecl; }

    // Content at a path such as "knot.stitch.0" (absolute). Null pointer when it does not exist.
    Pointer PointerAtPath(std::string_view path) const;
    const Object* ObjectAtPath(std::string_view path) const;
    // The container a path names, or nullptr.
    const Container* ContainerAtPath(std::string_view path) const;
    static std::string PathOf(const Object* obj);
    static std::string PathOf(const Pointer& p);
    const Container* KnotNamed(std::string_view name) const;

    int GlobalCount() const { return static_cast<int>(_globalNames.size()); }
    int GlobalSlot(std::string_view name) const;
    const SharedString& GlobalName(int slot) const { return _globalNames[static_cast<size_t>(slot)]; }

    int CountSlotCount() const { return static_cast<int>(_counted.size()); }
    const Container* CountedContainer(int slot) const { return _counted[static_cast<size_t>(slot)]; }

    const ListDefinition* ListNamed(std::string_view name) const;
    // "List.item" or "item" (first declaration that has it).
    const ListItemDefinition* ListItemNamed(std::string_view name) const;
    // A variable name interned so that temporaries compare by pointer.
    SharedString Intern(std::string_view name) const;

private:
    friend class StoryLoader;

    Container* _root = nullptr;
    const Container* _globalDecl = nullptr;
    std::deque<Container> _containers;
    std::deque<ValueObject> _values;
    std::deque<CommandObject> _commands;
    std::deque<NativeObject> _natives;
    std::deque<DivertObject> _diverts;
    std::deque<ChoicePointObject> _choicePoints;
    std::deque<VariableReferenceObject> _varRefs;
    std::deque<ReadCountObject> _readCounts;
    std::deque<VariableAssignmentObject> _varAssigns;
    std::deque<TagObject> _tags;
    std::deque<Object> _simple; // glue and void
    std::vector<SharedString> _globalNames;
    std::unordered_map<std::string_view, int> _globalSlots; // views of _globalNames
    std::vector<const Container*> _counted;
    std::deque<ListDefinition> _lists;
    std::deque<ListItemDefinition> _listItems;
    std::unordered_map<std::string_view, const ListItemDefinition*> _listItemsByName; // "item" and "List.item"
    mutable std::unordered_map<std::string_view, SharedString> _interned;             // views of the values
};

} // namespace Ink
