#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/ui/Vector2.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::Core {

// The one motion of the reward popups and the welcome popup: the panel's anchored position slides up to rest
// just above the centre, or down out of sight below the screen, in a third of a second with the tweening
// library's default easing. A slide starts from wherever the panel is.
class PopupSlide {
public:
    static constexpr Ui::Vector2 SHOWN_POSITION{0.0f, 37.0f};
    static constexpr Ui::Vector2 HIDDEN_POSITION{0.0f, -1050.0f};
    static constexpr float SECONDS = 0.33f;

    static Tween::TweenHandle In(Ui::RectTransform& content);
    static Tween::TweenHandle Out(Ui::RectTransform& content);
};

} // namespace Parlune::Core
