/*
 * Builds the main scene's popup layer, and supplies a countdown widget and a button pulse curve
 * for other scene builders. A popup is split in two: the object that carries the popup component,
 * and a visible part that is switched off at the end of building, so it starts hidden. Contents
 * are created first and handed to the components through setters, and the manager is added to the
 * layer once the popups are in place. Layout is computed from style sizes, mostly as distances to
 * an element's centre, which is why half heights recur in the sums.
 */
#include "app/scenes/MainScenePopups.h"

#include "app/scenes/SceneLayout.h"
#include "app/scenes/SceneWidgets.h"
#include "characters/popups/UnmatchPopup.h"
#include "foundation/popups/DatingLoadFailedPopup.h"
#include "foundation/popups/PhotoBuyGameErrorPopup.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/popups/UnmatchPopupView.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/ProceduralImageTimeProgress.h"
#include "foundation/ui/widgets/TextTimeProgressView.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::App {

namespace {

using SceneLayout::Centred;
using SceneLayout::Stretch;
using SceneLayout::TopCentred;
using SceneWidgets::Label;
using SceneWidgets::PillButton;

using UI::Style;

constexpr const char* CLOSE_SPRITE = "ButtonClose";
constexpr const char* DATE_LOAD_FAILED_TEXT = "This date could not be loaded.\nPlease try again in a moment.";
constexpr const char* PHOTO_ERROR_TEXT = "This photo is not available.\nPlease try again later.";

// A message popup: the dimmed screen under a centred card with the message and OK, hidden until shown.
template <class P>
P& BuildMessagePopup(Engine::GameObject& parent, const char* name, const char* message) {
    // P has to be a component with SetUiRoot and SetBtnOk, the only calls made on it here.
    const SceneWidgets::PopupRoot shell = SceneWidgets::BuildPopupRoot(parent, name);
    Engine::GameObject& object = *shell.Object;
    Engine::GameObject& root = *shell.Root;

    Engine::GameObject& card = root.CreateChild("Card");
    Ui::RectTransform& cardRect = card.AddComponent<Ui::RectTransform>();
    cardRect.SetSizeDelta({Style::POPUP_WIDTH, Style::POPUP_HEIGHT});
    Style::ApplyCard(card.AddComponent<Ui::Image>());
    Engine::GameObject& text = card.CreateChild("TxtMessage");
    // What is left of the card after the button and three gaps: above the text, between text and
    // button, and below the button. With a card of 400, a button of 80 and gaps of 24 that is 248:
    // the text spans 24 to 272 and the button 296 to 376.
    const float textHeight = Style::POPUP_HEIGHT - Style::BUTTON_HEIGHT - 3.0f * Style::SPACE_L;
    TopCentred(text, {Style::POPUP_WIDTH - 2.0f * Style::SPACE_L, textHeight}, Style::SPACE_L + textHeight * 0.5f);
    Label(text, Style::TextRole::Body, message).SetWordWrap(true);
    Ui::Button& ok =
        PillButton(card, "BtnOk", "OK", true, Style::POPUP_HEIGHT - Style::SPACE_L - Style::BUTTON_HEIGHT * 0.5f);

    P& popup = object.AddComponent<P>();
    popup.SetUiRoot(root);
    popup.SetBtnOk(ok);
    // Only the root is switched off; the popup component sits on the shell's other object.
    root.SetActive(false);
    return popup;
}

Core::Popups::UnmatchPopup& BuildUnmatchPopup(Engine::GameObject& parent) {
    Engine::GameObject& object = parent.CreateChild("UnmatchPopup");
    Stretch(object);
    Engine::GameObject& viewObject = object.CreateChild("UnmatchPopupView");
    Stretch(viewObject);
    Style::ApplyOverlay(viewObject.AddComponent<Ui::Image>());

    // The panel spans the screen's width and rests on its bottom edge when shown; the view slides it up from
    // below the screen.
    Engine::GameObject& panel = viewObject.CreateChild("View");
    Ui::RectTransform& panelRect = panel.AddComponent<Ui::RectTransform>();
    // Anchored along the whole bottom edge, so a width delta of 0 means the parent's full width.
    // The position is that of the panel's centre: at a height of 600 it lies at 300, and the panel
    // covers 0 to 600.
    panelRect.SetAnchorMin({0.0f, 0.0f});
    panelRect.SetAnchorMax({1.0f, 0.0f});
    panelRect.SetSizeDelta({0.0f, Style::SHEET_HEIGHT});
    panelRect.SetAnchoredPosition({0.0f, Style::SHEET_HEIGHT * 0.5f});
    Style::ApplySheet(panel.AddComponent<Ui::Image>());

    Engine::GameObject& close = panel.CreateChild("BtnClose");
    Ui::RectTransform& closeRect = close.AddComponent<Ui::RectTransform>();
    closeRect.SetAnchorMin({1.0f, 1.0f});
    closeRect.SetAnchorMax({1.0f, 1.0f});
    closeRect.SetSizeDelta({Style::CLOSE_BUTTON_SIZE, Style::CLOSE_BUTTON_SIZE});
    // Measured from the panel's top right corner to the icon's centre. With a gap of 16 and a size
    // of 40 the centre is 36 in, which leaves the icon's edges 16 and 56 from the corner.
    closeRect.SetAnchoredPosition(
        {-Style::SPACE_M - Style::CLOSE_BUTTON_SIZE * 0.5f, -Style::SPACE_M - Style::CLOSE_BUTTON_SIZE * 0.5f});
    Ui::Image& closeIcon = close.AddComponent<Ui::Image>();
    closeIcon.LoadSprite(CLOSE_SPRITE);
    Style::ApplyCloseIcon(closeIcon);
    Ui::Button& btnClose = close.AddComponent<Ui::Button>();

    Engine::GameObject& avatar = panel.CreateChild("Avatar");
    // `y` runs down the panel as the centre of the current element: a step adds half of the last
    // height, a gap and half of the next. With an avatar of 100, a title font of 40, buttons of 80
    // and gaps of 24 and 16, the centres fall at 74, 170, 264 and 360. Inserting an element means
    // adding its step here, or what follows will overlap it.
    float y = Style::SPACE_L + Style::AVATAR_SMALL_SIZE * 0.5f;
    TopCentred(avatar, {Style::AVATAR_SMALL_SIZE, Style::AVATAR_SMALL_SIZE}, y);
    Ui::Image& avatarImage = avatar.AddComponent<Ui::Image>();
    Style::ApplyAvatarFrame(avatarImage, Style::AVATAR_SMALL_SIZE);
    avatarImage.SetRaycastTarget(false);

    Engine::GameObject& header = panel.CreateChild("TxtHeader");
    // The 0.75 is half of the header's 1.5 line height, here and in the next step down; the three
    // factors have to change together.
    y += Style::AVATAR_SMALL_SIZE * 0.5f + Style::SPACE_M + Style::FONT_TITLE * 0.75f;
    TopCentred(header, {Style::BUTTON_WIDTH + 2.0f * Style::SCREEN_MARGIN, Style::FONT_TITLE * 1.5f}, y);
    Ui::Text& headerText = Label(header, Style::TextRole::Title, Core::Popups::UnmatchPopupView::DEFAULT_HEADER);

    y += Style::FONT_TITLE * 0.75f + Style::SPACE_L + Style::BUTTON_HEIGHT * 0.5f;
    Ui::Button& btnUnmatch = PillButton(panel, "BtnUnmatch", "Unmatch", true, y);
    // Both buttons have the same height, so from centre to centre it is one full height plus the
    // gap.
    y += Style::BUTTON_HEIGHT + Style::SPACE_M;
    Ui::Button& btnCancel = PillButton(panel, "BtnCancel", "Cancel", false, y);
    // The character's colours tint the quiet button; a character without colours leaves it white.
    Ui::Gradient& cancelGradient = btnCancel.GetGameObject().AddComponent<Ui::Gradient>();
    cancelGradient.SetDirection(Ui::Gradient::Direction::Horizontal);

    Core::Popups::UnmatchPopupView& view = viewObject.AddComponent<Core::Popups::UnmatchPopupView>();
    // The list is positional and three neighbouring entries are buttons, so swapping two would
    // still compile but exchange their roles.
    view.SetParts({&headerText, &avatarImage, &cancelGradient, &btnClose, &btnUnmatch, &btnCancel, &panelRect});
    Core::Popups::UnmatchPopup& popup = object.AddComponent<Core::Popups::UnmatchPopup>();
    popup.SetUnmatchView(view);
    // The dimmed view and its panel are switched off separately: activating the view alone brings
    // up the overlay without the panel.
    viewObject.SetActive(false);
    panel.SetActive(false);
    return popup;
}

} // namespace

MainScenePopups BuildMainScenePopups(Engine::GameObject& canvas) {
    Engine::GameObject& layer = canvas.CreateChild("Popups");
    Stretch(layer);
    // The references to the two message popups are not kept: the result carries just the unmatch
    // popup and the manager.
    BuildMessagePopup<Core::DatingLoadFailedPopup>(layer, "DatingLoadFailedPopup", DATE_LOAD_FAILED_TEXT);
    BuildMessagePopup<Popups::PhotoBuyGameErrorPopup>(layer, "PhotoBuyGameErrorPopup", PHOTO_ERROR_TEXT);
    MainScenePopups built;
    built.Unmatch = &BuildUnmatchPopup(layer);
    // Added last, when the popups already exist under the same layer. A popup built after this
    // line would not be there yet when the manager is created.
    built.Manager = &layer.AddComponent<Popups::PopupManager>();
    return built;
}

UI::TimerView& BuildCountdown(Engine::GameObject& parent, const char* name) {
    Engine::GameObject& object = parent.CreateChild(name);
    Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
    // The ring hangs from the left edge and the text from the right, so the gap between them comes
    // from this width alone. With a ring of 48, a gap of 8 and a text of 160 the row is 216 wide:
    // ring 0 to 48, text 56 to 216.
    rect.SetSizeDelta(
        {Style::COUNTDOWN_RING_SIZE + Style::SPACE_S + Style::COUNTDOWN_TEXT_WIDTH, Style::COUNTDOWN_RING_SIZE});

    Engine::GameObject& ring = object.CreateChild("Ring");
    Ui::RectTransform& ringRect = ring.AddComponent<Ui::RectTransform>();
    ringRect.SetAnchorMin({0.0f, 0.5f});
    ringRect.SetAnchorMax({0.0f, 0.5f});
    ringRect.SetSizeDelta({Style::COUNTDOWN_RING_SIZE, Style::COUNTDOWN_RING_SIZE});
    ringRect.SetAnchoredPosition({Style::COUNTDOWN_RING_SIZE * 0.5f, 0.0f});
    Ui::Image& track = ring.AddComponent<Ui::Image>();
    Style::ApplyProgressTrack(track);
    // A corner radius of half the side turns the square into a disc. The fill and the hole are
    // rounded the same way, each from its own size.
    track.SetCornerRadii(Style::Round(Style::COUNTDOWN_RING_SIZE * 0.5f));
    track.SetRaycastTarget(false);
    Engine::GameObject& fill = ring.CreateChild("Fill");
    Stretch(fill);
    Ui::Image& fillImage = fill.AddComponent<Ui::Image>();
    Style::ApplyCountdownRing(fillImage);
    fillImage.SetCornerRadii(Style::Round(Style::COUNTDOWN_RING_SIZE * 0.5f));
    fillImage.SetRaycastTarget(false);
    fill.AddComponent<UI::ProceduralImageTimeProgress>().SetImage(fillImage);
    // The hole that makes the disc a ring.
    Engine::GameObject& hole = ring.CreateChild("Hole");
    Ui::RectTransform& holeRect = hole.AddComponent<Ui::RectTransform>();
    // With a ring of 48 and a SPACE_XS of 4 the hole is 40 wide, which leaves a band of 4 all
    // round.
    const float holeSize = Style::COUNTDOWN_RING_SIZE - 2.0f * Style::SPACE_XS;
    holeRect.SetSizeDelta({holeSize, holeSize});
    Ui::Image& holeImage = hole.AddComponent<Ui::Image>();
    // The hole is painted, not cut out, so the ring looks hollow only on a background of the
    // SURFACE colour. It must stay after the fill among the children to cover its middle.
    holeImage.SetColor(Style::SURFACE);
    holeImage.SetCornerRadii(Style::Round(holeSize * 0.5f));
    holeImage.SetRaycastTarget(false);

    Engine::GameObject& time = object.CreateChild("TxtTime");
    Ui::RectTransform& timeRect = time.AddComponent<Ui::RectTransform>();
    timeRect.SetAnchorMin({1.0f, 0.5f});
    timeRect.SetAnchorMax({1.0f, 0.5f});
    timeRect.SetSizeDelta({Style::COUNTDOWN_TEXT_WIDTH, Style::COUNTDOWN_RING_SIZE});
    timeRect.SetAnchoredPosition({-Style::COUNTDOWN_TEXT_WIDTH * 0.5f, 0.0f});
    Ui::Text& text = Label(time, Style::TextRole::Caption, "00:00:00");
    time.AddComponent<UI::TextTimeProgressView>().SetText(text);

    // The timer view is handed no references here; it is added when the ring's and the text's
    // progress views are already among its descendants.
    return object.AddComponent<UI::TimerView>();
}

Tween::AnimationCurve ButtonPulseCurve() {
    // A key holds the time, the scale and the slopes on its two sides. The first and last keys
    // must keep equal scales, or the button would jump where the pulse loops.
    return Tween::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, PULSE_PEAK, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

} // namespace Parlune::App
