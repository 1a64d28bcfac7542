/*
 * Works out which alpha, interaction and raycast settings hold at an object by walking from it up
 * through its ancestors. The three queries share ForEachGroup and differ only in what they gather
 * and when they stop. Without an enabled group on the way, alpha is 1 and both switches are on.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Ui {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; stops early when
// `visit` returns false.
template <class Visit>
void ForEachGroup(const Engine::GameObject& object, Visit visit) {
    for (const Engine::GameObject* current = &object; current != nullptr; current = current->Parent()) {
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            if (group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Also absorbs easing overshoot: 1.1 is stored as 1.
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const Engine::GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // A group at 0.5 inside another at 0.5 gives 0.25.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Engine::GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.Interactable();
        // The first group that says no ends the walk, so a later one above it cannot overwrite the
        // answer.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Engine::GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace Ui
