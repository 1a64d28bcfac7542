#include "app/scenes/MainSceneChat.h"

#include "app/scenes/MainSceneChatPanels.h"
#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/PhotoCoverParts.h"
#include "app/scenes/SceneLayout.h"
#include "characters/NpcData.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTracker.h"
#include "characters/photos/AsyncImageLoader.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ChatMessageViewsHolder.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/gems/GemData.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/TypingDots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Parlune::App {
namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;
using UI::Style;

constexpr const char* ROW_KEY = "ChatRow";

Ui::VerticalLayoutGroup& FittingLayout(Engine::GameObject& object, Ui::RectOffset padding) {
    Ui::VerticalLayoutGroup& layout = object.AddComponent<Ui::VerticalLayoutGroup>();
    layout.SetPadding(padding);
    layout.SetChildControlSize(true, true);
    layout.SetChildForceExpand(false, false);
    return layout;
}

// The character's round avatar at the row's lower-left corner, outside the row's layout.
Engine::GameObject& BuildAvatar(Engine::GameObject& row, Ui::Image*& avatar) {
    Engine::GameObject& object = row.CreateChild("Avatar");
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({Style::CHAT_AVATAR_SIZE, Style::CHAT_AVATAR_SIZE});
    rect.SetAnchoredPosition({Style::SPACE_XS, Style::SPACE_XS});
    object.AddComponent<Ui::LayoutElement>().SetIgnoreLayout(true);
    avatar = &object.AddComponent<Ui::Image>();
    avatar->SetColor(Ui::Color::White());
    avatar->SetCornerRadii(Style::Round(Style::CHAT_AVATAR_SIZE * 0.5f));
    avatar->SetRaycastTarget(false);
    return object;
}

// The cover of a locked photo: the veil, the lock and the price panel whose button buys the photo. A tap
// anywhere else on it reaches the photo, which opens the gallery.
UI::BlurredImage& BuildCover(Engine::GameObject& photo, const std::shared_ptr<Npc::NpcData>& selectedNpc,
                             const std::shared_ptr<Store::GemData>& wallet) {
    Engine::GameObject& cover = photo.CreateChild("BlurredImage");
    Stretch(cover);
    Ui::Image& blurredPhoto = cover.AddComponent<Ui::Image>();
    Style::ApplyBlurredPhoto(blurredPhoto);
    blurredPhoto.SetRaycastTarget(false);
    PhotoCoverParts::BuildVeilAndLock(cover, Style::LOCK_ICON_SIZE,
                                      {0.0f, Style::PRICE_PILL_HEIGHT * 0.5f + Style::SPACE_XS});
    const PhotoCoverParts::PricePanel panel =
        PhotoCoverParts::BuildPricePanel(cover, {0.0f, -(Style::LOCK_ICON_SIZE * 0.5f + Style::SPACE_XS)});

    UI::BlurredImage& blurred = cover.AddComponent<UI::BlurredImage>();
    blurred.SetParts({panel.Price, panel.Buy, nullptr, wallet, selectedNpc});
    return blurred;
}

// One row of the history, for any item: the adapter fills it for a character's line, a player's line, the
// typing row or a photo.
void BuildRow(Engine::GameObject& row, const std::shared_ptr<Npc::NpcData>& selectedNpc,
              const std::shared_ptr<Store::GemData>& wallet) {
    row.SetName(ROW_KEY);
    FittingLayout(row, {Style::CHAT_ROW_GAP, 0.0f, Style::SPACE_XS, Style::SPACE_XS});
    row.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);
    UI::ChatMessage::Parts parts;
    parts.AvatarRoot = &BuildAvatar(row, parts.Avatar);

    Engine::GameObject& panel = row.CreateChild("MessageContentPanel");
    panel.AddComponent<Ui::RectTransform>();
    Style::ApplyChatBubble(panel.AddComponent<Ui::Image>());
    panel.AddComponent<Ui::Gradient>().SetDirection(Ui::Gradient::Direction::Horizontal);
    FittingLayout(panel, {Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_X, Style::CHAT_BUBBLE_PADDING_Y,
                          Style::CHAT_BUBBLE_PADDING_Y});

    Engine::GameObject& text = panel.CreateChild("Text");
    text.AddComponent<Ui::RectTransform>();
    parts.Text = &text.AddComponent<Ui::Text>();
    Style::ApplyChatText(*parts.Text);
    parts.Text->SetRaycastTarget(false);

    Engine::GameObject& dots = panel.CreateChild("TxtAnimatedPoints");
    dots.AddComponent<Ui::RectTransform>();
    Ui::Text& dotsText = dots.AddComponent<Ui::Text>();
    Style::ApplyTypingDots(dotsText);
    dotsText.SetRaycastTarget(false);
    dots.AddComponent<UI::TypingDots>().SetParts(dotsText, Style::TYPING_DOTS_STEP);
    parts.TxtAnimatedPoints = &dots;

    Engine::GameObject& photo = panel.CreateChild("Photo");
    photo.AddComponent<Ui::RectTransform>();
    Ui::LayoutElement& size = photo.AddComponent<Ui::LayoutElement>();
    size.SetMinWidth(Style::CHAT_PHOTO_WIDTH);
    size.SetPreferredWidth(Style::CHAT_PHOTO_WIDTH);
    size.SetMinHeight(Style::CHAT_PHOTO_HEIGHT);
    size.SetPreferredHeight(Style::CHAT_PHOTO_HEIGHT);
    parts.PhotoImage = &photo.AddComponent<Ui::Image>();
    Style::ApplyPhoto(*parts.PhotoImage);
    parts.BtnPhotoImage = &photo.AddComponent<Ui::Button>();
    // The tap's order: where the gallery is opened from, then the photo it shows, then the gallery itself
    // (the tracker's handler comes before ChatMessage's, which is added on its first frame).
    Tools::NavigationTracker& tracker =
        photo.AddComponent<Tools::NavigationTracker>(Tools::NavigationPlace::BTN_CHAT_IMAGE);
    parts.BtnPhotoImage->OnClick().AddListener(tracker, [&tracker] { tracker.TrackNavigationPlace(); });
    parts.GalleryLink = &photo.AddComponent<Screens::LinkToScreen>(Screens::GameScreenId::NpcPhoto);
    parts.Blurred = &BuildCover(photo, selectedNpc, wallet);
    UI::BlurredImage& cover = *parts.Blurred;
    parts.GalleryLink->OnBeforeSwitch().AddListener(cover, [&cover] { cover.NotifyActivePhotoKeyChanged(); });

    parts.ImageLoader = &row.AddComponent<UI::AsyncImageLoader>();
    row.AddComponent<UI::ChatMessage>().SetParts(parts);
    row.AddComponent<Chat::ChatMessageViewsHolder>();
}

// The header strip at the top of the chat: white, with a soft edge falling onto the history below it.
Engine::GameObject& ChatHeader(Engine::GameObject& screen) {
    if (Engine::GameObject* found = screen.Find("ChatHeader")) {
        return *found;
    }
    Engine::GameObject& header = screen.CreateChild("ChatHeader");
    Ui::RectTransform& rect = header.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, Style::CHAT_HEADER_HEIGHT});
    Style::ApplyChatHeader(header.AddComponent<Ui::Image>());
    Engine::GameObject& shade = header.CreateChild("Shade");
    Ui::RectTransform& shadeRect = shade.AddComponent<Ui::RectTransform>();
    shadeRect.SetAnchorMin({0.0f, 0.0f});
    shadeRect.SetAnchorMax({1.0f, 0.0f});
    shadeRect.SetPivot({0.5f, 1.0f});
    shadeRect.SetSizeDelta({0.0f, Style::CHAT_HEADER_SHADE_HEIGHT});
    Ui::Image& shadeImage = shade.AddComponent<Ui::Image>();
    Style::ApplyChatHeaderShade(shadeImage);
    shadeImage.SetRaycastTarget(false);
    return header;
}

} // namespace

Chat::ParluneChatAdapter& BuildChatHistory(Engine::GameObject& parent, std::shared_ptr<Npc::NpcData> selectedNpc,
                                           std::shared_ptr<Store::GemData> wallet) {
    Engine::GameObject& object = parent.CreateChild("ChatHistory");
    Ui::RectTransform& rect = Stretch(object);
    rect.SetOffsetMin({Style::SPACE_S, Style::CHAT_ANSWERS_HEIGHT});
    rect.SetOffsetMax({-Style::SPACE_S, -Style::CHAT_HEADER_HEIGHT});
    Lists::VariableHeightList& list = object.AddComponent<Lists::VariableHeightList>();
    list.SetSpacing(Style::SPACE_XS);
    list.SetPadding(Style::SPACE_S, Style::SPACE_S);

    Chat::MyParams parameters;
    parameters.RowTemplate = Lists::CellTemplate{
        ROW_KEY, [selectedNpc, wallet](Engine::GameObject& row) { BuildRow(row, selectedNpc, wallet); }};
    parameters.NpcTextColor = Style::NPC_BUBBLE_TEXT;
    parameters.SetNpcModiferRadius(Style::NPC_BUBBLE_RADII);
    parameters.SetPlayerModiferRadius(Style::PLAYER_BUBBLE_RADII);
    parameters.SetSelectedNpc(std::move(selectedNpc));
    Chat::ParluneChatAdapter& adapter = object.AddComponent<Chat::ParluneChatAdapter>();
    adapter.SetParts(list, std::move(parameters));
    return adapter;
}

void BuildMainSceneChat(const MainSceneScreens& screens, std::shared_ptr<Npc::NpcData> selectedNpc,
                        std::shared_ptr<Store::GemData> wallet) {
    const auto found = screens.ScreensById.find(Screens::GameScreenId::Chat);
    if (found == screens.ScreensById.end() || found->second == nullptr) {
        Engine::Log::Error("The main scene has no chat screen: the chat history is not built");
        return;
    }
    Engine::GameObject& screen = found->second->GetGameObject();
    BuildChatHistory(screen, selectedNpc, std::move(wallet));
    BuildChatTopPanel(ChatHeader(screen));
    BuildChatRelationAnimations(screen);
    BuildChatFollowUps(screen, std::move(selectedNpc));
}

} // namespace Parlune::App
