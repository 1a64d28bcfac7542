/*
 * Plays the pulse as a tween sequence of a growing and a shrinking step, owned by this component
 * so that a later call can find and kill it. SetSettings only stores values; Pulse reads them when
 * called, so a sequence already playing keeps its durations and loop count.
 */
#include "foundation/ui/widgets/ScalePulse.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Parlune::UI {

void ScalePulse::SetSettings(const Settings& settings) {
    _targetScale = settings.TargetScale;
    _pulseCountPerSecond = settings.PulseCountPerSecond;
    _loops = settings.Loops;
    _targetRect = settings.TargetRect != nullptr ? Engine::WeakRef<Ui::RectTransform>(*settings.TargetRect)
                                                 : Engine::WeakRef<Ui::RectTransform>();
}

void ScalePulse::Pulse() {
    // Comes before the checks, so a call that then finds a bad count or no target still ends the
    // running pulse.
    Tween::Tweens::Kill(this);
    if (_pulseCountPerSecond <= 0) {
        Engine::Log::Warning("ScalePulse on " + Name() + " has a pulse count of " +
                             std::to_string(_pulseCountPerSecond) + " per second and plays nothing; give it 1 or more");
        return;
    }
    Ui::RectTransform* target = _targetRect.Get();
    if (target == nullptr) {
        return;
    }
    // Real-number durations: whole-number division would make every pulse above one per second last 0 s.
    const float grow = 1.0f / static_cast<float>(_pulseCountPerSecond);
    // A count of 2 grows for 0.5 s and shrinks for 0.25 s, so one loop lasts 0.75 s.
    const float shrink = 1.0f / (2.0f * static_cast<float>(_pulseCountPerSecond));
    Tween::Tweens::Sequence(*this)
        .Append(Tween::Tweens::Scale(*target, PULSE_SCALE, grow))
        .Append(Tween::Tweens::Scale(*target, 1.0f, shrink))
        .SetLoops(_loops, Tween::LoopType::Restart);
}

} // namespace Parlune::UI
