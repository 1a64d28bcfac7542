/*
 * Keeps the open chat's rows, feeds them to the list and saves them under the character's file
 * name. New lines arrive through OnTypingStart and OnPushMessage, become models in _data, and are
 * announced to the list, which calls back for the count and the row contents. Loading needs both
 * Start and Initialize, in either order, and the later one triggers it. Restored lines take the
 * same Insert path as new ones. Saving works only between Initialize and Clear.
 */
#include "conversations/history/ParluneChatAdapter.h"

#include "conversations/history/ChatMessageViewsHolder.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/BoundedJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/lists/VariableHeightList.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Parlune::Chat {

using Core::SaveManager;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {
bool ContainsIgnoringCase(std::string_view text, std::string_view value) {
    return StringExtentions::CaseInsensitiveContains(text, value, StringComparison::CurrentCultureIgnoreCase);
}
} // namespace

void ParluneChatAdapter::SetParts(Lists::VariableHeightList& list, MyParams parameters) {
    _list = Engine::WeakRef<Lists::VariableHeightList>(list);
    _parameters = std::move(parameters);
}

void ParluneChatAdapter::Start() {
    if (Lists::VariableHeightList* list = _list.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
    _started = true;
    // Initialize came first and left the loading to this call, since the list had no data source
    // yet.
    if (_chatLoaded) {
        Load();
    }
}

void ParluneChatAdapter::OnEnable() {
    Register();
}

void ParluneChatAdapter::OnDisable() {
    Unregister();
}

void ParluneChatAdapter::Initialize(const std::string& npcName) {
    _fileName = npcName;
    _chatLoaded = true;
    if (_started) {
        // Load appends to the rows already held, so call Clear before switching to another chat.
        Load();
    }
}

void ParluneChatAdapter::OnTypingStart(const std::string& value) {
    Insert(std::string(GlobalStrings::TYPING));
    // Kept so that a save made while the dots show can store the real message.
    _cachedNpcMessage = value;
}

void ParluneChatAdapter::OnPushMessage(const std::string& value) {
    if (ContainsIgnoringCase(value, GlobalStrings::PLAYER_CHAT_PREFIX)) {
        Insert(value);
    } else {
        // A character's line takes the place of the last row, which should be the typing row from
        // OnTypingStart. A player line, then typing, then the reply therefore gives two rows, not
        // three.
        ReplaceLast(value);
    }
}

void ParluneChatAdapter::Insert(const std::string& message) {
    _data.push_back(CreateModel(message));
    if (Lists::VariableHeightList* list = _list.Get()) {
        // The model is stored first because the list reads it back by index; the third row is
        // announced as index 2.
        list->NotifyInserted(static_cast<int>(_data.size()) - 1);
    }
    ScrollToLast();
}

void ParluneChatAdapter::ReplaceLast(const std::string& message) {
    if (_data.empty()) {
        Insert(message);
        return;
    }
    _data.back() = CreateModel(message);
    if (Lists::VariableHeightList* list = _list.Get()) {
        list->NotifyChanged(static_cast<int>(_data.size()) - 1);
    }
    ScrollToLast();
}

ChatMessageModel ParluneChatAdapter::CreateModel(const std::string& message) {
    ChatMessageModel model;
    // Side and photo are judged from the raw line; the parsed text is only what the bubble shows.
    model.IsMine = ContainsIgnoringCase(message, GlobalStrings::PLAYER_CHAT_PREFIX);
    model.SetText(Tools::ParseTool::ParseMessage(message));
    model.SetContainsImage(ContainsIgnoringCase(message, GlobalStrings::SHOW_IMAGE_COMMAND));
    model.RawString = message;
    model.HasPendingVisualSizeChange = true;
    return model;
}

void ParluneChatAdapter::Clear() {
    _data.clear();
    // Turns saving off until the next Initialize, so the emptied history cannot overwrite the
    // character's saved one.
    _chatLoaded = false;
    _scrollToLastPending = false;
    if (Lists::VariableHeightList* list = _list.Get()) {
        list->ReloadData();
    }
}

void ParluneChatAdapter::OnUblurImage() {
    Screens::ScreenManager* manager = Screens::ScreenManager::Instance();
    Lists::VariableHeightList* list = _list.Get();
    // Without an open overlay the rows and the scroll position are left alone.
    if (manager == nullptr || !manager->HasOverlayScreen() || list == nullptr) {
        return;
    }
    list->RefreshVisibleRows();
    list->JumpToEnd();
}

std::string ParluneChatAdapter::FileName() const {
    return SaveStrings::CharacterFile(_fileName);
}

void ParluneChatAdapter::Save() {
    if (!_chatLoaded) {
        return;
    }
    ChatAdapterSaveData saveData;
    // A chat saved in mid-typing must reopen with the message, not with dots: rows "Hi" and
    // typing, with "Hello" cached, are saved as "Hi" and "Hello". Only RawString changes, so the
    // dots stay on screen.
    if (!_data.empty() && _data.back().RawString == GlobalStrings::TYPING && !_cachedNpcMessage.empty()) {
        _data.back().RawString = _cachedNpcMessage;
    }
    for (const ChatMessageModel& model : _data) {
        saveData.Messages.push_back(model.RawString);
    }
    const nlohmann::json json = {{"Messages", saveData.Messages}};
    // With the replace handler, invalid UTF-8 in a message becomes a replacement character; the
    // default handler would throw and the save would fail.
    SaveManager::Save(SAVE_KEY, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), FileName());
}

void ParluneChatAdapter::Load() {
    const std::string file = FileName();
    try {
        if (!SaveManager::FileExists(file) || !SaveManager::KeyExists(SAVE_KEY, file)) {
            // A chat without a save simply starts empty, and with no rows restored there is
            // nothing to scroll to.
            return;
        }
        const std::string text = SaveManager::Load<std::string>(SAVE_KEY, file);
        if (text.empty()) {
            return;
        }
        const nlohmann::json json = Engine::BoundedJson::ParseOrThrow(text);
        if (json.is_null()) {
            return;
        }
        // One by one: the rows before a damaged entry stay.
        for (const nlohmann::json& message : json.at("Messages")) {
            Insert(message.get<std::string>());
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("Can't load save for " + _fileName + ". Message: " + e.what());
    }
    // Also reached after a caught error, so the rows restored before it still open at the end.
    ShowLastRows();
}

void ParluneChatAdapter::ShowLastRows() {
    // Each restored row started a smooth scroll to itself, and a running smooth scroll is not interrupted, so
    // the list would come to rest at the first row: a reopened chat opens at its latest rows instead.
    if (Lists::VariableHeightList* list = _list.Get(); list != nullptr && !_data.empty()) {
        list->JumpToEnd();
    }
}

int ParluneChatAdapter::GetItemCount(Lists::VariableHeightList&) {
    return static_cast<int>(_data.size());
}

void ParluneChatAdapter::BuildRow(Lists::VariableHeightList&, Engine::GameObject& row) {
    if (_parameters.RowTemplate.Build) {
        _parameters.RowTemplate.Build(row);
    }
    ChatMessageViewsHolder* holder = row.GetComponent<ChatMessageViewsHolder>();
    if (holder == nullptr) {
        holder = &row.AddComponent<ChatMessageViewsHolder>();
    }
    // Runs after the template has built the row, since it looks up the built parts, and before any
    // fill changes their margins.
    holder->CollectViews();
}

void ParluneChatAdapter::UpdateRow(Lists::VariableHeightList&, Engine::GameObject& row, int index, bool) {
    if (ChatMessageViewsHolder* holder = row.GetComponent<ChatMessageViewsHolder>()) {
        // The index is not checked: it has to come from the count the list last read, so each
        // change to _data must be followed by a notification or a reload.
        holder->UpdateFromModel(_data[static_cast<size_t>(index)], _parameters);
    }
}

void ParluneChatAdapter::OnRowMeasured(Lists::VariableHeightList&, Engine::GameObject&, int index, float) {
    _data[static_cast<size_t>(index)].HasPendingVisualSizeChange = false;
}

void ParluneChatAdapter::ScrollToLast() {
    if (Lists::VariableHeightList* list = _list.Get(); list != nullptr && !_data.empty()) {
        // A refused scroll, as when one is still running, is remembered as pending. If two lines
        // arrive quickly, the second is refused here and Update tries again once the first scroll
        // ends.
        _scrollToLastPending = !list->SmoothScrollToEnd(SCROLL_DURATION);
    }
}

void ParluneChatAdapter::Update() {
    if (Lists::VariableHeightList* list = _list.Get();
        _scrollToLastPending && list != nullptr && !list->IsSmoothScrolling()) {
        ScrollToLast();
    }
}

} // namespace Parlune::Chat
