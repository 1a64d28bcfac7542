#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/ui/Color.h"
#include "platform/ui/Vector2.h"

#include <functional>
#include <string_view>

namespace Engine {
class Component;
}
namespace Ui {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Ui

namespace Tween {

// Starting and killing tweens. Each tween belongs to the object of the component it animates (for Float and
// Sequence: the object of the owner given) and dies with it (see TweenRunner). A tween starts on the first
// frame after the one it was created in, from the value its target has then; its default target (for
// Kill(target)) is the animated component or the owner. Main thread only; safe inside tween callbacks.
class Tweens {
public:
    static TweenHandle AnchorPos(Ui::RectTransform& rect, Ui::Vector2 to, float duration);
    static TweenHandle AnchorPosX(Ui::RectTransform& rect, float to, float duration);
    static TweenHandle AnchorPosY(Ui::RectTransform& rect, float to, float duration);
    static TweenHandle Scale(Ui::RectTransform& rect, Ui::Vector2 to, float duration);
    static TweenHandle Scale(Ui::RectTransform& rect, float to, float duration); // uniform
    static TweenHandle ScaleX(Ui::RectTransform& rect, float to, float duration);
    static TweenHandle ScaleY(Ui::RectTransform& rect, float to, float duration);
    static TweenHandle Fade(Ui::CanvasGroup& group, float to, float duration);
    static TweenHandle Fade(Ui::Graphic& graphic, float to, float duration); // the colour's alpha
    static TweenHandle Color(Ui::Graphic& graphic, Ui::Color to, float duration);
    // A plain number from `from` to `to`, handed to `setter` every frame.
    static TweenHandle Float(Engine::Component& owner, float from, float to, float duration,
                             std::function<void(float)> setter);
    static SequenceHandle Sequence(Engine::Component& owner);

    // Kill every tween with that target / id (see Tweener::Kill for complete); the number killed.
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    // Tweens not yet ended with that target.
    static int ActiveCount(const void* target);
    // Every tween not yet ended.
    static int ActiveCount();
};

} // namespace Tween
