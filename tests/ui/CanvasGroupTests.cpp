/*
 * Checks how an image's drawn alpha and its permission to interact follow from the canvas groups
 * above it.
 */
#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using CanvasGroupTest = UiTest;

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndCombineTheirSwitches) {
    Engine::GameObject& screen = Panel("Screen", {0, 0}, {720, 1280}, false);
    auto& outer = screen.AddComponent<Ui::CanvasGroup>();
    Engine::GameObject& panel = Panel(screen, "Panel", {0, 0}, {100, 100}, false);
    auto& inner = panel.AddComponent<Ui::CanvasGroup>();
    auto& image = Panel(panel, "Icon", {0, 0}, {10, 10}).AddComponent<Ui::Image>();
    image.SetColor({1, 1, 1, 0.8f});
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    // 0.8 of its own × 0.5 × 0.5 from the two groups.
    EXPECT_FLOAT_EQ(image.DrawColor().A, 0.2f);
    outer.SetInteractable(false);
    EXPECT_FALSE(Ui::CanvasGroup::AllowsInteraction(image.GetGameObject()));
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(Ui::CanvasGroup::AllowsInteraction(image.GetGameObject()));
    // The outer group no longer counts: 0.8 × 0.5.
    EXPECT_FLOAT_EQ(image.DrawColor().A, 0.4f);
    // Its ignore setting goes with it, so the outer group's switch applies again.
    inner.SetEnabled(false); // a disabled group counts as absent
    EXPECT_FALSE(Ui::CanvasGroup::AllowsInteraction(image.GetGameObject()));
    // Alpha is capped at 1.
    outer.SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(outer.Alpha(), 1.0f);
}

} // namespace
