/*
 * Checks how a gem counter's label follows the wallet: at once when the view is created or
 * enabled, otherwise after a delay and then by counting to the new balance. The fixture builds a
 * scene with one view and its text, shares one wallet between the view and the tests, and counts
 * the view's updates in a field. Game time moves when Run steps frames, so a test changes the
 * wallet first and then reads the label from the run that follows.
 */
#include "economy/gems/GemView.h"

#include "EconomyTestFolder.h"
#include "economy/gems/GemData.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Parlune::Store::GemData;
using Parlune::Store::GemView;

constexpr float DELAY = 0.25f;
constexpr double FRAME = 1.0 / 60.0;

class GemViewTest : public EconomyTesting::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        _wallet = std::make_shared<GemData>();
        _wallet->Enable();
        // The gems go in before the view exists, so the label starts at 100 and the update counter
        // at 0.
        _wallet->Add(100);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Store");
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& counter = canvas.CreateChild("GemCounter");
        counter.AddComponent<Ui::RectTransform>();
        _label = &counter.AddComponent<Ui::Text>();
        _view = &counter.AddComponent<GemView>(_wallet, *_label, DELAY);
        _view->OnGemViewUpdated.Subscribe([this] { ++_updates; });
    }
    void TearDown() override {
        // The scene and its view end first, while the wallet is still enabled.
        Engine::ProcessState::ResetAll();
        _wallet->Disable();
        EconomyTest::TearDown();
    }
    // Steps frames for `seconds` of game time and returns every number the label showed meanwhile.
    std::vector<std::string> Run(double seconds) {
        std::vector<std::string> shown;
        for (double t = 0; t < seconds; t += FRAME) {
            Engine::FrameLoop::Step(FRAME);
            // Repeats are dropped, so a label that stands still gives one entry. The list is empty
            // only when no frame was stepped.
            if (shown.empty() || shown.back() != _label->GetText()) {
                shown.push_back(_label->GetText());
            }
        }
        return shown;
    }

    std::shared_ptr<GemData> _wallet;
    Ui::Text* _label = nullptr;
    GemView* _view = nullptr;
    int _updates = 0;
};

TEST_F(GemViewTest, ShowsTheBalanceAtOnceThenCountsToEachNewBalanceAfterTheDelay) {
    EXPECT_EQ(_label->GetText(), "100");

    _wallet->Add(50);
    // Stops about two frames short of the 0.25 s, so roughly 13 of the delay's 15 frames pass.
    const auto waiting = Run(DELAY - 2 * FRAME);
    EXPECT_EQ(waiting, std::vector<std::string>{"100"}) << "nothing moves before the delay";
    EXPECT_EQ(_updates, 0);

    const auto counting = Run(GemView::COUNT_DURATION + 0.2);
    ASSERT_GE(counting.size(), 3u) << "the label counts through numbers in between";
    EXPECT_EQ(counting.back(), "150");
    EXPECT_EQ(_updates, 1);
    for (const std::string& number : counting) {
        EXPECT_GE(std::stoi(number), 100);
        EXPECT_LE(std::stoi(number), 150);
    }

    ASSERT_TRUE(_wallet->TrySpend(30));
    EXPECT_EQ(Run(DELAY + GemView::COUNT_DURATION + 0.2).back(), "120");
    EXPECT_EQ(_updates, 2);
}

TEST_F(GemViewTest, ChangesInQuickSuccessionEachAnimateAndTheLabelEndsOnTheBalance) {
    _wallet->Add(10);
    // 0.1 s lies inside the 0.25 s delay, so the second change arrives while the first still
    // waits. Two updates at the end show that the changes are not merged.
    Run(0.1);
    _wallet->Add(20);
    Run(DELAY + GemView::COUNT_DURATION + 0.3);
    EXPECT_EQ(_label->GetText(), "130");
    EXPECT_EQ(_updates, 2);
}

TEST_F(GemViewTest, ADisabledViewNoLongerFollowsTheWallet) {
    _view->SetEnabled(false);
    _wallet->Add(5);
    Run(DELAY + GemView::COUNT_DURATION + 0.2);
    EXPECT_EQ(_label->GetText(), "100");
    EXPECT_EQ(_updates, 0);

    _view->SetEnabled(true);
    EXPECT_EQ(_label->GetText(), "105") << "enabling shows the balance at once";
}

} // namespace
