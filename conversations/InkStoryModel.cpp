/*
 * Plays a character's current chapter as an ink story and keeps its state in the save file.
 * LoadCurrentChapter picks the chapter, LoadStory builds it and tries to restore it, and each
 * LoadMessage then takes one step and sends the message through the controller, until nothing is
 * left and the chapter end is raised. The steps also leave behind what Save uses to pick the state
 * it writes, and a fingerprint of the chapter text tells Load whether that state still fits. A
 * null _story means that nothing is being played.
 */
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

#include <cstdint>
#include <cstdio>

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

void InkStoryModel::LoadStory(std::shared_ptr<const Assets::TextAsset> story, std::string npcName) {
    // Clearing comes first, so a null or unplayable chapter leaves no old story behind and
    // LoadCurrentChapter can report failure from _story alone.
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
    // Load needs the name as its key and the fingerprint for its comparison, so both are set
    // before it runs. The name is read before the pointer is moved, and the fingerprint through
    // _storyAsset because story is empty by then.
    _storyName = story->Name;
    _storyAsset = std::move(story);
    _npcName = std::move(npcName);
    _fingerprint = Fingerprint(_storyAsset->Text);
    _hasValidSaveState = false;
    Load();
    _isRestoredStepPending = _hasValidSaveState;
    _message = std::make_shared<Message>();
    // A restored chapter is a continuation, so its start is not announced again.
    if (!_hasValidSaveState) {
        EventBus::RaiseEvent<Types::IChapterStartListener>(
            [](Types::IChapterStartListener& listener) { listener.OnChapterStarted(); });
    }
}

bool InkStoryModel::LoadCurrentChapter(const Types::INpcModel& npc) {
    const auto& chapters = npc.Chapters();
    const int progress = npc.StoryProgress();
    // With 3 chapters, progress 0 to 2 plays one. Progress 3 means all are finished and returns
    // false quietly, while 4 or -1 is also logged as a warning.
    if (progress < 0 || progress >= static_cast<int>(chapters.size())) {
        if (progress > static_cast<int>(chapters.size()) || progress < 0) {
            Engine::Log::Warning("Story progress " + std::to_string(progress) + " of " + npc.NpcName() +
                                 " is outside its " + std::to_string(chapters.size()) +
                                 " chapters; no chapter is played.");
        }
        return false;
    }
    LoadStory(chapters[static_cast<size_t>(progress)], npc.NpcName());
    return _story != nullptr;
}

void InkStoryModel::Clear() {
    ClearStory();
}

void InkStoryModel::ClearStory() {
    _story.reset();
    _storyAsset.reset();
    _message.reset();
    _storyName.clear();
    _npcName.clear();
    _fingerprint.clear();
    _isRestoredStepPending = false;
    _lastMessage.clear();
    _prevStoryState.clear();
    _isLastWasChoice = false;
}

void InkStoryModel::LoadMessage(const MessageRequest& messageRequest) {
    if (!_story || _storyName.empty()) {
        return;
    }
    // The choice is taken before the step, so the step yields what follows it.
    if (messageRequest.ChoiceNumber != MessageRequest::CONTINUE) {
        _story->ChooseChoiceIndex(messageRequest.ChoiceNumber);
    }
    const StoryStepping::Step step = _isRestoredStepPending ? TakeFirstRestoredStep() : TakeStep();
    switch (step) {
    case StoryStepping::Step::Line:
        _isLastWasChoice = false;
        break;
    case StoryStepping::Step::Choices:
        _isLastWasChoice = true;
        break;
    case StoryStepping::Step::Nothing:
        // The story is cleared before the event: a listener may load the next chapter at once, and
        // clearing afterwards would wipe it.
        ClearStory();
        EventBus::RaiseEvent<Types::IChapterEndListener>(
            [](Types::IChapterEndListener& listener) { listener.OnChapterEnded(); });
        return;
    }
    _storyController->OnMessageChanged.Invoke(_message);
}

// _lastMessage and _prevStoryState get their values only from this step; elsewhere they are just
// cleared. Save depends on both.
StoryStepping::Step InkStoryModel::TakeStep() {
    StoryStepping::ResolveSingleChoice(*_story);
    return StoryStepping::FillMessage(*_story, *_message, _lastMessage, &_prevStoryState);
}

// A state that loaded can still point into text an update moved (a build that wrote no fingerprint saved
// it): the runtime then fails on the first step. The chapter starts over rather than failing on every
// reopen, and the failed step is never taken for the chapter's end.
StoryStepping::Step InkStoryModel::TakeFirstRestoredStep() {
    // The flag drops before the attempt, so only the first step is guarded. If the restarted
    // chapter fails too, the exception reaches the caller.
    _isRestoredStepPending = false;
    try {
        return TakeStep();
    } catch (const std::exception& e) {
        Engine::Log::Warning(ChapterLabel() + " cannot go on from its saved story state (" + e.what() +
                             "); it starts again from its beginning.");
        RestartChapter();
        return TakeStep();
    }
}

// Rebuilds the story from the asset kept by LoadStory. Name and fingerprint stay, as it is the
// same chapter, and the rejected state remains in the save file until the next Save overwrites it.
void InkStoryModel::RestartChapter() {
    _story = std::make_unique<Ink::Story>(_storyAsset->Text);
    _hasValidSaveState = false;
    _lastMessage.clear();
    _prevStoryState.clear();
    _isLastWasChoice = false;
    EventBus::RaiseEvent<Types::IChapterStartListener>(
        [](Types::IChapterStartListener& listener) { listener.OnChapterStarted(); });
}

std::string InkStoryModel::ChapterLabel() const {
    return "Chapter " + _storyName + (_npcName.empty() ? std::string() : " of " + _npcName);
}

// Hashes the text byte by byte, so order counts as well as content. Any change to this calculation
// makes stored fingerprints differ, and the chapters saved with them would start again.
std::string InkStoryModel::Fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast gives bytes above 127 the same value whether or not char is signed on the
        // platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Room for 16 digits and the terminating null. Zero padding keeps the length fixed: a hash of
    // 255 ends up as 14 zeros followed by "ff".
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

void InkStoryModel::Save() {
    // _lastMessage is empty until a step has shown a line, so a restored chapter that is closed
    // before its first step keeps the save it came from.
    if (!_story || _lastMessage.empty() || _storyName.empty()) {
        return;
    }
    const bool isPlayerLine = StringExtentions::CaseInsensitiveContains(_lastMessage, GlobalStrings::PLAYER_CHAT_PREFIX,
                                                                        StringComparison::CurrentCultureIgnoreCase);
    // When the last step was a player's line, the state kept by that step is written instead of
    // the current one. Once a choice list has been shown the flag is true, and the current state
    // is written even if _lastMessage still holds a player's line.
    if (isPlayerLine && !_isLastWasChoice) {
        SaveManager::Save(_storyName, _prevStoryState, SAVE_FILE);
    } else {
        SaveManager::Save(_storyName, _story->StateToJson(), SAVE_FILE);
    }
    // Written along with the state, under a key of its own, so that the pair always describes the
    // same text.
    SaveManager::Save(_storyName + FINGERPRINT_SUFFIX, _fingerprint, SAVE_FILE);
}

void InkStoryModel::Load() {
    if (!_story || !SaveManager::KeyExists(_storyName, SAVE_FILE)) {
        return;
    }
    const std::string fingerprintKey = _storyName + FINGERPRINT_SUFFIX;
    // A save without a fingerprint is let through; TakeFirstRestoredStep then catches a state that
    // does not fit the text. On a mismatch _hasValidSaveState stays false, so LoadStory announces
    // a new start.
    if (SaveManager::KeyExists(fingerprintKey, SAVE_FILE) &&
        SaveManager::Load<std::string>(fingerprintKey, SAVE_FILE) != _fingerprint) {
        Engine::Log::Warning(ChapterLabel() + " changed since its story state was saved; it starts again from its "
                                              "beginning.");
        return;
    }
    try {
        _story->LoadStateJson(SaveManager::Load<std::string>(_storyName, SAVE_FILE));
        // Set only after the state has loaded without an exception, because LoadStory decides from
        // it whether the chapter was restored.
        _hasValidSaveState = true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Error while loading save state of " + _storyName);
        Engine::Log::Warning(e.what());
    }
}

} // namespace Parlune::Chat
