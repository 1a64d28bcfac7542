/*
 * Fills a reusable chat row from a model. CollectViews finds the row's parts and remembers the
 * template's margins; UpdateFromModel then sets the text, handles the photo or its absence, and
 * finally styles the row for the player or the character. The order matters because the side step
 * has the last word on whether the text or the typing dots show. Photos go through the row's
 * ChatMessage, which loads them, while the character's photo records decide whether the cover lies
 * on top.
 */
#include "conversations/history/ChatMessageViewsHolder.h"

#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/PhotoAddress.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ChatMessageModel.h"
#include "conversations/history/MyParams.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/utils/StringExtentions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cctype>

namespace Parlune::Chat {

using Korvex::Extentions::StringExtentions;

namespace {

constexpr const char* MESSAGE_CONTENT_PANEL = "MessageContentPanel";
// The left margin of a character's row: room for the avatar beside the bubble.
constexpr float AVATAR_SIDE_MARGIN = 100.0f;
constexpr Ui::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Component lookups may find nothing; a null result becomes an empty ref that later reads back as
// null.
template <class T>
Engine::WeakRef<T> RefTo(T* object) {
    return object != nullptr ? Engine::WeakRef<T>(*object) : Engine::WeakRef<T>();
}

// The address a photo bubble loads: its text without the command (any letter case), without the separator
// after it, upper-cased. Nothing after the command gives an empty address: no photo is asked for.
std::string PhotoAddressOf(const std::string& text) {
    // If the text is the command followed by " ann_1", the removal leaves " ann_1", the next step
    // drops the first character whatever it is, and the loop gives "ANN_1".
    std::string address = StringExtentions::CaseInsenitiveReplace(text, GlobalStrings::SHOW_IMAGE_COMMAND, "");
    // The empty check is needed because substr(1) on an empty string throws.
    address = address.empty() ? address : address.substr(1);
    for (char& c : address) {
        // The cast to unsigned char is required: toupper is undefined for negative char values,
        // which bytes of non-ASCII text can have.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return address;
}

// The selected character's record of the photo at the address, without adding one.
const Npc::NpcPhoto* FindPhotoRecord(const Npc::NpcData& npc, const std::string& address) {
    // Both lists are optional and are searched in this order, so a match in Photos wins over one
    // in FreePhotos.
    for (const Types::PhotoList* list : {&npc.Photos(), &npc.FreePhotos()}) {
        if (!list->has_value()) {
            continue;
        }
        for (const Npc::NpcPhoto& photo : **list) {
            if (UI::PhotoAddress::HasKey(npc.NpcName(), address, photo.Key())) {
                // Points into the character's own list, so use it at once and do not keep it
                // across changes to that list.
                return &photo;
            }
        }
    }
    return nullptr;
}

// Accepts null so that callers can pass the result of a lookup without checking it.
void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

void ChatMessageViewsHolder::CollectViews() {
    Engine::GameObject& root = GetGameObject();
    _rootLayoutGroup = RefTo(root.GetComponent<Ui::VerticalLayoutGroup>());
    if (Ui::VerticalLayoutGroup* layout = _rootLayoutGroup.Get()) {
        // Must be read before the first fill, because the fills overwrite these margins. With a
        // template of left 20 and right 10, a player row gets left 20 and right 0, and a character
        // row gets left 100 and right 20. Reading again after a character fill would take 100 for
        // the template's left margin.
        _paddingAtIconSide = layout->Padding().Right;
        _paddingAtOtherSide = layout->Padding().Left;
    }
    if (Engine::GameObject* panel = root.Find(MESSAGE_CONTENT_PANEL)) {
        _messageContentPanel = RefTo(panel->GetComponent<Ui::RectTransform>());
        _messageContentLayoutGroup = RefTo(panel->GetComponent<Ui::VerticalLayoutGroup>());
        _background = RefTo(panel->GetComponent<Ui::Image>());
        _gradient = RefTo(panel->GetComponent<Ui::Gradient>());
    }
    _chatMessage = RefTo(root.GetComponent<UI::ChatMessage>());
    if (UI::ChatMessage* message = _chatMessage.Get()) {
        _image = RefTo(message->PhotoImage());
    }
}

void ChatMessageViewsHolder::UpdateFromModel(const ChatMessageModel& model, MyParams& parameters) {
    UI::ChatMessage* message = _chatMessage.Get();
    if (message == nullptr) {
        return;
    }
    // Text that is already shown is not set again.
    if (Ui::Text* text = message->Text(); text != nullptr && text->GetText() != model.Text()) {
        text->SetText(model.Text());
    }
    SetActive(message->AvatarRoot(), !model.IsMine);
    if (model.ContainsImage()) {
        FillPhoto(model, parameters);
    } else {
        // The row may still be waiting for the photo of the bubble it showed before.
        message->CancelImageLoad();
        SetActive(_image.Get() != nullptr ? &_image.Get()->GetGameObject() : nullptr, false);
        SetActive(message->Text() != nullptr ? &message->Text()->GetGameObject() : nullptr, true);
    }
    // Runs after the branch above on purpose: for a typing row, FillNpcSide hides the text that
    // was just made visible and shows the dots.
    if (model.IsMine) {
        FillPlayerSide(parameters);
    } else {
        FillNpcSide(model, parameters);
    }
}

void ChatMessageViewsHolder::FillPhoto(const ChatMessageModel& model, MyParams& parameters) {
    // Dereferenced unchecked here and in both side fills: UpdateFromModel has already returned if
    // the row has no ChatMessage.
    UI::ChatMessage& message = *_chatMessage.Get();
    Ui::Image* photo = _image.Get();
    if (photo != nullptr) {
        photo->GetGameObject().SetActive(true);
    }
    // Wipes the previous bubble's picture while the new one loads. It has to come before the
    // request, or an image delivered at once would be wiped too.
    message.ShowPhoto(nullptr);
    const std::string address = PhotoAddressOf(model.Text());
    if (address.empty()) {
        message.CancelImageLoad();
    } else {
        message.LoadImageAsync(address);
    }
    const Npc::NpcData* npc = parameters.SelectedNpc().get();
    // Null when there is no character, no address or no matching record.
    const Npc::NpcPhoto* record = npc != nullptr && !address.empty() ? FindPhotoRecord(*npc, address) : nullptr;
    if (UI::BlurredImage* cover = message.Blurred(); cover != nullptr) {
        if (record != nullptr) {
            cover->SetPhotoKey(record->Key());
            cover->UpdatePrice();
        }
        // The cover shows only for a photo that has a record and is still locked.
        cover->GetGameObject().SetActive(record != nullptr && !record->IsUnlocked());
    }
    SetActive(message.Text() != nullptr ? &message.Text()->GetGameObject() : nullptr, false);
    SetActive(message.TxtAnimatedPoints(), false);
}

void ChatMessageViewsHolder::FillPlayerSide(MyParams& parameters) {
    UI::ChatMessage& message = *_chatMessage.Get();
    for (Ui::VerticalLayoutGroup* layout : {_rootLayoutGroup.Get(), _messageContentLayoutGroup.Get()}) {
        if (layout != nullptr) {
            layout->SetChildAlignment(Ui::TextAnchor::MiddleRight);
        }
    }
    if (Ui::VerticalLayoutGroup* root = _rootLayoutGroup.Get()) {
        // Works on a copy of the current padding and changes left and right only, so the top and
        // bottom margins stay as they are.
        Ui::RectOffset padding = root->Padding();
        padding.Right = 0.0f;
        padding.Left = _paddingAtOtherSide;
        root->SetPadding(padding);
    }
    if (Ui::Gradient* gradient = _gradient.Get(); gradient != nullptr && parameters.SelectedNpc() != nullptr) {
        const Npc::NpcColorSet& colors = parameters.SelectedNpc()->NpcColor();
        gradient->SetColors(colors.ColorA, colors.ColorB);
    }
    if (Ui::Image* background = _background.Get()) {
        background->SetCornerRadii(parameters.PlayerModiferRadius());
    }
    if (Ui::Text* text = message.Text()) {
        text->SetColor(WHITE);
    }
    // The player's side has no typing state, but the row may have shown the dots for an earlier
    // item.
    SetActive(message.TxtAnimatedPoints(), false);
}

void ChatMessageViewsHolder::FillNpcSide(const ChatMessageModel& model, MyParams& parameters) {
    UI::ChatMessage& message = *_chatMessage.Get();
    for (Ui::VerticalLayoutGroup* layout : {_rootLayoutGroup.Get(), _messageContentLayoutGroup.Get()}) {
        if (layout != nullptr) {
            layout->SetChildAlignment(Ui::TextAnchor::MiddleLeft);
        }
    }
    if (Ui::VerticalLayoutGroup* root = _rootLayoutGroup.Get()) {
        Ui::RectOffset padding = root->Padding();
        padding.Right = _paddingAtOtherSide;
        padding.Left = AVATAR_SIDE_MARGIN;
        root->SetPadding(padding);
    }
    if (Ui::Gradient* gradient = _gradient.Get()) {
        // White at both ends removes the character's colours that a player bubble may have left on
        // this row.
        gradient->SetColors(WHITE, WHITE);
    }
    if (Ui::Image* background = _background.Get()) {
        background->SetCornerRadii(parameters.NpcModiferRadius());
    }
    if (Ui::Text* text = message.Text()) {
        text->SetColor(parameters.NpcTextColor);
    }
    if (Ui::Image* avatar = message.Avatar(); avatar != nullptr && parameters.SelectedNpc() != nullptr) {
        if (Tools::IPhotoDataService* photos = parameters.PhotoDataService()) {
            avatar->SetSprite(photos->GetSmallAvatar(parameters.SelectedNpc()->NpcName()));
        }
    }
    // Compares the shown text and not RawString, because saving can replace the RawString of a
    // typing row while its dots are still on screen.
    const bool typing = model.Text() == GlobalStrings::TYPING;
    // Typing rows show the dots, photo rows show neither text nor dots, and the remaining rows
    // show their text.
    SetActive(message.Text() != nullptr ? &message.Text()->GetGameObject() : nullptr,
              !typing && !model.ContainsImage());
    SetActive(message.TxtAnimatedPoints(), typing);
}

} // namespace Parlune::Chat
