/*
 * Times three costs of the UI: a layout pass, a hit test and the scrolling of a recycling list.
 * The first two share one built screen, while the list benchmark makes its own canvas and a data
 * source that labels cells on request. Each benchmark works on the process-wide engine state, so
 * it resets that state before building its scene and again after its loop. Setup stays outside the
 * timed loops.
 */
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A screen of ten panels of twenty labelled rows under a vertical layout: about the main scene's size.
Engine::GameObject& BuildScreen() {
    Engine::ProcessState::ResetAll();
    Engine::GameObject& root = Engine::SceneManager::CreateScene("Bench").CreateGameObject("Canvas");
    root.AddComponent<Ui::Canvas>();
    for (int p = 0; p < 10; ++p) {
        Engine::GameObject& panel = root.CreateChild("Panel" + std::to_string(p));
        auto& rect = panel.AddComponent<Ui::RectTransform>();
        // All ten panels get the same anchors and size delta, and the root has no layout group, so
        // they overlap instead of sitting side by side.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        panel.AddComponent<Ui::VerticalLayoutGroup>().SetChildControlSize(true, true);
        for (int r = 0; r < 20; ++r) {
            Engine::GameObject& row = panel.CreateChild("Row");
            row.AddComponent<Ui::RectTransform>();
            row.AddComponent<Ui::Image>();
            Engine::GameObject& label = row.CreateChild("Label");
            label.AddComponent<Ui::RectTransform>();
            // The tags make the text carry markup, as in "Row <b>7</b>", so labels are more than
            // plain strings.
            label.AddComponent<Ui::Text>().SetText("Row <b>" + std::to_string(r) + "</b>");
        }
    }
    return root;
}

void BM_LayoutPass(benchmark::State& state) {
    Engine::GameObject& root = BuildScreen();
    Ui::Canvas& canvas = *root.GetComponent<Ui::Canvas>();
    for (auto _ : state) {
        // Nothing is changed between passes, so this is the cost of a pass over an unaltered
        // screen.
        canvas.UpdateLayout();
    }
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_LayoutPass);

void BM_HitTest(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        // The point is fixed, so every iteration repeats the same lookup among the overlapping
        // panels.
        benchmark::DoNotOptimize(Ui::EventSystem::Raycast({360, 20}));
    }
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_HitTest);

// Being a component too, the source sits on the list's own object. It reports 1000 rows of 90
// units, 90000 in all, against a list 1000 units high, so about eleven rows fit at once.
class Source : public Engine::Component, public Lists::IRecyclingListDataSource {
public:
    int GetNumberOfCells(Lists::RecyclingList&) override { return 1000; }
    float GetCellSize(Lists::RecyclingList&) override { return 90; }
    Engine::GameObject& GetCellView(Lists::RecyclingList& list, int dataIndex) override {
        Engine::GameObject& cell = list.GetCellView(CellTemplate);
        // The name must match the child that CellTemplate builds, because both lookups are
        // dereferenced directly. The text is set on each request since a recycled cell may still
        // show another row.
        cell.Find("Label")->GetComponent<Ui::Text>()->SetText(std::to_string(dataIndex));
        return cell;
    }
    Lists::CellTemplate CellTemplate{"Cell", [](Engine::GameObject& cell) {
                                         cell.AddComponent<Ui::Image>();
                                         Engine::GameObject& label = cell.CreateChild("Label");
                                         label.AddComponent<Ui::RectTransform>();
                                         label.AddComponent<Ui::Text>();
                                     }};
};

// Scrolling a thousand-row list by 37 units, wrapping at the end.
void BM_ListScroll(benchmark::State& state) {
    Engine::ProcessState::ResetAll();
    Engine::GameObject& root = Engine::SceneManager::CreateScene("Bench").CreateGameObject("Canvas");
    root.AddComponent<Ui::Canvas>();
    Engine::GameObject& object = root.CreateChild("List");
    auto& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetSizeDelta({720, 1000});
    auto& list = object.AddComponent<Lists::RecyclingList>();
    auto& source = object.AddComponent<Source>();
    // The source must be set before ReloadData, which needs it for the row count and sizes.
    list.SetDataSource(&source);
    list.ReloadData();
    float position = 0;
    for (auto _ : state) {
        // The step may pass the end once before wrapping: with a maximum of 100 the positions run
        // 37, 74, 111, 0. At 37 units a step, a 90-unit row boundary is crossed every two or three
        // iterations.
        position = position >= list.MaxScrollPosition() ? 0 : position + 37;
        list.SetScrollPosition(position);
    }
    Engine::ProcessState::ResetAll();
}
BENCHMARK(BM_ListScroll);

} // namespace

BENCHMARK_MAIN();
