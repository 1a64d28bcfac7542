/*
 * Builds the ready-made tweens and finds running ones to count or kill them. Most property tweens
 * go through Make, which pairs a reader of the start value with a writer of the blended one and
 * hands the tween to the runner of the component's object. Kill and count requests search the
 * lists of the runners through Collect, so no second registry is kept here.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Tween {

using Ui::Vector2;

namespace {

// t is not clamped, so an ease that overshoots passes through: 100 to 200 at t = 1.1 gives 210.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.X, b.X, t), Lerp(a.Y, b.Y, t)};
}

// A tween of one value of a component: `read` gives the start value when it starts, `write` sets the
// interpolated value while the component lives.
template <class C, class V, class Read, class Write>
TweenHandle Make(C& component, V to, float duration, Read read, Write write) {
    // Weak, because the tween may be stepped after the component is gone; reading and writing are
    // then skipped.
    Engine::WeakRef<C> weak(component);
    // Capture and apply are separate closures, so they share one slot: the first fills it when the
    // tween starts, the second reads it at each step.
    auto from = std::make_shared<V>();
    auto tween = std::make_shared<Tweener>(
        duration,
        [weak, from, read] {
            if (C* c = weak.Get()) {
                *from = read(*c);
            }
        },
        [weak, from, to, write](float t) {
            if (C* c = weak.Get()) {
                write(*c, *from, to, t);
            }
        });
    tween->SetTarget(&component);
    TweenRunner::Of(component.GetGameObject()).Add(tween);
    return TweenHandle(tween);
}

// Gathers the matches as shared pointers before anything is killed. Kill runs callbacks that may
// start or end tweens, and a runner's list must not change while it is looped over.
template <class Match>
std::vector<std::shared_ptr<Tweener>> Collect(Match match) {
    std::vector<std::shared_ptr<Tweener>> found;
    for (const TweenRunner* runner : TweenRunner::All()) {
        for (const auto& tween : runner->Tweens()) {
            if (tween->IsActive() && match(*tween)) {
                found.push_back(tween);
            }
        }
    }
    return found;
}

int KillAll(const std::vector<std::shared_ptr<Tweener>>& tweens, bool complete) {
    int killed = 0;
    for (const auto& tween : tweens) {
        // Asked again because a callback of an earlier kill may have ended this tween. It is then
        // not counted: if killing A makes its OnKill kill B, the result is 1.
        if (tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

} // namespace

TweenHandle Tweens::AnchorPos(Ui::RectTransform& rect, Vector2 to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.AnchoredPosition(); },
        [](Ui::RectTransform& r, Vector2 a, Vector2 b, float t) { r.SetAnchoredPosition(Lerp(a, b, t)); });
}

TweenHandle Tweens::AnchorPosX(Ui::RectTransform& rect, float to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.AnchoredPosition().X; },
        [](Ui::RectTransform& r, float a, float b, float t) {
            // Y is read back at each step, so an AnchorPosX and an AnchorPosY tween can run on one
            // rectangle together.
            r.SetAnchoredPosition({Lerp(a, b, t), r.AnchoredPosition().Y});
        });
}

TweenHandle Tweens::AnchorPosY(Ui::RectTransform& rect, float to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.AnchoredPosition().Y; },
        [](Ui::RectTransform& r, float a, float b, float t) {
            r.SetAnchoredPosition({r.AnchoredPosition().X, Lerp(a, b, t)});
        });
}

TweenHandle Tweens::Scale(Ui::RectTransform& rect, Vector2 to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.LocalScale(); },
        [](Ui::RectTransform& r, Vector2 a, Vector2 b, float t) { r.SetLocalScale(Lerp(a, b, t)); });
}

TweenHandle Tweens::Scale(Ui::RectTransform& rect, float to, float duration) {
    return Scale(rect, Vector2(to, to), duration);
}

TweenHandle Tweens::ScaleX(Ui::RectTransform& rect, float to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.LocalScale().X; },
        [](Ui::RectTransform& r, float a, float b, float t) {
            // Y keeps its current value here too, which lets ScaleX and ScaleY tweens overlap.
            r.SetLocalScale({Lerp(a, b, t), r.LocalScale().Y});
        });
}

TweenHandle Tweens::ScaleY(Ui::RectTransform& rect, float to, float duration) {
    return Make(
        rect, to, duration, [](Ui::RectTransform& r) { return r.LocalScale().Y; },
        [](Ui::RectTransform& r, float a, float b, float t) {
            r.SetLocalScale({r.LocalScale().X, Lerp(a, b, t)});
        });
}

TweenHandle Tweens::Fade(Ui::CanvasGroup& group, float to, float duration) {
    return Make(
        group, to, duration, [](Ui::CanvasGroup& g) { return g.Alpha(); },
        [](Ui::CanvasGroup& g, float a, float b, float t) { g.SetAlpha(Lerp(a, b, t)); });
}

TweenHandle Tweens::Fade(Ui::Graphic& graphic, float to, float duration) {
    return Make(
        graphic, to, duration, [](Ui::Graphic& g) { return g.GetColor().A; },
        [](Ui::Graphic& g, float a, float b, float t) {
            // Replaces only the alpha of the current colour, so red, green and blue set by other
            // code during the fade survive.
            Ui::Color color = g.GetColor();
            color.A = Lerp(a, b, t);
            g.SetColor(color);
        });
}

TweenHandle Tweens::Color(Ui::Graphic& graphic, Ui::Color to, float duration) {
    return Make(
        graphic, to, duration, [](Ui::Graphic& g) { return g.GetColor(); },
        [](Ui::Graphic& g, Ui::Color a, Ui::Color b, float t) {
            // Writes alpha too, so when a Fade runs on the same graphic, whichever is stepped last
            // in a frame decides the alpha.
            g.SetColor({Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)});
        });
}

TweenHandle Tweens::Float(Engine::Component& owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    Engine::WeakRef<Engine::Component> weak(owner);
    // No capture is needed because the start value is given. The setter runs only while the owner
    // lives, and an empty one is skipped because calling an empty std::function throws.
    auto tween = std::make_shared<Tweener>(duration, nullptr, [weak, from, to, setter = std::move(setter)](float t) {
        if (weak.Get() != nullptr && setter) {
            setter(Lerp(from, to, t));
        }
    });
    tween->SetTarget(&owner);
    TweenRunner::Of(owner.GetGameObject()).Add(tween);
    return TweenHandle(tween);
}

SequenceHandle Tweens::Sequence(Engine::Component& owner) {
    // Inside Tweens the plain name Sequence means this method, so the class needs its namespace.
    auto sequence = std::make_shared<Tween::Sequence>();
    sequence->SetTarget(&owner);
    TweenRunner::Of(owner.GetGameObject()).Add(sequence);
    return SequenceHandle(sequence);
}

int Tweens::Kill(const void* target, bool complete) {
    return KillAll(Collect([target](const Tweener& t) { return t.Target() == target; }), complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    // Tweens without an id hold an empty string, so an empty id matches none of them. Matching is
    // finished before the first callback runs, so id need not outlive the collecting.
    return KillAll(Collect([id](const Tweener& t) { return !t.Id().empty() && t.Id() == id; }), complete);
}

int Tweens::ActiveCount(const void* target) {
    return static_cast<int>(Collect([target](const Tweener& t) { return t.Target() == target; }).size());
}

int Tweens::ActiveCount() {
    return static_cast<int>(Collect([](const Tweener&) { return true; }).size());
}

} // namespace Tween
