/*
 * Saves a story's progress as ink's state JSON and reads it back, and makes the journaled writes
 * to globals and counts. ToJson walks threads, output, choices, globals and counts through the
 * Write helpers. FromJson parses the text, lets the constructor size the tables for the content,
 * then fills them through the Read helpers. Pointers into the content are saved as paths and
 * looked up again on load, so a state loads only against content that still has those paths. The
 * Write and Read helpers are two halves of one format, so a change to one needs the matching
 * change in the other.
 */
#include "platform/ink/StoryState.h"

#include "platform/ink/InkList.h"
#include "platform/ink/JsonDocument.h"
#include "platform/ink/StoryException.h"
#include "platform/ink/StoryLoader.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace Ink {

namespace {

// The flow name ToJson writes. FromJson falls back to it when a save has "flows" but no string
// under "currentFlowName".
const char* DEFAULT_FLOW = "DEFAULT_FLOW";

// Appends a quoted JSON string. Quotes, backslashes and control characters are escaped; bytes from
// 0x80 up are copied as they are, so UTF-8 text goes through unchanged.
void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        // Plain char may be signed, and then a UTF-8 byte such as 0xC3 would be negative and pass
        // the test for being below 0x20.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void WriteKey(std::string& out, std::string_view key) {
    WriteString(out, key);
    out += ':';
}

// Writes a value in the form ReadValue takes back. The type shows in the JSON shape: bare numbers
// and booleans, '^' strings for text, and objects told apart by their first key.
void WriteValue(std::string& out, const Value& v) {
    switch (v.Type) {
    case ValueType::Int:
        out += std::to_string(v.IntValue);
        break;
    case ValueType::Float:
        out += FormatFloatForJson(v.FloatValue);
        break;
    case ValueType::Bool:
        out += v.BoolValue ? "true" : "false";
        break;
    case ValueType::String:
        // A lone newline is written without the '^' prefix. Other text gets the prefix, so a story
        // string that reads "void" is saved as "^void" and can't be taken for the void value.
        if (*v.Text == "\n")
            out += "\"\\n\"";
        else
            WriteString(out, "^" + *v.Text);
        break;
    case ValueType::DivertTarget:
        out += '{';
        WriteKey(out, "^->");
        WriteString(out, *v.Text);
        out += '}';
        break;
    // "ci" carries the context index, so the pointer still names the same variable scope after a
    // load.
    case ValueType::VariablePointer:
        out += '{';
        WriteKey(out, "^var");
        WriteString(out, *v.Text);
        out += ",\"ci\":" + std::to_string(v.ContextIndex) + "}";
        break;
    case ValueType::List: {
        out += "{\"list\":{";
        bool first = true;
        for (const auto* item : v.List->Items()) {
            if (!first)
                out += ',';
            first = false;
            WriteKey(out, item->FullName);
            out += std::to_string(item->Value);
        }
        out += '}';
        // An empty list has no items to show which lists it came from, so its explicit origins are
        // saved by name. With items present they are left out.
        if (v.List->Count() == 0 && !v.List->ExplicitOrigins().empty()) {
            out += ",\"origins\":[";
            bool firstOrigin = true;
            for (const auto* origin : v.List->ExplicitOrigins()) {
                if (!firstOrigin)
                    out += ',';
                firstOrigin = false;
                WriteString(out, origin->Name);
            }
            out += ']';
        }
        out += '}';
        break;
    }
    // Both kinds are written as "void", so a None value comes back as Void. ToJson skips None
    // globals before it gets here.
    case ValueType::Void:
    case ValueType::None:
        out += "\"void\"";
        break;
    }
}

bool SameValue(const Value& a, const Value& b) {
    if (a.Type != b.Type)
        return false;
    switch (a.Type) {
    case ValueType::Int:
        return a.IntValue == b.IntValue;
    case ValueType::Float:
        // The comparison is exact, with no tolerance, so a tiny change to a float is still saved.
        // NaN never equals itself and is therefore written.
        return a.FloatValue == b.FloatValue;
    case ValueType::Bool:
        return a.BoolValue == b.BoolValue;
    case ValueType::String:
    case ValueType::DivertTarget:
        return *a.Text == *b.Text;
    case ValueType::VariablePointer:
        return *a.Text == *b.Text && a.ContextIndex == b.ContextIndex;
    // Origins count too: two empty lists with different origins have the same items but are not
    // the same value.
    case ValueType::List:
        return a.List->Items() == b.List->Items() && a.List->Origins() == b.List->Origins();
    default:
        return true;
    }
}

// Writes one thread as its frames from the bottom up, its index and its previous pointer. It
// serves both the live threads and the copies that choices hold.
void WriteThread(std::string& out, const StoryThread& thread) {
    out += "{\"callstack\":[";
    bool first = true;
    for (const auto& el : thread.Elements) {
        if (!first)
            out += ',';
        first = false;
        out += '{';
        // A null pointer writes neither "cPath" nor "idx", and ReadThread then leaves the frame's
        // pointer null. The index is stored apart from the path because the path names just the
        // container.
        if (!el.Pointer.IsNull()) {
            WriteKey(out, "cPath");
            WriteString(out, StoryContent::PathOf(el.Pointer.Container));
            out += ",\"idx\":" + std::to_string(el.Pointer.Index) + ",";
        }
        out += std::string("\"exp\":") + (el.InExpressionEvaluation ? "true" : "false");
        // The enum's number goes into the save, so renumbering PushPopType would change the
        // meaning of existing saves. ReadThread accepts 0 to 2.
        out += ",\"type\":" + std::to_string(static_cast<int>(el.Type));
        if (!el.Temporaries.empty()) {
            out += ",\"temp\":{";
            bool firstTemp = true;
            for (const auto& [name, value] : el.Temporaries) {
                if (!firstTemp)
                    out += ',';
                firstTemp = false;
                WriteKey(out, *name);
                WriteValue(out, value);
            }
            out += '}';
        }
        out += '}';
    }
    out += "],\"threadIndex\":" + std::to_string(thread.ThreadIndex);
    if (!thread.PreviousPointer.IsNull()) {
        out += ',';
        WriteKey(out, "previousContentObject");
        WriteString(out, StoryContent::PathOf(thread.PreviousPointer));
    }
    out += '}';
}

// ---- Reading ----

using Node = JsonDocument::Node;
using Type = JsonDocument::Type;

// Ends a load by throwing. FromJson works on a local state, so a throw from any depth leaves the
// caller's state as it was.
[[noreturn]] void Bad(const std::string& what) {
    throw StoryException("Not a saved state of this story: " + what);
}

// Finds a required member and checks its type, so callers can use the result without further
// tests. The reference points into the document and must not outlive it.
const Node& Need(const JsonDocument& doc, const Node& obj, std::string_view key, Type type) {
    const Node* n = doc.Find(obj, key);
    if (!n || n->Type != type)
        Bad("missing or malformed \"" + std::string(key) + "\"");
    return *n;
}

// The parser's integers can be wider than 32 bits, so the range is checked before the cast;
// 3000000000 is refused here instead of wrapping to a negative number.
int32_t NeedInt(const JsonDocument& doc, const Node& obj, std::string_view key) {
    const Node& n = Need(doc, obj, key, Type::Int);
    if (n.Integer < INT32_MIN || n.Integer > INT32_MAX)
        Bad("\"" + std::string(key) + "\" out of range");
    return static_cast<int32_t>(n.Integer);
}

// Reads what WriteValue wrote and throws on other shapes. It is used for temporaries, globals and
// the evaluation stack, and for output items that aren't markers.
Value ReadValue(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    switch (n.Type) {
    case Type::Int:
        // A number too large for an Int becomes a Float instead of failing: 3000000000 loads as
        // 3000000000.0.
        if (n.Integer < INT32_MIN || n.Integer > INT32_MAX)
            return Value::MakeFloat(static_cast<double>(n.Integer));
        return Value::MakeInt(static_cast<int32_t>(n.Integer));
    case Type::Float:
        return Value::MakeFloat(n.Number);
    case Type::Bool:
        return Value::MakeBool(n.Boolean);
    case Type::String:
        // Exactly one '^' is dropped, so "^" alone is the empty string and "^^x" is the text "^x".
        if (!n.text().empty() && n.text()[0] == '^')
            return Value::MakeString(std::string(n.text().substr(1)));
        if (n.text() == "\n")
            return Value::MakeString(std::string("\n"));
        if (n.text() == "void")
            return Value::MakeVoid();
        Bad("unexpected value \"" + std::string(n.text()) + "\"");
    case Type::Object: {
        // The path is looked up now, so a target missing from this content fails the load, not
        // some later divert.
        if (const Node* t = doc.Find(n, "^->"); t && t->Type == Type::String) {
            if (content.PointerAtPath(t->text()).IsNull())
                Bad("unknown divert target \"" + std::string(t->text()) + "\"");
            return Value::MakeDivertTarget(std::make_shared<const std::string>(t->text()));
        }
        if (const Node* t = doc.Find(n, "^var"); t && t->Type == Type::String) {
            const Node* ci = doc.Find(n, "ci");
            // The name is interned because variable names are compared by pointer. A missing "ci"
            // becomes -1, which Step treats as a context still to be found.
            return Value::MakeVariablePointer(content.Intern(t->text()),
                                              ci && ci->Type == Type::Int ? static_cast<int32_t>(ci->Integer) : -1);
        }
        if (doc.Find(n, "list"))
            return StoryLoader::ListFromJson(content, doc, n);
        Bad("unexpected object value");
    }
    default:
        Bad("unexpected value");
    }
}

// Turns a saved path and index back into a pointer. The empty path is the root container.
Pointer ReadPointer(const StoryContent& content, std::string_view path, int32_t index) {
    const Container* c = path.empty() ? content.Root() : content.ContainerAtPath(path);
    if (!c)
        Bad("unknown path \"" + std::string(path) + "\"");
    // The index may be -1, for the container itself, up to the item count, one past the last item.
    // With three items, -1 to 3 pass and 4 is refused.
    if (index < -1 || index > static_cast<int32_t>(c->Content.size()))
        Bad("index out of range at \"" + std::string(path) + "\"");
    return Pointer{c, index};
}

StoryThread ReadThread(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    if (n.Type != Type::Object)
        Bad("a thread must be an object");
    StoryThread thread;
    const Node& stack = Need(doc, n, "callstack", Type::Array);
    // The code that runs a thread works on its current frame, so a thread without frames can't be
    // used.
    if (stack.Count == 0)
        Bad("empty call stack");
    for (uint32_t i = 0; i < stack.Count; ++i) {
        const Node& e = doc.At(stack, i);
        if (e.Type != Type::Object)
            Bad("a call stack element must be an object");
        CallStackElement el;
        // "idx" is required only beside a "cPath". A frame without a path keeps its null pointer,
        // as WriteThread left it.
        if (const Node* path = doc.Find(e, "cPath"); path && path->Type == Type::String)
            el.Pointer = ReadPointer(content, path->text(), NeedInt(doc, e, "idx"));
        const Node* exp = doc.Find(e, "exp");
        el.InExpressionEvaluation = exp && exp->Type == Type::Bool && exp->Boolean;
        int32_t type = NeedInt(doc, e, "type");
        // Checked before the cast, so no value outside the known frame types gets into the enum.
        if (type < 0 || type > 2)
            Bad("unknown call stack element type");
        el.Type = static_cast<PushPopType>(type);
        if (const Node* temps = doc.Find(e, "temp")) {
            if (temps->Type != Type::Object)
                Bad("temporaries must be an object");
            // Names are interned for the same reason as in ReadValue, and the frame's temporaries
            // keep their saved order.
            for (uint32_t k = 0; k < temps->Count; ++k)
                el.Temporaries.emplace_back(content.Intern(doc.KeyAt(*temps, k).text()),
                                            ReadValue(content, doc, doc.ValueAt(*temps, k)));
        }
        thread.Elements.push_back(std::move(el));
    }
    thread.ThreadIndex = NeedInt(doc, n, "threadIndex");
    if (const Node* prev = doc.Find(n, "previousContentObject"); prev && prev->Type == Type::String) {
        // The empty path is the root container, as for the call stack: a previous pointer at the root itself
        // (which "0.^" names too) is written out as "" and must read back.
        thread.PreviousPointer =
            prev->text().empty() ? Pointer{content.Root(), -1} : content.PointerAtPath(prev->text());
        if (thread.PreviousPointer.IsNull())
            Bad("unknown path \"" + std::string(prev->text()) + "\"");
    }
    return thread;
}

// Reads one output item. Markers have to be tested before ReadValue, which would reject "<>" and
// "str" as unexpected strings. Story text that looks like a marker is saved as "^<>" and so falls
// through to the text case.
OutputItem ReadOutputItem(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    OutputItem item;
    if (n.Type == Type::String) {
        if (n.text() == "<>") {
            item.Kind = OutputItem::GLUE;
            return item;
        }
        if (n.text() == "str") {
            item.Kind = OutputItem::BEGIN_STRING;
            return item;
        }
    }
    if (n.Type == Type::Object) {
        if (const Node* tag = doc.Find(n, "#"); tag && tag->Type == Type::String) {
            item.Kind = OutputItem::TAG;
            item.Text = std::make_shared<const std::string>(tag->text());
            return item;
        }
    }
    Value v = ReadValue(content, doc, n);
    item.Kind = OutputItem::TEXT;
    // Output text needs a string, so another value is turned into its printed form. A string
    // shares the text ReadValue made.
    item.Text = v.Type == ValueType::String ? v.Text : std::make_shared<const std::string>(v.ToString());
    // The whitespace class isn't in the save; it is worked out again from the text.
    item.Whitespace = StoryLoader::Classify(*item.Text);
    return item;
}

} // namespace

OutputItem OutputItem::MakeText(std::string text) {
    OutputItem item;
    item.Kind = TEXT;
    // Classify has to run before the next line moves the text away.
    item.Whitespace = StoryLoader::Classify(text);
    item.Text = std::make_shared<const std::string>(std::move(text));
    return item;
}

// Looks by pointer first, which settles interned names cheaply, then by content for a name held in
// another string object. The result points into Temporaries and is invalid once that vector grows.
// Null means no such temporary in this frame.
const Value* CallStackElement::FindTemporary(const SharedString& name) const {
    for (const auto& [n, v] : Temporaries) {
        if (n == name || *n == *name)
            return &v;
    }
    return nullptr;
}

// Starts a story at the top of the root container, with one thread of one frame. The bottom frame
// is a tunnel, so its type alone doesn't stop a stray tunnel return; PerformCommand also checks
// the number of frames.
StoryState::StoryState(const StoryContent& c) : Content(&c) {
    StoryThread thread;
    CallStackElement element;
    element.Pointer = Pointer::StartOf(c.Root());
    element.Type = PushPopType::Tunnel;
    thread.Elements.push_back(std::move(element));
    Threads.push_back(std::move(thread));
    // Globals start as None until defaults or assignments fill them. The three tables are indexed
    // by slots the content hands out, so they have to be sized from that same content.
    Globals.resize(static_cast<size_t>(c.GlobalCount()));
    VisitCounts.assign(static_cast<size_t>(c.CountSlotCount()), 0);
    TurnIndices.assign(static_cast<size_t>(c.CountSlotCount()), NEVER_VISITED);
}

// Stores a global and, while journaling, keeps the old value. Setting a slot from 1 to 2 and then
// to 3 journals 1 and 2, so undoing has to run from the newest entry back to end at 1. The slot
// isn't checked against the table size.
void StoryState::SetGlobal(int slot, Value v) {
    auto& target = Globals[static_cast<size_t>(slot)];
    // The old value can be moved out, not copied, because the slot is overwritten right after.
    if (Journaling)
        GlobalJournal.emplace_back(slot, std::move(target));
    target = std::move(v);
}

// Adds one visit. The journal entry holds both old numbers of the slot, so one kind of entry can
// undo this call and RecordTurn alike.
void StoryState::IncrementVisit(int slot) {
    if (Journaling)
        CountJournal.push_back({slot, VisitCounts[static_cast<size_t>(slot)], TurnIndices[static_cast<size_t>(slot)]});
    VisitCounts[static_cast<size_t>(slot)]++;
}

// Stamps the slot with the current turn, which TurnsSince later subtracts from. The turn index
// must already be advanced when a choice starts a new turn.
void StoryState::RecordTurn(int slot) {
    if (Journaling)
        CountJournal.push_back({slot, VisitCounts[static_cast<size_t>(slot)], TurnIndices[static_cast<size_t>(slot)]});
    TurnIndices[static_cast<size_t>(slot)] = CurrentTurnIndex;
}

// Writes the state as one JSON object. DivertedPointer, DidSafeExit and the journals are not part
// of it, so a save belongs between steps, when no divert is pending. The defaults passed here have
// to be the ones given to FromJson, since globals equal to them are left out.
std::string StoryState::ToJson(const std::vector<Value>& defaultGlobals) const {
    std::string out;
    out.reserve(4096);
    out += "{\"flows\":{";
    WriteKey(out, DEFAULT_FLOW);
    out += "{\"callstack\":{\"threads\":[";
    for (size_t i = 0; i < Threads.size(); ++i) {
        if (i)
            out += ',';
        WriteThread(out, Threads[i]);
    }
    out += "],\"threadCounter\":" + std::to_string(ThreadCounter) + "},\"outputStream\":[";
    for (size_t i = 0; i < Output.size(); ++i) {
        if (i)
            out += ',';
        const OutputItem& item = Output[i];
        switch (item.Kind) {
        case OutputItem::TEXT:
            // The same '^' rule as in WriteValue, which keeps text apart from the "<>" and "str"
            // markers.
            if (*item.Text == "\n")
                out += "\"\\n\"";
            else
                WriteString(out, "^" + *item.Text);
            break;
        case OutputItem::GLUE:
            out += "\"<>\"";
            break;
        case OutputItem::BEGIN_STRING:
            out += "\"str\"";
            break;
        case OutputItem::TAG:
            out += "{\"#\":";
            WriteString(out, *item.Text);
            out += '}';
            break;
        }
    }
    out += ']';
    // Choices made in one thread share an index, so each index is written once. Choices from
    // threads 2, 2 and 3 give two entries, keyed "2" and "3".
    std::vector<int32_t> written;
    bool anyThread = false;
    for (const auto& c : Choices) {
        if (!c.ThreadAtGeneration || std::find(written.begin(), written.end(), c.OriginalThreadIndex) != written.end())
            continue;
        // The object is opened by the first thread found, so a state without choice threads has no
        // "choiceThreads" key.
        out += anyThread ? "," : ",\"choiceThreads\":{";
        anyThread = true;
        written.push_back(c.OriginalThreadIndex);
        WriteKey(out, std::to_string(c.OriginalThreadIndex));
        WriteThread(out, *c.ThreadAtGeneration);
    }
    if (anyThread)
        out += '}';
    out += ",\"currentChoices\":[";
    for (size_t i = 0; i < Choices.size(); ++i) {
        const Choice& c = Choices[i];
        if (i)
            out += ',';
        out += '{';
        WriteKey(out, "text");
        WriteString(out, c.Text);
        out += ",\"index\":" + std::to_string(c.Index) + ",";
        WriteKey(out, "originalChoicePath");
        // The source may be null after an earlier load; it is then saved as an empty path.
        WriteString(out, c.Source ? StoryContent::PathOf(c.Source) : std::string());
        out += ",\"originalThreadIndex\":" + std::to_string(c.OriginalThreadIndex) + ",";
        WriteKey(out, "targetPath");
        WriteString(out, StoryContent::PathOf(c.Target));
        if (c.IsInvisibleDefault)
            out += ",\"isInvisibleDefault\":true";
        out += '}';
    }
    out += "]}},";
    WriteKey(out, "currentFlowName");
    WriteString(out, DEFAULT_FLOW);
    out += ",\"variablesState\":{";
    bool first = true;
    for (size_t slot = 0; slot < Globals.size(); ++slot) {
        const Value& v = Globals[slot];
        // None has no JSON form of its own and would come back as Void, so an unset global is left
        // out.
        if (v.IsNone())
            continue;
        // FromJson lays down the defaults first, so a global equal to its default needs no entry.
        // If the story later changes that default, an old save picks up the new one.
        if (slot < defaultGlobals.size() && SameValue(v, defaultGlobals[slot]))
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, *Content->GlobalName(static_cast<int>(slot)));
        WriteValue(out, v);
    }
    out += "},\"evalStack\":[";
    for (size_t i = 0; i < EvaluationStack.size(); ++i) {
        if (i)
            out += ',';
        WriteValue(out, EvaluationStack[i]);
    }
    out += "],\"visitCounts\":{";
    first = true;
    for (size_t slot = 0; slot < VisitCounts.size(); ++slot) {
        // A fresh state already holds 0 here, and NEVER_VISITED in the turn table below, so slots
        // with those values are left out. Counts are keyed by container path because slot numbers
        // depend on the loaded content.
        if (VisitCounts[slot] == 0)
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, StoryContent::PathOf(Content->CountedContainer(static_cast<int>(slot))));
        out += std::to_string(VisitCounts[slot]);
    }
    out += "},\"turnIndices\":{";
    first = true;
    for (size_t slot = 0; slot < TurnIndices.size(); ++slot) {
        if (TurnIndices[slot] == NEVER_VISITED)
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, StoryContent::PathOf(Content->CountedContainer(static_cast<int>(slot))));
        out += std::to_string(TurnIndices[slot]);
    }
    out += "},\"turnIdx\":" + std::to_string(CurrentTurnIndex);
    out += ",\"storySeed\":" + std::to_string(StorySeed);
    out += ",\"previousRandom\":" + std::to_string(PreviousRandom);
    out += ",\"inkSaveVersion\":" + std::to_string(SAVE_VERSION);
    out += ",\"inkFormatVersion\":" + std::to_string(FORMAT_VERSION) + "}";
    return out;
}

// Builds a new state in three stages: the flow with its threads, output and choices, then the
// globals over their defaults, then the stack, counts and turn data. Paths and names are resolved
// against the content along the way.
StoryState StoryState::FromJson(const StoryContent& content, std::string_view json,
                                const std::vector<Value>& defaultGlobals) {
    // Drops a UTF-8 byte order mark, the bytes EF BB BF, before the text reaches the parser.
    if (json.size() >= 3 && static_cast<unsigned char>(json[0]) == 0xEF &&
        static_cast<unsigned char>(json[1]) == 0xBB && static_cast<unsigned char>(json[2]) == 0xBF)
        json.remove_prefix(3);
    // Empty or blank text gets its own message here, before the parser sees it.
    size_t firstChar = json.find_first_not_of(" \t\r\n");
    if (firstChar == std::string_view::npos)
        throw StoryException("Can't load an empty state");
    JsonDocument doc(json);
    const Node& top = doc.Root();
    if (top.Type != Type::Object)
        Bad("the state must be a JSON object");
    const Node* version = doc.Find(top, "inkSaveVersion");
    if (!version || version->Type != Type::Int)
        Bad("no \"inkSaveVersion\"");
    // There is only a lower limit. A save with a higher version number is read as far as its parts
    // fit.
    if (version->Integer < MIN_COMPATIBLE_SAVE_VERSION)
        throw StoryException("Ink save format isn't compatible with the current version (saw '" +
                             std::to_string(version->Integer) + "', but minimum is " +
                             std::to_string(MIN_COMPATIBLE_SAVE_VERSION) + "), so can't load.");

    StoryState state(content);
    // Version 9 keeps the flow under "flows"; version 8 has its parts at the top level.
    const Node* flow = &top;
    if (const Node* flows = doc.Find(top, "flows")) {
        if (flows->Type != Type::Object || flows->Count == 0)
            Bad("malformed \"flows\"");
        std::string_view name = DEFAULT_FLOW;
        if (const Node* current = doc.Find(top, "currentFlowName"); current && current->Type == Type::String)
            name = current->text();
        flow = doc.Find(*flows, name);
        if (!flow || flow->Type != Type::Object)
            Bad("no flow \"" + std::string(name) + "\"");
    }
    const Node* threadsNode = nullptr;
    int32_t threadCounter = 0;
    // Two layouts are accepted: "callstack", or the older "callstackThreads". Both hold the same
    // "threads" and "threadCounter".
    if (const Node* cs = doc.Find(*flow, "callstack")) {
        if (cs->Type != Type::Object)
            Bad("malformed \"callstack\"");
        threadsNode = &Need(doc, *cs, "threads", Type::Array);
        threadCounter = NeedInt(doc, *cs, "threadCounter");
    } else {
        const Node& old = Need(doc, *flow, "callstackThreads", Type::Object);
        threadsNode = &Need(doc, old, "threads", Type::Array);
        threadCounter = NeedInt(doc, old, "threadCounter");
    }
    if (threadsNode->Count == 0)
        Bad("no threads");
    // The constructor has put in a starting thread, which must go before the saved ones are added.
    state.Threads.clear();
    for (uint32_t i = 0; i < threadsNode->Count; ++i)
        state.Threads.push_back(ReadThread(content, doc, doc.At(*threadsNode, i)));
    state.ThreadCounter = threadCounter;

    const Node& output = Need(doc, *flow, "outputStream", Type::Array);
    for (uint32_t i = 0; i < output.Count; ++i)
        state.Output.push_back(ReadOutputItem(content, doc, doc.At(output, i)));

    // Threads are held by shared pointer, so several choices with the same index share one copy.
    std::unordered_map<int32_t, std::shared_ptr<const StoryThread>> choiceThreads;
    if (const Node* ct = doc.Find(*flow, "choiceThreads")) {
        if (ct->Type != Type::Object)
            Bad("malformed \"choiceThreads\"");
        for (uint32_t i = 0; i < ct->Count; ++i) {
            std::string_view key = doc.KeyAt(*ct, i).text();
            int32_t index = 0;
            auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key has to be a number: "12a" stops the conversion before the end of the
            // key and is refused.
            if (ec != std::errc() || p != key.data() + key.size())
                Bad("malformed choice thread index");
            choiceThreads[index] = std::make_shared<StoryThread>(ReadThread(content, doc, doc.ValueAt(*ct, i)));
        }
    }
    const Node& choices = Need(doc, *flow, "currentChoices", Type::Array);
    for (uint32_t i = 0; i < choices.Count; ++i) {
        const Node& c = doc.At(choices, i);
        if (c.Type != Type::Object)
            Bad("a choice must be an object");
        Choice choice;
        choice.Text = std::string(Need(doc, c, "text", Type::String).text());
        choice.Index = NeedInt(doc, c, "index");
        std::string_view target = Need(doc, c, "targetPath", Type::String).text();
        choice.Target = content.ContainerAtPath(target);
        if (!choice.Target)
            Bad("unknown choice target \"" + std::string(target) + "\"");
        if (const Node* source = doc.Find(c, "originalChoicePath"); source && source->Type == Type::String) {
            // The source is optional: a path that no longer leads to a choice point leaves it
            // null. The target above is required, since the choice couldn't be followed without
            // it.
            const Object* obj = content.ObjectAtPath(source->text());
            if (obj && obj->Kind == ObjectKind::ChoicePoint)
                choice.Source = static_cast<const ChoicePointObject*>(obj);
        }
        const Node* invisible = doc.Find(c, "isInvisibleDefault");
        choice.IsInvisibleDefault = invisible && invisible->Type == Type::Bool && invisible->Boolean;
        choice.OriginalThreadIndex = NeedInt(doc, c, "originalThreadIndex");
        if (auto it = choiceThreads.find(choice.OriginalThreadIndex); it != choiceThreads.end()) {
            choice.ThreadAtGeneration = it->second;
        } else {
            // A thread missing from "choiceThreads" may still be among the live ones. The choice
            // gets its own copy, because the live thread goes on changing.
            for (const auto& t : state.Threads) {
                if (t.ThreadIndex == choice.OriginalThreadIndex)
                    choice.ThreadAtGeneration = std::make_shared<StoryThread>(t);
            }
        }
        if (!choice.ThreadAtGeneration)
            Bad("no thread for a choice");
        state.Choices.push_back(std::move(choice));
    }

    // Defaults go in before the saved values, which fill the gaps ToJson left.
    for (size_t slot = 0; slot < defaultGlobals.size() && slot < state.Globals.size(); ++slot)
        state.Globals[slot] = defaultGlobals[slot];
    if (const Node* vars = doc.Find(top, "variablesState")) {
        if (vars->Type != Type::Object)
            Bad("malformed \"variablesState\"");
        for (uint32_t i = 0; i < vars->Count; ++i) {
            int slot = content.GlobalSlot(doc.KeyAt(*vars, i).text());
            // A saved name without a slot in this content is skipped, so a save still loads after
            // a global is removed from the story.
            if (slot >= 0)
                state.Globals[static_cast<size_t>(slot)] = ReadValue(content, doc, doc.ValueAt(*vars, i));
        }
    }
    const Node& evalStack = Need(doc, top, "evalStack", Type::Array);
    for (uint32_t i = 0; i < evalStack.Count; ++i)
        state.EvaluationStack.push_back(ReadValue(content, doc, doc.At(evalStack, i)));

    // Fills one of the two count tables. A missing table keeps the fresh values, but an entry for
    // a container that isn't counted fails the load.
    auto readCounts = [&](const char* key, std::vector<int32_t>& table) {
        const Node* node = doc.Find(top, key);
        if (!node)
            return;
        if (node->Type != Type::Object)
            Bad(std::string("malformed \"") + key + "\"");
        for (uint32_t i = 0; i < node->Count; ++i) {
            std::string_view path = doc.KeyAt(*node, i).text();
            const Container* c = content.ContainerAtPath(path);
            if (!c || c->CountSlot < 0)
                Bad("unknown counted container \"" + std::string(path) + "\"");
            const Node& v = doc.ValueAt(*node, i);
            if (v.Type != Type::Int)
                Bad("a count must be an integer");
            table[static_cast<size_t>(c->CountSlot)] = static_cast<int32_t>(v.Integer);
        }
    };
    readCounts("visitCounts", state.VisitCounts);
    readCounts("turnIndices", state.TurnIndices);
    state.CurrentTurnIndex = NeedInt(doc, top, "turnIdx");
    state.StorySeed = NeedInt(doc, top, "storySeed");
    state.PreviousRandom = NeedInt(doc, top, "previousRandom");
    return state;
}

} // namespace Ink
