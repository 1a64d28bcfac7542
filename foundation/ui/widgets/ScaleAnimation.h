#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/AnimationCurve.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::UI {

// A looping scale pulse shaped by a curve: wait the pause, then run the curve's progress from 0 to 1 at `speed`
// per second (scaled game time) and scale the target uniformly by the curve's value; then again, until stopped.
//
// Each StartAnimation starts one more pulse routine: two starts without a stop run two at once. StopAnimation
// ends them all and puts the target back at scale 1 at once.
class ScaleAnimation : public Engine::Component {
public:
    // Scene data.
    struct Settings {
        float Speed = 1.0f; // curve progress per second
        float Pause = 0.0f; // seconds between pulses
        Ui::RectTransform* Target = nullptr;
        Tween::AnimationCurve ScaleCurve;
    };
    void SetSettings(const Settings& settings);

    void StartAnimation();
    void StopAnimation();
    bool AnimationActive() const { return _animationActive; }

private:
    Engine::Routine Pulse();
    void SetScale(float scale);

    float _speed = 1.0f;
    float _pause = 0.0f;
    Engine::WeakRef<Ui::RectTransform> _target;
    Tween::AnimationCurve _scaleCurve;
    bool _animationActive = false;
};

} // namespace Parlune::UI
