#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Vector2.h"

#include <vector>

namespace Ui {
class Image;
class RectTransform;
} // namespace Ui

// The hearts that rise over the match screen. Each heart is a rectangle with an image; its anchored position
// when the scene hands it over is where it rests between celebrations.
class MatchScreenHearts : public Engine::Component {
public:
    // How far above the area's top the hearts head, so that they leave it whatever their size.
    static constexpr float ADDITIONAL_HEIGHT = 500.0f;

    struct Settings {
        float Delay = 0.3f;       // seconds between two hearts (the first waits too)
        float FadeAlpha = 0.0f;   // the alpha a heart fades to on its way up
        float AnimateTime = 1.2f; // seconds of one heart's flight
    };
    // Scene data: the area whose height the hearts rise through (this component's object), and the hearts in
    // the order they set off. Their positions now are their rest positions.
    void SetParts(Ui::RectTransform& area, const std::vector<Ui::RectTransform*>& hearts, const Settings& settings);

    // Puts every heart back at rest (opaque white, scale 1), then sends them up one by one.
    void Animate();

private:
    struct Heart {
        Engine::WeakRef<Ui::RectTransform> Rect;
        Engine::WeakRef<Ui::Image> Image;
        Ui::Vector2 Rest;
    };

    void Reset(const Heart& heart);
    void Launch(const Heart& heart);
    Engine::Routine LaunchInTurn();

    float _delay = 0.3f;
    float _fadeAlpha = 0.0f;
    float _animateTime = 1.2f;
    Engine::WeakRef<Ui::RectTransform> _rectTransform;
    std::vector<Heart> _hearts;
    Engine::RoutineHandle _launch;
};
