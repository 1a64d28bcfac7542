/*
 * Fills the login, avatar and profile screens with their objects, and can add a portrait button to
 * a given screen. The builders create named children, style them, and then hand references to
 * whatever runs them: a view created here for login, a component on each portrait of the avatar
 * grid, and the avatar and profile screens themselves. A screen absent from the map is skipped
 * without affecting the others. Click listeners are added here only for the two portrait buttons
 * that lead to another screen; other input is left to the components that receive the parts.
 */
#include "app/scenes/MainSceneProfile.h"

#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneLayout.h"
#include "characters/player/AvatarScreen.h"
#include "characters/player/PlayerAvatarData.h"
#include "characters/player/PlayerInfoView.h"
#include "characters/player/PlayerPortraitImage.h"
#include "characters/player/ProfileScreen.h"
#include "characters/player/SetAvatar.h"
#include "foundation/ui/GameScreen.h"
#include "foundation/ui/LinkToScreen.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Placed;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using Screens::GameScreenId;
using UI::Style;

constexpr float TITLE_HEIGHT = 64.0f;
constexpr float CAPTION_HEIGHT = 40.0f;
constexpr float LOGIN_TITLE_TOP = 220.0f;
// The login view ends VIEW_Y below the top; its question, the name field and the gender row stack above that.
constexpr float LOGIN_VIEW_HEIGHT = 360.0f;
constexpr float AVATAR_TITLE_TOP = 200.0f;
constexpr float AVATAR_GRID_Y = 60.0f; // above the screen's centre
constexpr float AVATAR_CONFIRM_BOTTOM = 180.0f;
constexpr float PROFILE_TITLE_TOP = 110.0f;
constexpr float PROFILE_PORTRAIT_Y = 190.0f; // above the screen's centre
// Negative because it lies below the screen's centre. With the height of 150 the name area spans
// from 35 to 185 below it.
constexpr float PROFILE_NAME_Y = -110.0f;
constexpr float PROFILE_NAME_WIDTH = 600.0f;
// Has to hold the name's box at the top, 64 * 1.25 = 80 high, and the hint of 40 near the bottom.
// The remaining 30 is shared by the hint's bottom margin and the gap between the two.
constexpr float PROFILE_NAME_HEIGHT = 150.0f;

// The role's style goes on first, so that the alignment here and a colour set later by the caller
// win over it. Labels do not take taps, because many of them lie over a button or an input field
// that has to receive the tap.
Ui::Text& Label(Engine::GameObject& object, Style::TextRole role, Ui::TextAnchor alignment, const std::string& text) {
    Ui::Text& label = object.AddComponent<Ui::Text>();
    Style::ApplyText(label, role);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// The player's own typing: shown as typed, never read as rich text.
Ui::Text& NameText(Engine::GameObject& object, Style::TextRole role, Ui::TextAnchor alignment) {
    Ui::Text& text = Label(object, role, alignment, "");
    text.SetRichText(false);
    return text;
}

Ui::Text& ButtonLabel(Engine::GameObject& button, const char* name, const char* caption, Ui::Color color) {
    Engine::GameObject& object = button.CreateChild(name);
    Stretch(object);
    Ui::Text& text = Label(object, Style::TextRole::Button, Ui::TextAnchor::MiddleCenter, Style::Bold(caption));
    text.SetColor(color);
    return text;
}

// A gender button: the ring with its mark (the coral dot, shown while chosen) and the caption beside it.
Ui::Button& GenderButton(Engine::GameObject& row, const char* name, const char* ringName, const char* markName,
                         const char* caption, float x, Engine::GameObject*& mark) {
    Engine::GameObject& object = row.CreateChild(name);
    Centred(object, {Style::GENDER_BUTTON_WIDTH, Style::GENDER_BUTTON_HEIGHT}, {x, 0.0f});
    object.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear()); // the button's hit area
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& ring = object.CreateChild(ringName);
    // Starts SPACE_M in from the button's left edge; the caption's left offset below repeats this
    // sum and has to follow if the ring moves or changes size.
    Placed(ring, {0.0f, 0.5f}, {Style::GENDER_MARK_SIZE, Style::GENDER_MARK_SIZE}, {Style::SPACE_M, 0.0f});
    Ui::Image& ringImage = ring.AddComponent<Ui::Image>();
    Style::ApplyGenderRing(ringImage);
    ringImage.SetRaycastTarget(false);
    // Returned through the reference parameter, beside the button that is the return value. Both
    // marks are left active here; showing the right one is up to the view that receives them.
    mark = &ring.CreateChild(markName);
    Centred(*mark, {Style::GENDER_DOT_SIZE, Style::GENDER_DOT_SIZE});
    Ui::Image& dot = mark->AddComponent<Ui::Image>();
    Style::ApplyGenderDot(dot);
    dot.SetRaycastTarget(false);
    Engine::GameObject& label = object.CreateChild("Txt" + std::string(caption));
    Ui::RectTransform& labelRect = Stretch(label);
    // The caption begins after the ring's margin, the ring and a gap. With 16, 32 and 8 that is 56
    // from the button's left edge, and the text has the rest of the width.
    labelRect.SetOffsetMin({Style::SPACE_M + Style::GENDER_MARK_SIZE + Style::SPACE_S, 0.0f});
    Label(label, Style::TextRole::Body, Ui::TextAnchor::MiddleLeft, caption).SetColor(Style::TEXT);
    return button;
}

void BuildLogin(Screens::GameScreen& screen) {
    Engine::GameObject& root = screen.GetGameObject();
    Engine::GameObject& title = root.CreateChild("TxtTitle");
    TopCentred(title, {Style::BUTTON_WIDTH, TITLE_HEIGHT * 1.5f}, LOGIN_TITLE_TOP);
    Label(title, Style::TextRole::Display, Ui::TextAnchor::MiddleCenter, Style::Bold("Parlune"))
        .SetColor(Style::PRIMARY);

    // Its bottom edge is the anchored point: the view places itself VIEW_Y below the top on its first frame.
    Engine::GameObject& view = root.CreateChild("PlayerInfoView");
    Ui::RectTransform& viewRect = view.AddComponent<Ui::RectTransform>();
    viewRect.SetAnchorMin({0.5f, 1.0f});
    viewRect.SetAnchorMax({0.5f, 1.0f});
    // With the pivot at the bottom a taller view grows upwards, so the gender row on its bottom
    // edge stays where it is.
    viewRect.SetPivot({0.5f, 0.0f});
    viewRect.SetSizeDelta({Style::NAME_FIELD_WIDTH, LOGIN_VIEW_HEIGHT});
    viewRect.SetAnchoredPosition({0.0f, UI::PlayerInfoView::VIEW_Y});

    Engine::GameObject& question = view.CreateChild("TxtQuestion");
    // The question and the name field hang from the view's top, the caption and the gender row
    // stand on its bottom. A change of LOGIN_VIEW_HEIGHT therefore opens or closes the space in
    // the middle, and too small a height makes the two groups overlap.
    Placed(question, {0.5f, 1.0f}, {Style::NAME_FIELD_WIDTH, TITLE_HEIGHT}, {0.0f, 0.0f});
    Label(question, Style::TextRole::Heading, Ui::TextAnchor::MiddleCenter, Style::Bold("What's your name?"))
        .SetColor(Style::TEXT);

    Engine::GameObject& field = view.CreateChild("InputName");
    Placed(field, {0.5f, 1.0f}, {Style::NAME_FIELD_WIDTH, Style::NAME_FIELD_HEIGHT},
           {0.0f, -(TITLE_HEIGHT + Style::SPACE_M)});
    Style::ApplyNameField(field.AddComponent<Ui::Image>());
    Ui::InputField& input = field.AddComponent<Ui::InputField>();
    // The rename input on the profile uses the same limit, so a name that can be typed here can be
    // typed there too.
    input.SetCharacterLimit(PLAYER_NAME_CHARACTER_LIMIT);
    Engine::GameObject& typed = field.CreateChild("TxtInput");
    Ui::RectTransform& typedRect = Stretch(typed);
    // Insets the typed text on both sides to keep it off the field's rounded ends and edges; the
    // placeholder has the same left inset, so both begin at the same point.
    typedRect.SetOffsetMin({Style::SPACE_L, 0.0f});
    typedRect.SetOffsetMax({-Style::SPACE_L, 0.0f});
    Ui::Text& txtInput = NameText(typed, Style::TextRole::Body, Ui::TextAnchor::MiddleLeft);
    txtInput.SetColor(Style::TEXT);
    Engine::GameObject& hint = field.CreateChild("TxtPlaceholder");
    Ui::RectTransform& hintRect = Stretch(hint);
    hintRect.SetOffsetMin({Style::SPACE_L, 0.0f});
    Ui::Text& placeholder = Label(hint, Style::TextRole::Body, Ui::TextAnchor::MiddleLeft, "Your name");
    placeholder.SetColor(Style::TEXT_MUTED);
    input.SetTextComponent(&txtInput);
    input.SetPlaceholder(&placeholder);

    Engine::GameObject& caption = view.CreateChild("TxtGender");
    // The row below is GENDER_BUTTON_HEIGHT high and sits on the view's bottom edge, so the
    // caption's bottom clears it by SPACE_XS.
    Placed(caption, {0.5f, 0.0f}, {Style::NAME_FIELD_WIDTH, CAPTION_HEIGHT},
           {0.0f, Style::GENDER_BUTTON_HEIGHT + Style::SPACE_XS});
    Label(caption, Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter, "I am a");

    Engine::GameObject& row = view.CreateChild("Gender");
    Placed(row, {0.5f, 0.0f}, {Style::NAME_FIELD_WIDTH, Style::GENDER_BUTTON_HEIGHT}, {0.0f, 0.0f});
    // Half the distance between the two buttons' centres. With a width of 200 and a gap of 16 it
    // is 108: the left button spans -208 to -8 and the right one 8 to 208.
    const float x = (Style::GENDER_BUTTON_WIDTH + Style::SPACE_M) * 0.5f;
    UI::PlayerInfoView::Parts parts;
    // One call fills two fields: the button through the return value and its mark through the last
    // argument.
    parts.BtnMale = &GenderButton(row, "BtnMale", "MaleRing", "MaleGenderOn", "Man", -x, parts.MaleGenderOn);
    parts.BtnFemale = &GenderButton(row, "BtnFemale", "FemaleRing", "FemaleGenderOn", "Woman", x, parts.FemaleGenderOn);

    // Hung from the screen's top edge: the view puts it CONFIRM_Y below it, under the gender row.
    Engine::GameObject& confirm = root.CreateChild("BtnConfirm");
    // A child of the screen and not of the view, so moving or resizing the view does not carry it
    // along. The view gets its rect as BtnConfirmRoot to place it.
    Ui::RectTransform& confirmRect = Placed(confirm, {0.5f, 1.0f}, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT},
                                            {0.0f, UI::PlayerInfoView::CONFIRM_Y});
    Style::ApplyPrimaryButton(confirm.AddComponent<Ui::Image>());
    parts.BtnConfirm = &confirm.AddComponent<Ui::Button>();
    parts.BtnConfirmText = &ButtonLabel(confirm, "TxtConfirm", "Continue", Style::CONFIRM_TEXT_IDLE);
    parts.BtnConfirmRoot = &confirmRect;
    parts.TxtInput = &txtInput;
    parts.InputField = &input;
    // The parts are passed once all of their fields used here are filled; a control added to the
    // view has to be built and assigned before this line.
    view.AddComponent<UI::PlayerInfoView>().SetParts(parts);
}

// One portrait of the grid: its disc (the outline) with the round picture on it; the disc takes the tap.
void BuildPortraitChoice(Engine::GameObject& grid, int index, const Player::PlayerAvatarData::Picture& picture) {
    // Fills the grid row by row. With 3 columns, index 7 gives column 7 % 3 = 1 and row 7 / 3 = 2,
    // both counted from 0.
    const int column = index % Style::PORTRAIT_COLUMNS;
    const int row = index / Style::PORTRAIT_COLUMNS;
    const float step = Style::PORTRAIT_CHOICE_SIZE + Style::PORTRAIT_CHOICE_GAP;
    const float outlineSize = Style::PORTRAIT_CHOICE_SIZE + 2.0f * Style::PORTRAIT_OUTLINE_WIDTH;
    Engine::GameObject& object = grid.CreateChild("Avatar" + std::to_string(index));
    // The pictures sit on the grid's steps and the outlines stick out around them. With a size of
    // 100, a gap of 20 and an outline of 4, column 1 starts at 120 - 4 = 116, so its picture
    // starts at 120; the outline of column 0 begins at -4, just outside the grid's rect.
    Placed(object, {0.0f, 1.0f}, {outlineSize, outlineSize},
           {column * step - Style::PORTRAIT_OUTLINE_WIDTH, -(row * step) + Style::PORTRAIT_OUTLINE_WIDTH});
    Ui::Image& outline = object.AddComponent<Ui::Image>();
    Style::ApplyPortraitOutline(outline, outlineSize);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    Engine::GameObject& image = object.CreateChild("ImgAvatar");
    Centred(image, {Style::PORTRAIT_CHOICE_SIZE, Style::PORTRAIT_CHOICE_SIZE});
    Ui::Image& avatar = image.AddComponent<Ui::Image>();
    Style::ApplyPortrait(avatar, Style::PORTRAIT_CHOICE_SIZE);
    // The picture covers most of the disc, so it has to let the tap through to the button on the
    // disc.
    avatar.SetRaycastTarget(false);
    avatar.SetSprite(picture);
    // SetAvatar is not told the index; only the object's name and its place among the grid's
    // children carry it. The sprite is already on the image at this point.
    object.AddComponent<Prototype::SetAvatar>().SetParts(avatar, button, outline, Style::PORTRAIT_SELECTED);
}

void BuildAvatar(Screens::GameScreen& screen, const Player::PlayerAvatarData* portraits) {
    Engine::GameObject& root = screen.GetGameObject();
    Engine::GameObject& title = root.CreateChild("TxtTitle");
    TopCentred(title, {Style::BUTTON_WIDTH + Style::SPACE_XL, TITLE_HEIGHT}, AVATAR_TITLE_TOP);
    Label(title, Style::TextRole::Title, Ui::TextAnchor::MiddleCenter, Style::Bold("Pick your portrait"))
        .SetColor(Style::TEXT);
    Engine::GameObject& caption = root.CreateChild("TxtCaption");
    TopCentred(caption, {Style::BUTTON_WIDTH + Style::SPACE_XL, CAPTION_HEIGHT},
               AVATAR_TITLE_TOP + TITLE_HEIGHT * 0.5f + Style::SPACE_M);
    Label(caption, Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter, "You can change it on your profile");

    // Null portraits count as none: the loop below is then not entered, so the pointer is not
    // dereferenced, and the title and the confirm button are still built.
    const int count = portraits != nullptr ? static_cast<int>(portraits->Count()) : 0;
    // Division rounded up, so a partly filled row counts. With 3 columns, 7 portraits give 9 / 3 =
    // 3 rows, 6 give 8 / 3 = 2, and 0 give 2 / 3 = 0.
    const int rows = (count + Style::PORTRAIT_COLUMNS - 1) / Style::PORTRAIT_COLUMNS;
    const float step = Style::PORTRAIT_CHOICE_SIZE + Style::PORTRAIT_CHOICE_GAP;
    Engine::GameObject& grid = root.CreateChild("ChooseAvatar");
    // The last column and row have no gap after them, so one gap is taken off. With 3 columns and
    // a step of 120 the width is 360 - 20 = 340. Without the test for rows an empty grid would get
    // a height of -20.
    Ui::RectTransform& gridRect = Centred(grid,
                                          {Style::PORTRAIT_COLUMNS * step - Style::PORTRAIT_CHOICE_GAP,
                                           rows > 0 ? rows * step - Style::PORTRAIT_CHOICE_GAP : 0.0f},
                                          {0.0f, AVATAR_GRID_Y});
    for (int index = 0; index < count; ++index) {
        BuildPortraitChoice(grid, index, portraits->PlayerAvatars()[static_cast<size_t>(index)]);
    }

    Engine::GameObject& confirm = root.CreateChild("BtnAvatarConfirm");
    Placed(confirm, {0.5f, 0.0f}, {Style::BUTTON_WIDTH, Style::BUTTON_HEIGHT}, {0.0f, AVATAR_CONFIRM_BOTTOM});
    Style::ApplyPrimaryButton(confirm.AddComponent<Ui::Image>());
    Ui::Button& button = confirm.AddComponent<Ui::Button>();
    Ui::Text& text = ButtonLabel(confirm, "TxtAvatarConfirm", "Continue", Style::TEXT_ON_PRIMARY);
    // If the screen is of another class the objects remain, but nothing is connected to them.
    if (auto* avatarScreen = dynamic_cast<Screens::AvatarScreen*>(&screen)) {
        avatarScreen->SetParts(button, gridRect, text);
    }
}

void BuildProfile(Screens::GameScreen& screen) {
    Engine::GameObject& root = screen.GetGameObject();
    Engine::GameObject& title = root.CreateChild("TxtTitle");
    TopCentred(title, {Style::BUTTON_WIDTH, TITLE_HEIGHT}, PROFILE_TITLE_TOP);
    Label(title, Style::TextRole::Title, Ui::TextAnchor::MiddleCenter, Style::Bold("My profile")).SetColor(Style::TEXT);

    // Larger than the portrait by one frame width on each side, so that the frame shows as a
    // border around the picture centred on it.
    const float frameSize = Style::PROFILE_PORTRAIT_SIZE + 2.0f * Style::AVATAR_FRAME_WIDTH;
    Engine::GameObject& frame = root.CreateChild("BtnPortrait");
    Centred(frame, {frameSize, frameSize}, {0.0f, PROFILE_PORTRAIT_Y});
    Style::ApplyAvatarFrame(frame.AddComponent<Ui::Image>(), frameSize);
    Ui::Button& portraitButton = frame.AddComponent<Ui::Button>();
    // The listener holds a weak reference and looks it up at each tap, so a tap after the link is
    // gone does nothing instead of following a dangling pointer.
    const Engine::WeakRef<Screens::LinkToScreen> link(frame.AddComponent<Screens::LinkToScreen>(GameScreenId::Avatar));
    portraitButton.OnClick().AddListener([link] {
        if (Screens::LinkToScreen* target = link.Get()) {
            target->GoToScreen();
        }
    });
    Engine::GameObject& portrait = frame.CreateChild("ImgPortrait");
    Centred(portrait, {Style::PROFILE_PORTRAIT_SIZE, Style::PROFILE_PORTRAIT_SIZE});
    Ui::Image& imgPortrait = portrait.AddComponent<Ui::Image>();
    Style::ApplyPortrait(imgPortrait, Style::PROFILE_PORTRAIT_SIZE);
    imgPortrait.SetRaycastTarget(false);

    Engine::GameObject& nameArea = root.CreateChild("Name");
    Centred(nameArea, {PROFILE_NAME_WIDTH, PROFILE_NAME_HEIGHT}, {0.0f, PROFILE_NAME_Y});
    Engine::GameObject& name = nameArea.CreateChild("TxtName");
    Placed(name, {0.5f, 1.0f}, {PROFILE_NAME_WIDTH, TITLE_HEIGHT * 1.25f}, {0.0f, 0.0f});
    Ui::Text& txtName = NameText(name, Style::TextRole::Title, Ui::TextAnchor::MiddleCenter);
    txtName.SetColor(Style::TEXT);
    Engine::GameObject& tap = nameArea.CreateChild("TxtTap");
    Placed(tap, {0.5f, 0.0f}, {PROFILE_NAME_WIDTH, CAPTION_HEIGHT}, {0.0f, Style::SPACE_S});
    Ui::Text& txtTap = Label(tap, Style::TextRole::Caption, Ui::TextAnchor::MiddleCenter, "Tap your name to change it");

    // The rename input lies over the name and the hint, so a tap on either starts the edit.
    Engine::GameObject& edit = nameArea.CreateChild("InputEditName");
    Stretch(edit);
    edit.AddComponent<Ui::Image>().SetColor(Ui::Color::Clear()); // the input's hit area
    Ui::InputField& input = edit.AddComponent<Ui::InputField>();
    input.SetCharacterLimit(PLAYER_NAME_CHARACTER_LIMIT);
    Engine::GameObject& typed = edit.CreateChild("TxtEditName");
    Stretch(typed);
    Ui::Text& txtTyped = NameText(typed, Style::TextRole::Title, Ui::TextAnchor::MiddleCenter);
    txtTyped.SetColor(Style::PRIMARY);
    // The input writes into its own text, not into TxtName, so the shown name and the one being
    // edited are separate objects at the same place; the screen gets the input and TxtName to keep
    // them in step.
    input.SetTextComponent(&txtTyped);
    if (auto* profileScreen = dynamic_cast<Screens::ProfileScreen*>(&screen)) {
        // The name and the hint are both texts, so the compiler would not notice if they were
        // swapped.
        profileScreen->SetParts(input, txtName, txtTap, imgPortrait);
    }
}

// An absent id and an entry that holds null give the same result, so the callers' single test
// covers both.
Screens::GameScreen* Find(const MainSceneScreens& screens, GameScreenId id) {
    const auto found = screens.ScreensById.find(id);
    return found != screens.ScreensById.end() ? found->second : nullptr;
}

} // namespace

void BuildMainSceneProfile(const MainSceneScreens& screens, std::shared_ptr<const Player::PlayerAvatarData> portraits) {
    if (Screens::GameScreen* login = Find(screens, GameScreenId::Login)) {
        BuildLogin(*login);
    }
    if (Screens::GameScreen* avatar = Find(screens, GameScreenId::Avatar)) {
        // A borrowed pointer is enough: BuildAvatar reads the list during the call, while this
        // function still holds its shared reference, and keeps no pointer to the list itself.
        BuildAvatar(*avatar, portraits.get());
    }
    if (Screens::GameScreen* profile = Find(screens, GameScreenId::Profile)) {
        BuildProfile(*profile);
    }
}

void BuildProfileButton(Engine::GameObject& screen) {
    const float frameSize = Style::HEADER_PORTRAIT_SIZE + 2.0f * Style::AVATAR_FRAME_WIDTH;
    Engine::GameObject& object = screen.CreateChild("BtnProfile");
    // Set in by SPACE_S from the top left corner; the vertical offset is negative because
    // positions grow upwards.
    Placed(object, {0.0f, 1.0f}, {frameSize, frameSize}, {Style::SPACE_S, -Style::SPACE_S});
    Style::ApplyAvatarFrame(object.AddComponent<Ui::Image>(), frameSize);
    Ui::Button& button = object.AddComponent<Ui::Button>();
    const Engine::WeakRef<Screens::LinkToScreen> link(
        object.AddComponent<Screens::LinkToScreen>(GameScreenId::Profile));
    button.OnClick().AddListener([link] {
        if (Screens::LinkToScreen* target = link.Get()) {
            target->GoToScreen();
        }
    });
    Engine::GameObject& portrait = object.CreateChild("ImgPlayerPortrait");
    Centred(portrait, {Style::HEADER_PORTRAIT_SIZE, Style::HEADER_PORTRAIT_SIZE});
    Ui::Image& image = portrait.AddComponent<Ui::Image>();
    Style::ApplyPortrait(image, Style::HEADER_PORTRAIT_SIZE);
    image.SetRaycastTarget(false);
    // No picture is chosen in this function: the image is styled and then handed to this
    // component.
    object.AddComponent<UI::PlayerPortraitImage>().SetImage(image);
}

} // namespace Parlune::App
