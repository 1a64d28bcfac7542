#include "platform/ink/detail/StoryMachine.h"

namespace Ink {

namespace {

std::string TrimSpacesAndTabs(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<Choice> StoryMachine::CurrentChoices() const {
    std::vector<Choice> visible;
    if (CanContinue()) {
        return visible;
    }
    for (const auto& choice : _state.choices) {
        if (choice.isInvisibleDefault) {
            continue;
        }
        visible.push_back(choice);
        visible.back().index = static_cast<int>(visible.size() - 1);
    }
    return visible;
}

void StoryMachine::ChooseChoiceIndex(int index) {
    // The index counts the visible choices only, as CurrentChoices() numbers them.
    const Choice* chosen = nullptr;
    int visibleCount = 0;
    if (!CanContinue()) {
        for (const auto& choice : _state.choices) {
            if (choice.isInvisibleDefault) {
                continue;
            }
            if (visibleCount == index) {
                chosen = &choice;
            }
            ++visibleCount;
        }
    }
    if (!chosen) {
        throw StoryException("Choice index " + std::to_string(index) + " is not offered (" +
                             std::to_string(visibleCount) + " choices)");
    }
    // A copy: clearing the threads below may free what `chosen` points into.
    Choice choice = *chosen;
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    ChoosePath(Pointer::StartOf(choice.target), true);
}

void StoryMachine::ChoosePathString(std::string_view path) {
    Pointer target = _content->PointerAtPath(path);
    if (target.IsNull()) {
        throw StoryException("Failed to find content at path '" + std::string(path) + "'");
    }
    _hasError = false;
    DiscardSnapshot();
    ForceEnd();
    ChoosePath(target, true);
}

void StoryMachine::ProcessChoice(const ChoicePointObject* choicePoint) {
    // The choice's parts were evaluated onto the stack in this order: start text, choice-only text, condition.
    bool show = true;
    if ((choicePoint->flags & ChoicePointObject::HAS_CONDITION) && !PopCondition()) {
        show = false;
    }
    std::string startText;
    std::string choiceOnlyText;
    if (choicePoint->flags & ChoicePointObject::HAS_CHOICE_ONLY_CONTENT) {
        Value text = PopEval();
        if (text.type == ValueType::String) {
            choiceOnlyText = *text.text;
        }
    }
    if (choicePoint->flags & ChoicePointObject::HAS_START_CONTENT) {
        Value text = PopEval();
        if (text.type == ValueType::String) {
            startText = *text.text;
        }
    }
    if (!choicePoint->target) {
        Error("Choice target doesn't exist: " + choicePoint->pathOnChoice);
    }
    if ((choicePoint->flags & ChoicePointObject::ONCE_ONLY) && VisitCount(choicePoint->target) > 0) {
        show = false;
    }
    if (!show) {
        return;
    }
    if (_state.choices.size() >= Story::MAX_CHOICES) {
        Error("More than " + std::to_string(Story::MAX_CHOICES) +
              " choices at once (choices made in an endless loop?)");
    }
    Choice choice;
    choice.target = choicePoint->target;
    choice.source = choicePoint;
    choice.isInvisibleDefault = choicePoint->flags & ChoicePointObject::INVISIBLE_DEFAULT;
    // The choice resumes in a copy of the thread it was made in, so that content after a thread start
    // still runs once it is taken.
    auto thread = std::make_shared<StoryThread>(ForkThread());
    choice.originalThreadIndex = thread->threadIndex;
    choice.threadAtGeneration = std::move(thread);
    choice.text = TrimSpacesAndTabs(startText + choiceOnlyText);
    _state.choices.push_back(std::move(choice));
}

bool StoryMachine::TryFollowDefaultInvisibleChoice() {
    // Only when every choice generated is an invisible default does the story take the first by itself.
    const auto& choices = _state.choices;
    if (choices.empty()) {
        return false;
    }
    for (const auto& choice : choices) {
        if (!choice.isInvisibleDefault) {
            return false;
        }
    }
    Choice choice = choices.front();
    _state.threads.clear();
    _state.threads.push_back(*choice.threadAtGeneration);
    if (_snapshot) {
        // During the lookahead the story runs on a fork of the choice's thread (with an index of its own),
        // so that the choice kept in the snapshot stays as it was.
        _state.threads.back() = ForkThread();
    }
    ChoosePath(Pointer::StartOf(choice.target), false);
    return true;
}

void StoryMachine::ChoosePath(const Pointer& target, bool incrementTurnIndex) {
    _state.choices.clear();
    Pointer start = target;
    if (!start.IsNull() && start.index == -1) {
        start.index = 0;
    }
    CurrentPointer() = start;
    if (incrementTurnIndex) {
        _state.currentTurnIndex++;
    }
    VisitChangedContainersDueToDivert();
}

void StoryMachine::ForceEnd() {
    ResetCallStack();
    _state.choices.clear();
    CurrentPointer() = Pointer{};
    CurrentThread().previousPointer = Pointer{};
    _state.didSafeExit = true;
}

int StoryMachine::VisitCount(const Container* container) {
    if (!container || !container->CountsVisits()) {
        Error("Read count for target (" + (container ? StoryContent::PathOf(container) : std::string("?")) +
              ") unknown.");
    }
    return _state.visitCounts[static_cast<size_t>(container->countSlot)];
}

int StoryMachine::TurnsSince(const Container* container) {
    if (!container->CountsTurns()) {
        Error("TURNS_SINCE() for target (" + StoryContent::PathOf(container) + ") unknown.");
    }
    int32_t turn = _state.turnIndices[static_cast<size_t>(container->countSlot)];
    return turn == StoryState::NEVER_VISITED ? -1 : _state.currentTurnIndex - turn;
}

} // namespace Ink
