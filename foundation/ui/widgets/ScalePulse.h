#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::UI {

// A pulse of fixed shape for scene wiring: the target grows to 1.2 in 1 / count seconds and shrinks back to 1 in
// half that, repeated `loops` times (-1: without end). A count of 0 or less has no duration to give, so the pulse
// plays nothing and says so in a warning.
class ScalePulse : public Engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.2f;

    // Scene data.
    struct Settings {
        float TargetScale = 1.2f; // kept with the scene data; the pulse always goes to PULSE_SCALE
        int PulseCountPerSecond = 1;
        int Loops = 1;
        Ui::RectTransform* TargetRect = nullptr;
    };
    void SetSettings(const Settings& settings);

    // Kills the pulse running and plays a new one.
    void Pulse();

private:
    float _targetScale = 1.2f;
    int _pulseCountPerSecond = 1;
    int _loops = 1;
    Engine::WeakRef<Ui::RectTransform> _targetRect;
};

} // namespace Parlune::UI
