/*
 * Starts the panel's slide in or out as a tween and returns its handle at once, without waiting
 * for the motion.
 */
#include "economy/popups/PopupSlide.h"

#include "platform/tween/Tweens.h"

namespace Parlune::Core {

Tween::TweenHandle PopupSlide::In(Ui::RectTransform& content) {
    return Tween::Tweens::AnchorPos(content, SHOWN_POSITION, SECONDS);
}

Tween::TweenHandle PopupSlide::Out(Ui::RectTransform& content) {
    return Tween::Tweens::AnchorPos(content, HIDDEN_POSITION, SECONDS);
}

} // namespace Parlune::Core
