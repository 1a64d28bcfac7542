/*
 * Builds a story's output stream and turns it into text. Each pushed item is split at its outer
 * newlines, then filtered one by one against glue, function starts and earlier newlines before it
 * joins _state.output. The trimming methods remove whitespace or glue already in that stream, and
 * a BEGIN_STRING marker stops most backward scans, so an open string does not affect the text
 * before it. Each change to the stream is followed by OutputChanged, and OutputText joins and
 * cleans the items only when _textDirty is set.
 */
#include "platform/ink/Story.h"
#include "platform/ink/StoryLoader.h"

namespace Ink {

namespace {

// Collapses runs of spaces and tabs to one space and drops them at the start and end of lines.
std::string CleanOutputWhitespace(const std::string& str) {
    std::string out;
    out.reserve(str.size());
    // Start of the current run of spaces and tabs, or -1 outside a run. The run is held back until
    // the next other character decides its fate, so a run at the very end is never written.
    int64_t wsStart = -1;
    int64_t startOfLine = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        bool inlineWs = c == ' ' || c == '\t';
        if (inlineWs && wsStart == -1)
            wsStart = static_cast<int64_t>(i);
        if (!inlineWs) {
            // A run becomes one space only between two visible characters of a line: "a  \n b"
            // gives "a\nb", because the first run meets a newline and the second starts at
            // startOfLine.
            if (c != '\n' && wsStart > 0 && wsStart != startOfLine)
                out += ' ';
            wsStart = -1;
        }
        if (c == '\n')
            startOfLine = static_cast<int64_t>(i) + 1;
        if (!inlineWs)
            out += c;
    }
    return out;
}

// One shared newline string serves all split-off newlines, so they need no allocation of their
// own.
const SharedString& NewlineText() {
    static const SharedString newline = std::make_shared<const std::string>("\n");
    return newline;
}

} // namespace

// ---- Output stream ----

void Story::PushToOutputStream(const OutputItem& item) {
    if (item.kind != OutputItem::TEXT || item.whitespace == ValueObject::NEWLINE ||
        item.text->find('\n') == std::string::npos) {
        PushToOutputStreamIndividual(item);
        return;
    }
    // Split newlines off the head and tail, so that each is pushed (and de-duplicated) on its own.
    const std::string& str = *item.text;
    // First and last newline within the leading whitespace; both stay -1 if visible text comes
    // first.
    int64_t headFirst = -1, headLast = -1;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        if (c == '\n') {
            if (headFirst == -1)
                headFirst = static_cast<int64_t>(i);
            headLast = static_cast<int64_t>(i);
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    int64_t tailLast = -1, tailFirst = -1;
    for (int64_t i = static_cast<int64_t>(str.size()) - 1; i >= 0; --i) {
        char c = str[static_cast<size_t>(i)];
        if (c == '\n') {
            if (tailLast == -1)
                tailLast = i;
            tailFirst = i;
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    if (headFirst == -1 && tailLast == -1) {
        PushToOutputStreamIndividual(item);
        return;
    }
    std::vector<OutputItem> parts;
    int64_t innerStart = 0;
    int64_t innerEnd = static_cast<int64_t>(str.size());
    auto newline = [] {
        OutputItem nl;
        nl.kind = OutputItem::TEXT;
        nl.whitespace = ValueObject::NEWLINE;
        nl.text = NewlineText();
        return nl;
    };
    // A group of newlines shrinks to a single item, while spaces outside it are kept apart. For
    // example "  \n\n hello\n" becomes "  ", newline, " hello", newline.
    if (headFirst != -1) {
        if (headFirst > 0)
            parts.push_back(OutputItem::Text(str.substr(0, static_cast<size_t>(headFirst))));
        parts.push_back(newline());
        innerStart = headLast + 1;
    }
    if (tailLast != -1)
        innerEnd = tailFirst;
    if (innerEnd > innerStart)
        parts.push_back(
            OutputItem::Text(str.substr(static_cast<size_t>(innerStart), static_cast<size_t>(innerEnd - innerStart))));
    // In text made only of whitespace both scans find the same newlines. This test keeps them from
    // being pushed twice.
    if (tailLast != -1 && tailFirst > headLast) {
        parts.push_back(newline());
        if (tailLast < static_cast<int64_t>(str.size()) - 1)
            parts.push_back(OutputItem::Text(str.substr(static_cast<size_t>(tailLast + 1))));
    }
    for (const auto& part : parts)
        PushToOutputStreamIndividual(part);
}

void Story::PushToOutputStreamIndividual(const OutputItem& item) {
    auto& out = _state.output;
    bool include = true;
    if (item.kind == OutputItem::GLUE) {
        TrimNewlinesFromOutputStream();
    } else if (item.kind == OutputItem::TEXT) {
        // Where the running function's output began, or -1 once it has produced visible text.
        // While it is set, newlines are dropped, which trims the function's leading line breaks.
        int64_t functionTrimIndex = -1;
        const CallStackElement& el = CurrentElement();
        if (el.type == PushPopType::Function)
            functionTrimIndex = el.functionStartInOutputStream;
        int64_t glueTrimIndex = -1;
        int64_t i = static_cast<int64_t>(out.size()) - 1;
        for (; i >= 0; --i) {
            const OutputItem& o = out[static_cast<size_t>(i)];
            if (o.kind == OutputItem::GLUE) {
                glueTrimIndex = i;
                break;
            }
            if (o.kind == OutputItem::BEGIN_STRING) {
                // The string was opened inside the function, so the text now goes into the string
                // and the function's start no longer matters.
                if (i >= functionTrimIndex)
                    functionTrimIndex = -1;
                break;
            }
        }
        ChargeCopy(out.size() - static_cast<size_t>(i + 1));
        int64_t trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1)
            trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1)
            trimIndex = glueTrimIndex;
        else
            trimIndex = functionTrimIndex;
        if (trimIndex != -1) {
            // With glue or a function start pending, a newline is swallowed and spaces pass
            // through. The first visible text ends both states: the glue has done its joining and
            // is removed, and function trimming stops.
            if (item.whitespace == ValueObject::NEWLINE) {
                include = false;
            } else if (item.whitespace == ValueObject::NON_WHITESPACE) {
                if (glueTrimIndex > -1)
                    RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& elements = CurrentThread().elements;
                    size_t visited = 0;
                    // Nested calls share this output, so visible text in the innermost function
                    // also ends trimming for its callers, up to the first element that is not a
                    // function.
                    for (auto it = elements.rbegin(); it != elements.rend(); ++it, ++visited) {
                        if (it->type != PushPopType::Function)
                            break;
                        it->functionStartInOutputStream = -1;
                    }
                    ChargeCopy(visited);
                }
            }
        } else if (item.whitespace == ValueObject::NEWLINE) {
            // Without trimming, a newline is still dropped if it would double the last one or come
            // before any text.
            if (OutputStreamEndsInNewline() || !OutputStreamContainsContent())
                include = false;
        }
    }
    if (include) {
        if (out.size() >= MAX_OUTPUT_ITEMS)
            Error("More than " + std::to_string(MAX_OUTPUT_ITEMS) +
                  " pieces of output without a line break (text in an endless loop?)");
        // Keeps the counter in step with the BEGIN_STRING items in the stream; CountOpenStrings
        // recomputes it from scratch.
        if (item.kind == OutputItem::BEGIN_STRING)
            ++_openStrings;
        out.push_back(item);
        OutputChanged();
    }
}

void Story::TrimNewlinesFromOutputStream() {
    auto& out = _state.output;
    // Ends up as the earliest newline in the trailing whitespace, since the scan runs backward and
    // overwrites it until visible text or a string start.
    int64_t removeFrom = -1;
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= 0; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind == OutputItem::BEGIN_STRING ||
            (o.kind == OutputItem::TEXT && o.whitespace == ValueObject::NON_WHITESPACE))
            break;
        if (o.kind == OutputItem::TEXT && o.whitespace == ValueObject::NEWLINE)
            removeFrom = i;
    }
    if (removeFrom >= 0) {
        // Compacts in place, dropping text but keeping tags and other markers: "a", " ", newline,
        // tag, " " becomes "a", " ", tag. The item at removeFrom is itself text, so w stays behind
        // r and no item is moved onto itself.
        size_t w = static_cast<size_t>(removeFrom);
        for (size_t r = static_cast<size_t>(removeFrom); r < out.size(); ++r) {
            if (out[r].kind != OutputItem::TEXT)
                out[w++] = std::move(out[r]);
        }
        out.resize(w);
    }
    OutputChanged();
}

void Story::RemoveExistingGlue() {
    auto& out = _state.output;
    // Going backward keeps the lower indexes valid after an erase. Glue before the innermost
    // string start is left alone.
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= 0; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind == OutputItem::GLUE)
            out.erase(out.begin() + i);
        else if (o.kind == OutputItem::BEGIN_STRING)
            break;
    }
    OutputChanged();
}

void Story::TrimWhitespaceFromFunctionEnd() {
    auto& out = _state.output;
    // Reads the current call stack element, so the function must not have been popped yet. A start
    // of -1 means that trimming already ended, and the scan may then go back to the first item.
    int64_t start = CurrentElement().functionStartInOutputStream;
    if (start == -1)
        start = 0;
    for (int64_t i = static_cast<int64_t>(out.size()) - 1; i >= start; --i) {
        const OutputItem& o = out[static_cast<size_t>(i)];
        if (o.kind != OutputItem::TEXT)
            continue;
        if (o.whitespace == ValueObject::NON_WHITESPACE)
            break;
        out.erase(out.begin() + i);
        OutputChanged();
    }
}

bool Story::OutputStreamEndsInNewline() const {
    const auto& out = _state.output;
    // Looks past tags, glue and inline spaces, so "a", newline, " " still counts as ending in a
    // newline.
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        if (it->kind == OutputItem::BEGIN_STRING)
            break;
        if (it->kind == OutputItem::TEXT) {
            if (it->whitespace == ValueObject::NEWLINE)
                return true;
            if (it->whitespace == ValueObject::NON_WHITESPACE)
                break;
        }
    }
    return false;
}

bool Story::OutputStreamContainsContent() const {
    // Whitespace counts as content here; tags and glue do not.
    for (const auto& o : _state.output) {
        if (o.kind == OutputItem::TEXT)
            return true;
    }
    return false;
}

void Story::CountOpenStrings() {
    _openStrings = 0;
    for (const auto& o : _state.output)
        _openStrings += o.kind == OutputItem::BEGIN_STRING;
}

const std::string& Story::OutputText() const {
    if (_textDirty) {
        // Cleaning works on the joined text, so spaces that meet across items also collapse: "a "
        // and " b" give "a b". The returned reference points to the cached string, which the next
        // rebuild overwrites.
        std::string raw;
        for (const auto& o : _state.output) {
            if (o.kind == OutputItem::TEXT)
                raw += *o.text;
        }
        _outputText = CleanOutputWhitespace(raw);
        _textDirty = false;
    }
    return _outputText;
}

size_t Story::OutputTagCount() const {
    size_t n = 0;
    for (const auto& o : _state.output) {
        if (o.kind == OutputItem::TAG)
            ++n;
    }
    return n;
}

} // namespace Ink
