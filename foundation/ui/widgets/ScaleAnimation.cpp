/*
 * Runs the pulse as a coroutine that StartAnimation launches and StopAnimation cancels. The
 * routine reads the speed, target and curve from the fields at each step, so SetSettings also
 * affects a pulse already running.
 */
#include "foundation/ui/widgets/ScaleAnimation.h"

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Parlune::UI {

void ScaleAnimation::SetSettings(const Settings& settings) {
    _speed = settings.Speed;
    _pause = settings.Pause;
    _target = settings.Target != nullptr ? Engine::WeakRef<Ui::RectTransform>(*settings.Target)
                                         : Engine::WeakRef<Ui::RectTransform>();
    _scaleCurve = settings.ScaleCurve;
}

void ScaleAnimation::StartAnimation() {
    _animationActive = true;
    StartCoroutine(Pulse());
}

void ScaleAnimation::StopAnimation() {
    _animationActive = false;
    // The loop tests the flag only between pulses, so without this a pulse in progress would go on
    // scaling after the reset to 1.
    StopAllCoroutines();
    SetScale(1.0f);
}

Engine::Routine ScaleAnimation::Pulse() {
    while (_animationActive) {
        co_await Engine::WaitForSeconds(_pause);
        float progress = 0.0f;
        while (true) {
            // Clamping lands the last step on the curve's end: 0.95 + 0.1 gives 1, not 1.05.
            progress = std::clamp(progress + Engine::Time::DeltaTime() * _speed, 0.0f, 1.0f);
            SetScale(_scaleCurve.Evaluate(progress));
            if (progress >= 1.0f) {
                break;
            }
            co_await Engine::NextFrame{};
        }
    }
}

void ScaleAnimation::SetScale(float scale) {
    if (Ui::RectTransform* target = _target.Get()) {
        target->SetLocalScale({scale, scale});
    }
}

} // namespace Parlune::UI
