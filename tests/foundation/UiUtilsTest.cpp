#include "foundation/utils/ColorUtils.h"
#include "foundation/utils/RectTransformExtensions.h"
#include "foundation/utils/UIExtensions.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/IRecyclingListDataSource.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Canvas.h"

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

// Twenty 50-unit rows in a 200-unit viewport: 800 units to scroll.
class Rows : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    int GetNumberOfCells(Lists::RecyclingList&) override { return 20; }
    float GetCellSize(Lists::RecyclingList&) override { return 50.0f; }
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int) override { return list.GetCellView(_row); }

private:
    Lists::CellTemplate _row{"Row", [](Engine::GameObject&) {}};
};

TEST(UIExtensionsTest, ScrollToTopAndBottomReachTheListsEnds) {
    using Korvex::Extentions::UIExtensions;
    using Orientation = Lists::ScrollList::Orientation;
    const struct {
        Orientation Axis;
        float AfterTop;
        float AfterBottom;
    } cases[] = {
        {Orientation::Vertical, 0.0f, 800.0f},
        {Orientation::Horizontal, 0.0f, 0.0f}, // both ends of a layout's height are the left end here
    };
    for (const auto& c : cases) {
        Engine::ProcessState::ResetAll();
        auto& canvas = Engine::SceneManager::CreateScene("Main").CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& object = canvas.CreateChild("List");
        object.AddComponent<Ui::RectTransform>().SetSizeDelta({200.0f, 200.0f});
        auto& list = object.AddComponent<Lists::RecyclingList>();
        list.SetOrientation(c.Axis);
        list.SetDataSource(&object.AddComponent<Rows>());
        list.ReloadData();
        list.SetScrollPosition(300.0f);

        UIExtensions::ScrollToBottom(list);
        EXPECT_FLOAT_EQ(list.ScrollPosition(), c.AfterBottom);
        list.SetScrollPosition(300.0f);
        UIExtensions::ScrollToTop(list);
        EXPECT_FLOAT_EQ(list.ScrollPosition(), c.AfterTop);
    }
    Engine::ProcessState::ResetAll();
}

} // namespace
