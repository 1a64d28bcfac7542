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

const char* DEFAULT_FLOW = "DEFAULT_FLOW";

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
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

void WriteValue(std::string& out, const Value& v) {
    switch (v.type) {
    case ValueType::Int:
        out += std::to_string(v.intValue);
        break;
    case ValueType::Float:
        out += FormatFloatForJson(v.floatValue);
        break;
    case ValueType::Bool:
        out += v.boolValue ? "true" : "false";
        break;
    case ValueType::String:
        if (*v.text == "\n")
            out += "\"\\n\"";
        else
            WriteString(out, "^" + *v.text);
        break;
    case ValueType::DivertTarget:
        out += '{';
        WriteKey(out, "^->");
        WriteString(out, *v.text);
        out += '}';
        break;
    case ValueType::VariablePointer:
        out += '{';
        WriteKey(out, "^var");
        WriteString(out, *v.text);
        out += ",\"ci\":" + std::to_string(v.contextIndex) + "}";
        break;
    case ValueType::List: {
        out += "{\"list\":{";
        bool first = true;
        for (const auto* item : v.list->Items()) {
            if (!first)
                out += ',';
            first = false;
            WriteKey(out, item->fullName);
            out += std::to_string(item->value);
        }
        out += '}';
        if (v.list->Count() == 0 && !v.list->ExplicitOrigins().empty()) {
            out += ",\"origins\":[";
            bool firstOrigin = true;
            for (const auto* origin : v.list->ExplicitOrigins()) {
                if (!firstOrigin)
                    out += ',';
                firstOrigin = false;
                WriteString(out, origin->name);
            }
            out += ']';
        }
        out += '}';
        break;
    }
    case ValueType::Void:
    case ValueType::None:
        out += "\"void\"";
        break;
    }
}

bool SameValue(const Value& a, const Value& b) {
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case ValueType::Int:
        return a.intValue == b.intValue;
    case ValueType::Float:
        return a.floatValue == b.floatValue;
    case ValueType::Bool:
        return a.boolValue == b.boolValue;
    case ValueType::String:
    case ValueType::DivertTarget:
        return *a.text == *b.text;
    case ValueType::VariablePointer:
        return *a.text == *b.text && a.contextIndex == b.contextIndex;
    case ValueType::List:
        return a.list->Items() == b.list->Items() && a.list->Origins() == b.list->Origins();
    default:
        return true;
    }
}

void WriteThread(std::string& out, const StoryThread& thread) {
    out += "{\"callstack\":[";
    bool first = true;
    for (const auto& el : thread.elements) {
        if (!first)
            out += ',';
        first = false;
        out += '{';
        if (!el.pointer.IsNull()) {
            WriteKey(out, "cPath");
            WriteString(out, StoryContent::PathOf(el.pointer.container));
            out += ",\"idx\":" + std::to_string(el.pointer.index) + ",";
        }
        out += std::string("\"exp\":") + (el.inExpressionEvaluation ? "true" : "false");
        out += ",\"type\":" + std::to_string(static_cast<int>(el.type));
        if (!el.temporaries.empty()) {
            out += ",\"temp\":{";
            bool firstTemp = true;
            for (const auto& [name, value] : el.temporaries) {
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
    out += "],\"threadIndex\":" + std::to_string(thread.threadIndex);
    if (!thread.previousPointer.IsNull()) {
        out += ',';
        WriteKey(out, "previousContentObject");
        WriteString(out, StoryContent::PathOf(thread.previousPointer));
    }
    out += '}';
}

// ---- Reading ----

using Node = JsonDocument::Node;
using Type = JsonDocument::Type;

[[noreturn]] void Bad(const std::string& what) {
    throw StoryException("Not a saved state of this story: " + what);
}

const Node& Need(const JsonDocument& doc, const Node& obj, std::string_view key, Type type) {
    const Node* n = doc.Find(obj, key);
    if (!n || n->type != type)
        Bad("missing or malformed \"" + std::string(key) + "\"");
    return *n;
}

int32_t NeedInt(const JsonDocument& doc, const Node& obj, std::string_view key) {
    const Node& n = Need(doc, obj, key, Type::Int);
    if (n.integer < INT32_MIN || n.integer > INT32_MAX)
        Bad("\"" + std::string(key) + "\" out of range");
    return static_cast<int32_t>(n.integer);
}

Value ReadValue(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    switch (n.type) {
    case Type::Int:
        if (n.integer < INT32_MIN || n.integer > INT32_MAX)
            return Value::MakeFloat(static_cast<double>(n.integer));
        return Value::MakeInt(static_cast<int32_t>(n.integer));
    case Type::Float:
        return Value::MakeFloat(n.number);
    case Type::Bool:
        return Value::MakeBool(n.boolean);
    case Type::String:
        if (!n.text().empty() && n.text()[0] == '^')
            return Value::MakeString(std::string(n.text().substr(1)));
        if (n.text() == "\n")
            return Value::MakeString(std::string("\n"));
        if (n.text() == "void")
            return Value::MakeVoid();
        Bad("unexpected value \"" + std::string(n.text()) + "\"");
    case Type::Object: {
        if (const Node* t = doc.Find(n, "^->"); t && t->type == Type::String) {
            if (content.PointerAtPath(t->text()).IsNull())
                Bad("unknown divert target \"" + std::string(t->text()) + "\"");
            return Value::MakeDivertTarget(std::make_shared<const std::string>(t->text()));
        }
        if (const Node* t = doc.Find(n, "^var"); t && t->type == Type::String) {
            const Node* ci = doc.Find(n, "ci");
            return Value::MakeVariablePointer(content.Intern(t->text()),
                                              ci && ci->type == Type::Int ? static_cast<int32_t>(ci->integer) : -1);
        }
        if (doc.Find(n, "list"))
            return StoryLoader::ListFromJson(content, doc, n);
        Bad("unexpected object value");
    }
    default:
        Bad("unexpected value");
    }
}

Pointer ReadPointer(const StoryContent& content, std::string_view path, int32_t index) {
    const Container* c = path.empty() ? content.Root() : content.ContainerAtPath(path);
    if (!c)
        Bad("unknown path \"" + std::string(path) + "\"");
    if (index < -1 || index > static_cast<int32_t>(c->content.size()))
        Bad("index out of range at \"" + std::string(path) + "\"");
    return Pointer{c, index};
}

StoryThread ReadThread(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    if (n.type != Type::Object)
        Bad("a thread must be an object");
    StoryThread thread;
    const Node& stack = Need(doc, n, "callstack", Type::Array);
    if (stack.count == 0)
        Bad("empty call stack");
    for (uint32_t i = 0; i < stack.count; ++i) {
        const Node& e = doc.At(stack, i);
        if (e.type != Type::Object)
            Bad("a call stack element must be an object");
        CallStackElement el;
        if (const Node* path = doc.Find(e, "cPath"); path && path->type == Type::String)
            el.pointer = ReadPointer(content, path->text(), NeedInt(doc, e, "idx"));
        const Node* exp = doc.Find(e, "exp");
        el.inExpressionEvaluation = exp && exp->type == Type::Bool && exp->boolean;
        int32_t type = NeedInt(doc, e, "type");
        if (type < 0 || type > 2)
            Bad("unknown call stack element type");
        el.type = static_cast<PushPopType>(type);
        if (const Node* temps = doc.Find(e, "temp")) {
            if (temps->type != Type::Object)
                Bad("temporaries must be an object");
            for (uint32_t k = 0; k < temps->count; ++k)
                el.temporaries.emplace_back(content.Intern(doc.KeyAt(*temps, k).text()),
                                            ReadValue(content, doc, doc.ValueAt(*temps, k)));
        }
        thread.elements.push_back(std::move(el));
    }
    thread.threadIndex = NeedInt(doc, n, "threadIndex");
    if (const Node* prev = doc.Find(n, "previousContentObject"); prev && prev->type == Type::String) {
        thread.previousPointer = content.PointerAtPath(prev->text());
        if (thread.previousPointer.IsNull())
            Bad("unknown path \"" + std::string(prev->text()) + "\"");
    }
    return thread;
}

OutputItem ReadOutputItem(const StoryContent& content, const JsonDocument& doc, const Node& n) {
    OutputItem item;
    if (n.type == Type::String) {
        if (n.text() == "<>") {
            item.kind = OutputItem::GLUE;
            return item;
        }
        if (n.text() == "str") {
            item.kind = OutputItem::BEGIN_STRING;
            return item;
        }
    }
    if (n.type == Type::Object) {
        if (const Node* tag = doc.Find(n, "#"); tag && tag->type == Type::String) {
            item.kind = OutputItem::TAG;
            item.text = std::make_shared<const std::string>(tag->text());
            return item;
        }
    }
    Value v = ReadValue(content, doc, n);
    item.kind = OutputItem::TEXT;
    item.text = v.type == ValueType::String ? v.text : std::make_shared<const std::string>(v.ToString());
    item.whitespace = StoryLoader::Classify(*item.text);
    return item;
}

} // namespace

OutputItem OutputItem::Text(std::string text) {
    OutputItem item;
    item.kind = TEXT;
    item.whitespace = StoryLoader::Classify(text);
    item.text = std::make_shared<const std::string>(std::move(text));
    return item;
}

const Value* CallStackElement::FindTemporary(const SharedString& name) const {
    for (const auto& [n, v] : temporaries) {
        if (n == name || *n == *name)
            return &v;
    }
    return nullptr;
}

StoryState::StoryState(const StoryContent& c) : content(&c) {
    StoryThread thread;
    CallStackElement element;
    element.pointer = Pointer::StartOf(c.Root());
    element.type = PushPopType::Tunnel;
    thread.elements.push_back(std::move(element));
    threads.push_back(std::move(thread));
    globals.resize(static_cast<size_t>(c.GlobalCount()));
    visitCounts.assign(static_cast<size_t>(c.CountSlotCount()), 0);
    turnIndices.assign(static_cast<size_t>(c.CountSlotCount()), NEVER_VISITED);
}

void StoryState::SetGlobal(int slot, Value v) {
    auto& target = globals[static_cast<size_t>(slot)];
    if (journaling)
        globalJournal.emplace_back(slot, std::move(target));
    target = std::move(v);
}

void StoryState::IncrementVisit(int slot) {
    if (journaling)
        countJournal.push_back({slot, visitCounts[static_cast<size_t>(slot)], turnIndices[static_cast<size_t>(slot)]});
    visitCounts[static_cast<size_t>(slot)]++;
}

void StoryState::RecordTurn(int slot) {
    if (journaling)
        countJournal.push_back({slot, visitCounts[static_cast<size_t>(slot)], turnIndices[static_cast<size_t>(slot)]});
    turnIndices[static_cast<size_t>(slot)] = currentTurnIndex;
}

std::string StoryState::ToJson(const std::vector<Value>& defaultGlobals) const {
    std::string out;
    out.reserve(4096);
    out += "{\"flows\":{";
    WriteKey(out, DEFAULT_FLOW);
    out += "{\"callstack\":{\"threads\":[";
    for (size_t i = 0; i < threads.size(); ++i) {
        if (i)
            out += ',';
        WriteThread(out, threads[i]);
    }
    out += "],\"threadCounter\":" + std::to_string(threadCounter) + "},\"outputStream\":[";
    for (size_t i = 0; i < output.size(); ++i) {
        if (i)
            out += ',';
        const OutputItem& item = output[i];
        switch (item.kind) {
        case OutputItem::TEXT:
            if (*item.text == "\n")
                out += "\"\\n\"";
            else
                WriteString(out, "^" + *item.text);
            break;
        case OutputItem::GLUE:
            out += "\"<>\"";
            break;
        case OutputItem::BEGIN_STRING:
            out += "\"str\"";
            break;
        case OutputItem::TAG:
            out += "{\"#\":";
            WriteString(out, *item.text);
            out += '}';
            break;
        }
    }
    out += ']';
    std::vector<int32_t> written;
    bool anyThread = false;
    for (const auto& c : choices) {
        if (!c.threadAtGeneration || std::find(written.begin(), written.end(), c.originalThreadIndex) != written.end())
            continue;
        out += anyThread ? "," : ",\"choiceThreads\":{";
        anyThread = true;
        written.push_back(c.originalThreadIndex);
        WriteKey(out, std::to_string(c.originalThreadIndex));
        WriteThread(out, *c.threadAtGeneration);
    }
    if (anyThread)
        out += '}';
    out += ",\"currentChoices\":[";
    for (size_t i = 0; i < choices.size(); ++i) {
        const Choice& c = choices[i];
        if (i)
            out += ',';
        out += '{';
        WriteKey(out, "text");
        WriteString(out, c.text);
        out += ",\"index\":" + std::to_string(c.index) + ",";
        WriteKey(out, "originalChoicePath");
        WriteString(out, c.source ? StoryContent::PathOf(c.source) : std::string());
        out += ",\"originalThreadIndex\":" + std::to_string(c.originalThreadIndex) + ",";
        WriteKey(out, "targetPath");
        WriteString(out, StoryContent::PathOf(c.target));
        if (c.isInvisibleDefault)
            out += ",\"isInvisibleDefault\":true";
        out += '}';
    }
    out += "]}},";
    WriteKey(out, "currentFlowName");
    WriteString(out, DEFAULT_FLOW);
    out += ",\"variablesState\":{";
    bool first = true;
    for (size_t slot = 0; slot < globals.size(); ++slot) {
        const Value& v = globals[slot];
        if (v.IsNone())
            continue;
        if (slot < defaultGlobals.size() && SameValue(v, defaultGlobals[slot]))
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, *content->GlobalName(static_cast<int>(slot)));
        WriteValue(out, v);
    }
    out += "},\"evalStack\":[";
    for (size_t i = 0; i < evaluationStack.size(); ++i) {
        if (i)
            out += ',';
        WriteValue(out, evaluationStack[i]);
    }
    out += "],\"visitCounts\":{";
    first = true;
    for (size_t slot = 0; slot < visitCounts.size(); ++slot) {
        if (visitCounts[slot] == 0)
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, StoryContent::PathOf(content->CountedContainer(static_cast<int>(slot))));
        out += std::to_string(visitCounts[slot]);
    }
    out += "},\"turnIndices\":{";
    first = true;
    for (size_t slot = 0; slot < turnIndices.size(); ++slot) {
        if (turnIndices[slot] == NEVER_VISITED)
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteKey(out, StoryContent::PathOf(content->CountedContainer(static_cast<int>(slot))));
        out += std::to_string(turnIndices[slot]);
    }
    out += "},\"turnIdx\":" + std::to_string(currentTurnIndex);
    out += ",\"storySeed\":" + std::to_string(storySeed);
    out += ",\"previousRandom\":" + std::to_string(previousRandom);
    out += ",\"inkSaveVersion\":" + std::to_string(SAVE_VERSION);
    out += ",\"inkFormatVersion\":" + std::to_string(FORMAT_VERSION) + "}";
    return out;
}

StoryState StoryState::FromJson(const StoryContent& content, std::string_view json,
                                const std::vector<Value>& defaultGlobals) {
    if (json.size() >= 3 && static_cast<unsigned char>(json[0]) == 0xEF &&
        static_cast<unsigned char>(json[1]) == 0xBB && static_cast<unsigned char>(json[2]) == 0xBF)
        json.remove_prefix(3);
    size_t firstChar = json.find_first_not_of(" \t\r\n");
    if (firstChar == std::string_view::npos)
        throw StoryException("Can't load an empty state");
    JsonDocument doc(json);
    const Node& top = doc.Root();
    if (top.type != Type::Object)
        Bad("the state must be a JSON object");
    const Node* version = doc.Find(top, "inkSaveVersion");
    if (!version || version->type != Type::Int)
        Bad("no \"inkSaveVersion\"");
    if (version->integer < MIN_COMPATIBLE_SAVE_VERSION)
        throw StoryException("Ink save format isn't compatible with the current version (saw '" +
                             std::to_string(version->integer) + "', but minimum is " +
                             std::to_string(MIN_COMPATIBLE_SAVE_VERSION) + "), so can't load.");

    StoryState state(content);
    // Version 9 keeps the flow under "flows"; version 8 has its parts at the top level.
    const Node* flow = &top;
    if (const Node* flows = doc.Find(top, "flows")) {
        if (flows->type != Type::Object || flows->count == 0)
            Bad("malformed \"flows\"");
        std::string_view name = DEFAULT_FLOW;
        if (const Node* current = doc.Find(top, "currentFlowName"); current && current->type == Type::String)
            name = current->text();
        flow = doc.Find(*flows, name);
        if (!flow || flow->type != Type::Object)
            Bad("no flow \"" + std::string(name) + "\"");
    }
    const Node* threadsNode = nullptr;
    int32_t threadCounter = 0;
    if (const Node* cs = doc.Find(*flow, "callstack")) {
        if (cs->type != Type::Object)
            Bad("malformed \"callstack\"");
        threadsNode = &Need(doc, *cs, "threads", Type::Array);
        threadCounter = NeedInt(doc, *cs, "threadCounter");
    } else {
        const Node& old = Need(doc, *flow, "callstackThreads", Type::Object);
        threadsNode = &Need(doc, old, "threads", Type::Array);
        threadCounter = NeedInt(doc, old, "threadCounter");
    }
    if (threadsNode->count == 0)
        Bad("no threads");
    state.threads.clear();
    for (uint32_t i = 0; i < threadsNode->count; ++i)
        state.threads.push_back(ReadThread(content, doc, doc.At(*threadsNode, i)));
    state.threadCounter = threadCounter;

    const Node& output = Need(doc, *flow, "outputStream", Type::Array);
    for (uint32_t i = 0; i < output.count; ++i)
        state.output.push_back(ReadOutputItem(content, doc, doc.At(output, i)));

    std::unordered_map<int32_t, std::shared_ptr<const StoryThread>> choiceThreads;
    if (const Node* ct = doc.Find(*flow, "choiceThreads")) {
        if (ct->type != Type::Object)
            Bad("malformed \"choiceThreads\"");
        for (uint32_t i = 0; i < ct->count; ++i) {
            std::string_view key = doc.KeyAt(*ct, i).text();
            int32_t index = 0;
            auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            if (ec != std::errc() || p != key.data() + key.size())
                Bad("malformed choice thread index");
            choiceThreads[index] = std::make_shared<StoryThread>(ReadThread(content, doc, doc.ValueAt(*ct, i)));
        }
    }
    const Node& choices = Need(doc, *flow, "currentChoices", Type::Array);
    for (uint32_t i = 0; i < choices.count; ++i) {
        const Node& c = doc.At(choices, i);
        if (c.type != Type::Object)
            Bad("a choice must be an object");
        Choice choice;
        choice.text = std::string(Need(doc, c, "text", Type::String).text());
        choice.index = NeedInt(doc, c, "index");
        std::string_view target = Need(doc, c, "targetPath", Type::String).text();
        choice.target = content.ContainerAtPath(target);
        if (!choice.target)
            Bad("unknown choice target \"" + std::string(target) + "\"");
        if (const Node* source = doc.Find(c, "originalChoicePath"); source && source->type == Type::String) {
            const Object* obj = content.ObjectAtPath(source->text());
            if (obj && obj->kind == ObjectKind::ChoicePoint)
                choice.source = static_cast<const ChoicePointObject*>(obj);
        }
        const Node* invisible = doc.Find(c, "isInvisibleDefault");
        choice.isInvisibleDefault = invisible && invisible->type == Type::Bool && invisible->boolean;
        choice.originalThreadIndex = NeedInt(doc, c, "originalThreadIndex");
        if (auto it = choiceThreads.find(choice.originalThreadIndex); it != choiceThreads.end()) {
            choice.threadAtGeneration = it->second;
        } else {
            for (const auto& t : state.threads) {
                if (t.threadIndex == choice.originalThreadIndex)
                    choice.threadAtGeneration = std::make_shared<StoryThread>(t);
            }
        }
        if (!choice.threadAtGeneration)
            Bad("no thread for a choice");
        state.choices.push_back(std::move(choice));
    }

    for (size_t slot = 0; slot < defaultGlobals.size() && slot < state.globals.size(); ++slot)
        state.globals[slot] = defaultGlobals[slot];
    if (const Node* vars = doc.Find(top, "variablesState")) {
        if (vars->type != Type::Object)
            Bad("malformed \"variablesState\"");
        for (uint32_t i = 0; i < vars->count; ++i) {
            int slot = content.GlobalSlot(doc.KeyAt(*vars, i).text());
            if (slot >= 0)
                state.globals[static_cast<size_t>(slot)] = ReadValue(content, doc, doc.ValueAt(*vars, i));
        }
    }
    const Node& evalStack = Need(doc, top, "evalStack", Type::Array);
    for (uint32_t i = 0; i < evalStack.count; ++i)
        state.evaluationStack.push_back(ReadValue(content, doc, doc.At(evalStack, i)));

    auto readCounts = [&](const char* key, std::vector<int32_t>& table) {
        const Node* node = doc.Find(top, key);
        if (!node)
            return;
        if (node->type != Type::Object)
            Bad(std::string("malformed \"") + key + "\"");
        for (uint32_t i = 0; i < node->count; ++i) {
            std::string_view path = doc.KeyAt(*node, i).text();
            const Container* c = content.ContainerAtPath(path);
            if (!c || c->countSlot < 0)
                Bad("unknown counted container \"" + std::string(path) + "\"");
            const Node& v = doc.ValueAt(*node, i);
            if (v.type != Type::Int)
                Bad("a count must be an integer");
            table[static_cast<size_t>(c->countSlot)] = static_cast<int32_t>(v.integer);
        }
    };
    readCounts("visitCounts", state.visitCounts);
    readCounts("turnIndices", state.turnIndices);
    state.currentTurnIndex = NeedInt(doc, top, "turnIdx");
    state.storySeed = NeedInt(doc, top, "storySeed");
    state.previousRandom = NeedInt(doc, top, "previousRandom");
    return state;
}

} // namespace Ink
