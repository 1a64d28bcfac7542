#pragma once

#include "conversations/history/ChatMessageModel.h"
#include "conversations/history/MyParams.h"
#include "foundation/save/ISaveable.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/lists/IVariableHeightListDataSource.h"

#include <string>
#include <vector>

namespace Lists {
class VariableHeightList;
}

namespace Parlune::Chat {

// The chat history of the selected character: the rows of the list on the chat screen, fed by the chat view
// (lines typed and sent), and their raw lines kept in the character's own save file under "SaveInfo" as the
// JSON text {"Messages":[...]}, oldest first.
//
// The history is loaded while a chat is open, from Initialize to Clear, and only then saved: after Clear the
// adapter stays registered with an empty list, and a save-all (a pause, a date's end) must not write that
// empty list over the character's history. While the character is typing, a save writes the line being typed
// in place of the typing row, matching the story state saved after that line.
class ParluneChatAdapter : public Engine::Component,
                           public Lists::IVariableHeightListDataSource,
                           public Core::ISaveable {
public:
    // What the history file holds.
    struct ChatAdapterSaveData {
        std::vector<std::string> Messages;
    };

    static constexpr const char* SAVE_KEY = "SaveInfo";
    static constexpr float SCROLL_DURATION = 0.33f;

    // Scene data, set before the component is enabled.
    void SetParts(Lists::VariableHeightList& list, MyParams parameters);
    MyParams& Parameters() { return _parameters; }

    void Start() override;
    // Finishes a scroll to the last row asked for while another scroll was running.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the history of the character (its NpcName): loaded now, or on the list's first frame.
    void Initialize(const std::string& npcName);
    // A character starts typing the line `value`: a typing row is added.
    void OnTypingStart(const std::string& value);
    // A pushed line: a player line ("Player:", any case) is added below; any other replaces the last row.
    void OnPushMessage(const std::string& value);
    void Insert(const std::string& message);
    // Replaces the last row; with no rows the line is added instead.
    void ReplaceLast(const std::string& message);
    static ChatMessageModel CreateModel(const std::string& message);
    // Empties the list and ends the chat's saving (the chat screen calls it when it hides).
    void Clear();
    // A photo was uncovered: while an overlay (the gallery) is shown, the rows are refilled and the list jumps
    // to its last row.
    void OnUblurImage();

    const std::vector<ChatMessageModel>& Data() const { return _data; }
    const std::string& NpcFileName() const { return _fileName; }

    // Core::ISaveable: the file is the character's own (SaveStrings::CharacterFile of its name).
    std::string FileName() const override;
    void Save() override;
    void Load() override;

    // Lists::IVariableHeightListDataSource
    int GetItemCount(Lists::VariableHeightList& list) override;
    void BuildRow(Lists::VariableHeightList& list, Engine::GameObject& row) override;
    void UpdateRow(Lists::VariableHeightList& list, Engine::GameObject& row, int index, bool measuring) override;
    void OnRowMeasured(Lists::VariableHeightList& list, Engine::GameObject& row, int index, float height) override;

private:
    void ShowLastRows();
    void ScrollToLast();

    Engine::WeakRef<Lists::VariableHeightList> _list;
    MyParams _parameters;
    std::vector<ChatMessageModel> _data;
    std::string _fileName;
    std::string _cachedNpcMessage;
    bool _chatLoaded = false;
    bool _started = false;
    // A row came while the list was still scrolling to the one before; a running scroll is not interrupted, so
    // the list scrolls on to the last row when it ends (else a line typed right after a photo stays below).
    bool _scrollToLastPending = false;
};

} // namespace Parlune::Chat
