#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/EventHandlers.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::UI {

// Press feedback for a button: held down, the target shrinks a little after a short delay; let go, it grows
// back. A tap shorter than the delay therefore never shrinks it.
class TapProcessor : public Engine::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    static constexpr float TAP_SCALE_SIZE = 0.95f;
    static constexpr float DELAY_TAP_ACTIVE = 0.15f; // seconds
    static constexpr float TAP_SECONDS = 0.2f;

    // Scene data: what shrinks (the button's own rectangle, usually).
    void SetTarget(Ui::RectTransform& target) { _target = Engine::WeakRef<Ui::RectTransform>(target); }

    void OnPointerDown(const Ui::PointerEventData& data) override;
    void OnPointerUp(const Ui::PointerEventData& data) override;

    // Restarts the press: to TAP_SCALE_SIZE over TAP_SECONDS (in-out sine) after DELAY_TAP_ACTIVE.
    void PlayTap();
    // Ends the press and the release running, and grows the target back to 1 over TAP_SECONDS without delay.
    void StopTap();

private:
    Engine::WeakRef<Ui::RectTransform> _target;
    Tween::TweenHandle _tapPlay;
    Tween::TweenHandle _tapStop;
};

} // namespace Parlune::UI
