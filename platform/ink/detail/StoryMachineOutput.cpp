/*
 * Builds a story's output as a list of text, glue, tag and string-marker items, and turns that
 * list into the cleaned text of a line. A pushed text is first split at its outer newlines, then
 * each piece passes a filter that decides from the items already there whether it is kept. The
 * filter also changes state: real text uses up pending glue and clears the start marks of the
 * running functions. Edits to `_state.Output` are followed by OutputChanged(), while OutputText()
 * serves its cached string until `_textDirty` is set.
 */
#include "platform/ink/detail/StoryMachine.h"

#include <algorithm>

namespace Ink {

namespace {

// Collapses runs of spaces and tabs to one space and drops them at the start and end of lines.
std::string CleanOutputWhitespace(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    // Index where the pending run of spaces and tabs began, or -1 outside a run. The run is
    // written only when a later character needs it, so one at the very end of the text vanishes.
    // For example "a \t b \n  c" becomes "a b\nc".
    int64_t whitespaceStart = -1;
    int64_t startOfLine = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char character = text[i];
        bool inlineWhitespace = character == ' ' || character == '\t';
        if (inlineWhitespace && whitespaceStart == -1) {
            whitespaceStart = static_cast<int64_t>(i);
        }
        if (!inlineWhitespace) {
            // A run before a newline, at index 0 or right at `startOfLine` gives no space; a run
            // elsewhere gives exactly one, whatever its length.
            if (character != '\n' && whitespaceStart > 0 && whitespaceStart != startOfLine) {
                cleaned += ' ';
            }
            whitespaceStart = -1;
        }
        if (character == '\n') {
            startOfLine = static_cast<int64_t>(i) + 1;
        }
        if (!inlineWhitespace) {
            cleaned += character;
        }
    }
    return cleaned;
}

// One string shared by all newline items made here, so splitting text does not allocate a new "\n"
// each time.
const SharedString& NewlineText() {
    static const SharedString newline = std::make_shared<const std::string>("\n");
    return newline;
}

OutputItem NewlineItem() {
    OutputItem newline;
    newline.Kind = OutputItem::TEXT;
    newline.Whitespace = ValueObject::NEWLINE;
    newline.Text = NewlineText();
    return newline;
}

bool IsInlineWhitespace(char character) {
    return character == ' ' || character == '\t';
}

// The newlines among the leading (or trailing) whitespace of a text: the first and last of them, or -1.
struct NewlineRun {
    int64_t First = -1;
    int64_t Last = -1;
};

// Spaces and tabs between the newlines are stepped over: " \n \nfoo" gives First 1 and Last 3.
NewlineRun LeadingNewlines(const std::string& text) {
    NewlineRun run;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            if (run.First == -1) {
                run.First = static_cast<int64_t>(i);
            }
            run.Last = static_cast<int64_t>(i);
        } else if (!IsInlineWhitespace(text[i])) {
            break;
        }
    }
    return run;
}

// Scans from the end, so Last is set once and First moves down with each newline found. For a text
// of whitespace only, this finds the same run as LeadingNewlines().
NewlineRun TrailingNewlines(const std::string& text) {
    NewlineRun run;
    for (int64_t i = static_cast<int64_t>(text.size()) - 1; i >= 0; --i) {
        char character = text[static_cast<size_t>(i)];
        if (character == '\n') {
            if (run.Last == -1) {
                run.Last = i;
            }
            run.First = i;
        } else if (!IsInlineWhitespace(character)) {
            break;
        }
    }
    return run;
}

// The range is half open: `from` is included, `to` is not.
OutputItem TextPiece(const std::string& text, int64_t from, int64_t to) {
    return OutputItem::MakeText(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

} // namespace

void StoryMachine::PushToOutputStream(const OutputItem& item) {
    if (item.Kind != OutputItem::TEXT || item.Whitespace == ValueObject::NEWLINE ||
        item.Text->find('\n') == std::string::npos) {
        PushToOutputStreamIndividual(item);
        return;
    }
    // Split newlines off the head and tail, so that each is pushed (and de-duplicated) on its own.
    const std::string& text = *item.Text;
    // "\n\n hi \n " gives head 0 to 1 and tail 6 to 6, and so the pieces newline, " hi ", newline,
    // " ". Several newlines in a run become one, and newlines between words stay inside the middle
    // piece.
    NewlineRun head = LeadingNewlines(text);
    NewlineRun tail = TrailingNewlines(text);
    if (head.First == -1 && tail.Last == -1) {
        PushToOutputStreamIndividual(item);
        return;
    }
    std::vector<OutputItem> pieces;
    int64_t innerStart = 0;
    int64_t innerEnd = static_cast<int64_t>(text.size());
    if (head.First != -1) {
        if (head.First > 0) {
            pieces.push_back(TextPiece(text, 0, head.First));
        }
        pieces.push_back(NewlineItem());
        innerStart = head.Last + 1;
    }
    if (tail.Last != -1) {
        innerEnd = tail.First;
    }
    // In a whitespace-only text head and tail are the same run, so `innerStart` lies past
    // `innerEnd` and there is no middle piece.
    if (innerEnd > innerStart) {
        pieces.push_back(TextPiece(text, innerStart, innerEnd));
    }
    // Comparing with `head.Last` keeps a shared run from being pushed twice: "\n \n" has
    // `tail.First` 0 and `head.Last` 2, so only the head's newline is pushed.
    if (tail.Last != -1 && tail.First > head.Last) {
        pieces.push_back(NewlineItem());
        if (tail.Last < static_cast<int64_t>(text.size()) - 1) {
            pieces.push_back(TextPiece(text, tail.Last + 1, static_cast<int64_t>(text.size())));
        }
    }
    for (const auto& piece : pieces) {
        PushToOutputStreamIndividual(piece);
    }
}

void StoryMachine::TextLimitExceeded() const {
    Error("More than " + std::to_string(Story::MAX_OUTPUT_LENGTH) +
          " bytes of text in one Continue() (text made in an endless loop?)");
}

void StoryMachine::PushToOutputStreamIndividual(const OutputItem& item) {
    bool include = true;
    // Glue works in both directions: it removes newlines already in the output now, and once
    // appended it makes ShouldIncludeText() refuse those that follow.
    if (item.Kind == OutputItem::GLUE) {
        TrimNewlinesFromOutputStream();
    } else if (item.Kind == OutputItem::TEXT) {
        include = ShouldIncludeText(item);
    }
    if (!include) {
        return;
    }
    auto& output = _state.Output;
    if (output.size() >= Story::MAX_OUTPUT_ITEMS) {
        Error("More than " + std::to_string(Story::MAX_OUTPUT_ITEMS) +
              " pieces of output without a line break (text in an endless loop?)");
    }
    if (item.Kind == OutputItem::TEXT) {
        // Counted as it arrives, whatever later trimming or string evaluation takes away again: one shared
        // string printed over and over costs no memory until the line's text is put together.
        CountText(item.Text->size());
    }
    // Keeps `_openStrings` in step with the markers in the output; EndStringEvaluation() lowers it
    // when it removes one.
    if (item.Kind == OutputItem::BEGIN_STRING) {
        ++_openStrings;
    }
    output.push_back(item);
    OutputChanged();
}

bool StoryMachine::ShouldIncludeText(const OutputItem& item) {
    // Glue before the text, or the start of the function being run, marks where whitespace is trimmed: a
    // newline after either is dropped, and real text after either ends the trimming.
    const auto& output = _state.Output;
    int64_t functionTrimIndex = -1;
    const CallStackElement& element = CurrentElement();
    if (element.Type == PushPopType::Function) {
        functionTrimIndex = element.FunctionStartInOutputStream;
    }
    int64_t glueTrimIndex = -1;
    int64_t i = static_cast<int64_t>(output.size()) - 1;
    for (; i >= 0; --i) {
        const OutputItem& earlier = output[static_cast<size_t>(i)];
        if (earlier.Kind == OutputItem::GLUE) {
            glueTrimIndex = i;
            break;
        }
        // A string opened at or after the function's start shields its contents from the
        // function's trimming. With a start of 3, a marker at 5 cancels it, but a marker at 2
        // leaves it in force.
        if (earlier.Kind == OutputItem::BEGIN_STRING) {
            if (i >= functionTrimIndex) {
                functionTrimIndex = -1;
            }
            break;
        }
    }
    // Charges the items passed over, without the one that stopped the scan: 10 items stopped at
    // index 6 cost 3. A scan that ran through leaves `i` at -1, which charges the whole size.
    ChargeSteps(output.size() - static_cast<size_t>(i + 1));
    // Below, `trimIndex` is only tested against -1, which means that no trimming is in force.
    int64_t trimIndex = functionTrimIndex;
    if (glueTrimIndex != -1 && functionTrimIndex != -1) {
        trimIndex = std::min(functionTrimIndex, glueTrimIndex);
    } else if (glueTrimIndex != -1) {
        trimIndex = glueTrimIndex;
    }
    if (trimIndex == -1) {
        // A newline only after content, and never two in a row.
        return item.Whitespace != ValueObject::NEWLINE ||
               (!OutputStreamEndsInNewline() && OutputStreamContainsContent());
    }
    if (item.Whitespace == ValueObject::NEWLINE) {
        return false;
    }
    // Spaces and tabs alone are let through but leave the trimming on, so a newline after them is
    // still dropped.
    if (item.Whitespace == ValueObject::NON_WHITESPACE) {
        if (glueTrimIndex > -1) {
            // Without this the used glue would go on swallowing newlines that come after the new
            // text.
            RemoveExistingGlue();
        }
        if (functionTrimIndex > -1) {
            // The functions being run (innermost first) have all started their output now.
            auto& elements = CurrentThread().Elements;
            size_t visited = 0;
            // A nested call's text is also output of the functions that called it, so their marks
            // are cleared too, up to the first frame that is not a function.
            for (auto frame = elements.rbegin(); frame != elements.rend(); ++frame, ++visited) {
                if (frame->Type != PushPopType::Function) {
                    break;
                }
                frame->FunctionStartInOutputStream = -1;
            }
            ChargeSteps(visited);
        }
    }
    return true;
}

void StoryMachine::TrimNewlinesFromOutputStream() {
    // Glue removes the newlines after the last real text (keeping tags and string markers in between).
    auto& output = _state.Output;
    // Ends up as the earliest newline after the last real text or string marker. For "A", "\n",
    // tag, " " it is 1, and the output becomes "A", tag.
    int64_t removeFrom = -1;
    for (int64_t i = static_cast<int64_t>(output.size()) - 1; i >= 0; --i) {
        const OutputItem& item = output[static_cast<size_t>(i)];
        if (item.Kind == OutputItem::BEGIN_STRING ||
            (item.Kind == OutputItem::TEXT && item.Whitespace == ValueObject::NON_WHITESPACE)) {
            break;
        }
        if (item.Kind == OutputItem::TEXT && item.Whitespace == ValueObject::NEWLINE) {
            removeFrom = i;
        }
    }
    if (removeFrom >= 0) {
        size_t kept = static_cast<size_t>(removeFrom);
        // Every text from here on is whitespace, since the scan met no real text, so all of it can
        // go. The first item read is the newline itself, which keeps `kept` behind `read` and no
        // item is moved onto itself.
        for (size_t read = static_cast<size_t>(removeFrom); read < output.size(); ++read) {
            if (output[read].Kind != OutputItem::TEXT) {
                output[kept++] = std::move(output[read]);
            }
        }
        output.resize(kept);
    }
    OutputChanged();
}

// Stops at the innermost string marker, so glue outside an open string stays. Going backwards
// keeps the lower indexes valid after an erase.
void StoryMachine::RemoveExistingGlue() {
    auto& output = _state.Output;
    for (int64_t i = static_cast<int64_t>(output.size()) - 1; i >= 0; --i) {
        const OutputItem& item = output[static_cast<size_t>(i)];
        if (item.Kind == OutputItem::GLUE) {
            output.erase(output.begin() + i);
        } else if (item.Kind == OutputItem::BEGIN_STRING) {
            break;
        }
    }
    OutputChanged();
}

// Reads the start mark from the current element, so the function's frame must still be on top when
// this runs.
void StoryMachine::TrimWhitespaceFromFunctionEnd() {
    auto& output = _state.Output;
    int64_t start = CurrentElement().FunctionStartInOutputStream;
    // The mark is -1 once real text has come out; the scan then normally ends at that text, not at
    // the start of the output.
    if (start == -1) {
        start = 0;
    }
    for (int64_t i = static_cast<int64_t>(output.size()) - 1; i >= start; --i) {
        const OutputItem& item = output[static_cast<size_t>(i)];
        if (item.Kind != OutputItem::TEXT) {
            continue;
        }
        if (item.Whitespace == ValueObject::NON_WHITESPACE) {
            break;
        }
        output.erase(output.begin() + i);
        OutputChanged();
    }
}

// Whitespace, tags and glue after the newline are looked through, so "\n" followed by " " still
// counts. A string marker ends the search, because a string begins with no newline before it.
bool StoryMachine::OutputStreamEndsInNewline() const {
    const auto& output = _state.Output;
    for (auto item = output.rbegin(); item != output.rend(); ++item) {
        if (item->Kind == OutputItem::BEGIN_STRING) {
            break;
        }
        if (item->Kind == OutputItem::TEXT) {
            if (item->Whitespace == ValueObject::NEWLINE) {
                return true;
            }
            if (item->Whitespace == ValueObject::NON_WHITESPACE) {
                break;
            }
        }
    }
    return false;
}

// Any text item counts as content here, even one of spaces only.
bool StoryMachine::OutputStreamContainsContent() const {
    return std::any_of(_state.Output.begin(), _state.Output.end(),
                       [](const OutputItem& item) { return item.Kind == OutputItem::TEXT; });
}

// Recounts from the markers themselves, for an output that was not built up through the pushes
// that keep the counter current.
void StoryMachine::CountOpenStrings() {
    _openStrings =
        static_cast<int>(std::count_if(_state.Output.begin(), _state.Output.end(),
                                       [](const OutputItem& item) { return item.Kind == OutputItem::BEGIN_STRING; }));
}

// The returned reference is to the cached string, whose contents change at the next rebuild.
const std::string& StoryMachine::OutputText() const {
    // Built only when the output changed since the last call: the lookahead asks after every step.
    if (_textDirty) {
        std::string raw;
        for (const auto& item : _state.Output) {
            if (item.Kind == OutputItem::TEXT) {
                raw += *item.Text;
            }
        }
        // Cleaning runs on the joined text, so spaces that meet across two items also collapse: "a
        // " and " b" give "a b".
        _outputText = CleanOutputWhitespace(raw);
        _textDirty = false;
    }
    return _outputText;
}

size_t StoryMachine::OutputTagCount() const {
    return static_cast<size_t>(std::count_if(_state.Output.begin(), _state.Output.end(),
                                             [](const OutputItem& item) { return item.Kind == OutputItem::TAG; }));
}

} // namespace Ink
