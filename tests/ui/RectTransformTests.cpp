/*
 * Checks the arithmetic that ties a rectangle's pivot, anchored position and size delta to its
 * corner offsets and to its size inside a parent, and the values a new RectTransform starts with.
 * The fixture gives each test one panel in a fresh scene. The tests drive that panel through its
 * setters and compare what the getters derive.
 */
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using Ui::RectTransform;
using Ui::Vector2;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        rect = &Engine::SceneManager::CreateScene("Test").CreateGameObject("Panel").AddComponent<RectTransform>();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
    RectTransform* rect = nullptr;
};

TEST_F(RectTransformTest, OffsetsFollowPositionSizeAndPivot) {
    struct Case {
        Vector2 Pivot, Position, Size, OffsetMin, OffsetMax;
    };
    // OffsetMin is Position - Pivot * Size, and OffsetMax is OffsetMin + Size. In the last row x
    // gives -10 - 1 * 40 = -50, then -50 + 40 = -10.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {{0.0f, 0.0f}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {{1.0f, 0.5f}, {-10, 0}, {40, 40}, {-50, -20}, {-10, 20}},
    };
    for (const Case& c : cases) {
        rect->SetPivot(c.Pivot);
        rect->SetAnchoredPosition(c.Position);
        rect->SetSizeDelta(c.Size);
        EXPECT_EQ(rect->OffsetMin(), c.OffsetMin);
        EXPECT_EQ(rect->OffsetMax(), c.OffsetMax);
    }
}

TEST_F(RectTransformTest, SettingOneCornerKeepsTheOther) {
    // Stretched to the parent with a 10-unit margin, then the edges set one by one as the edge helpers do.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // An off-centre pivot makes a corner change move the position by a different share than the
    // size, so a mix-up of the two shows.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetOffsetMin({10, 10});
    rect->SetOffsetMax({-10, -10});
    EXPECT_EQ(rect->OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-10, -10));
    // SizeDelta is OffsetMax - OffsetMin, here -10 - 10 = -20; with the anchors spanning a
    // 720-wide parent that leaves 700.
    EXPECT_EQ(rect->SizeDelta(), Vector2(-20, -20));
    EXPECT_EQ(rect->SizeIn({720, 1280}), Vector2(700, 1260));

    rect->SetOffsetMin({30, rect->OffsetMin().Y}); // left = 30
    EXPECT_EQ(rect->OffsetMin(), Vector2(30, 10));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-10, -10));
    rect->SetOffsetMax({rect->OffsetMax().X, -40}); // top = 40
    EXPECT_EQ(rect->OffsetMin(), Vector2(30, 10));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-10, -40));
}

TEST_F(RectTransformTest, DefaultsAreACentredHundredUnitSquare) {
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(rect->LocalScale(), Vector2::One());
    EXPECT_EQ(rect->LocalRotation(), 0.0f);
    EXPECT_EQ(rect->GetGameObject().GetComponent<RectTransform>(), rect);
}

} // namespace
