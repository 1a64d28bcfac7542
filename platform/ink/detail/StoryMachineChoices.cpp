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
    for (const auto& choice : _state.Choices) {
        if (choice.IsInvisibleDefault) {
            continue;
        }
        visible.push_back(choice);
        visible.back().Index = static_cast<int>(visible.size() - 1);
    }
    return visible;
}

void StoryMachine::ChooseChoiceIndex(int index) {
    // The index counts the visible choices only, as CurrentChoices() numbers them.
    const Choice* chosen = nullptr;
    int visibleCount = 0;
    if (!CanContinue()) {
        for (const auto& choice : _state.Choices) {
            if (choice.IsInvisibleDefault) {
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
    _state.Threads.clear();
    _state.Threads.push_back(*choice.ThreadAtGeneration);
    ChoosePath(Pointer::StartOf(choice.Target), true);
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
    if ((choicePoint->Flags & ChoicePointObject::HAS_CONDITION) && !PopCondition()) {
        show = false;
    }
    std::string startText;
    std::string choiceOnlyText;
    if (choicePoint->Flags & ChoicePointObject::HAS_CHOICE_ONLY_CONTENT) {
        Value text = PopEval();
        if (text.Type == ValueType::String) {
            choiceOnlyText = *text.Text;
        }
    }
    if (choicePoint->Flags & ChoicePointObject::HAS_START_CONTENT) {
        Value text = PopEval();
        if (text.Type == ValueType::String) {
            startText = *text.Text;
        }
    }
    if (!choicePoint->Target) {
        Error("Choice target doesn't exist: " + choicePoint->PathOnChoice);
    }
    if ((choicePoint->Flags & ChoicePointObject::ONCE_ONLY) && VisitCount(choicePoint->Target) > 0) {
        show = false;
    }
    if (!show) {
        return;
    }
    if (_state.Choices.size() >= Story::MAX_CHOICES) {
        Error("More than " + std::to_string(Story::MAX_CHOICES) +
              " choices at once (choices made in an endless loop?)");
    }
    Choice choice;
    choice.Target = choicePoint->Target;
    choice.Source = choicePoint;
    choice.IsInvisibleDefault = choicePoint->Flags & ChoicePointObject::INVISIBLE_DEFAULT;
    // The choice resumes in a copy of the thread it was made in, so that content after a thread start
    // still runs once it is taken.
    auto thread = std::make_shared<StoryThread>(ForkThread());
    choice.OriginalThreadIndex = thread->ThreadIndex;
    choice.ThreadAtGeneration = std::move(thread);
    choice.Text = TrimSpacesAndTabs(startText + choiceOnlyText);
    _state.Choices.push_back(std::move(choice));
}

bool StoryMachine::TryFollowDefaultInvisibleChoice() {
    // Only when every choice generated is an invisible default does the story take the first by itself.
    const auto& choices = _state.Choices;
    if (choices.empty()) {
        return false;
    }
    for (const auto& choice : choices) {
        if (!choice.IsInvisibleDefault) {
            return false;
        }
    }
    Choice choice = choices.front();
    _state.Threads.clear();
    _state.Threads.push_back(*choice.ThreadAtGeneration);
    if (_snapshot) {
        // During the lookahead the story runs on a fork of the choice's thread (with an index of its own),
        // so that the choice kept in the snapshot stays as it was.
        _state.Threads.back() = ForkThread();
    }
    ChoosePath(Pointer::StartOf(choice.Target), false);
    return true;
}

void StoryMachine::ChoosePath(const Pointer& target, bool incrementTurnIndex) {
    _state.Choices.clear();
    Pointer start = target;
    if (!start.IsNull() && start.Index == -1) {
        start.Index = 0;
    }
    CurrentPointer() = start;
    if (incrementTurnIndex) {
        _state.CurrentTurnIndex++;
    }
    VisitChangedContainersDueToDivert();
}

void StoryMachine::ForceEnd() {
    ResetCallStack();
    _state.Choices.clear();
    CurrentPointer() = Pointer{};
    CurrentThread().PreviousPointer = Pointer{};
    _state.DidSafeExit = true;
}

int StoryMachine::VisitCount(const Container* container) {
    if (!container || !container->CountsVisits()) {
        Error("Read count for target (" + (container ? StoryContent::PathOf(container) : std::string("?")) +
              ") unknown.");
    }
    return _state.VisitCounts[static_cast<size_t>(container->CountSlot)];
}

int StoryMachine::TurnsSince(const Container* container) {
    if (!container->CountsTurns()) {
        Error("TURNS_SINCE() for target (" + StoryContent::PathOf(container) + ") unknown.");
    }
    int32_t turn = _state.TurnIndices[static_cast<size_t>(container->CountSlot)];
    return turn == StoryState::NEVER_VISITED ? -1 : _state.CurrentTurnIndex - turn;
}

} // namespace Ink
