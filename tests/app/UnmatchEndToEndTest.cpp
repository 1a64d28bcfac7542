#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "foundation/events/EventBus.h"
#include "foundation/popups/UnmatchPopupView.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/types/IUnmatchRequestListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Parlune::App::ParluneApp;
using Parlune::Core::Events::EventBus;
using Parlune::Core::Popups::UnmatchPopupView;
using Parlune::Npc::NpcModel;
using Parlune::Npc::NpcSet;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

constexpr const char* CHARACTER = "Mira Sollen"; // the front card of a first deck

// How the player stood with the character when the unmatch was asked for, and what it must leave.
struct UnmatchCase {
    const char* Name;
    bool Chatted;       // her chat was begun: she is no longer a new match
    bool DeniedForGood; // else she may be dealt again
};

// The assembled main scene of a returning player who has liked the front card's character into a match and
// opened her chat, as the match list will (it selects her).
class UnmatchEndToEndTest : public Testing::AppHarness, public ::testing::WithParamInterface<UnmatchCase> {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
        Frames(5);
        ASSERT_TRUE(Tap("BtnLike"));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }));
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        ASSERT_TRUE(npc->IsMatch());
        EventBus::RaiseEvent<Parlune::Types::INpcSelectListener>(
            [this](Parlune::Types::INpcSelectListener& listener) { listener.OnNpcSelected(*npc); });
    }

    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    // Fast frames for that many seconds of game time.
    void Wait(double seconds) {
        for (double run = 0.0; run < seconds; run += ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    static bool PanelShown() { return FindNamed("UnmatchPopupView")->ActiveInHierarchy(); }
    // The character's saved record ("NpcSet.sav").
    static std::optional<NpcModel> Saved() {
        const auto stored = Parlune::Data::NpcListData::Load(NpcSet::FILE_NAME);
        if (stored) {
            for (const auto& record : *stored) {
                if (record.NpcName() == CHARACTER) {
                    return record;
                }
            }
        }
        return std::nullopt;
    }
    std::shared_ptr<NpcModel> npc;
};

// The chat asks for the unmatch of its character (its button comes later), the panel slides in, and the player
// taps Unmatch.
TEST_P(UnmatchEndToEndTest, UnmatchOnThePanelUndoesTheMatchAndLeavesForTheMatchList) {
    const UnmatchCase& c = GetParam();
    if (c.Chatted) {
        EventBus::RaiseEvent<Parlune::Types::IChatStateListener>([](Parlune::Types::IChatStateListener& listener) {
            listener.OnChatStateChanged(Parlune::Types::ChatState::Begin);
        });
    }
    ASSERT_EQ(npc->IsNew(), !c.Chatted);
    EventBus::RaiseEvent<Parlune::Types::IUnmatchRequestListener>(
        [this](Parlune::Types::IUnmatchRequestListener& listener) { listener.OnUnmatchRequest(*npc); });
    Wait(UnmatchPopupView::SLIDE_SECONDS + 0.1);
    ASSERT_TRUE(PanelShown());
    // The panel's own button: the chat header has an unmatch button of that name too.
    Ui::Vector2 point;
    ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(*FindNamed("UnmatchPopupView")->Find("View/BtnUnmatch"), point));
    Ui::EventSystem::PointerDown(point);
    Frame();
    Ui::EventSystem::PointerUp(point);
    Frame();

    EXPECT_FALSE(npc->IsMatch());
    EXPECT_EQ(npc->IsDenied(), c.DeniedForGood);
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->IsMatch());
    EXPECT_EQ(saved->IsDenied(), c.DeniedForGood);
    EXPECT_EQ(Current(), GameScreenId::MatchList);

    EXPECT_TRUE(PanelShown()) << "the panel slides out";
    Wait(UnmatchPopupView::SLIDE_SECONDS);
    EXPECT_FALSE(PanelShown());
}

INSTANTIATE_TEST_SUITE_P(Matches, UnmatchEndToEndTest,
                         ::testing::Values(UnmatchCase{"Chatted", true, true}, UnmatchCase{"New", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
