#pragma once

#include "platform/assets/TextAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}
namespace Ink {
class Story;
}

namespace Parlune::Check {

class CheckMessage;

// Walks chat stories with a fixed choice and holds every line to the story vocabulary; every finding is a
// line of the engine log. It can also show a story as a simple chat on screen (the developer scene).
//
// The story walks stop at `_maxSteps` lines; the on-screen walk has no limit (a developer watches it).
class StoryCheck : public Engine::Component {
public:
    static constexpr int DEFAULT_MAX_STEPS = 500;
    // Room a character's on-screen line keeps on its right, so the player's lines stand apart.
    static constexpr int THEIR_RIGHT_MARGIN = 150;
    // A story whose name holds this word (in any case) may use square brackets.
    static constexpr std::string_view DEFAULT_EXEMPTION_WORD = "Brackets";

    StoryCheck();
    ~StoryCheck() override;

    void SetMaxSteps(int maxSteps) { _maxSteps = maxSteps; }
    void SetExemptionWord(std::string word) { _exemptionWord = std::move(word); }
    void SetCheckStory(std::shared_ptr<const Assets::TextAsset> story) { _checkStory = std::move(story); }
    void SetContent(Engine::GameObject* content);
    // Makes a row (inactive) under the given parent; the scene's row template.
    using MessageBuilder = std::function<CheckMessage&(Engine::GameObject& parent)>;
    void SetMessage(MessageBuilder message) { _message = std::move(message); }
    void SetDatingView(Engine::GameObject* datingView);
    void SetChatScroll(Engine::GameObject* chatScroll);

    void EditorCheckAllChoices();
    // Every "*.json" under inkFolder (subfolders included) but dates, the onboarding and packages. A file the
    // story runtime cannot read is reported with its name and the walk goes on with the next file.
    void CheckAllStories(const std::string& inkFolder);
    // One walk of one story (compiled story text); throws what the story runtime throws on unreadable text.
    void Check(int choiceNumber, const Assets::TextAsset& textAsset);
    void CheckParsedTextErrors(const std::string& parsedText, const std::string& rawMessage, bool isMine,
                               const Assets::TextAsset& checkStory) const;

    // The on-screen walk of `_checkStory` with choice 0 or 1, a line per frame (needs the running game).
    void RuntimeCheckChoice1();
    void RuntimeCheckChoice2();
    void CheckRawMessage(const std::string& rawMessage);
    static std::string GetCuttedPrefix(std::string_view prefix, bool doubleSide);

    // Whether a game loop is running the scene (the on-screen walk needs one). The checker and the window are
    // the running game; a call from a plain test without frames is not.
    static bool IsGameRunning();

private:
    Engine::Routine RuntimeCheck(int choiceNumber);
    void DestroyRows();

    int _maxSteps = DEFAULT_MAX_STEPS;
    std::shared_ptr<const Assets::TextAsset> _checkStory;
    Engine::WeakRef<Engine::GameObject> _content;
    MessageBuilder _message;
    Engine::WeakRef<Engine::GameObject> _datingView;
    Engine::WeakRef<Engine::GameObject> _chatScroll;
    std::unique_ptr<Ink::Story> _story;
    std::string _exemptionWord{DEFAULT_EXEMPTION_WORD};
};

} // namespace Parlune::Check
