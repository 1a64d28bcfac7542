/*
 * Turns touches and button presses into a swipe answer for one profile card. A press lets Update
 * feed finger movement to Drag, which moves and tilts the card; the release or a button then leads
 * to FlyOut, whose tween ends in FlyOutCompleted and the swiped event. A static lock shared by all
 * cards blocks further answers from the start of a fly-out. Start has to record the rest pose
 * before the first drag, because ResetCard returns the card to it.
 */
#include "characters/cards/Card.h"

#include "characters/NpcData.h"
#include "characters/cards/CharacterInfoView.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Parlune::Prototype {

// The lock and these two events are static and outlive any single card, so destroying the cards
// does not clear them; the reset does it explicitly.
const Engine::ProcessState::Registrar Card::_processStateReset("Prototype::Card", [] {
    _swipeInProgress = false;
    _onCardSwiped.RemoveAllListeners();
    _onBeforeCardSwiped.RemoveAllListeners();
});

// A part left null becomes an empty reference, and each use checks for that, so a card may lack a
// stamp or a button.
void Card::SetParts(const Parts& parts) {
    _rect = parts.Rect != nullptr ? Engine::WeakRef<Ui::RectTransform>(*parts.Rect) : nullptr;
    _txtLike = parts.TxtLike != nullptr ? Engine::WeakRef<Ui::Text>(*parts.TxtLike) : nullptr;
    _txtNope = parts.TxtNope != nullptr ? Engine::WeakRef<Ui::Text>(*parts.TxtNope) : nullptr;
    _btnNope = parts.BtnNope != nullptr ? Engine::WeakRef<Ui::Button>(*parts.BtnNope) : nullptr;
    _btnLike = parts.BtnLike != nullptr ? Engine::WeakRef<Ui::Button>(*parts.BtnLike) : nullptr;
    _characterView =
        parts.CharacterView != nullptr ? Engine::WeakRef<CharacterInfoView>(*parts.CharacterView) : nullptr;
    _state = parts.State;
}

// Null means that the view is gone, has no data asset yet or that its asset holds no record;
// callers have to check.
std::shared_ptr<Npc::NpcModel> Card::NpcModel() const {
    const CharacterInfoView* view = _characterView.Get();
    if (view == nullptr || view->NpcData() == nullptr) {
        return nullptr;
    }
    return view->NpcData()->Model();
}

// Restores pose, tilt and stamps only. The shared lock and the press state stay as they are.
void Card::ResetCard() {
    if (Ui::RectTransform* rect = _rect.Get()) {
        rect->SetAnchoredPosition(_defaultAnchoredPos);
        rect->SetLocalRotation(_defaultRotation);
    }
    _angle = 0.0f;
    SetAlpha(_txtLike.Get(), 0.0f);
    SetAlpha(_txtNope.Get(), 0.0f);
}

void Card::Clear() {
    if (CharacterInfoView* view = _characterView.Get()) {
        view->Clear();
    }
}

void Card::OnEnable() {
    // The match screen comes between a matching like and the next swipe: showing the swipe screen again is
    // what frees the lock.
    _showScreenToken = Screens::ScreenManager::OnShowScreen().AddListener(*this, [](Screens::GameScreenId id, bool) {
        // Every enabled card listens, and whichever is called first frees the lock for all;
        // repeating it changes nothing. Other screens leave the lock alone.
        if (id == Screens::GameScreenId::Select) {
            _swipeInProgress = false;
        }
    });
}

void Card::OnDisable() {
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
    _showScreenToken = 0;
}

void Card::Start() {
    if (const Ui::RectTransform* rect = _rect.Get()) {
        // Taken from the scene layout, so the rest pose need not be the origin.
        _defaultAnchoredPos = rect->AnchoredPosition();
        _defaultRotation = rect->LocalRotation();
    }
    SetAlpha(_txtLike.Get(), 0.0f);
    SetAlpha(_txtNope.Get(), 0.0f);
    if (Ui::Button* like = _btnLike.Get()) {
        like->OnClick().AddListener(*this, [this] { OnButtonLikeClicked(); });
    }
    if (Ui::Button* nope = _btnNope.Get()) {
        nope->OnClick().AddListener(*this, [this] { OnButtonNopeClicked(); });
    }
}

// Gates dragging and both buttons. OnPointerUp tests the same conditions itself because it also
// has to end the press.
bool Card::CanSwipe() const {
    return _state == CardState::Top && !_swipeInProgress && _hasProfiles;
}

void Card::Update() {
    if (!_isActive || !CanSwipe() || Ui::Input::TouchCount() == 0) {
        return;
    }
    Drag(Ui::Input::GetTouch(0).DeltaPosition);
}

void Card::Drag(Ui::Vector2 delta) {
    Ui::RectTransform* rect = _rect.Get();
    if (rect == nullptr || std::hypot(delta.X, delta.Y) <= MIN_DRAG_PIXELS) {
        return;
    }
    const float screenWidth = static_cast<float>(Ui::Screen::Width());
    const float k = DRAG_SCALE_WIDTH / screenWidth;
    // On a screen 1500 pixels wide k is 0.5, so a finger movement of 100 pixels moves the card by
    // 100 * 0.5 * 0.85 = 42.5.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + delta * (k * DRAG_FOLLOW));

    const float x = rect->AnchoredPosition().X;
    // At a width of 1000, x = 250 gives t = 0.5 and a tilt of -7.5 degrees; from 500 on, t stays
    // at 1 and the tilt at its maximum.
    const float t = std::clamp(std::abs(x) / (0.5f * screenWidth), 0.0f, 1.0f);
    // A card dragged to the right leans clockwise: a negative angle.
    _angle = t * (x <= 0.0f ? 1.0f : -1.0f) * MAX_ANGLE;
    rect->SetLocalRotation(_angle);
    ShowStamp();
}

void Card::ShowStamp() {
    // The stamp follows the tilt, not the position: 7.5 degrees shows it at half strength, while
    // 1.2 degrees gives 0.08 and hides it.
    float strength = std::abs(_angle) / MAX_ANGLE;
    if (strength < MIN_STAMP_ALPHA) {
        strength = 0.0f;
    }
    SetAlpha(_angle < 0.0f ? _txtLike.Get() : _txtNope.Get(), std::min(strength, 1.0f));
}

void Card::OnPointerDown(const Ui::PointerEventData&) {
    _isActive = true;
    _onCardTouched.Invoke();
}

void Card::OnPointerUp(const Ui::PointerEventData&) {
    if (_swipeInProgress) {
        return;
    }
    _isActive = false;
    const Ui::RectTransform* rect = _rect.Get();
    if (rect == nullptr || !_hasProfiles || _state != CardState::Top) {
        return;
    }
    const float x = rect->AnchoredPosition().X;
    // Both comparisons are strict: at a width of 1000 the threshold is 250, so a card released at
    // exactly 250 goes back to rest and one at 251 flies out as a like.
    const float threshold = SWIPE_THRESHOLD * static_cast<float>(Ui::Screen::Width());
    if (x < -threshold) {
        FlyOut(MoveResult::Dislike);
    } else if (x > threshold) {
        FlyOut(MoveResult::Like);
    } else {
        ResetCard();
    }
}

void Card::OnButtonLikeClicked() {
    if (CanSwipe()) {
        FlyOut(MoveResult::Like);
    }
}

void Card::OnButtonNopeClicked() {
    if (CanSwipe()) {
        FlyOut(MoveResult::Dislike);
    }
}

void Card::FlyOut(MoveResult moveResult) {
    Ui::RectTransform* rect = _rect.Get();
    if (rect == nullptr) {
        return;
    }
    // Taken before the event, so listeners already see the lock and no second answer can start
    // during the flight.
    _swipeInProgress = true;
    _onBeforeCardSwiped.Invoke();
    if (CharacterInfoView* view = _characterView.Get()) {
        view->StopShowLoadProgress();
    }
    const Ui::Vector2 from = rect->AnchoredPosition();
    // Two screen widths from the current position: at a width of 1000, a like released at x = 300
    // flies to 2300.
    const float away = 2.0f * static_cast<float>(Ui::Screen::Width());
    const float toX = moveResult == MoveResult::Like ? from.X + away : from.X - away;
    // OnKill runs at every end, after OnComplete when there was one: a fly-out that never arrived (its card
    // destroyed, its tween killed) frees the lock and raises nothing, so no deck stays locked for good.
    auto completed = std::make_shared<bool>(false);
    _flyOut = Tween::Tweens::AnchorPos(*rect, {toX, from.Y}, CARD_AUTO_HIDE_TIME)
                  .SetEase(Tween::Ease::InOutSine)
                  .OnComplete([this, completed, moveResult] {
                      *completed = true;
                      FlyOutCompleted(moveResult);
                  })
                  .OnKill([completed] {
                      // Captures only the shared flag and touches only static state, so it does
                      // not need the card to exist any more. The flag is set before
                      // FlyOutCompleted runs; without it, this would undo the lock kept for a
                      // matchable like.
                      if (!*completed) {
                          _swipeInProgress = false;
                      }
                  });
}

void Card::FlyOutCompleted(MoveResult moveResult) {
    // Read before the event, because its listeners may put the next profile into the same data
    // asset and the lock would then be judged by the wrong character.
    const std::shared_ptr<Npc::NpcModel> npc = NpcModel();
    const bool keepLocked = moveResult == MoveResult::Like && npc != nullptr && npc->IsMatchable();
    if (!keepLocked) {
        _swipeInProgress = false;
    }
    // The lock is settled by now, so a listener that changes it has the last word. The card is
    // still off the screen here; CardManager answers by raising the like and calling ResetCard.
    _onCardSwiped.Invoke(*this, moveResult);
}

void Card::SetAlpha(Ui::Text* text, float alpha) {
    if (text == nullptr) {
        return;
    }
    // Changes the alpha of the current colour only, so the stamp keeps the tint set in the scene.
    Ui::Color color = text->GetColor();
    color.A = alpha;
    text->SetColor(color);
}

} // namespace Parlune::Prototype
