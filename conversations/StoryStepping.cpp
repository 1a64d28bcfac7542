#include "conversations/StoryStepping.h"

#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

namespace Parlune::Chat {

bool StoryStepping::ResolveSingleChoice(Ink::Story& story) {
    if (story.CurrentChoices().size() != 1) {
        return false;
    }
    Engine::Log::Error("Detected wrong choice params. Trying to resolve");
    story.ChooseChoiceIndex(0);
    return true;
}

StoryStepping::Step StoryStepping::FillMessage(Ink::Story& story, Message& message, std::string& lastMessage,
                                               std::string* stateBeforeLine) {
    message.Answers.clear();
    message.Tags.clear();
    // A continue that yields no text at all (a story without content, or a knot that only leads to its
    // choices) is not a line: nothing would be shown and the step would be lost on the player.
    while (story.CanContinue()) {
        std::string state = stateBeforeLine != nullptr ? story.StateToJson() : std::string();
        std::string line = story.Continue();
        if (line.empty()) {
            continue;
        }
        if (stateBeforeLine != nullptr) {
            *stateBeforeLine = std::move(state);
        }
        lastMessage = std::move(line);
        message.Answers.push_back(lastMessage);
        message.Tags = story.CurrentTags();
        return Step::Line;
    }
    const auto choices = story.CurrentChoices();
    for (const auto& choice : choices) {
        message.Answers.push_back(choice.Text);
    }
    return choices.empty() ? Step::Nothing : Step::Choices;
}

} // namespace Parlune::Chat
