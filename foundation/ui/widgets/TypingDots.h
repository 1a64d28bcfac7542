#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class Text;
}

namespace Parlune::UI {

// The dots of a typing bubble: one, two, three dots in turn, a frame every `step` seconds of game time, so
// a paused game holds them still. Starts over from one dot whenever it is shown again.
class TypingDots : public Engine::Component {
public:
    static constexpr int MAX_DOTS = 3;

    void SetParts(Ui::Text& text, float step);
    void OnEnable() override;
    void Update() override;

    int Dots() const { return _dots; }

private:
    void Show();

    Engine::WeakRef<Ui::Text> _text;
    float _step = 0.4f;
    float _elapsed = 0.0f;
    int _dots = 1;
};

} // namespace Parlune::UI
