#pragma once

#include "platform/engine/Component.h"

namespace Ui {

// Fades and switches a whole subtree of UI at once (screens and the bottom bar are shown and hidden by it).
// Groups nest: the effective alpha is the product of the groups from the element up, and a subtree is
// interactable (blocks raycasts) only while every group above it is. A group with IgnoreParentGroups stops
// the walk: the groups above it no longer count. A disabled CanvasGroup component counts as absent.
class CanvasGroup : public Engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha); // clamped to 0..1
    // False: buttons, toggles and inputs below ignore taps (they still block what lies behind them).
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // False: nothing below is hit by the pointer; taps go through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The group values in force at an object (its own groups and its ancestors').
    static float EffectiveAlpha(const Engine::GameObject& object);
    static bool AllowsInteraction(const Engine::GameObject& object);
    static bool AllowsRaycasts(const Engine::GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Ui
