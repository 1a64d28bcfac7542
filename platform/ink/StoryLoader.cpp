/*
 * Builds a story's content tree from its compiled JSON in two passes. Load() checks the version,
 * reads the list definitions and then builds containers and their elements recursively, putting
 * each object that refers to a path or a variable in a pending queue. Resolve() works through
 * those queues once the whole tree exists, because a path may lead to content further on and a
 * global may be declared after its first use. The objects live in the content's deques, whose
 * elements do not move as more are added, so the raw pointers and string views between them hold.
 * Damaged structure is refused with a StoryException.
 */
#include "platform/ink/StoryLoader.h"

#include "platform/ink/StoryException.h"

#include <algorithm>
#include <charconv>

namespace Ink {

namespace {

// A container's name is one component of the paths that diverts and saved states use: a "." inside it, or
// a name that is the parent step "^", would make its path name another place, so the content is damaged.
std::string_view CheckedName(std::string_view name) {
    if (name.find('.') != std::string_view::npos || name == "^")
        throw StoryException("Container name \"" + std::string(name) + "\" is not one path component");
    return name;
}

// What a bare string in the content stands for. Kind tells how to read Code: as a CommandType or
// as a NativeOp. Glue and void need no more than the kind and leave it 0. Arity matters for
// natives alone.
struct NamedCode {
    ObjectKind Kind;
    uint8_t Code;
    uint8_t Arity;
};

const std::unordered_map<std::string_view, NamedCode>& StringCodes() {
    // Built on first use and then shared by every load. The keys are views of string literals,
    // which live as long as the program. Minus has two spellings, since a string alone must fix
    // the arity: "-" subtracts two values and "_" negates one.
    static const std::unordered_map<std::string_view, NamedCode> codes = {
        {"ev", {ObjectKind::Command, static_cast<uint8_t>(CommandType::EvalStart), 0}},
        {"out", {ObjectKind::Command, static_cast<uint8_t>(CommandType::EvalOutput), 0}},
        {"/ev", {ObjectKind::Command, static_cast<uint8_t>(CommandType::EvalEnd), 0}},
        {"du", {ObjectKind::Command, static_cast<uint8_t>(CommandType::Duplicate), 0}},
        {"pop", {ObjectKind::Command, static_cast<uint8_t>(CommandType::PopEvaluatedValue), 0}},
        {"~ret", {ObjectKind::Command, static_cast<uint8_t>(CommandType::PopFunction), 0}},
        {"->->", {ObjectKind::Command, static_cast<uint8_t>(CommandType::PopTunnel), 0}},
        {"str", {ObjectKind::Command, static_cast<uint8_t>(CommandType::BeginString), 0}},
        {"/str", {ObjectKind::Command, static_cast<uint8_t>(CommandType::EndString), 0}},
        {"nop", {ObjectKind::Command, static_cast<uint8_t>(CommandType::NoOp), 0}},
        {"choiceCnt", {ObjectKind::Command, static_cast<uint8_t>(CommandType::ChoiceCount), 0}},
        {"turn", {ObjectKind::Command, static_cast<uint8_t>(CommandType::Turns), 0}},
        {"turns", {ObjectKind::Command, static_cast<uint8_t>(CommandType::TurnsSince), 0}},
        {"readc", {ObjectKind::Command, static_cast<uint8_t>(CommandType::ReadCount), 0}},
        {"rnd", {ObjectKind::Command, static_cast<uint8_t>(CommandType::Random), 0}},
        {"srnd", {ObjectKind::Command, static_cast<uint8_t>(CommandType::SeedRandom), 0}},
        {"visit", {ObjectKind::Command, static_cast<uint8_t>(CommandType::VisitIndex), 0}},
        {"seq", {ObjectKind::Command, static_cast<uint8_t>(CommandType::SequenceShuffleIndex), 0}},
        {"thread", {ObjectKind::Command, static_cast<uint8_t>(CommandType::StartThread), 0}},
        {"done", {ObjectKind::Command, static_cast<uint8_t>(CommandType::Done), 0}},
        {"end", {ObjectKind::Command, static_cast<uint8_t>(CommandType::End), 0}},
        {"listInt", {ObjectKind::Command, static_cast<uint8_t>(CommandType::ListFromInt), 0}},
        {"range", {ObjectKind::Command, static_cast<uint8_t>(CommandType::ListRange), 0}},
        {"lrnd", {ObjectKind::Command, static_cast<uint8_t>(CommandType::ListRandom), 0}},
        {"+", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Add), 2}},
        {"-", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Subtract), 2}},
        {"/", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Divide), 2}},
        {"*", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Multiply), 2}},
        {"%", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Mod), 2}},
        {"_", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Negate), 1}},
        {"==", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Equal), 2}},
        {">", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Greater), 2}},
        {"<", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Less), 2}},
        {">=", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::GreaterThanOrEquals), 2}},
        {"<=", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::LessThanOrEquals), 2}},
        {"!=", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::NotEquals), 2}},
        {"!", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Not), 1}},
        {"&&", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::And), 2}},
        {"||", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Or), 2}},
        {"MIN", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Min), 2}},
        {"MAX", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Max), 2}},
        {"POW", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Pow), 2}},
        {"FLOOR", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Floor), 1}},
        {"CEILING", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Ceiling), 1}},
        {"INT", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Int), 1}},
        {"FLOAT", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Float), 1}},
        {"?", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Has), 2}},
        {"!?", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Hasnt), 2}},
        {"L^", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Intersect), 2}},
        {"LIST_MIN", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::ListMin), 1}},
        {"LIST_MAX", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::ListMax), 1}},
        {"LIST_ALL", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::All), 1}},
        {"LIST_COUNT", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Count), 1}},
        {"LIST_VALUE", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::ValueOfList), 1}},
        {"LIST_INVERT", {ObjectKind::Native, static_cast<uint8_t>(NativeOp::Invert), 1}},
        {"<>", {ObjectKind::Glue, 0, 0}},
        {"void", {ObjectKind::Void, 0, 0}},
    };
    return codes;
}

// True only when the whole text is a number, so "2b" fails although out may already hold 2. A
// number too large for an int fails as well and is then treated as a name. "-1" does parse, which
// is why callers check the range themselves.
bool ParseIndex(std::string_view s, int& out) {
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

} // namespace

// Only a lone "\n" is a newline. "\n\n" counts as non-whitespace, since the loop accepts just
// spaces and tabs, and empty text counts as inline whitespace because the loop finds nothing
// against it.
ValueObject::WhitespaceKind StoryLoader::Classify(std::string_view text) {
    if (text == "\n")
        return ValueObject::NEWLINE;
    for (char c : text) {
        if (c != ' ' && c != '\t')
            return ValueObject::NON_WHITESPACE;
    }
    return ValueObject::INLINE_WHITESPACE;
}

// Returns true for an absolute path and false for one with a leading ".", which is removed:
// ".^.^.2" gives "^", "^", "2" and false. The components are views into path, so the text behind
// it must outlive them.
bool StoryLoader::SplitPath(std::string_view path, std::vector<std::string_view>& components) {
    components.clear();
    bool relative = !path.empty() && path[0] == '.';
    if (relative)
        path.remove_prefix(1);
    // A trailing "." adds no component, as nothing is left after it: "a." gives just "a". A
    // doubled one inside does: "a..b" gives "a", an empty component and "b".
    while (!path.empty()) {
        size_t dot = path.find('.');
        components.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        path.remove_prefix(dot + 1);
    }
    return !relative;
}

void StoryLoader::Load(std::string_view json) {
    // Skips a UTF-8 byte order mark before parsing. The casts are needed because char may be
    // signed, and 0xEF would then compare as a negative number and not match.
    if (json.size() >= 3 && static_cast<unsigned char>(json[0]) == 0xEF &&
        static_cast<unsigned char>(json[1]) == 0xBB && static_cast<unsigned char>(json[2]) == 0xBF)
        json.remove_prefix(3);
    JsonDocument doc(json);
    const auto& top = doc.Root();
    if (top.Type != JsonDocument::Type::Object)
        throw StoryException("Story JSON must be an object with \"inkVersion\" and \"root\"");
    const auto* version = doc.Find(top, "inkVersion");
    if (!version || version->Type != JsonDocument::Type::Int)
        throw StoryException("Story JSON has no \"inkVersion\"; this runtime reads inkVersion " +
                             std::to_string(StoryContent::MIN_INK_VERSION) + " to " +
                             std::to_string(StoryContent::MAX_INK_VERSION));
    // Checked before any content is built, so a story of another version fails with this message
    // and not with one about some element it does not know.
    if (version->Integer < StoryContent::MIN_INK_VERSION || version->Integer > StoryContent::MAX_INK_VERSION)
        throw StoryException("Story has inkVersion " + std::to_string(version->Integer) +
                             "; this runtime reads inkVersion " + std::to_string(StoryContent::MIN_INK_VERSION) +
                             " to " + std::to_string(StoryContent::MAX_INK_VERSION));
    const auto* root = doc.Find(top, "root");
    if (!root || root->Type != JsonDocument::Type::Array)
        throw StoryException("Story JSON has no \"root\" container");
    // The lists must come before the tree: a list value in the content looks up its items while it
    // is being built. A story without "listDefs" simply has none.
    if (const auto* lists = doc.Find(top, "listDefs"))
        LoadLists(doc, *lists);
    // The root has no parent and no index, which is where PathOf() stops climbing.
    _content._root = BuildContainer(doc, *root, nullptr, -1, 0);
    // Needs _root to be set, since absolute paths start from it, and the tree to be finished, so
    // that every global has its slot.
    Resolve(_content._root);
    // A divert target held as a value ends up in saved states, whose reader takes only paths of this story;
    // the compiler writes only paths that exist, so one that names nothing is damaged content, refused here
    // rather than in a save that then cannot be read again.
    for (const ValueObject& value : _content._values) {
        if (value.Value.Type == ValueType::DivertTarget && _content.PointerAtPath(*value.Value.Text).IsNull())
            throw StoryException("Divert target value to unknown path \"" + *value.Value.Text + "\" in story JSON");
    }
    // Stays null when the root has no container of that name.
    if (auto* decl = _content._root->ChildNamed("global decl"); decl && decl->Kind == ObjectKind::Container)
        _content._globalDecl = static_cast<const Container*>(decl);
}

// Reads a table of lists, each a table of item names and integers. {"Colour": {"red": 1}} gives a
// list "Colour" holding one item with Name "red", FullName "Colour.red" and Value 1.
void StoryLoader::LoadLists(const JsonDocument& doc, const JsonDocument::Node& node) {
    if (node.Type != JsonDocument::Type::Object)
        throw StoryException("\"listDefs\" must be an object");
    for (uint32_t i = 0; i < node.Count; ++i) {
        // This reference and the item pointers below stay valid while more lists and items are
        // appended, because a deque does not move its elements at emplace_back. Item origins and
        // the name table depend on that.
        auto& def = _content._lists.emplace_back();
        def.Name = std::string(doc.KeyAt(node, i).text());
        const auto& items = doc.ValueAt(node, i);
        if (items.Type != JsonDocument::Type::Object)
            throw StoryException("List definition \"" + def.Name + "\" must be an object");
        for (uint32_t k = 0; k < items.Count; ++k) {
            const auto& v = doc.ValueAt(items, k);
            if (v.Type != JsonDocument::Type::Int)
                throw StoryException("List item value in \"" + def.Name + "\" must be an integer");
            auto& item = _content._listItems.emplace_back();
            item.Name = std::string(doc.KeyAt(items, k).text());
            item.FullName = def.Name + "." + item.Name;
            item.Value = static_cast<int>(v.Integer);
            item.Origin = &def;
            def.Items.push_back(&item);
            // The keys are views of the item's own strings, so both names must be set before this
            // and not change afterwards. If two lists have a "red", the bare name leads to the
            // first and each full name to its own item.
            _content._listItemsByName.emplace(item.FullName, &item);
            _content._listItemsByName.emplace(item.Name, &item); // the first declaration keeps a bare name
        }
    }
}

// Builds a container from an array whose last element is not content but null or an object with
// flags, a name and named children. ["^Hi", "\n", {"#f": 1, "#n": "g"}] gives two elements, flags
// 1 and the name "g". An empty array gives an empty container. An index of -1 marks a child
// reached by name alone.
Container* StoryLoader::BuildContainer(const JsonDocument& doc, const JsonDocument::Node& node, Container* parent,
                                       int32_t index, int depth) {
    // The pointer survives the recursive calls below, which append more containers to the same
    // deque.
    Container* c = &_content._containers.emplace_back();
    c->Parent = parent;
    c->IndexInParent = index;
    uint32_t n = node.Count;
    if (n > 0) {
        const auto& last = doc.At(node, n - 1);
        uint32_t contentCount = n - 1;
        if (last.Type != JsonDocument::Type::Null && last.Type != JsonDocument::Type::Object)
            throw StoryException("A container's last element must be null or an object");
        c->Content.reserve(contentCount);
        for (uint32_t i = 0; i < contentCount; ++i) {
            Object* child = BuildObject(doc, doc.At(node, i), c, static_cast<int32_t>(i), depth + 1);
            // BuildObject() returns null for a JSON null, which is allowed only as the closing
            // element.
            if (!child)
                throw StoryException("Unexpected null in container content");
            c->Content.push_back(child);
            // The child is finished here, its own "#n" included, so its name can be entered. The
            // entry is a view of that name, which is not changed again.
            if (child->Kind == ObjectKind::Container) {
                auto* cc = static_cast<Container*>(child);
                if (!cc->Name.empty())
                    c->Named.emplace_back(cc->Name, cc);
            }
        }
        if (last.Type == JsonDocument::Type::Object) {
            for (uint32_t i = 0; i < last.Count; ++i) {
                std::string_view key = doc.KeyAt(last, i).text();
                const auto& v = doc.ValueAt(last, i);
                if (key == "#f") {
                    if (v.Type != JsonDocument::Type::Int)
                        throw StoryException("Container flags must be an integer");
                    // The flags are bits: 5 is VISITS (1) with COUNT_START_ONLY (4).
                    c->Flags = static_cast<uint8_t>(v.Integer);
                } else if (key == "#n") {
                    if (v.Type != JsonDocument::Type::String)
                        throw StoryException("Container name must be a string");
                    // The container enters nothing in its parent here; the parent does that after
                    // this call returns.
                    c->Name = std::string(CheckedName(v.text()));
                } else {
                    if (v.Type != JsonDocument::Type::Array)
                        throw StoryException("Named content \"" + std::string(key) + "\" must be a container");
                    // The key names the child, replacing any "#n" the child gave itself. The name
                    // has to be stored before the next line takes a view of it, since key belongs
                    // to the JSON document and does not outlive the load.
                    Container* child = BuildContainer(doc, v, c, -1, depth + 1);
                    child->Name = std::string(CheckedName(key));
                    c->Named.emplace_back(child->Name, child);
                }
            }
        }
    }
    // ChildNamed() searches by halving, so the order must be set once both the array children and
    // the named-only ones are in.
    std::sort(c->Named.begin(), c->Named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Slots are handed out as containers are finished, so inner ones come first: a counted
    // container inside another counted one gets 0 and the outer one 1. COUNT_START_ONLY alone
    // earns no slot, and CountSlot then stays -1.
    if (c->Flags & (Container::VISITS | Container::TURNS)) {
        c->CountSlot = static_cast<int32_t>(_content._counted.size());
        _content._counted.push_back(c);
    }
    return c;
}

Object* StoryLoader::BuildObject(const JsonDocument& doc, const JsonDocument::Node& node, Container* parent,
                                 int32_t index, int depth) {
    Object* obj = nullptr;
    switch (node.Type) {
    case JsonDocument::Type::Array:
        // Returns at once because BuildContainer() sets parent and index itself, before it builds
        // the children.
        return BuildContainer(doc, node, parent, index, depth);
    case JsonDocument::Type::String:
        obj = BuildFromString(node.text());
        break;
    case JsonDocument::Type::Int: {
        auto* v = &_content._values.emplace_back();
        // Ink integers have 32 bits, so a larger whole number becomes a float: 2147483647 stays an
        // int and 2147483648 turns into a float.
        if (node.Integer >= INT32_MIN && node.Integer <= INT32_MAX)
            v->Value = Value::MakeInt(static_cast<int32_t>(node.Integer));
        else
            v->Value = Value::MakeFloat(static_cast<double>(node.Integer));
        obj = v;
        break;
    }
    case JsonDocument::Type::Float: {
        auto* v = &_content._values.emplace_back();
        v->Value = Value::MakeFloat(node.Number);
        obj = v;
        break;
    }
    case JsonDocument::Type::Bool: {
        auto* v = &_content._values.emplace_back();
        v->Value = Value::MakeBool(node.Boolean);
        obj = v;
        break;
    }
    case JsonDocument::Type::Object:
        obj = BuildFromObject(doc, node);
        break;
    case JsonDocument::Type::Null:
        // Left to the caller, which reports it as an error.
        return nullptr;
    }
    // Set here for every kind but containers. Resolve() depends on it, since a relative path in a
    // leaf object starts from its parent.
    obj->Parent = parent;
    obj->IndexInParent = index;
    return obj;
}

// Turns a JSON string into text, a newline, a command, an operator, glue or void. The "^" prefix
// is tested first because it marks plain text: "^ev" is the text "ev", while "ev" is a command.
Object* StoryLoader::BuildFromString(std::string_view s) {
    if (!s.empty() && s[0] == '^') {
        auto* v = &_content._values.emplace_back();
        v->Value = Value::MakeString(std::string(s.substr(1)));
        // Classified without the prefix, so "^ " is inline whitespace and "^\n" a newline, just
        // like the bare "\n" below.
        v->Whitespace = Classify(s.substr(1));
        return v;
    }
    if (s == "\n") {
        auto* v = &_content._values.emplace_back();
        // One string made on first use serves all newline values of all stories, which saves an
        // allocation for each line end.
        static const SharedString newline = std::make_shared<const std::string>("\n");
        v->Value = Value::MakeString(newline);
        v->Whitespace = ValueObject::NEWLINE;
        return v;
    }
    // The commands met most often, before the general table.
    if (s == "ev")
        return &_content._commands.emplace_back(CommandType::EvalStart);
    if (s == "/ev")
        return &_content._commands.emplace_back(CommandType::EvalEnd);
    if (s == "str")
        return &_content._commands.emplace_back(CommandType::BeginString);
    if (s == "/str")
        return &_content._commands.emplace_back(CommandType::EndString);
    const auto& codes = StringCodes();
    auto it = codes.find(s);
    if (it == codes.end())
        throw StoryException("Unknown content \"" + std::string(s) + "\" in story JSON");
    const NamedCode& code = it->second;
    switch (code.Kind) {
    case ObjectKind::Command:
        return &_content._commands.emplace_back(static_cast<CommandType>(code.Code));
    case ObjectKind::Native:
        return &_content._natives.emplace_back(static_cast<NativeOp>(code.Code), code.Arity);
    // Only glue and void get here. They carry nothing beyond their kind, so a plain Object will
    // do.
    default:
        return &_content._simple.emplace_back(code.Kind);
    }
}

// Builds an object of the kind its first key names, so the order of keys in the JSON matters:
// {"->": "knot", "c": true} is a conditional divert, and with "c" in front it would be refused as
// unknown. The other keys are looked up by name and may stand in any order.
Object* StoryLoader::BuildFromObject(const JsonDocument& doc, const JsonDocument::Node& node) {
    // The view returned belongs to the JSON document, so each use below copies it into a string of
    // the content or interns it. The null test comes first, as n is dereferenced right after it.
    auto str = [&](const JsonDocument::Node* n, const char* what) -> std::string_view {
        if (!n || n->Type != JsonDocument::Type::String)
            throw StoryException(std::string("Expected a string for ") + what + " in story JSON");
        return n->text();
    };
    // A missing key and a value that is not a boolean both count as false, so "c": 1 does not make
    // a divert conditional.
    auto flag = [&](const char* key) {
        const auto* n = doc.Find(node, key);
        return n && n->Type == JsonDocument::Type::Bool && n->Boolean;
    };
    if (node.Count == 0)
        throw StoryException("Empty object in story content");
    std::string_view key = doc.KeyAt(node, 0).text();
    const auto& first = doc.ValueAt(node, 0);
    if (key == "^->") {
        auto* v = &_content._values.emplace_back();
        // The path is kept as text and not resolved to a pointer. Load() checks at the end, from
        // the root, that it leads somewhere.
        v->Value = Value::MakeDivertTarget(std::make_shared<const std::string>(str(&first, "a divert target")));
        return v;
    }
    if (key == "^var") {
        auto* v = &_content._values.emplace_back();
        const auto* ci = doc.Find(node, "ci");
        // Without an integer "ci" the context index is -1.
        v->Value = Value::MakeVariablePointer(
            _content.Intern(str(&first, "a variable pointer")),
            ci && ci->Type == JsonDocument::Type::Int ? static_cast<int32_t>(ci->Integer) : -1);
        return v;
    }
    if (key == "->" || key == "f()" || key == "->t->" || key == "x()") {
        // The four keys share one object and differ in what they push: "f()" a function, "->t->" a
        // tunnel, while "->" and "x()" push nothing.
        auto* d = &_content._diverts.emplace_back();
        d->TargetPath = std::string(str(&first, "a divert"));
        d->Conditional = flag("c");
        if (key == "f()") {
            d->Pushes = true;
            d->PushType = PushPopType::Function;
        } else if (key == "->t->") {
            d->Pushes = true;
            d->PushType = PushPopType::Tunnel;
        } else if (key == "x()") {
            d->External = true;
            d->Pushes = false;
            const auto* ex = doc.Find(node, "exArgs");
            d->ExternalArgs = ex && ex->Type == JsonDocument::Type::Int ? static_cast<int32_t>(ex->Integer) : 0;
        }
        // With "var" the text is the name of a variable and not a path, so the target is known
        // only when the story runs.
        if (flag("var")) {
            d->VariableTarget = true;
            d->Variable = _content.Intern(d->TargetPath);
        }
        // Only fixed targets wait to be resolved. A variable's name or an external function's name
        // would be misread as a path.
        if (!d->VariableTarget && !d->External)
            _pendingDiverts.push_back(d);
        return d;
    }
    if (key == "*") {
        auto* cp = &_content._choicePoints.emplace_back();
        cp->PathOnChoice = std::string(str(&first, "a choice target"));
        const auto* flg = doc.Find(node, "flg");
        // Without "flg" a choice is once-only. A value combines bits: 20 is ONCE_ONLY (16) with
        // HAS_CHOICE_ONLY_CONTENT (4).
        cp->Flags =
            flg && flg->Type == JsonDocument::Type::Int ? static_cast<int>(flg->Integer) : ChoicePointObject::ONCE_ONLY;
        _pendingChoices.push_back(cp);
        return cp;
    }
    if (key == "VAR?") {
        auto* r = &_content._varRefs.emplace_back();
        r->Name = _content.Intern(str(&first, "a variable reference"));
        // Whether the name is a global or a list item is decided in Resolve(), since the
        // assignment that declares a global may come later in the JSON.
        _pendingRefs.push_back(r);
        return r;
    }
    if (key == "CNT?") {
        auto* r = &_content._readCounts.emplace_back();
        r->Path = std::string(str(&first, "a read count"));
        _pendingReadCounts.push_back(r);
        return r;
    }
    if (key == "VAR=" || key == "temp=") {
        auto* a = &_content._varAssigns.emplace_back();
        a->Name = _content.Intern(str(&first, "a variable assignment"));
        a->Global = key == "VAR=";
        // An assignment declares its variable unless "re" is true.
        a->NewDeclaration = !flag("re");
        // Globals are numbered in the order their names are first met, the first getting 0, and
        // later assignments to a name find it taken and add nothing. The key views the interned
        // string, which _globalNames keeps alive; the string itself stays put even when that
        // vector grows.
        if (a->Global && !_content._globalSlots.count(*a->Name)) {
            _content._globalSlots.emplace(std::string_view(*a->Name), static_cast<int>(_content._globalNames.size()));
            _content._globalNames.push_back(a->Name);
        }
        // Temporaries are queued as well, so their GlobalSlot is also looked up at the end.
        _pendingAssigns.push_back(a);
        return a;
    }
    if (key == "#") {
        auto* t = &_content._tags.emplace_back();
        t->Text = std::make_shared<const std::string>(str(&first, "a tag"));
        return t;
    }
    if (key == "list") {
        auto* v = &_content._values.emplace_back();
        v->Value = ListFromJson(_content, doc, node);
        return v;
    }
    throw StoryException("Unknown object \"" + std::string(key) + "\" in story JSON");
}

// Makes a list value from {"list": {"Colour.red": 1}, "origins": ["Colour"]}. Only the item names
// are used; the numbers beside them are not read, because an item's value comes from its
// definition. The definitions must therefore already be in content.
Value StoryLoader::ListFromJson(const StoryContent& content, const JsonDocument& doc, const JsonDocument::Node& node) {
    const auto* items = doc.Find(node, "list");
    if (!items || items->Type != JsonDocument::Type::Object)
        throw StoryException("A list value needs a \"list\" object");
    auto list = std::make_shared<InkList>();
    for (uint32_t i = 0; i < items->Count; ++i) {
        std::string_view name = doc.KeyAt(*items, i).text();
        const ListItemDefinition* item = content.ListItemNamed(name);
        // ListItemNamed() would find a bare "red" too, but that could belong to several lists, so
        // only the full form is accepted.
        if (!item || name.find('.') == std::string_view::npos)
            throw StoryException("Unknown list item \"" + std::string(name) + "\"");
        list->Add(item);
    }
    if (const auto* origins = doc.Find(node, "origins"); origins && origins->Type == JsonDocument::Type::Array) {
        for (uint32_t i = 0; i < origins->Count; ++i) {
            const auto& o = doc.At(*origins, i);
            if (o.Type != JsonDocument::Type::String)
                throw StoryException("List origins must be strings");
            // An origin that names no known list is passed over, unlike an unknown item, which is
            // an error.
            if (const ListDefinition* def = content.ListNamed(o.text()))
                list->AddOrigin(def);
        }
    }
    return Value::MakeList(std::move(list));
}

// Follows a path from the root, or from an object when the path is relative, and returns null when
// it leads nowhere. lastContainer is the container in which the last component was looked up.
// Together with lastIsIndex and lastIndex it lets a caller form a position, even one that holds no
// container.
const Object* StoryLoader::ResolveRelative(const Object* from, std::string_view path, bool& lastIsIndex, int& lastIndex,
                                           const Container*& lastContainer) const {
    // A buffer reused from call to call to save allocations; its contents last only until the next
    // path is resolved.
    std::vector<std::string_view>& comps = _components;
    bool absolute = SplitPath(path, comps);
    const Object* current = nullptr;
    size_t start = 0;
    if (absolute) {
        current = _content._root;
    } else {
        // A leaf has no children, so a relative path in it must first step up with "^". That step
        // is already taken by starting at the parent, hence start is 1. For a divert in "knot",
        // ".^.0" starts at the knot, skips "^" and finds the knot's element 0.
        current = from->Kind == ObjectKind::Container ? from : from->Parent;
        if (from->Kind != ObjectKind::Container) {
            if (comps.empty() || comps[0] != "^")
                return nullptr;
            start = 1;
        }
    }
    lastIsIndex = false;
    lastContainer = nullptr;
    for (size_t i = start; i < comps.size(); ++i) {
        if (!current || current->Kind != ObjectKind::Container)
            return nullptr;
        const auto* c = static_cast<const Container*>(current);
        lastContainer = c;
        std::string_view comp = comps[i];
        int idx = 0;
        // Cleared for each component, so that only the last one decides: a path ending in "^" or a
        // name is no index, even after one that was.
        lastIsIndex = false;
        if (comp == "^") {
            // Above the root this is null, and any further component then ends the search.
            current = c->Parent;
        } else if (ParseIndex(comp, idx)) {
            lastIsIndex = true;
            lastIndex = idx;
            // Just past the end is still a position; further out names nothing (and a pointer there could
            // not be saved and read again).
            if (idx < 0 || static_cast<size_t>(idx) > c->Content.size())
                return nullptr;
            // No object is there, so the container stands in to show that the position exists, and
            // lastIndex holds the real place. With 3 elements, "knot.3" returns the knot with
            // lastIndex 3, while "knot.3.x" returns null because nothing can follow.
            if (static_cast<size_t>(idx) == c->Content.size())
                return i + 1 == comps.size() ? c : nullptr;
            current = c->Content[static_cast<size_t>(idx)];
        } else {
            current = c->ChildNamed(comp);
        }
    }
    return current;
}

// Fills in what building had to leave open, working from the queues and not from the container
// passed in. The order of the loops does not matter, as none uses what another resolves.
void StoryLoader::Resolve(Container*) {
    for (DivertObject* d : _pendingDiverts) {
        bool lastIsIndex = false;
        int lastIndex = 0;
        const Container* lastContainer = nullptr;
        const Object* target = ResolveRelative(d, d->TargetPath, lastIsIndex, lastIndex, lastContainer);
        // The target stays a null pointer and the load goes on.
        if (!target)
            continue;
        // A path ending in an index points at that element, so "knot.2" gives the knot with index
        // 2 even if element 2 is itself a container. A path ending in a name enters the container
        // at its first element: "knot" gives index 0, where PointerAtPath() would give -1.
        if (lastIsIndex) {
            d->Target = Pointer{lastContainer, lastIndex};
        } else if (target->Kind == ObjectKind::Container) {
            d->Target = Pointer::StartOf(static_cast<const Container*>(target));
        }
    }
    for (ChoicePointObject* cp : _pendingChoices) {
        bool lastIsIndex = false;
        int lastIndex = 0;
        const Container* lastContainer = nullptr;
        const Object* target = ResolveRelative(cp, cp->PathOnChoice, lastIsIndex, lastIndex, lastContainer);
        // A choice can only lead to a container. Otherwise Target stays null and the path remains
        // as written.
        if (target && target->Kind == ObjectKind::Container) {
            cp->Target = static_cast<const Container*>(target);
            // A relative path is replaced by the absolute one, which can be followed without
            // knowing where the choice point is: ".^.c" in "knot" becomes "knot.c".
            cp->PathOnChoice = StoryContent::PathOf(target);
        }
    }
    for (ReadCountObject* r : _pendingReadCounts) {
        bool lastIsIndex = false;
        int lastIndex = 0;
        const Container* lastContainer = nullptr;
        const Object* target = ResolveRelative(r, r->Path, lastIsIndex, lastIndex, lastContainer);
        // As with choices, only a container is accepted; for anything else Target stays null.
        if (target && target->Kind == ObjectKind::Container)
            r->Target = static_cast<const Container*>(target);
    }
    for (VariableReferenceObject* r : _pendingRefs) {
        r->GlobalSlot = _content.GlobalSlot(*r->Name);
        // A global hides a list item of the same name. A name that is neither, such as a
        // temporary's, keeps slot -1 and no list item.
        if (r->GlobalSlot < 0) {
            if (const ListItemDefinition* item = _content.ListItemNamed(*r->Name))
                r->ListItem = Value::MakeList(std::make_shared<InkList>(item));
        }
    }
    // This covers temporaries too: one that shares its name with a global gets that global's slot,
    // so Global and not GlobalSlot tells the two kinds apart.
    for (VariableAssignmentObject* a : _pendingAssigns)
        a->GlobalSlot = _content.GlobalSlot(*a->Name);
}

} // namespace Ink
