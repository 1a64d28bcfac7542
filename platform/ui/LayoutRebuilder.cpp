/*
 * Answers size questions from the layout elements on one object and runs the pass that applies
 * them. A query looks at that object alone; deeper sizes come in through an element, such as a
 * LayoutGroup, that measures its own children when asked. The pass goes parent first, so a group
 * has sized a child before that child lays out its own children.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace Ui {

namespace {
// The highest priority wins and equal priorities give the larger value: 80 and 90 at the same
// priority give 90. Negative values are skipped before priorities are compared, so an element
// without an opinion does not hide those below it.
template <class Query>
float Ask(const RectTransform& rect, Query query, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    for (ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        // Elements are found by interface, so the cast is needed to read the enabled state; one
        // that is not a component counts as enabled.
        const auto* component = dynamic_cast<const Engine::Component*>(element);
        if (component != nullptr && !component->Enabled()) {
            continue;
        }
        const float value = query(*element);
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
} // namespace

float LayoutRebuilder::MinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return Ask(
        rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); }, 0.0f);
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    const float preferred = Ask(
        rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }, 0.0f);
    // The two may come from different elements: preferred 40 from one and minimum 60 from another
    // give 60.
    return std::max(preferred, MinSize(rect, axis));
}

float LayoutRebuilder::FlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return Ask(
        rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); }, -1.0f);
}

bool LayoutRebuilder::IgnoresLayout(const RectTransform& rect) {
    for (ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Engine::Component*>(element);
        if ((component == nullptr || component->Enabled()) && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Pass(root, RectTransform::Axis::Horizontal);
    Pass(root, RectTransform::Axis::Vertical);
}

void LayoutRebuilder::Pass(RectTransform& rect, RectTransform::Axis axis) {
    Engine::GameObject& object = rect.GetGameObject();
    // Returning here skips the whole subtree, not just this object.
    if (!object.ActiveSelf()) {
        return;
    }
    // Fitters go first because a group's SetLayout reads the object's own size to find the space
    // for its children.
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->Enabled()) {
            fitter->Apply(axis);
        }
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) {
            group->SetLayout(axis);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        // A child without a RectTransform ends the walk on its branch, whatever lies below it.
        if (RectTransform* child = object.Child(i).GetComponent<RectTransform>()) {
            Pass(*child, axis);
        }
    }
}

} // namespace Ui
