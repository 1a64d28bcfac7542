#pragma once

#include "characters/cards/CardState.h"
#include "characters/cards/MoveResult.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Vector2.h"

#include <memory>

namespace Ui {
class Button;
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::Npc {
class NpcModel;
}

namespace Parlune::Prototype {

class CharacterInfoView;

// One profile card of the swipe deck. The front card (Top) follows the first finger while it is held, tilts
// up to 15 degrees at half a screen width and fades in its LIKE or NOPE stamp; released beyond a quarter of
// the screen width, or answered with its like or nope button, it flies out of the screen in 0.5 s and then
// raises OnCardSwiped. The background card (Bottom) never moves.
//
// Distances follow the phone's pixels (Ui::Screen): the finger's movement is scaled onto a 750-wide scale,
// while the thresholds compare the card's canvas position with the screen width in pixels.
//
// The swipe lock (SwipeInProgress) is shared by every card: a fly-out takes it; its completion frees it,
// except after the like of a matchable character, which keeps it until the screen Select is shown again
// (the match screen comes in between). A fly-out that ends without completing (its card destroyed, its
// tween killed) frees it and raises nothing. The card manager frees it when it starts, and the process
// reset forgets it. While the deck is empty (SetHasProfiles(false)) the card takes no drag, release or
// button press. Main thread only.
class Card : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    // Fly-out time in seconds.
    static constexpr float CARD_AUTO_HIDE_TIME = 0.5f;
    // The tilt at half a screen width, in degrees.
    static constexpr float MAX_ANGLE = 15.0f;
    // The width of the scale the finger's way is measured on, and the share of it the card follows.
    static constexpr float DRAG_SCALE_WIDTH = 750.0f;
    static constexpr float DRAG_FOLLOW = 0.85f;
    // A finger moving this many pixels in a frame, or less, moves nothing.
    static constexpr float MIN_DRAG_PIXELS = 1.0f;
    // A stamp shown less than this share of its full strength stays hidden.
    static constexpr float MIN_STAMP_ALPHA = 0.1f;
    // A release beyond this share of the screen width from the anchor flies the card out.
    static constexpr float SWIPE_THRESHOLD = 0.25f;

    // Scene data, set before the card's first frame. The buttons are wired on that frame.
    struct Parts {
        Ui::RectTransform* Rect = nullptr;
        Ui::Text* TxtLike = nullptr;
        Ui::Text* TxtNope = nullptr;
        Ui::Button* BtnNope = nullptr;
        Ui::Button* BtnLike = nullptr;
        CharacterInfoView* CharacterView = nullptr;
        CardState State = CardState::Top;
    };
    void SetParts(const Parts& parts);

    // The shared swipe lock.
    static bool SwipeInProgress() { return _swipeInProgress; }
    static void SetSwipeInProgress(bool value) { _swipeInProgress = value; }
    // A card has flown out: the card and how (Like or Dislike).
    static Engine::Event<Card&, MoveResult>& OnCardSwiped() { return _onCardSwiped; }
    // A fly-out begins.
    static Engine::Event<>& OnBeforeCardSwiped() { return _onBeforeCardSwiped; }
    // The card was pressed, whatever the lock and the card's state.
    Engine::Event<>& OnCardTouched() { return _onCardTouched; }

    bool IsActive() const { return _isActive; }
    CardState State() const { return _state; }
    CharacterInfoView* CharacterView() const { return _characterView.Get(); }
    // The record the view's data asset wraps now, or null when it wraps none yet.
    std::shared_ptr<Npc::NpcModel> NpcModel() const;
    float Angle() const { return _angle; }

    // Whether the deck has profiles to answer (the last profile count was not 0).
    void SetHasProfiles(bool value) { _hasProfiles = value; }
    bool HasProfiles() const { return _hasProfiles; }

    // Back to the rest pose with both stamps hidden, at once.
    void ResetCard();
    // Empties the card's content (see CharacterInfoView::Clear).
    void Clear();

    void OnButtonLikeClicked();
    void OnButtonNopeClicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const Ui::PointerEventData& data) override;
    void OnPointerUp(const Ui::PointerEventData& data) override;

private:
    bool CanSwipe() const;
    void Drag(Ui::Vector2 delta);
    void ShowStamp();
    void FlyOut(MoveResult moveResult);
    void FlyOutCompleted(MoveResult moveResult);
    static void SetAlpha(Ui::Text* text, float alpha);

    Engine::WeakRef<Ui::RectTransform> _rect;
    Engine::WeakRef<Ui::Text> _txtLike;
    Engine::WeakRef<Ui::Text> _txtNope;
    Engine::WeakRef<Ui::Button> _btnNope;
    Engine::WeakRef<Ui::Button> _btnLike;
    bool _isActive = false;
    CardState _state = CardState::Top;
    Engine::WeakRef<CharacterInfoView> _characterView;
    float _angle = 0.0f;
    Ui::Vector2 _defaultAnchoredPos;
    float _defaultRotation = 0.0f;
    bool _hasProfiles = true;
    Tween::TweenHandle _flyOut;
    Engine::Event<>::Token _showScreenToken = 0;
    Engine::Event<> _onCardTouched;

    static inline bool _swipeInProgress = false;
    static inline Engine::Event<Card&, MoveResult> _onCardSwiped;
    static inline Engine::Event<> _onBeforeCardSwiped;
    static const Engine::ProcessState::Registrar _processStateReset;
};

} // namespace Parlune::Prototype
