/*
 * Slides a confirmation panel between two anchored positions that Awake computes once from the
 * panel's scene position and the screen height. SetParts has to run before Awake and Start, which
 * read the part references. Showing and hiding both go through Slide, which keeps its tween in one
 * handle so that the next slide can kill it. Scene parts are held weakly and checked at each use,
 * so an absent one is skipped.
 */
#include "foundation/popups/UnmatchPopupView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace Parlune::Core::Popups {

using Engine::WeakRefs::WeakOf;

namespace {

// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, since that would match at every
// position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

void UnmatchPopupView::SetParts(const Parts& parts) {
    _txtHeader = WeakOf(parts.TxtHeader);
    _avatar = WeakOf(parts.Avatar);
    _cancelGradient = WeakOf(parts.CancelGradient);
    _btnClose = WeakOf(parts.BtnClose);
    _btnUnmatch = WeakOf(parts.BtnUnmatch);
    _btnCancel = WeakOf(parts.BtnCancel);
    _view = WeakOf(parts.View);
}

void UnmatchPopupView::Awake() {
    Ui::RectTransform* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    _endViewPosition = view->AnchoredPosition();
    // Half the screen below the centre, in whole pixels, and the panel's own height further down: the panel
    // rests just out of sight under the bottom edge.
    const int halfScreen = -(Ui::Screen::Height() / 2);
    // With a screen height of 1921 and a panel height of 400, halfScreen is -960 and Y becomes
    // -960 - 400 = -1360. X is 0 whatever the shown position's X is.
    _startViewPos = {0.0f, static_cast<float>(halfScreen) - view->Size().Y};
}

void UnmatchPopupView::Start() {
    // Each button is resolved once, at wiring time; a missing one gets no listener.
    const auto wire = [this](const Engine::WeakRef<Ui::Button>& button, void (UnmatchPopupView::*handler)()) {
        if (Ui::Button* target = button.Get()) {
            target->OnClick().AddListener(*this, [this, handler] { (this->*handler)(); });
        }
    };
    wire(_btnClose, &UnmatchPopupView::Close);
    wire(_btnUnmatch, &UnmatchPopupView::Unmatch);
    wire(_btnCancel, &UnmatchPopupView::Cancel);
}

void UnmatchPopupView::ShowAnimation() {
    // The running slide goes first: a slide-out left running would deactivate the panel at its end.
    _slide.Kill();
    GetGameObject().SetActive(true);
    Ui::RectTransform* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    view->GetGameObject().SetActive(true);
    // Resetting the position makes a show during a running slide begin again below the screen, not
    // from wherever the panel had got to.
    view->SetAnchoredPosition(_startViewPos);
    Slide(_endViewPosition, false);
}

void UnmatchPopupView::SetupView(std::shared_ptr<const Assets::Sprite> avatar, const Npc::NpcColorSet& npcColorSet,
                                 const std::string& npcName) {
    if (Ui::Image* image = _avatar.Get()) {
        image->SetSprite(std::move(avatar));
    }
    if (Ui::Gradient* gradient = _cancelGradient.Get()) {
        gradient->SetColors(npcColorSet.ColorA, npcColorSet.ColorB);
    }
    if (Ui::Text* header = _txtHeader.Get()) {
        // The name goes into the constant header, not the current text, so the view can be set up
        // again for another character.
        header->SetText(ReplaceAll(DEFAULT_HEADER, DEFAULT_NAME, npcName));
    }
}

void UnmatchPopupView::Unmatch() {
    OnUnmatch.Invoke();
    HideAnimation();
}

void UnmatchPopupView::HideAnimation() {
    _slide.Kill();
    Slide(_startViewPos, true);
}

void UnmatchPopupView::DeactivateObjects() {
    GetGameObject().SetActive(false);
    if (Ui::RectTransform* view = _view.Get()) {
        view->GetGameObject().SetActive(false);
    }
}

void UnmatchPopupView::Slide(Ui::Vector2 to, bool deactivateAtEnd) {
    Ui::RectTransform* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    _slide = Tween::Tweens::AnchorPos(*view, to, SLIDE_SECONDS);
    if (deactivateAtEnd) {
        // The callback holds a weak reference, so a tween that completes after the view is gone
        // does nothing.
        const Engine::WeakRef<UnmatchPopupView> self = Weak<UnmatchPopupView>();
        _slide.OnComplete([self] {
            if (UnmatchPopupView* popup = self.Get()) {
                popup->DeactivateObjects();
            }
        });
    }
}

} // namespace Parlune::Core::Popups
