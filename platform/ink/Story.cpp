#include "platform/ink/Story.h"

#include <chrono>

namespace Ink {

namespace {

// How the output changed since the snapshot taken at its last newline: still the same line, a new line
// begun (so the snapshot's line is complete), or the newline taken back by glue.
enum class NewlineChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

NewlineChange CalculateNewlineChange(const std::string& prevText, const std::string& currText, size_t prevTags,
                                     size_t currTags) {
    bool newlineStillExists =
        currText.size() >= prevText.size() && !prevText.empty() && currText[prevText.size() - 1] == '\n';
    if (prevTags == currTags && prevText.size() == currText.size() && newlineStillExists)
        return NewlineChange::NoChange;
    if (!newlineStillExists)
        return NewlineChange::NewlineRemoved;
    if (currTags > prevTags)
        return NewlineChange::ExtendedBeyondNewline;
    for (size_t i = prevText.size(); i < currText.size(); ++i) {
        if (currText[i] != ' ' && currText[i] != '\t')
            return NewlineChange::ExtendedBeyondNewline;
    }
    return NewlineChange::NoChange;
}

} // namespace

Story::Story(std::string_view json) : Story(StoryContent::Load(json)) {}

Story::Story(std::shared_ptr<const StoryContent> content) : _content(std::move(content)), _state(*_content) {
    ResetState();
}

void Story::ResetState() {
    _state = StoryState(*_content);
    _openStrings = 0;
    // A fresh seed per story, as the reference runtime takes one from the clock; players that need
    // repeatable play set it with SetStorySeed().
    _state.storySeed = static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() % 100);
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    _defaultGlobals.clear();
    OutputChanged();
    ResetGlobals();
}

void Story::ResetGlobals() {
    if (const Container* decl = _content->GlobalDecl()) {
        Pointer original = CurrentPointer();
        ChoosePath(Pointer::StartOf(decl), false);
        ContinueInternal();
        CurrentPointer() = original;
    }
    _defaultGlobals = _state.globals;
}

bool Story::CanContinue() const {
    return !_hasError && !CurrentElement().pointer.IsNull();
}

std::string Story::Continue() {
    if (!CanContinue())
        throw StoryException("Can't continue: the story has no more content (check CanContinue() first)");
    ContinueInternal();
    return _currentText;
}

void Story::ContinueInternal() {
    _state.didSafeExit = false;
    _state.output.clear();
    _openStrings = 0;
    OutputChanged();
    bool endsInNewline = false;
    _stepsUsed = 0;
    try {
        do {
            if (++_stepsUsed > _stepBudget)
                Error("The story ran " + std::to_string(_stepBudget) +
                      " steps without producing a line (an endless divert loop?)");
            endsInNewline = ContinueSingleStep();
            if (endsInNewline)
                break;
        } while (CanContinue());
        if (endsInNewline || !CanContinue()) {
            if (_snapshot)
                RestoreSnapshot();
            if (!CanContinue()) {
                if (CanPopThread())
                    Error("Thread available to pop, threads should always be flat by the end of evaluation?");
                if (_state.choices.empty() && !_state.didSafeExit) {
                    if (CanPop(PushPopType::Tunnel))
                        Error("unexpectedly reached end of content. Do you need a '->->' to return from a tunnel?");
                    if (CanPop(PushPopType::Function))
                        Error("unexpectedly reached end of content. Do you need a '~ return'?");
                    if (CurrentThread().elements.size() <= 1)
                        Error("ran out of content. Do you need a '-> DONE' or '-> END'?");
                    Error("unexpectedly reached end of content for unknown reason.");
                }
            }
        }
    } catch (const StoryException&) {
        // An error while looking past a finished line: give the line now; the next Continue() starts from
        // the same point and raises the error there.
        if (_snapshot) {
            RestoreSnapshot();
            FinishContinue();
            return;
        }
        DiscardSnapshot();
        _hasError = true;
        _currentText.clear();
        _currentTags.clear();
        throw;
    }
    FinishContinue();
}

void Story::FinishContinue() {
    _state.didSafeExit = false;
    _currentText = OutputText();
    _currentTags.clear();
    for (const auto& item : _state.output) {
        if (item.kind == OutputItem::TAG)
            _currentTags.push_back(*item.text);
    }
}

bool Story::ContinueSingleStep() {
    // Each step looks through the output of the line so far (newline and tag checks): a line that keeps
    // growing without a break costs more and more, and is charged for it.
    ChargeCopy(_state.output.size() / 16);
    Step();
    if (!CanContinue())
        TryFollowDefaultInvisibleChoice();
    if (!InStringEvaluation()) {
        if (_snapshot) {
            if (_textDirty)
                ChargeCopy(_state.output.size());
            NewlineChange change =
                CalculateNewlineChange(_snapshot->text, OutputText(), _snapshot->tagCount, OutputTagCount());
            if (change == NewlineChange::ExtendedBeyondNewline) {
                RestoreSnapshot();
                return true;
            }
            if (change == NewlineChange::NewlineRemoved)
                DiscardSnapshot();
        }
        if (OutputStreamEndsInNewline()) {
            if (CanContinue()) {
                if (!_snapshot)
                    TakeSnapshot();
            } else {
                DiscardSnapshot();
            }
        }
    }
    return false;
}

std::vector<Choice> Story::CurrentChoices() const {
    std::vector<Choice> out;
    if (CanContinue())
        return out;
    for (const auto& c : _state.choices) {
        if (c.isInvisibleDefault)
            continue;
        out.push_back(c);
        out.back().index = static_cast<int>(out.size() - 1);
    }
    return out;
}

void Story::ChooseChoiceIndex(int index) {
    const Choice* chosen = nullptr;
    int visible = 0;
    if (!CanContinue()) {
        for (const auto& c : _state.choices) {
            if (c.isInvisibleDefault)
                continue;
            if (visible == index)
                chosen = &c;
            ++visible;
        }
    }
    if (!chosen)
        throw StoryException("Choice index " + std::to_string(index) + " is not offered (" + std::to_string(visible) +
                             " choices)");
    Choice choice = *chosen;
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    ChoosePath(Pointer::StartOf(choice.target), true);
}

void Story::ChoosePathString(std::string_view path) {
    Pointer p = _content->PointerAtPath(path);
    if (p.IsNull())
        throw StoryException("Failed to find content at path '" + std::string(path) + "'");
    _hasError = false;
    DiscardSnapshot();
    ForceEnd();
    ChoosePath(p, true);
}

// ---- Lookahead snapshot ----

void Story::TakeSnapshot() {
    size_t copied = _state.choices.size() + _state.output.size() + _state.evaluationStack.size();
    for (const auto& t : _state.threads)
        copied += t.elements.size();
    ChargeCopy(copied);
    Snapshot s{_state.threads,         _state.threadCounter,   _state.output,      _state.choices,
               _state.evaluationStack, _state.divertedPointer, _state.didSafeExit, _state.currentTurnIndex,
               _state.storySeed,       _state.previousRandom,  OutputText(),       OutputTagCount()};
    _snapshot = std::move(s);
    _state.journaling = true;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

void Story::RestoreSnapshot() {
    Snapshot& s = *_snapshot;
    for (auto it = _state.globalJournal.rbegin(); it != _state.globalJournal.rend(); ++it)
        _state.globals[static_cast<size_t>(it->first)] = std::move(it->second);
    for (auto it = _state.countJournal.rbegin(); it != _state.countJournal.rend(); ++it) {
        _state.visitCounts[static_cast<size_t>(it->slot)] = it->visits;
        _state.turnIndices[static_cast<size_t>(it->slot)] = it->turn;
    }
    _state.threads = std::move(s.threads);
    _state.threadCounter = s.threadCounter;
    _state.output = std::move(s.output);
    _state.choices = std::move(s.choices);
    _state.evaluationStack = std::move(s.evaluationStack);
    _state.divertedPointer = s.divertedPointer;
    _state.didSafeExit = s.didSafeExit;
    _state.currentTurnIndex = s.currentTurnIndex;
    _state.storySeed = s.storySeed;
    _state.previousRandom = s.previousRandom;
    _snapshot.reset();
    DiscardSnapshot();
    CountOpenStrings();
    OutputChanged();
}

void Story::DiscardSnapshot() {
    _snapshot.reset();
    _state.journaling = false;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

// ---- Saving ----

std::string Story::StateToJson() const {
    return _state.ToJson(_defaultGlobals);
}

void Story::LoadStateJson(std::string_view json) {
    StoryState loaded = StoryState::FromJson(*_content, json, _defaultGlobals);
    _state = std::move(loaded);
    CountOpenStrings();
    _snapshot.reset();
    _hasError = false;
    _currentText.clear();
    _currentTags.clear();
    OutputChanged();
}

void Story::Error(const std::string& message) const {
    Pointer p = _state.threads.empty() || _state.threads.back().elements.empty() ? Pointer{} : CurrentElement().pointer;
    if (p.IsNull() && !_state.threads.empty())
        p = _state.threads.back().previousPointer;
    std::string where = p.IsNull() ? std::string() : " (at " + StoryContent::PathOf(p) + ")";
    throw StoryException("RUNTIME ERROR: " + message + where);
}

} // namespace Ink
