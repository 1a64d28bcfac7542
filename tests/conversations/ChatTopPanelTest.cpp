/*
 * These tests run the chat header's relation bar in a small scene and check what the player would
 * see and feel. A test sets the relation on a shared character model, hands that model to the
 * panel, starts the animation and then steps the frame loop by hand, reading the fill image after
 * the steps. Completed levels arrive through the event bus at a counting component, and haptic
 * pulses are read from the service's own counter. The expected fills treat eight relation points
 * as one level.
 */
#include "conversations/chat/ChatTopPanel.h"

#include "characters/NpcModel.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Parlune::Npc::NpcModel;
using Parlune::UI::ChatTopPanel;

constexpr double FRAME = 1.0 / 60.0;

// Listens only while enabled, so the bus holds no pointer to it once it has been disabled.
class LevelCounter : public Engine::Component, public Parlune::Types::IRelationMaxFillListener {
public:
    void OnEnable() override { Parlune::Core::Events::EventBus::Subscribe(this); }
    void OnDisable() override { Parlune::Core::Events::EventBus::Unsubscribe(this); }
    void OnRelationMaxFill() override { ++Count; }
    int Count = 0;
};

class ChatTopPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Engine::Settings::Current().Set("haptics.supported", true);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Chat");
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        Engine::GameObject& header = canvas.CreateChild("ChatHeader");
        header.AddComponent<Ui::RectTransform>();
        Engine::GameObject& fill = header.CreateChild("ImgFill");
        fill.AddComponent<Ui::RectTransform>();
        _fill = &fill.AddComponent<Ui::Image>();
        Engine::GameObject& hearts = header.CreateChild("ImgRelationHearts");
        _hearts = &hearts.AddComponent<Ui::RectTransform>();
        Engine::GameObject& name = header.CreateChild("TxtName");
        name.AddComponent<Ui::RectTransform>();
        _panel = &header.AddComponent<ChatTopPanel>();
        // The first part stays null, so the panel has to work without it here.
        _panel->SetParts({nullptr, &name.AddComponent<Ui::Text>(), _fill, _hearts});
        _levels = &scene.CreateGameObject("Levels").AddComponent<LevelCounter>();
        _npc->SetNpcName("Mira Sollen");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // Sets the relation the character set would have applied, animates, and returns every fill shown.
    std::vector<float> Change(int relation, int maxReached) {
        // Read the direction before SetRelation overwrites the old value it is compared with.
        const bool up = relation > _npc->Relation();
        _npc->SetRelation(relation);
        _npc->SetMaxReachedRelationLevel(maxReached);
        _panel->AnimateRelationBar(up);
        std::vector<float> shown{_fill->FillAmount()};
        // 90 frames of 1/60 s give the bar and the hearts 1.5 s to come to rest.
        for (int frame = 0; frame < 90; ++frame) {
            Engine::FrameLoop::Step(FRAME);
            // Only changes are kept, so frames at rest add nothing and the list's length tells how
            // often the fill moved.
            if (shown.back() != _fill->FillAmount()) {
                shown.push_back(_fill->FillAmount());
            }
        }
        return shown;
    }

    // GoogleTest builds a new fixture for each test, but the rows of one test share this model,
    // including its highest relation.
    std::shared_ptr<NpcModel> _npc = std::make_shared<NpcModel>();
    ChatTopPanel* _panel = nullptr;
    Ui::Image* _fill = nullptr;
    Ui::RectTransform* _hearts = nullptr;
    LevelCounter* _levels = nullptr;
};

TEST_F(ChatTopPanelTest, TheBarMovesToTheRelationWithinItsLevelAndReportsACompletedLevelOnce) {
    struct Case {
        const char* Name;
        int From, To, MaxReached;
        float Peak; // the highest fill shown during the move
        float End;  // the fill it rests on
        int LevelEvents;
    };
    // A fill is the relation's remainder by 8, divided by 8: 5 gives 0.625, 7 gives 0.875 and 8
    // gives 0. Falling from 8 to 7 therefore starts at 0, jumps to full and drains to 0.875. A
    // level counts again when 8 is regained with 8 as the highest relation, but not when 16 was
    // reached before.
    const Case cases[] = {
        {"7 to 8 at the highest relation so far", 7, 8, 8, 1.0f, 0.0f, 1},
        {"8 again after a fall to 7", 7, 8, 8, 1.0f, 0.0f, 1},
        {"7 to 8 after reaching 16", 7, 8, 16, 1.0f, 0.0f, 0},
        {"8 to 7 shows the level full first", 8, 7, 8, 1.0f, 0.875f, 0},
        {"9 to 8 drains to empty", 9, 8, 9, 0.125f, 0.0f, 0},
        {"9 to 7 shows the level full first", 9, 7, 9, 1.0f, 0.875f, 0},
        {"3 to 5 fills part of the bar", 3, 5, 5, 0.625f, 0.625f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _npc->SetRelation(c.From);
        _panel->SetData(*_npc);
        // The counters run on through all rows, so each row compares differences.
        const int levelsBefore = _levels->Count;
        const int hapticsBefore = Services::Haptics::SelectionCount();
        const std::vector<float> shown = Change(c.To, c.MaxReached);
        EXPECT_GT(shown.size(), 2u) << "the bar moves over several frames";
        float peak = 0.0f;
        for (float fill : shown) {
            peak = std::max(peak, fill);
        }
        // The fill is sampled only after a step, so a bar that fills and empties within one step
        // never shows exactly 1; the tolerance accepts the last value before it.
        EXPECT_NEAR(peak, c.Peak, 0.01f) << "a completed level empties in the frame it fills";
        // Eighths are exact in a float, so the bar must land on its target and not merely near it.
        EXPECT_EQ(shown.back(), c.End);
        EXPECT_EQ(_levels->Count - levelsBefore, c.LevelEvents);
        EXPECT_EQ(Services::Haptics::SelectionCount() - hapticsBefore, 1);
        EXPECT_EQ(_hearts->LocalScale().X, 1.0f) << "the hearts' pulse is over and back to size";
    }
}

TEST_F(ChatTopPanelTest, ALevelCompletedFromAFillLeftMidWayIsStillReportedAndNoHapticPlaysWithoutSupport) {
    // Switched off after SetUp has created the panel, so the setting must take effect on an
    // existing panel.
    Engine::Settings::Current().Set("haptics.supported", false);
    _panel->SetRelationFillSpeed(2.3f);
    _npc->SetRelation(6);
    _panel->SetData(*_npc);
    _npc->SetRelation(7);
    _panel->AnimateRelationBar(true);
    // Five steps of 0.0137 s are about 0.07 s, meant to stop the bar between 6/8 and 7/8.
    for (int frame = 0; frame < 5; ++frame) {
        Engine::FrameLoop::Step(0.0137);
    }
    // If the bar had not started or had already arrived, the second animation would not begin
    // mid-way and the test would prove nothing.
    ASSERT_GT(_fill->FillAmount(), 0.75f);
    ASSERT_LT(_fill->FillAmount(), 0.875f) << "the first move is under way";
    _npc->SetRelation(8);
    _npc->SetMaxReachedRelationLevel(8);
    _panel->AnimateRelationBar(true); // the next answer's animation ends before the bar has caught up
    for (int frame = 0; frame < 90; ++frame) {
        Engine::FrameLoop::Step(0.0137);
    }
    EXPECT_EQ(_levels->Count, 1);
    EXPECT_EQ(_fill->FillAmount(), 0.0f);
    EXPECT_EQ(Services::Haptics::SelectionCount(), 0);
}

} // namespace
