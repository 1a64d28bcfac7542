#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/RecyclingList.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Ui::RectTransform;

namespace {

// What a cell shows, and how often it was switched on (recycled cells are switched off and on again).
class Label : public Engine::Component {
public:
    void OnEnable() override { ++Enables; }
    int Index = -1;
    int Enables = 0;
};

class NumberSource : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    int GetNumberOfCells(Lists::RecyclingList&) override { return Count; }
    float GetCellSize(Lists::RecyclingList&) override { return 90.0f; }
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override {
        Engine::GameObject& cell = list.GetCellView(CellTemplate);
        cell.GetComponent<Label>()->Index = dataIndex;
        return cell;
    }
    int Count = 1000;
    Lists::CellTemplate CellTemplate{"Number", [](Engine::GameObject& cell) { cell.AddComponent<Label>(); }};
};

// Chat rows: a text in a padded vertical layout whose height follows the text.
class ChatSource : public Engine::Component, public Lists::IVariableHeightListDataSource {
public:
    int GetItemCount(Lists::VariableHeightList&) override { return static_cast<int>(Lines.size()); }
    void BuildRow(Lists::VariableHeightList&, Engine::GameObject& row) override {
        auto& group = row.AddComponent<Ui::VerticalLayoutGroup>();
        group.SetPadding({10, 10, 10, 10});
        group.SetChildControlSize(true, true);
        group.SetChildForceExpand(true, false);
        row.AddComponent<Ui::ContentSizeFitter>().SetVerticalFit(Ui::ContentSizeFitter::FitMode::PreferredSize);
        row.AddComponent<Label>();
        Engine::GameObject& text = row.CreateChild("Text");
        text.AddComponent<RectTransform>();
        text.AddComponent<Ui::Text>().SetFontSize(20); // 10 units a character, 24 a line
    }
    void UpdateRow(Lists::VariableHeightList&, Engine::GameObject& row, int index, bool measuring) override {
        row.GetComponent<Label>()->Index = index;
        row.Find("Text")->GetComponent<Ui::Text>()->SetText(Lines[static_cast<size_t>(index)]);
        Fills += measuring ? 0 : 1;
    }
    std::vector<std::string> Lines;
    int Fills = 0;
};

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        // A screen of the reference canvas' size, so a screen pixel is a canvas unit in these scenes.
        Ui::Screen::SetResolution(720, 1280);
        canvas = &Engine::SceneManager::CreateScene("Lists").CreateGameObject("Canvas");
        canvas->AddComponent<Ui::Canvas>();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }
    // A viewport `width` x `height` units with its lower-left corner at (0, 100).
    Engine::GameObject& Viewport(float width, float height) {
        Engine::GameObject& object = canvas->CreateChild("List");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({0, 100});
        rect.SetSizeDelta({width, height});
        return object;
    }
    static float TopOf(Engine::GameObject& cell) {
        const Ui::Rect r = cell.GetComponent<RectTransform>()->CanvasBounds();
        return r.Y + r.Height;
    }
    Engine::GameObject* canvas = nullptr;
};

TEST_F(ListTest, ScrollingAThousandRowsReusesABoundedPoolOfCells) {
    Engine::GameObject& object = Viewport(720, 900);
    auto& list = object.AddComponent<Lists::RecyclingList>();
    auto& source = object.AddComponent<NumberSource>();
    list.SetDataSource(&source);
    list.ReloadData();
    EXPECT_FLOAT_EQ(list.MaxScrollPosition(), 1000 * 90 - 900);

    int enablesBefore = 0;
    for (float position = 0; position <= list.MaxScrollPosition() + 37; position += 37) {
        list.SetScrollPosition(position);
        const auto cells = list.VisibleCells();
        ASSERT_FALSE(cells.empty());
        const int first = static_cast<int>(std::floor(list.ScrollPosition() / 90));
        ASSERT_EQ(cells.front().first, first) << position;
        for (const auto& [index, cell] : cells) {
            ASSERT_EQ(cell->GetComponent<Label>()->Index, index);
            // Row i's top sits i * 90 below the viewport's top (at 1000), moved up by the scroll position.
            ASSERT_NEAR(TopOf(*cell), 1000 - index * 90 + list.ScrollPosition(), 1e-2) << index;
        }
        ASSERT_LE(cells.size(), 11u); // 900 / 90 rows, one more when cut at both edges
    }
    EXPECT_EQ(list.VisibleCells().back().first, 999);
    EXPECT_LE(list.CreatedCellCount(), 12);
    for (const auto& [index, cell] : list.VisibleCells()) {
        enablesBefore += cell->GetComponent<Label>()->Enables;
    }
    EXPECT_GT(enablesBefore, 100); // the same few objects were switched off and on for row after row

    list.JumpToDataIndex(500);
    EXPECT_EQ(list.VisibleCells().front().first, 500);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 500 * 90);

    // A drag up of 180 pixels scrolls 180 units further, through the cells' area.
    Ui::EventSystem::PointerDown({360, 500});
    Ui::EventSystem::PointerMove({360, 600});
    Ui::EventSystem::PointerMove({360, 680});
    Ui::EventSystem::PointerUp({360, 680});
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 502 * 90);

    // Fewer rows than fit: all shown, the rest of the pool switched off.
    source.Count = 3;
    list.ReloadData();
    EXPECT_EQ(list.VisibleCells().size(), 3u);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0);
    int active = 0;
    for (size_t i = 0; i < list.Content().ChildCount(); ++i) {
        active += list.Content().Child(i).ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 3);
    EXPECT_LE(list.CreatedCellCount(), 12);
}

TEST_F(ListTest, AHorizontalStripRunsLeftToRightAndJumpsToASelectedCell) {
    Engine::GameObject& object = Viewport(400, 148);
    auto& list = object.AddComponent<Lists::RecyclingList>();
    auto& source = object.AddComponent<NumberSource>();
    source.Count = 10;
    list.SetOrientation(Lists::ScrollList::Orientation::Horizontal);
    list.SetSpacing(10);
    list.SetDataSource(&source);
    list.ReloadData();
    std::vector<float> lefts;
    for (const auto& [index, cell] : list.VisibleCells()) {
        lefts.push_back(cell->GetComponent<RectTransform>()->CanvasBounds().X);
        EXPECT_FLOAT_EQ(cell->GetComponent<RectTransform>()->CanvasBounds().Height, 148);
    }
    EXPECT_EQ(lefts, (std::vector<float>{0, 100, 200, 300}));
    list.JumpToDataIndex(9); // clamped: the last cell's end at the viewport's end
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 10 * 100 - 10 - 400);
    EXPECT_EQ(list.VisibleCells().back().first, 9);
}

TEST_F(ListTest, ChatRowsAreMeasuredFromTheirLayoutAndTheListFollowsTheEnd) {
    Engine::GameObject& object = Viewport(400, 300);
    auto& list = object.AddComponent<Lists::VariableHeightList>();
    auto& source = object.AddComponent<ChatSource>();
    std::string longLine; // twenty 4-letter words; 38 characters a line at 380 units: 3 lines
    for (int i = 0; i < 20; ++i) {
        longLine += i == 0 ? "abcd" : " abcd";
    }
    for (int i = 0; i < 200; ++i) {
        source.Lines.push_back(i % 2 == 0 ? "Hi" : "Player: " + longLine);
    }
    list.SetDataSource(&source);
    list.ReloadData();
    EXPECT_FLOAT_EQ(list.HeightOf(0), 24 + 20);
    EXPECT_FLOAT_EQ(list.HeightOf(1), 3 * 24 + 20);
    EXPECT_FLOAT_EQ(list.ContentLength(), 100 * 44 + 100 * 92);
    const int measured = list.MeasureCount();

    list.JumpToEnd();
    const auto cells = list.VisibleCells();
    EXPECT_EQ(cells.back().first, 199);
    const Ui::Rect last = cells.back().second->GetComponent<RectTransform>()->CanvasBounds();
    EXPECT_NEAR(last.Y, 100, 1e-2); // the last row's end meets the viewport's end
    EXPECT_NEAR(last.Height, 92, 1e-2);

    // A new line: only it is measured, and a smooth scroll brings its end into view.
    source.Lines.push_back("New");
    list.NotifyInserted(200);
    ASSERT_TRUE(list.SmoothScrollToEnd(0.33f));
    EXPECT_FALSE(list.SmoothScrollToEnd(0.33f)); // a running smooth scroll is not interrupted
    for (int i = 0; i < 4; ++i) {
        Engine::FrameLoop::Step(0.125);
    }
    EXPECT_FALSE(list.IsSmoothScrolling());
    EXPECT_EQ(list.MeasureCount(), measured + 1);
    EXPECT_EQ(list.VisibleCells().back().first, 200);
    EXPECT_NEAR(list.ScrollPosition(), list.MaxScrollPosition(), 1e-2);

    // Replacing the last line (a typed line replacing the typing row) re-measures it alone.
    source.Lines.back() = longLine;
    list.NotifyChanged(200);
    EXPECT_FLOAT_EQ(list.HeightOf(200), 92);
    EXPECT_EQ(list.MeasureCount(), measured + 2);
    EXPECT_LE(list.CreatedCellCount(), 300 / 44 + 3);
}

} // namespace
