#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Ui {
class CanvasGroup;
class RectTransform;
} // namespace Ui
namespace Parlune {
class AnimationCallback;
}

namespace Parlune::App {

// The like or dislike animation over the chat: each activation of its object plays one tween sequence and ends
// it with the callback's AnimationEnd, once. The like heart swells, holds and fades while growing on; the
// dislike heart drops in, sags and fades downwards. A deactivation before the end kills the sequence, so an
// animation cut short reports nothing.
class ChatHeartAnimation : public Engine::Component {
public:
    static constexpr float LIKE_DURATION = 1.3f;    // seconds, start to AnimationEnd
    static constexpr float DISLIKE_DURATION = 1.2f; // (the same)

    // Scene data: the fading group (on this object), the heart that moves, the end notice, and which one.
    struct Parts {
        Ui::CanvasGroup* Group = nullptr;
        Ui::RectTransform* Heart = nullptr;
        AnimationCallback* Callback = nullptr;
        bool Like = true;
    };
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::WeakRef<Ui::CanvasGroup> _group;
    Engine::WeakRef<Ui::RectTransform> _heart;
    Engine::WeakRef<AnimationCallback> _callback;
    bool _like = true;
};

} // namespace Parlune::App
