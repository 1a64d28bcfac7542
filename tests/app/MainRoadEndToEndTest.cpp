#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/secret/SecretNpcSet.h"
#include "conversations/chat/ChatButton.h"
#include "economy/gems/GemData.h"
#include "foundation/popups/UnmatchPopupView.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Engine::GameObject;
using Engine::TimeSpan;
using Parlune::App::ParluneApp;
using Parlune::Npc::NpcModel;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Timers::TimeManager;

constexpr const char* MIRA = "Mira Sollen"; // the front card of a first deck
constexpr int MIRA_WAIT_MINUTES = 360;      // her wait after each chapter, from the remote character list
// The first warm answer of her first chapter.
constexpr const char* WARM_ANSWER = "That sounds magical. Tell me everything.";

// The assembled game of a returning player whose remote character list gives Mira waits of six hours, played
// the way the player goes: through taps and drags on the screen, with game time moved by the test.
class MainRoadEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        WriteRemoteCharacterList();
        ASSERT_TRUE(Boot());
        SavePlayerName("Robin");
        SaveGreetingTaken();
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
        ASSERT_TRUE(FramesUntil([] { return TimeManager::IsInitialized(); }));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
        Frames(5);
        app->Context().Gems->Add(500);
    }
    void TearDown() override {
        AppHarness::TearDown();
        ::unsetenv("PARLUNE_REMOTECONFIG_SOURCE");
    }

    // The sample character list with Mira's waits made long, served as the remote "npc" value.
    void WriteRemoteCharacterList() {
        std::ifstream sample(Parlune::App::AppOptions::DefaultContentDir() / "DefaultNpcConfig.json");
        nlohmann::json characters = nlohmann::json::parse(sample);
        for (auto& character : characters) {
            if (character["Name"] == MIRA) {
                character["Timers"] = {MIRA_WAIT_MINUTES, MIRA_WAIT_MINUTES, MIRA_WAIT_MINUTES};
            }
        }
        const std::filesystem::path file = Folder() / "remote-config.json";
        std::ofstream(file) << nlohmann::json{{"npc", characters}}.dump();
        ::setenv("PARLUNE_REMOTECONFIG_SOURCE", file.c_str(), 1);
    }

    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    void Wait(double seconds) {
        for (double run = 0.0; run < seconds; run += ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    std::shared_ptr<NpcModel> Character(const std::string& name) const {
        for (const auto& record : app->Context().AllNpc->NpcModels()) {
            if (record->NpcName() == name) {
                return record;
            }
        }
        return nullptr;
    }
    std::string Selected() const { return app->Context().SelectedNpc->NpcName(); }

    static GameObject* Under(const std::string& root, const std::string& path) {
        GameObject* object = FindNamed(root);
        return object != nullptr ? object->Find(path) : nullptr;
    }
    static bool Shows(const GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
    static std::string TextOf(const GameObject* object) {
        const Ui::Text* text = object != nullptr ? object->GetComponent<Ui::Text>() : nullptr;
        return text != nullptr ? text->PlainText() : "<none>";
    }
    static float RelationFill() {
        return Under("ChatHeader", "RelationTrack/ImgFill")->GetComponent<Ui::Image>()->FillAmount();
    }

    // A press and release on the object's centre, each in a frame of its own.
    bool TapOn(const GameObject* object) {
        Ui::Vector2 point;
        if (object == nullptr || !Ui::EventSystem::ScreenCenterOf(*object, point)) {
            ADD_FAILURE() << "nothing to tap";
            return false;
        }
        Ui::EventSystem::PointerDown(point);
        Frame();
        Ui::EventSystem::PointerUp(point);
        Frame();
        return true;
    }

    static const GameObject* Descendant(const GameObject& root, const std::string& name) {
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            const GameObject& child = root.Child(i);
            if (child.Name() == name) {
                return &child;
            }
            if (const GameObject* found = Descendant(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The cell in view of a list whose "TxtName" reads `name` (line breaks aside); nullptr if none.
    static const GameObject* CellOf(const std::string& list, const std::string& name) {
        const auto* recycler = FindNamed(list)->GetComponent<Lists::RecyclingList>();
        for (const auto& [index, cell] : recycler->VisibleCells()) {
            std::string shown = TextOf(Descendant(*cell, "TxtName"));
            for (char& c : shown) {
                c = c == '\n' ? ' ' : c;
            }
            if (Shows(Descendant(*cell, "TxtName")) && shown == name) {
                return cell;
            }
        }
        return nullptr;
    }
    static const GameObject* SecretCell() {
        const auto* recycler = FindNamed("NewChatList")->GetComponent<Lists::RecyclingList>();
        for (const auto& [index, cell] : recycler->VisibleCells()) {
            if (Shows(Descendant(*cell, "SecretRoot"))) {
                return cell;
            }
        }
        return nullptr;
    }

    // The answer buttons on offer now: shown, tappable and labelled.
    static std::vector<Parlune::UI::ChatButton*> Offered() {
        std::vector<Parlune::UI::ChatButton*> offered;
        for (int i = 0; i < 3; ++i) {
            GameObject* object = FindNamed("ChatButton" + std::to_string(i));
            auto* button = object->GetComponent<Parlune::UI::ChatButton>();
            if (object->ActiveInHierarchy() && button->Button().Interactable() && !button->Text().GetText().empty()) {
                offered.push_back(button);
            }
        }
        return offered;
    }
    // Plays the open chapter to its end: `answer` where it is offered, else the first free answer.
    bool PlayChapter(const NpcModel& npc, const std::string& answer) {
        for (int taps = 0; taps < 40; ++taps) {
            std::vector<Parlune::UI::ChatButton*> offered;
            if (!FramesUntil([&] { return !npc.IsOnline() || !(offered = Offered()).empty(); }, 600)) {
                ADD_FAILURE() << "the chat stalled";
                return false;
            }
            if (!npc.IsOnline()) {
                return true;
            }
            Parlune::UI::ChatButton* chosen = nullptr;
            for (Parlune::UI::ChatButton* button : offered) {
                const bool free = !button->IsPayed && !button->IsExtraPayed;
                if (button->Text().PlainText() == answer || (chosen == nullptr && free)) {
                    chosen = button;
                }
            }
            if (chosen == nullptr || !TapOn(&chosen->GetGameObject())) {
                ADD_FAILURE() << "no answer to take";
                return false;
            }
        }
        ADD_FAILURE() << "the chapter never ended";
        return false;
    }

    // Mira by a drag of the front card, then the next card, whose match screen closes; the bar's chat button
    // and the match list lead back to Mira's chat.
    void MatchMiraAndTheNextCard() {
        // A drag of the front card matches Mira; the very first match screen has no way back, only to her chat.
        ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120));
        EXPECT_FALSE(Shows(Under("MatchScreen", "BtnClose")));
        ASSERT_TRUE(Tap("BtnMatch"));
        Frames(2);
        ASSERT_EQ(Current(), GameScreenId::Chat);
        EXPECT_EQ(TextOf(Under("ChatHeader", "TxtName")), MIRA);
        mira = Character(MIRA);
        ASSERT_NE(mira, nullptr);

        // Back on the deck the next card is liked too; the second match screen closes, and the bar's chat button
        // leads to Mira's chat again through the match list.
        ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
        Frames(5);
        ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120));
        second = Selected();
        ASSERT_NE(second, MIRA);
        ASSERT_TRUE(Shows(Under("MatchScreen", "BtnClose")));
        ASSERT_TRUE(Tap("BtnClose"));
        Frames(2);
        ASSERT_TRUE(Tap("BtnChat"));
        Frames(3);
        ASSERT_EQ(Current(), GameScreenId::MatchList);
        ASSERT_TRUE(TapOn(CellOf("ActiveChatList", MIRA)));
        Frames(2);
        ASSERT_EQ(Current(), GameScreenId::Chat);
        ASSERT_EQ(Selected(), MIRA);
    }
    // Mira's first chapter played by taps, through the warm answer to the chapter end.
    void PlayMirasFirstChapter() {
        // The warm answer: the heart with its caption, then the relation bar fills.
        const float fillBefore = RelationFill();
        Parlune::UI::ChatButton* warm = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                for (Parlune::UI::ChatButton* button : Offered()) {
                    warm = button->Text().PlainText() == WARM_ANSWER ? button : warm;
                }
                return warm != nullptr;
            },
            600))
            << "the warm answer was never offered";
        ASSERT_TRUE(TapOn(&warm->GetGameObject()));
        ASSERT_TRUE(FramesUntil([] { return Shows(FindNamed("HeartAnimation")); }, 60));
        EXPECT_EQ(TextOf(FindNamed("TxtLikeInfo")), "Mira Sollen likes your answer!");
        EXPECT_TRUE(FramesUntil([&] { return RelationFill() > fillBefore; }, 150)) << "the bar never moved";

        // At the chapter end she is away for six hours (game time stands still until the test moves it), and the
        // advert that shortens the wait is offered.
        ASSERT_TRUE(PlayChapter(*mira, WARM_ANSWER));
        Frames(3);
        const std::string clock = TextOf(Under("ChatHeader", "TxtOfflineClock"));
        EXPECT_EQ(clock.rfind("Mira Sollen is offline 06:00:00", 0), 0u) << clock;
        EXPECT_TRUE(Shows(FindNamed("BtnMinusOneHour")));
    }

    // The chapter-end popup over her chat, collected; it has slid away once this returns.
    void CollectTheChapterEndReward() {
        const GameObject* popup = FindNamed("ChapterEndPopup")->Find("UiRoot");
        ASSERT_TRUE(FramesUntil([popup] { return popup->ActiveSelf(); }, 60)) << "no chapter-end popup";
        Frames(30); // at rest
        ASSERT_TRUE(Tap("BtnCollectNew"));
        ASSERT_TRUE(FramesUntil([popup] { return !popup->ActiveSelf(); }, 60));
    }

    std::shared_ptr<NpcModel> mira;
    std::string second; // the character of the second match
};

TEST_F(MainRoadEndToEndTest, AfterMirasChapterTheFollowUpsLeadToTheOtherMatchsChat) {
    ASSERT_NO_FATAL_FAILURE(MatchMiraAndTheNextCard());
    ASSERT_NO_FATAL_FAILURE(PlayMirasFirstChapter());

    // The chapter-end popup goes: first the advice about the advert, then the other match who is online.
    ASSERT_NO_FATAL_FAILURE(CollectTheChapterEndReward());
    Wait(1.0);
    EXPECT_FALSE(Shows(FindNamed("BtnGotIt"))) << "the advice waits a little";
    Wait(0.3);
    ASSERT_TRUE(Shows(FindNamed("BtnGotIt")));
    ASSERT_TRUE(TapOn(FindNamed("BtnGotIt")));
    Wait(2.0);
    ASSERT_TRUE(Shows(FindNamed("SelectNextChatView")));
    ASSERT_TRUE(Shows(FindNamed("NextChat0")));
    EXPECT_FALSE(Shows(FindNamed("NextChat1")));
    ASSERT_TRUE(Tap("NextChat0"));
    Frames(3);
    EXPECT_EQ(Current(), GameScreenId::Chat);
    EXPECT_EQ(Selected(), second);
    EXPECT_EQ(TextOf(Under("ChatHeader", "TxtName")), second);
}

TEST_F(MainRoadEndToEndTest, MiraComesBackOnlineIsUnmatchedAndTheSecretAdmirerMatches) {
    ASSERT_NO_FATAL_FAILURE(MatchMiraAndTheNextCard());
    ASSERT_NO_FATAL_FAILURE(PlayMirasFirstChapter());
    ASSERT_NO_FATAL_FAILURE(CollectTheChapterEndReward());

    // The match list counts down to Mira's return; once game time passes it she is online with news for the
    // player, on her cell and on the bar.
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    Frames(2);
    ASSERT_TRUE(Tap("BtnChat"));
    Frames(3);
    ASSERT_EQ(Current(), GameScreenId::MatchList);
    const GameObject* cell = CellOf("ActiveChatList", MIRA);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shows(Descendant(*cell, "TxtOfflineClock")));
    EXPECT_EQ(TextOf(Descendant(*cell, "TxtOfflineClock")).rfind("06:00:00", 0), 0u);
    EXPECT_FALSE(Shows(Descendant(*cell, "NotifyRoot")));
    ASSERT_TRUE(AdvanceGameTime(TimeSpan::FromMinutes(MIRA_WAIT_MINUTES + 1)));
    ASSERT_TRUE(FramesUntil([&] { return mira->IsOnline(); }, 90));
    Frames(3);
    cell = CellOf("ActiveChatList", MIRA);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shows(Descendant(*cell, "TxtOnline")));
    EXPECT_FALSE(Shows(Descendant(*cell, "TxtOfflineClock")));
    EXPECT_TRUE(Shows(Descendant(*cell, "NotifyRoot")));
    EXPECT_TRUE(Shows(FindNamed("NotifyChat")));
    EXPECT_EQ(TextOf(FindNamed("TxtNotifyChatCount")), "1");

    // In her chat the header's unmatch button slides the panel in; its Unmatch takes her off the list.
    ASSERT_TRUE(TapOn(cell));
    Frames(2);
    ASSERT_EQ(Current(), GameScreenId::Chat);
    ASSERT_TRUE(TapOn(Under("ChatHeader", "BtnUnmatch")));
    Wait(Parlune::Core::Popups::UnmatchPopupView::SLIDE_SECONDS + 0.1);
    ASSERT_TRUE(TapOn(Under("UnmatchPopupView", "View/BtnUnmatch")));
    Frames(3);
    EXPECT_FALSE(mira->IsMatch());
    ASSERT_EQ(Current(), GameScreenId::MatchList);
    EXPECT_EQ(CellOf("ActiveChatList", MIRA), nullptr);
    EXPECT_EQ(CellOf("NewChatList", MIRA), nullptr);
    Wait(Parlune::Core::Popups::UnmatchPopupView::SLIDE_SECONDS); // the panel slides out

    // The admirer's wait is long over: the list's secret tile, a turned card, and her match screen.
    const Parlune::Types::INpcModel* admirer = Parlune::Npc::SecretNpcSet::SharedFirstSecretNpc();
    ASSERT_NE(admirer, nullptr);
    ASSERT_TRUE(TapOn(SecretCell()));
    Frames(2);
    ASSERT_EQ(Current(), GameScreenId::SecretLike);
    ASSERT_TRUE(Tap("SecretCard2"));
    ASSERT_TRUE(FramesUntil([&] { return admirer->IsMatch(); }));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }));
    EXPECT_EQ(Selected(), admirer->NpcName());
}

} // namespace
