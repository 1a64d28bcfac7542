#pragma once

#include "platform/engine/Component.h"

namespace Parlune {

// A spinner: turns its object's rectangle about its pivot by 90 x speed degrees per second of scaled time, so
// the default speed turns it once every 4 seconds.
class Rotator : public Engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 90.0f;

    explicit Rotator(float speed = 1.0f) : _speed(speed) {}

    void Update() override;

private:
    float _speed; // Scene data.
};

} // namespace Parlune
