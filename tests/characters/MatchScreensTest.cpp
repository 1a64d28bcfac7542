/*
 * Checks the match screen, the match list and the profile through the objects they show, plus the
 * hearts animation on its own. SetUp launches five characters, loads the asset catalogue, adds the
 * three screens to a canvas and has BuildMainSceneMatches wire them to the test's matched list and
 * the selected character. A typical test marks records with Matched, shows a screen, lets a frame
 * pass and then looks up child objects by name to compare their text and state. Time moves only as
 * a test sets the clock, ticks or steps frames.
 */
#include "app/scenes/MainSceneMatches.h"
#include "characters/cards/NpcTag.h"
#include "characters/matches/ActiveChatCellView.h"
#include "characters/matches/ActiveChatScrollView.h"
#include "characters/matches/MatchListScreen.h"
#include "characters/matches/MatchScreen.h"
#include "characters/matches/MatchScreenHearts.h"
#include "characters/matches/NewChatCellView.h"
#include "characters/matches/NewChatScrollView.h"
#include "characters/profile/NpcProfileScreen.h"
#include "characters/secret/SecretNpcSet.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/widgets/ScaleAnimation.h"
#include "foundation/ui/widgets/TimerView.h"
#include "platform/assets/AssetStore.h"
#include "platform/lists/RecyclingList.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/characters/FakePhotos.h"
#include "tests/characters/NpcSetTestScene.h"
#include "tests/common/ExpectedErrors.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::TimeSpan;
using NpcSetTesting::Character;
using NpcSetTesting::NpcModel;
using Parlune::Screens::GameScreenId;

// The three screens as the main scene builds them, over the character set (which makes a selected character
// the selected one) with the real secret-admirer set. The screens read a matched list of the test's own.
class MatchScreensTest : public NpcSetTesting::NpcSetScene {
protected:
    void SetUp() override {
        NpcSetScene::SetUp();
        Launch({{"Mira Sollen", 1},
                {"Ana", 2},
                {"Bo", 3},
                {"Cy", 4},
                {"Sia", 5, true, true, 3, {}, Parlune::Types::Gender::Female}});
        Ui::Screen::SetResolution(720, 1280);
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with the screen pointers still null.
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Matches");
        // The photo service is put in place before any screen is created or wired.
        scene.CreateGameObject("Photos").AddComponent<Testing::FakePhotos>();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        // Needed only while wiring: it maps screen ids to plain pointers, and the screens
        // themselves belong to their game objects.
        Parlune::App::MainSceneScreens screens;
        match = &AddScreen(screens, canvas.CreateChild("Match").AddComponent<Parlune::Screens::MatchScreen>());
        list = &AddScreen(screens, canvas.CreateChild("MatchList").AddComponent<Parlune::Screens::MatchListScreen>());
        profile =
            &AddScreen(screens, canvas.CreateChild("NpcProfile").AddComponent<Parlune::Screens::NpcProfileScreen>());
        // Comes after the three AddScreen calls, since the builder receives the screens through
        // the map those calls fill.
        Parlune::App::BuildMainSceneMatches(screens, shown, selected);
        Engine::FrameLoop::Step(0.02);
    }

    Parlune::Npc::ISecretNpcSet* AddSecretSet(Engine::GameObject& object, Parlune::PushScheduler& scheduler) override {
        // The player's name is set before the secret set is created. The FakePlayerInfo component
        // must already be on this object, as the pointer is used without a check.
        object.GetComponent<Testing::FakePlayerInfo>()->Name = "Lou";
        secret = &object.AddComponent<Parlune::Npc::SecretNpcSet>();
        secret->SetPushScheduler(&scheduler);
        return secret;
    }

    // Gives a screen what the scene would: a rectangle, a canvas group and an entry under its own
    // id. A second screen with the same id would replace the first in the map.
    template <class T>
    static T& AddScreen(Parlune::App::MainSceneScreens& screens, T& screen) {
        Engine::GameObject& object = screen.GetGameObject();
        Ui::RectTransform& rect = object.AddComponent<Ui::RectTransform>();
        // Anchors from corner to corner make the rectangle stretch with its parent, the canvas.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        screen.SetCanvasGroup(object.AddComponent<Ui::CanvasGroup>());
        screens.ScreensById[screen.ScreenId()] = &screen;
        return screen;
    }

    // A matched record on the screens' list: new (no chat yet) or with a chat.
    NpcModel& Matched(const std::string& name, bool isNew) {
        NpcModel& record = Record(name);
        record.SetIsMatch(true);
        record.SetIsNew(isNew);
        // Matches made without moving the clock share one match time. A test that needs another
        // time sets it on the returned record; changes made after the record was added still reach
        // the list's cells.
        record.SetMatchTime(now);
        shown->Add(record);
        return record;
    }
    void ShowList() {
        list->Show();
        Engine::FrameLoop::Step(0.02);
    }
    // The first descendant of that name, depth first.
    static Engine::GameObject* Search(Engine::GameObject& root, const std::string& name) {
        // The root's own name is not compared. A child's whole subtree is searched before its next
        // sibling, so a deep match under the first child wins over a direct second child. Inactive
        // objects are found too, which the checks for hidden parts rely on.
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            Engine::GameObject& child = root.Child(i);
            if (child.Name() == name) {
                return &child;
            }
            if (Engine::GameObject* found = Search(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    static Engine::GameObject& Named(Engine::GameObject& root, const std::string& name) {
        Engine::GameObject* found = Search(root, name);
        // Throwing fails the test with the missing name in the message. The ASSERT macros cannot
        // be used here, because they return from the function without a value.
        if (found == nullptr) {
            throw std::out_of_range("no " + name);
        }
        return *found;
    }
    Engine::GameObject& InList(const std::string& name) const { return Named(list->GetGameObject(), name); }
    // The cells in view of a list, in data order.
    template <class View>
    std::vector<Engine::GameObject*> Cells() const {
        // The pointers are the list's own cells, which it may reuse for other rows, so fetch them
        // again after showing changed data.
        std::vector<Engine::GameObject*> cells;
        for (const auto& [index, cell] :
             list->GetGameObject().GetComponentInChildren<View>(true)->List()->VisibleCells()) {
            cells.push_back(cell);
        }
        return cells;
    }
    static std::string TextOf(Engine::GameObject& cell, const std::string& name) {
        return Named(cell, name).GetComponent<Ui::Text>()->GetText();
    }

    // Created with the fixture, so it exists before SetUp hands it to the screens. Both sides
    // share the one list, and a test's Clear or Add is seen at the next Show.
    std::shared_ptr<Parlune::Data::NpcListData> shown = std::make_shared<Parlune::Data::NpcListData>();
    Parlune::Screens::MatchScreen* match = nullptr;
    Parlune::Screens::MatchListScreen* list = nullptr;
    Parlune::Screens::NpcProfileScreen* profile = nullptr;
    Parlune::Npc::SecretNpcSet* secret = nullptr;
};

TEST_F(MatchScreensTest, TheFirstMatchHasNoCloseButtonAndShowingSelectsTheNewestMatch) {
    {
        // The expected error covers only this Show on an empty list; the scope ends before the
        // shows that have a match.
        Testing::ExpectedErrors expected({Parlune::Screens::MatchScreen::NO_MATCH_ERROR});
        match->Show();
    }
    Engine::GameObject& close = Named(match->GetGameObject(), "BtnClose");
    for (const char* name : {"Ana", "Bo"}) {
        SCOPED_TRACE(name);
        Matched(name, true);
        match->Show();
        // With Ana alone the list holds one match and the button is hidden; once Bo is added it
        // holds two and the button appears.
        EXPECT_EQ(close.ActiveSelf(), shown->NpcModels().size() > 1);
        EXPECT_EQ(selected->NpcName(), name);
        EXPECT_TRUE(
            Named(match->GetGameObject(), "BtnMatch").GetComponent<Parlune::UI::ScaleAnimation>()->AnimationActive());
        // Hiding has to stop the button's animation, and the next round's Show has to start it
        // again.
        match->Hide();
        EXPECT_FALSE(
            Named(match->GetGameObject(), "BtnMatch").GetComponent<Parlune::UI::ScaleAnimation>()->AnimationActive());
    }
}

TEST_F(MatchScreensTest, HeartsSetOffOneDelayApartForTheAreasHeightAndFiveHundredAbove) {
    Engine::GameObject& area = Engine::SceneManager::CreateScene("Hearts").CreateGameObject("Area");
    Ui::RectTransform& areaRect = area.AddComponent<Ui::RectTransform>();
    areaRect.SetSizeDelta({200.0f, 400.0f});
    std::vector<Ui::RectTransform*> hearts;
    for (float x : {-50.0f, 50.0f}) {
        Engine::GameObject& heart = area.CreateChild("Heart");
        hearts.push_back(&heart.AddComponent<Ui::RectTransform>());
        hearts.back()->SetAnchoredPosition({x, -20.0f});
        heart.AddComponent<Ui::Image>();
    }
    MatchScreenHearts& view = area.AddComponent<MatchScreenHearts>();
    // The first value is the delay between hearts and the second is the opacity they end with, as
    // the checks below show.
    view.SetParts(areaRect, hearts, {0.3f, 0.25f, 1.2f});
    auto run = [](double seconds) {
        // Adding a half before the cast rounds to the nearest frame count. Without it a quotient a
        // hair under 28 would be cut to 27 frames, and the checks close to a start time would
        // shift.
        for (int frames = static_cast<int>(seconds / 0.01 + 0.5); frames > 0; --frames) {
            Engine::FrameLoop::Step(0.01);
        }
    };
    // A heart still waiting for its delay must count as not flying, so this tells the wait from
    // the flight.
    auto flying = [&hearts](size_t i) { return Tween::Tweens::ActiveCount(hearts[i]) > 0; };

    for (int round = 0; round < 2; ++round) { // the second Animate starts it all again from rest
        SCOPED_TRACE(round);
        view.Animate();
        // Checked before any frame runs: Animate itself must put the heart back. In the second
        // round it starts from the raised, faded state the first one left.
        EXPECT_EQ(hearts[0]->AnchoredPosition().Y, -20.0f);
        EXPECT_EQ(hearts[0]->GetGameObject().GetComponent<Ui::Image>()->GetColor().A, 1.0f);
        // The checks fall at 0.28, 0.32, 0.62 and 2.12 seconds. With a delay of 0.3 the first
        // heart starts between the first two, the second starts at 0.6, just before the third, and
        // both have landed by the last.
        run(0.28);
        EXPECT_FALSE(flying(0));
        run(0.04);
        EXPECT_TRUE(flying(0));
        EXPECT_FALSE(flying(1));
        run(0.3);
        EXPECT_TRUE(flying(1));
        run(1.5);
        for (size_t i = 0; i < hearts.size(); ++i) {
            EXPECT_FALSE(flying(i));
            // The end height is counted from the area's height of 400, not from the heart's start
            // at -20.
            EXPECT_FLOAT_EQ(hearts[i]->AnchoredPosition().Y, 400.0f + MatchScreenHearts::ADDITIONAL_HEIGHT);
            EXPECT_FLOAT_EQ(hearts[i]->LocalScale().X, 1.1f);
            EXPECT_FLOAT_EQ(hearts[i]->GetGameObject().GetComponent<Ui::Image>()->GetColor().A, 0.25f);
        }
        // The flight is vertical only, so the sideways position is kept.
        EXPECT_EQ(hearts[1]->AnchoredPosition().X, 50.0f);
    }
}

TEST_F(MatchScreensTest, TheListShowsTheNewMatchesRowOnlyWhenThereAreAnyAndTheMessageOnlyWithNothingAtAll) {
    struct Case {
        const char* Label;
        std::vector<std::pair<std::string, bool>> Matches; // name, new
        bool NewPanel;
        float ActiveTop;
        size_t NewCells, ActiveCells;
        bool Message;
    };
    // In the last case Ana and Cy are new and Bo has a chat, which gives two cells in the upper
    // row and one below. The chat panel starts 310 lower whenever the upper row is shown, and
    // otherwise takes the full height.
    for (const Case& c : {Case{"nothing", {}, false, 0.0f, 0, 0, true},
                          Case{"one new match", {{"Ana", true}}, true, 310.0f, 1, 0, false},
                          Case{"a chat", {{"Ana", false}}, false, 0.0f, 0, 1, false},
                          Case{"both", {{"Ana", true}, {"Bo", false}, {"Cy", true}}, true, 310.0f, 2, 1, false}}) {
        SCOPED_TRACE(c.Label);
        // The cases share one fixture, so the matches of the case before must go. The flags on the
        // records need no reset, as Matched sets them each time: Ana is new in one case and has a
        // chat in the next.
        shown->Clear();
        for (const auto& [name, isNew] : c.Matches) {
            Matched(name, isNew);
        }
        ShowList();
        EXPECT_EQ(InList("NewChatPanel").ActiveSelf(), c.NewPanel);
        // The upper offset is negative when the panel's top edge is moved down, hence the minus
        // sign. For 0 it gives -0.0f, which compares equal to 0.
        EXPECT_EQ(InList("ActiveChatPanel").GetComponent<Ui::RectTransform>()->OffsetMax().Y, -c.ActiveTop);
        EXPECT_EQ(Cells<Parlune::UI::NewChatScrollView>().size(), c.NewCells);
        EXPECT_EQ(Cells<Parlune::UI::ActiveChatScrollView>().size(), c.ActiveCells);
        EXPECT_EQ(InList("NoActiveChats").ActiveSelf(), c.Message);
    }
}

TEST_F(MatchScreensTest, AnOfferedSecretAdmirerAloneShowsItsTileAndNoMessage) {
    {
        // The first match of all starts the wait for an admirer; this scene has no resource service to preload
        // the admirer's avatar with.
        Testing::ExpectedErrors expected({"Can't find service Parlune::Core::IResourceService"});
        Like("Mira Sollen", true);
    }
    now = now + TimeSpan::FromSeconds(301);
    // The offer is made on the announcement that the list is about to be shown. The test raises it
    // by hand, after moving the clock past the wait.
    Parlune::Screens::ScreenManager::OnBeforeShowScreen().Invoke(GameScreenId::MatchList);
    ASSERT_NE(Parlune::Npc::SecretNpcSet::SharedFirstSecretNpc(), nullptr);

    // The test puts nothing on the shown list, so the one cell expected below can only be the
    // admirer's.
    ShowList();
    EXPECT_TRUE(InList("NewChatPanel").ActiveSelf());
    EXPECT_FALSE(InList("NoActiveChats").ActiveSelf());
    const auto cells = Cells<Parlune::UI::NewChatScrollView>();
    ASSERT_EQ(cells.size(), 1u);
    // One kind of cell serves both uses and switches between two roots, so exactly one of them may
    // be active.
    EXPECT_TRUE(Named(*cells[0], "SecretRoot").ActiveSelf());
    EXPECT_FALSE(Named(*cells[0], "MatchRoot").ActiveSelf());
}

TEST_F(MatchScreensTest, AChatCellShowsItsRingStateCountdownAndLastLine) {
    struct Case {
        const char* Name;
        int Relation;
        bool Online;
        int StoryProgress;
        double BackInHours;
        std::string LastPhrase;
        bool Unread;
        float Ring;
        std::string Clock;
        std::string Line;
    };
    // The ring values equal the remainder of the relation divided by 8, over 8: 13 and 5 both
    // leave 5, giving 0.625, and 16 leaves 0. The clock drops whole days, so 25 hours read
    // "01:00:00"; Bo, who is online, has none. The last line loses its speaker's name, and a
    // picture command becomes a sentence.
    const std::vector<Case> cases = {
        {"Mira Sollen", 13, false, 3, 5.0, "Mira: See you", false, 0.625f, "", "See you"}, // all played: no clock
        {"Ana", 16, false, 1, 25.0, "", true, 0.0f, "01:00:00", ""},
        {"Bo", 5, true, 1, 0.0, "Bo: &ShowImage BO-01", true, 0.625f, "", "Bo has sent you a new picture"},
    };
    for (const Case& c : cases) {
        NpcModel& record = Matched(c.Name, false);
        record.SetRelation(c.Relation);
        record.SetIsOnline(c.Online);
        record.SetStoryProgress(c.StoryProgress);
        record.SetBackToOnlineTime(now + TimeSpan::FromHours(c.BackInHours));
        record.SetLastPhrase(c.LastPhrase);
        record.SetHasNewMessages(c.Unread);
    }
    ShowList();
    const auto cells = Cells<Parlune::UI::ActiveChatScrollView>();
    // A fatal check, because the loop indexes the cells by case. Cell i belongs to case i since
    // the matches were added in that order.
    ASSERT_EQ(cells.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        Engine::GameObject& cell = *cells[i];
        EXPECT_EQ(TextOf(cell, "TxtName"), c.Name); // no line breaks here
        EXPECT_FLOAT_EQ(Named(cell, "OutlineRelationProgress").GetComponent<Ui::Image>()->FillAmount(), c.Ring);
        EXPECT_EQ(Named(cell, "BadgeOnline").ActiveSelf(), c.Online);
        EXPECT_EQ(Named(cell, "BadgeOffline").ActiveSelf(), !c.Online);
        EXPECT_EQ(Named(cell, "NotifyRoot").ActiveSelf(), c.Unread);
        EXPECT_EQ(TextOf(cell, "TxtOfflineClock"), c.Clock);
        EXPECT_EQ(TextOf(cell, "TxtLastPhrase"), c.Line);
    }

    // The countdown runs to the back-online time the cell was filled with, a frame after the tick.
    Record("Ana").SetBackToOnlineTime(now + TimeSpan::FromHours(2));
    // One second off the original 25 hours leaves 24:59:59, shown as "00:59:59". Had the cell
    // picked up the record's new time of two hours, it would read "01:59:59".
    now = now + TimeSpan::FromSeconds(1);
    Tick();
    EXPECT_EQ(TextOf(*cells[1], "TxtOfflineClock"), "01:00:00");
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(TextOf(*cells[1], "TxtOfflineClock"), "00:59:59");
}

TEST_F(MatchScreensTest, ANewMatchCellBreaksTheNameAndCountsDownItsDayAgainAfterAPause) {
    // The match is an hour old, so 82800 of the day's 86400 seconds remain.
    Matched("Mira Sollen", true).SetMatchTime(now - TimeSpan::FromHours(1));
    ShowList();
    const auto cells = Cells<Parlune::UI::NewChatScrollView>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(TextOf(*cells[0], "TxtName"), "Mira\nSollen");
    auto* timer = Named(*cells[0], "MatchRoot").GetComponent<Parlune::UI::TimerView>();
    EXPECT_EQ(timer->TotalSeconds(), 86400);
    EXPECT_EQ(timer->RemainingSeconds(), 86400 - 3600);

    now = now + TimeSpan::FromHours(2); // paused: no ticks
    // Going into the pause must leave the timer alone, although the clock has already moved on.
    // Only the return recalculates it from the match time: three hours have passed by then, which
    // leaves 75600 seconds.
    cells[0]->GetComponent<Parlune::UI::NewChatCellView>()->OnApplicationPause(true);
    EXPECT_EQ(timer->RemainingSeconds(), 86400 - 3600);
    cells[0]->GetComponent<Parlune::UI::NewChatCellView>()->OnApplicationPause(false);
    EXPECT_EQ(timer->RemainingSeconds(), 86400 - 3 * 3600);
}

TEST_F(MatchScreensTest, TheProfileShowsNameAgeTextAndOneChipPerTag) {
    struct Case {
        float Age;
        std::vector<std::string> Tags;
        std::string Name;
    };
    // The second case expects an age of 777 to be left out of the title, with no comma either.
    // Having no tags, it also proves that a repeated Show turns off the chips of the first case.
    for (const Case& c : {Case{27.0f, {"#hiking", "#jazz"}, "Ana, 27"}, Case{777.0f, {}, "Ana"}}) {
        SCOPED_TRACE(c.Name);
        NpcModel& record = Record("Ana");
        record.SetAge(c.Age);
        record.SetDescription("Coffee first.");
        record.SetHashTags(c.Tags);
        // Filled after the record is complete, because the profile shows the selected character
        // and not the record.
        selected->FillData(record);
        profile->Show();
        Engine::GameObject& root = profile->GetGameObject();
        EXPECT_EQ(TextOf(root, "TxtNpcName"), c.Name);
        EXPECT_EQ(TextOf(root, "TxtNpcDescription"), "Coffee first.");
        for (size_t slot = 0; slot < 3; ++slot) {
            Engine::GameObject& chip = Named(root, "HashTag" + std::to_string(slot));
            EXPECT_EQ(chip.ActiveSelf(), slot < c.Tags.size()) << slot;
            // Guards the index: with two tags, slots 0 and 1 are compared and slot 2 is only
            // checked to be off.
            if (slot < c.Tags.size()) {
                EXPECT_EQ(chip.GetComponent<Parlune::UI::NpcTag>()->Text(), c.Tags[slot]);
            }
        }
    }
}

} // namespace
