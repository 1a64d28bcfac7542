#include "conversations/InkStoryModel.h"

#include "conversations/StoryStepping.h"
#include "foundation/events/EventBus.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/save/SaveManager.h"
#include "foundation/types/IChapterEndListener.h"
#include "foundation/types/IChapterStartListener.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

namespace Parlune::Chat {

using Core::SaveManager;
using Core::Events::EventBus;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

InkStoryModel::InkStoryModel(std::shared_ptr<InkStoryController> storyController)
    : StoryModel(std::move(storyController)) {}

InkStoryModel::~InkStoryModel() = default;

void InkStoryModel::OnEnable() {
    Register();
}

void InkStoryModel::OnDisable() {
    Unregister();
}

void InkStoryModel::LoadStory(std::shared_ptr<const Assets::TextAsset> story) {
    ClearStory();
    if (!story) {
        Engine::Log::Error("The chat was given no chapter to play.");
        return;
    }
    try {
        _story = std::make_unique<Ink::Story>(story->Text);
    } catch (const std::exception& e) {
        Engine::Log::Error("Chapter '" + story->Name + "' cannot be played: " + e.what());
        return;
    }
    _storyName = story->Name;
    _hasValidSaveState = false;
    Load();
    _message = std::make_shared<Message>();
    if (!_hasValidSaveState) {
        EventBus::RaiseEvent<Types::IChapterStartListener>(
            [](Types::IChapterStartListener& listener) { listener.OnChapterStarted(); });
    }
}

bool InkStoryModel::LoadCurrentChapter(const Types::INpcModel& npc) {
    const auto& chapters = npc.Chapters();
    const int progress = npc.StoryProgress();
    if (progress < 0 || progress >= static_cast<int>(chapters.size())) {
        if (progress > static_cast<int>(chapters.size()) || progress < 0) {
            Engine::Log::Warning("Story progress " + std::to_string(progress) + " of " + npc.NpcName() +
                                 " is outside its " + std::to_string(chapters.size()) +
                                 " chapters; no chapter is played.");
        }
        return false;
    }
    LoadStory(chapters[static_cast<size_t>(progress)]);
    return _story != nullptr;
}

void InkStoryModel::Clear() {
    ClearStory();
}

void InkStoryModel::ClearStory() {
    _story.reset();
    _message.reset();
    _storyName.clear();
    _lastMessage.clear();
    _prevStoryState.clear();
    _isLastWasChoice = false;
}

void InkStoryModel::LoadMessage(const MessageRequest& messageRequest) {
    if (!_story || _storyName.empty()) {
        return;
    }
    if (messageRequest.ChoiceNumber != MessageRequest::CONTINUE) {
        _story->ChooseChoiceIndex(messageRequest.ChoiceNumber);
    }
    StoryStepping::ResolveSingleChoice(*_story);
    switch (StoryStepping::FillMessage(*_story, *_message, _lastMessage, &_prevStoryState)) {
    case StoryStepping::Step::Line:
        _isLastWasChoice = false;
        break;
    case StoryStepping::Step::Choices:
        _isLastWasChoice = true;
        break;
    case StoryStepping::Step::Nothing:
        ClearStory();
        EventBus::RaiseEvent<Types::IChapterEndListener>(
            [](Types::IChapterEndListener& listener) { listener.OnChapterEnded(); });
        return;
    }
    _storyController->OnMessageChanged.Invoke(_message);
}

void InkStoryModel::Save() {
    if (!_story || _lastMessage.empty() || _storyName.empty()) {
        return;
    }
    const bool isPlayerLine = StringExtentions::CaseInsensitiveContains(_lastMessage, GlobalStrings::PLAYER_CHAT_PREFIX,
                                                                        StringComparison::CurrentCultureIgnoreCase);
    if (isPlayerLine && !_isLastWasChoice) {
        SaveManager::Save(_storyName, _prevStoryState, SAVE_FILE);
    } else {
        SaveManager::Save(_storyName, _story->StateToJson(), SAVE_FILE);
    }
}

void InkStoryModel::Load() {
    if (!_story || !SaveManager::KeyExists(_storyName, SAVE_FILE)) {
        return;
    }
    try {
        _story->LoadStateJson(SaveManager::Load<std::string>(_storyName, SAVE_FILE));
        _hasValidSaveState = true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Error while loading save state of " + _storyName);
        Engine::Log::Warning(e.what());
    }
}

} // namespace Parlune::Chat
