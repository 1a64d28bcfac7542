#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

void StoryMachine::TakeSnapshot() {
    // The copy is charged against the step budget like any other work proportional to the state's size.
    size_t copied = _state.choices.size() + _state.output.size() + _state.evaluationStack.size();
    for (const auto& thread : _state.threads) {
        copied += thread.elements.size();
    }
    ChargeSteps(copied);
    _snapshot = Snapshot{_state.threads,         _state.threadCounter,   _state.output,      _state.choices,
                         _state.evaluationStack, _state.divertedPointer, _state.didSafeExit, _state.currentTurnIndex,
                         _state.storySeed,       _state.previousRandom,  OutputText(),       OutputTagCount()};
    // Globals and counts are not copied: their changes from here on are journaled and undone on restore.
    _state.journaling = true;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

void StoryMachine::RestoreSnapshot() {
    // The journals are undone newest first, so that a value changed twice ends at its oldest recorded form.
    for (auto change = _state.globalJournal.rbegin(); change != _state.globalJournal.rend(); ++change) {
        _state.globals[static_cast<size_t>(change->first)] = std::move(change->second);
    }
    for (auto change = _state.countJournal.rbegin(); change != _state.countJournal.rend(); ++change) {
        _state.visitCounts[static_cast<size_t>(change->slot)] = change->visits;
        _state.turnIndices[static_cast<size_t>(change->slot)] = change->turn;
    }
    Snapshot& snapshot = *_snapshot;
    _state.threads = std::move(snapshot.threads);
    _state.threadCounter = snapshot.threadCounter;
    _state.output = std::move(snapshot.output);
    _state.choices = std::move(snapshot.choices);
    _state.evaluationStack = std::move(snapshot.evaluationStack);
    _state.divertedPointer = snapshot.divertedPointer;
    _state.didSafeExit = snapshot.didSafeExit;
    _state.currentTurnIndex = snapshot.currentTurnIndex;
    _state.storySeed = snapshot.storySeed;
    _state.previousRandom = snapshot.previousRandom;
    DiscardSnapshot();
    CountOpenStrings();
    OutputChanged();
}

void StoryMachine::DiscardSnapshot() {
    _snapshot.reset();
    _state.journaling = false;
    _state.globalJournal.clear();
    _state.countJournal.clear();
}

} // namespace Ink
