#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/EventHandlers.h"

#include <string>

namespace Ui {
class Image;
class RectTransform;
} // namespace Ui

namespace Parlune::UI {

// One face-down card of the secret-like screen. A release of the pointer on it, while it is clickable, flips
// it: it narrows to nothing over half the flip time, then its face picture is switched on and OnFlipComplete
// is raised. A flipped card stays narrowed and flipping until ResetCard, since the match screen follows at
// once. Main thread only.
class SecretCard : public Engine::Component, public Ui::IPointerUpHandler {
public:
    // Scene data: the whole turn in seconds (the card narrows over half of it), the card's own rect, and the
    // face image with the address of its picture (shown when the card has turned).
    void SetFlipTime(float seconds) { _flipTime = seconds; }
    void SetRectTransform(Ui::RectTransform& rect);
    void SetFace(Ui::Image& face, std::string faceSprite);

    void OnPointerUp(const Ui::PointerEventData& data) override;

    // Starts the turn; nothing while the card is turning.
    void Flip();
    // Face down, full width, clickable, not turning.
    void ResetCard();
    // A card that is turning is left as it is.
    void SetClickable(bool isClickable);

    bool IsClickable() const { return _isClickable; }
    bool IsFlipping() const { return _isFlipping; }

    Engine::Event<>& OnFlipStart() { return _onFlipStart; }
    Engine::Event<>& OnFlipComplete() { return _onFlipComplete; }

private:
    void ShowFace();

    float _flipTime = 0.6f;
    Engine::WeakRef<Ui::Image> _imgFace;
    std::string _faceSprite;
    Engine::WeakRef<Ui::RectTransform> _rectTransform;
    bool _isClickable = true;
    bool _isFlipping = false;
    Engine::Event<> _onFlipStart;
    Engine::Event<> _onFlipComplete;
};

} // namespace Parlune::UI
