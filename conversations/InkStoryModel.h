#pragma once

#include "conversations/InkStoryController.h"
#include "conversations/StoryModel.h"
#include "conversations/StoryStepping.h"
#include "foundation/save/ISaveable.h"
#include "foundation/types/INpcModel.h"
#include "platform/assets/TextAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ink {
class Story;
}

namespace Parlune::Chat {

// The chat's story model: plays one chapter of a character's story at a time for the chat view, and keeps
// the chapter's story state in "Story.sav" (one text value per chapter, keyed by the chapter asset's name)
// so that a chapter left half-way resumes where it was left. Beside each state it keeps a fingerprint of the
// chapter's compiled text (key: the chapter's name + FINGERPRINT_SUFFIX): a content update can change a
// chapter under a saved state, and such a state would point into text that is no longer there.
//
// Events on the bus: IChapterStartListener::OnChapterStarted when a chapter starts without a restored
// state; IChapterEndListener::OnChapterEnded when its story runs out. Registered with the save-all list
// while enabled.
class InkStoryModel : public StoryModel, public Core::ISaveable {
public:
    static constexpr const char* SAVE_FILE = "Story.sav";
    static constexpr const char* FINGERPRINT_SUFFIX = ".Fingerprint";

    explicit InkStoryModel(std::shared_ptr<InkStoryController> storyController);
    ~InkStoryModel() override;

    void OnEnable() override;
    void OnDisable() override;

    // Starts the chapter of the asset: its saved state is restored when there is one (a state that does not
    // load is logged as "Error while loading save state of <name>" and the chapter starts from its
    // beginning). A state saved for another text of the chapter (its fingerprint differs) is not restored:
    // the chapter starts from its beginning with a warning naming the character (npcName, may be empty) and
    // the chapter. A state saved by a build that wrote no fingerprint is tried. A story text the ink runtime
    // rejects is logged and loads no chapter.
    void LoadStory(std::shared_ptr<const Assets::TextAsset> story, std::string npcName = {});
    // Starts the character's current chapter, Chapters[StoryProgress]. A progress at or beyond the chapter
    // count (every chapter played, or the content shrank since the progress was saved) loads nothing and
    // returns false; it is never used as an index.
    bool LoadCurrentChapter(const Types::INpcModel& npc);
    // Forgets the chapter: story and message gone, name empty. Its saved state stays in the file.
    void Clear();

    // The chat stepping rule: no chapter, nothing; a choice request takes its choice (an index not offered
    // throws Ink::StoryException); a lone offered choice is taken; then one line (the state before it kept)
    // or every offered choice goes out as OnMessageChanged; when nothing is left, the chapter is cleared and
    // OnChapterEnded raised. A restored state whose first step throws restarts the chapter from its beginning
    // (warning as in LoadStory, OnChapterStarted raised) and the step is taken there: it is never reported
    // as the chapter's end.
    void LoadMessage(const MessageRequest& messageRequest) override;

    std::string FileName() const override { return SAVE_FILE; }
    // Writes the chapter's state: the state before the last line when that line is a player line handed out
    // as a line (it was offered as a tap-to-send button and is not in the history yet), else the current state.
    // Nothing while no line was continued in this chapter. The text's fingerprint goes beside it.
    void Save() override;
    void Load() override;

    bool HasStory() const { return _story != nullptr; }
    const std::string& StoryName() const { return _storyName; }
    bool HasValidSaveState() const { return _hasValidSaveState; }

    // The fingerprint of a chapter's compiled text: FNV-1a 64 of its bytes, 16 lower-case hex digits.
    static std::string Fingerprint(std::string_view text);

private:
    void ClearStory();
    StoryStepping::Step TakeStep();
    StoryStepping::Step TakeFirstRestoredStep();
    void RestartChapter();
    std::string ChapterLabel() const;

    std::unique_ptr<Ink::Story> _story;
    std::shared_ptr<const Assets::TextAsset> _storyAsset;
    std::string _npcName;
    std::string _fingerprint;
    bool _isRestoredStepPending = false;
    std::string _storyName;
    bool _hasValidSaveState = false;
    bool _isLastWasChoice = false;
    std::string _prevStoryState;
    std::string _lastMessage;
};

} // namespace Parlune::Chat
