#include "foundation/utils/ColorUtils.h"
#include "foundation/utils/RectTransformExtensions.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorUtilsTest, SetAlphaKeepsTheColourAndReplacesOnlyAlpha) {
    EXPECT_EQ(Parlune::ColorUtils::SetAlpha(Ui::Color(0.2f, 0.4f, 0.6f, 1.0f), 0.25f),
              Ui::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(RectTransformExtensionsTest, EachEdgeMovesOneCoordinateOfOneCorner) {
    Engine::ProcessState::ResetAll();
    auto& rt = Engine::SceneManager::CreateScene("Main").CreateGameObject("Panel").AddComponent<Ui::RectTransform>();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetOffsetMin({1.0f, 2.0f});
    rt.SetOffsetMax({-3.0f, -4.0f});

    RectTransformExtensions::SetLeft(rt, 10.0f);
    EXPECT_EQ(rt.OffsetMin(), Ui::Vector2(10.0f, 2.0f));
    RectTransformExtensions::SetBottom(rt, 20.0f);
    EXPECT_EQ(rt.OffsetMin(), Ui::Vector2(10.0f, 20.0f));
    EXPECT_EQ(rt.OffsetMax(), Ui::Vector2(-3.0f, -4.0f));

    RectTransformExtensions::SetRight(rt, 30.0f);
    EXPECT_EQ(rt.OffsetMax(), Ui::Vector2(-30.0f, -4.0f));
    RectTransformExtensions::SetTop(rt, 40.0f);
    EXPECT_EQ(rt.OffsetMax(), Ui::Vector2(-30.0f, -40.0f));
    EXPECT_EQ(rt.OffsetMin(), Ui::Vector2(10.0f, 20.0f));
    Engine::ProcessState::ResetAll();
}

} // namespace
