#include "platform/ink/detail/StoryMachine.h"

#include <chrono>

namespace Ink {

namespace {

// How the output changed since the snapshot taken at its last newline: still the same line, a new line
// begun (so the snapshot's line is complete), or the newline taken back by glue.
enum class NewlineChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

NewlineChange CalculateNewlineChange(const std::string& previousText, const std::string& currentText,
                                     size_t previousTags, size_t currentTags) {
    bool newlineStillExists = currentText.size() >= previousText.size() && !previousText.empty() &&
                              currentText[previousText.size() - 1] == '\n';
    if (previousTags == currentTags && previousText.size() == currentText.size() && newlineStillExists) {
        return NewlineChange::NoChange;
    }
    if (!newlineStillExists) {
        return NewlineChange::NewlineRemoved;
    }
    if (currentTags > previousTags) {
        return NewlineChange::ExtendedBeyondNewline;
    }
    // Only inline whitespace after the newline does not begin a new line yet.
    for (size_t i = previousText.size(); i < currentText.size(); ++i) {
        if (currentText[i] != ' ' && currentText[i] != '\t') {
            return NewlineChange::ExtendedBeyondNewline;
        }
    }
    return NewlineChange::NoChange;
}

} // namespace

std::function<int32_t()>& StoryMachine::SeedSource() {
    static std::function<int32_t()> source;
    return source;
}

StoryMachine::StoryMachine(std::shared_ptr<const StoryContent> content)
    : _content(std::move(content)), _state(*_content) {
    ResetState();
}

void StoryMachine::ResetState() {
    _state = StoryState(*_content);
    _openStrings = 0;
    // A fresh seed per story, as the reference runtime takes one from the clock; players that need
    // repeatable play set it with SetStorySeed(), or give every new story one (Story::SetSeedSourceForTests).
    const std::function<int32_t()>& source = SeedSource();
    _state.StorySeed = source ? source() % 100
                              : static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() % 100);
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    _defaultGlobals.clear();
    OutputChanged();
    ResetGlobals();
}

void StoryMachine::ResetGlobals() {
    // The globals' initial values come from running the declaration container once, off the story's flow.
    if (const Container* declarations = _content->GlobalDecl()) {
        Pointer original = CurrentPointer();
        ChoosePath(Pointer::StartOf(declarations), false);
        ContinueUntilLineEnds();
        CurrentPointer() = original;
    }
    _defaultGlobals = _state.Globals;
}

bool StoryMachine::CanContinue() const {
    return !_hasError && !CurrentElement().Pointer.IsNull();
}

void StoryMachine::Continue() {
    if (!CanContinue()) {
        throw StoryException("Can't continue: the story has no more content (check CanContinue() first)");
    }
    ContinueUntilLineEnds();
}

void StoryMachine::ContinueUntilLineEnds() {
    _state.DidSafeExit = false;
    _state.Output.clear();
    _openStrings = 0;
    OutputChanged();
    _stepsUsed = 0;
    _textLength = 0;
    try {
        bool lineEnded = false;
        do {
            ChargeSteps(1);
            lineEnded = ContinueSingleStep();
        } while (!lineEnded && CanContinue());
        if (_snapshot) {
            RestoreSnapshot();
        }
        if (!CanContinue()) {
            CheckEndOfContent();
        }
    } catch (const StoryException&) {
        // An error while looking past a finished line: give the line now; the next Continue() starts from
        // the same point and raises the error there.
        if (_snapshot) {
            RestoreSnapshot();
            FinishContinue();
            return;
        }
        FailContinue();
        throw;
    }
    FinishContinue();
}

void StoryMachine::CheckEndOfContent() {
    if (CanPopThread()) {
        Error("Thread available to pop, threads should always be flat by the end of evaluation?");
    }
    if (!_state.Choices.empty() || _state.DidSafeExit) {
        return;
    }
    if (CanPop(PushPopType::Tunnel)) {
        Error("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
    }
    if (CanPop(PushPopType::Function)) {
        Error("unexpectedly reached end of content. Do you need a '~ return'?");
    }
    if (CurrentThread().Elements.size() <= 1) {
        Error("ran out of content. Do you need a '-> DONE' or '-> END'?");
    }
    Error("unexpectedly reached end of content for unknown reason.");
}

void StoryMachine::FailContinue() {
    // A content error ends the flow: CanContinue() stays false until the state is reset or loaded, or a path is chosen.
    DiscardSnapshot();
    _hasError = true;
    _currentText.clear();
    _currentTags.clear();
}

void StoryMachine::FinishContinue() {
    _state.DidSafeExit = false;
    _currentText = OutputText();
    _currentTags.clear();
    for (const auto& item : _state.Output) {
        if (item.Kind == OutputItem::TAG) {
            _currentTags.push_back(*item.Text);
        }
    }
}

bool StoryMachine::ContinueSingleStep() {
    // Each step looks through the output of the line so far (newline and tag checks): a line that keeps
    // growing without a break costs more and more, and is charged for it.
    ChargeSteps(_state.Output.size() / 16);
    Step();
    if (!CanContinue()) {
        TryFollowDefaultInvisibleChoice();
    }
    if (InStringEvaluation()) {
        return false;
    }
    // Looking past a newline: what followed decides whether the line in the snapshot is complete.
    if (_snapshot) {
        if (_textDirty) {
            ChargeSteps(_state.Output.size());
        }
        NewlineChange change =
            CalculateNewlineChange(_snapshot->Text, OutputText(), _snapshot->TagCount, OutputTagCount());
        if (change == NewlineChange::ExtendedBeyondNewline) {
            // Something that starts a new line came after the newline: the snapshot's line is complete.
            RestoreSnapshot();
            return true;
        }
        if (change == NewlineChange::NewlineRemoved) {
            // Glue took the newline back: the line goes on, and a later newline takes a new snapshot.
            DiscardSnapshot();
        }
    }
    if (OutputStreamEndsInNewline()) {
        if (!CanContinue()) {
            DiscardSnapshot();
        } else if (!_snapshot) {
            TakeSnapshot();
        }
    }
    return false;
}

std::string StoryMachine::StateToJson() const {
    return _state.ToJson(_defaultGlobals);
}

void StoryMachine::LoadStateJson(std::string_view json) {
    // Parsed into a separate state first, so that a bad save leaves this story untouched.
    StoryState loaded = StoryState::FromJson(*_content, json, _defaultGlobals);
    _state = std::move(loaded);
    CountOpenStrings();
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    OutputChanged();
}

void StoryMachine::Error(const std::string& message) const {
    bool hasElement = !_state.Threads.empty() && !_state.Threads.back().Elements.empty();
    Pointer where = hasElement ? CurrentElement().Pointer : Pointer{};
    if (where.IsNull() && !_state.Threads.empty()) {
        where = _state.Threads.back().PreviousPointer;
    }
    std::string location = where.IsNull() ? std::string() : " (at " + StoryContent::PathOf(where) + ")";
    throw StoryException("RUNTIME ERROR: " + message + location);
}

} // namespace Ink
