#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/gems/GemData.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Parlune::Chat::ParluneChatAdapter;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::GradientDatingMessage;

constexpr const char* MIRA = "Mira Sollen"; // the front card of a first deck; her second chapter asks for a date
constexpr int GEMS = 200;

// A returning player who matches Mira, plays her first chapter, waits out her five minutes and plays the
// second up to its date answer: the date plays on its overlay over the chat, and the chat goes on after it, on
// to her third chapter, which closes her story.
class DateEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_TRUE(FramesUntil([] { return Parlune::Timers::TimeManager::IsInitialized(); }));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
        Frames(5);
        app->Context().Gems->Add(GEMS);
        mira = Character(MIRA);
        ASSERT_NE(mira, nullptr);
    }

    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    static bool Shows(const char* name) {
        const GameObject* object = FindNamed(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    int Gems() const { return app->Context().Gems->Count(); }
    static int DateAnswerPrice() {
        return Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>()
            ->ConfigData()
            .DatingAnswerPrice();
    }
    static const ParluneChatAdapter& History() { return *FindNamed("ChatHistory")->GetComponent<ParluneChatAdapter>(); }
    static bool DateShown() { return ScreenManager::Instance()->IsScreenOverlay(GameScreenId::Dating); }

    static bool Paid(const char* name) { return FindNamed(name)->GetComponent<GradientDatingMessage>()->IsPayed(); }
    static std::string Label(const char* name) {
        return FindNamed(name)->GetComponent<GradientDatingMessage>()->Text().GetText();
    }

    std::shared_ptr<Parlune::Npc::NpcModel> mira;
};

TEST_F(DateEndToEndTest, TheChatsDateAnswerPlaysTheDateOnItsOverlayAndTheChatGoesOn) {
    // Her match, and the chat from the match screen.
    ASSERT_TRUE(Tap("BtnLike"));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }));
    ASSERT_TRUE(Tap("BtnMatch"));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Chat; }));

    // Chapter 1 to its end, then her wait of five minutes: back online, the chat loads chapter 2 by itself.
    ASSERT_TRUE(AnswerUntil([this] { return !mira->IsOnline(); }));
    ASSERT_EQ(mira->StoryProgress(), 1);
    ASSERT_TRUE(CollectTheChapterEndReward());
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan::FromSeconds(6 * 60)));
    ASSERT_TRUE(FramesUntil([this] { return mira->IsOnline(); }, 300));

    // Chapter 2 up to the date answer: tapping it opens the date overlay over the chat.
    // The answer itself goes into no history: the chat waits for the date's end.
    ASSERT_TRUE(AnswerUntil([] { return DateShown(); }));
    EXPECT_EQ(Current(), GameScreenId::Chat) << "the date is an overlay over the chat";
    const size_t rowsBeforeTheDate = History().Data().size();
    const std::string lastLineBeforeTheDate = History().Data().back().RawString;

    // The date loads within its two seconds: the loading indicator never shows.
    bool loadingShown = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            loadingShown = loadingShown || Shows("Loading");
            return Shows("BtnFuther") || Shows("BtnFirstChoice");
        },
        600));
    EXPECT_FALSE(loadingShown);

    // Further and choices to its end, taking the paid choice where it is offered.
    int paidTaken = 0;
    int gemsBeforePaid = 0;
    const bool ended = FramesUntil(
        [&] {
            if (!DateShown()) {
                return true;
            }
            if (Shows("BtnFirstChoice") && Shows("BtnSecondChoice")) {
                const bool firstPaid = Paid("BtnFirstChoice");
                const char* paid = firstPaid ? "BtnFirstChoice" : Paid("BtnSecondChoice") ? "BtnSecondChoice" : nullptr;
                if (paid != nullptr && paidTaken == 0) {
                    gemsBeforePaid = Gems();
                    ++paidTaken;
                    Tap(paid);
                    EXPECT_EQ(Gems(), gemsBeforePaid - DateAnswerPrice()) << "charged at its tap: " << Label(paid);
                } else {
                    Tap(firstPaid ? "BtnSecondChoice" : "BtnFirstChoice");
                }
            } else if (Shows("BtnFuther")) {
                Tap("BtnFuther");
            }
            return false;
        },
        20000);
    ASSERT_TRUE(ended) << "the date never ended";
    EXPECT_EQ(paidTaken, 1) << "the date offers a paid choice";
    EXPECT_FALSE(ScreenManager::Instance()->HasOverlayScreen());
    EXPECT_EQ(Current(), GameScreenId::Chat);

    // Saved as the date ended: the wallet after the charge, her history up to the date answer.
    EXPECT_EQ(Parlune::Core::SaveManager::Load<int>("GemCount", "PlayerData.sav"), Gems());
    const std::string saved = Parlune::Core::SaveManager::Load<std::string>(ParluneChatAdapter::SAVE_KEY,
                                                                            Parlune::SaveStrings::CharacterFile(MIRA));
    EXPECT_NE(saved.find(nlohmann::json(lastLineBeforeTheDate).dump()), std::string::npos) << saved;

    // The chat goes on with her line after the date answer, and on to the chapter's end.
    ASSERT_TRUE(FramesUntil(
        [&] { return History().Data().size() > rowsBeforeTheDate && History().Data().back().RawString != "..."; },
        300));
    const auto& next = History().Data()[rowsBeforeTheDate];
    EXPECT_FALSE(next.IsMine);
    EXPECT_EQ(next.RawString.rfind("Mira:", 0), 0u) << next.RawString;
    ASSERT_TRUE(AnswerUntil([this] { return !mira->IsOnline(); }));
    EXPECT_EQ(mira->StoryProgress(), 2);

    // Her arc closes in chapter 3, after her twenty minutes away.
    ASSERT_TRUE(CollectTheChapterEndReward());
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan::FromSeconds(21 * 60)));
    ASSERT_TRUE(FramesUntil([this] { return mira->IsOnline(); }, 300));
    // On the way a filled heart level brings its reward card up over the chat: taken as a player takes it.
    GameObject* relationCard = FindNamed("RelationPopup")->Find("UiRoot");
    const auto over = [this] { return !mira->IsOnline(); };
    while (!over()) {
        ASSERT_TRUE(AnswerUntil([&] { return over() || relationCard->ActiveSelf(); }));
        if (relationCard->ActiveSelf()) {
            Frames(30); // at rest
            ASSERT_TRUE(TapOn(*relationCard->Find("Content/BtnCollect")));
            ASSERT_TRUE(FramesUntil([&] { return !relationCard->ActiveSelf(); }, 60));
        }
    }
    EXPECT_EQ(mira->StoryProgress(), 3);
}

} // namespace
