#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

void StoryMachine::TakeSnapshot() {
    // The copy is charged against the step budget like any other work proportional to the state's size.
    size_t copied = _state.Choices.size() + _state.Output.size() + _state.EvaluationStack.size();
    for (const auto& thread : _state.Threads) {
        copied += thread.Elements.size();
    }
    ChargeSteps(copied);
    _snapshot = Snapshot{_state.Threads,         _state.ThreadCounter,   _state.Output,      _state.Choices,
                         _state.EvaluationStack, _state.DivertedPointer, _state.DidSafeExit, _state.CurrentTurnIndex,
                         _state.StorySeed,       _state.PreviousRandom,  OutputText(),       OutputTagCount()};
    // Globals and counts are not copied: their changes from here on are journaled and undone on restore.
    _state.Journaling = true;
    _state.GlobalJournal.clear();
    _state.CountJournal.clear();
}

void StoryMachine::RestoreSnapshot() {
    // The journals are undone newest first, so that a value changed twice ends at its oldest recorded form.
    for (auto change = _state.GlobalJournal.rbegin(); change != _state.GlobalJournal.rend(); ++change) {
        _state.Globals[static_cast<size_t>(change->first)] = std::move(change->second);
    }
    for (auto change = _state.CountJournal.rbegin(); change != _state.CountJournal.rend(); ++change) {
        _state.VisitCounts[static_cast<size_t>(change->Slot)] = change->Visits;
        _state.TurnIndices[static_cast<size_t>(change->Slot)] = change->Turn;
    }
    Snapshot& snapshot = *_snapshot;
    _state.Threads = std::move(snapshot.Threads);
    _state.ThreadCounter = snapshot.ThreadCounter;
    _state.Output = std::move(snapshot.Output);
    _state.Choices = std::move(snapshot.Choices);
    _state.EvaluationStack = std::move(snapshot.EvaluationStack);
    _state.DivertedPointer = snapshot.DivertedPointer;
    _state.DidSafeExit = snapshot.DidSafeExit;
    _state.CurrentTurnIndex = snapshot.CurrentTurnIndex;
    _state.StorySeed = snapshot.StorySeed;
    _state.PreviousRandom = snapshot.PreviousRandom;
    DiscardSnapshot();
    CountOpenStrings();
    OutputChanged();
}

void StoryMachine::DiscardSnapshot() {
    _snapshot.reset();
    _state.Journaling = false;
    _state.GlobalJournal.clear();
    _state.CountJournal.clear();
}

} // namespace Ink
