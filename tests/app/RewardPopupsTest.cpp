#include "app/ParluneApp.h"
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "economy/gems/GemData.h"
#include "economy/popups/ChapterEndPopup.h"
#include "economy/popups/PopupSlide.h"
#include "economy/popups/RelationPopup.h"
#include "economy/popups/WelcomePopup.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/types/IRelationMaxFillListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::Core::Popups::IChapterEndPopupListener;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Services::AdKind;
using Services::AdsMediation;

constexpr const char* MIRA = "Mira Sollen";

struct PopupEvents : IChapterEndPopupListener {
    std::vector<bool> Hided;
    void OnChapterEndPopupHided(bool hidedFromRewardButton) override { Hided.push_back(hidedFromRewardButton); }
};

// The reward popups of the assembled game, headless, for a returning player who has not yet taken the greeting
// bonus (the harness's returning player has), over a data folder of the test's own.
class RewardPopupsTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        EventBus::Subscribe(&events);
    }
    void TearDown() override {
        EventBus::Unsubscribe(&events);
        AppHarness::TearDown();
    }

    // A returning player who has never collected the greeting.
    bool BootNewcomer(const std::string& name) {
        if (!Boot()) {
            return false;
        }
        SavePlayerName(name);
        return FramesUntilTheMainSceneStarts();
    }
    void Wait(double seconds) {
        for (double run = 0.0; run < seconds; run += Parlune::App::ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    int Gems() const { return app->Context().Gems->Count(); }
    static const Parlune::Remote::IRemoteConfigData& Config() {
        return Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>()->ConfigData();
    }
    template <class P>
    static P& Popup(const char* name) {
        return *FindNamed(name)->GetComponent<P>();
    }
    // An object by its path from a named object ("WelcomePopup/UiRoot"); the popups share their parts' names.
    static Engine::GameObject* At(std::string_view path) {
        const size_t slash = path.find('/');
        Engine::GameObject* first = FindNamed(path.substr(0, slash));
        return first == nullptr || slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
    }
    static bool Shown(std::string_view path) {
        const Engine::GameObject* object = At(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    bool TapAt(std::string_view path) {
        Ui::Vector2 point;
        const Engine::GameObject* object = At(path);
        if (object == nullptr || !Ui::EventSystem::ScreenCenterOf(*object, point)) {
            ADD_FAILURE() << "nothing to tap at " << path;
            return false;
        }
        Ui::EventSystem::PointerDown(point);
        Frame();
        Ui::EventSystem::PointerUp(point);
        Frame();
        return true;
    }
    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    static void RaiseOffline(bool online) {
        Parlune::Npc::NpcModel record;
        record.SetNpcName(MIRA);
        record.SetIsOnline(online);
        EventBus::RaiseEvent<Parlune::Types::INpcOnlineStatusListener>(
            [&record](Parlune::Types::INpcOnlineStatusListener& listener) { listener.OnOnlineStatusChanged(record); });
    }
    // Mira matched and selected with the story progress given; the match screen is the current one.
    void SelectMira(int storyProgress) {
        Parlune::Npc::NpcModel* mira = Character(MIRA).get();
        ASSERT_NE(mira, nullptr);
        FindNamed("NpcSet")->GetComponent<Parlune::Npc::NpcSet>()->AddToMatchList(*mira, false);
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 300));
        mira->SetStoryProgress(storyProgress);
        EventBus::RaiseEvent<Parlune::Types::INpcSelectListener>(
            [mira](Parlune::Types::INpcSelectListener& listener) { listener.OnNpcSelected(*mira); });
    }
    // Mira selected so, and her chat the current screen.
    void OpenMirasChat(int storyProgress) {
        if (Current() != GameScreenId::Match) {
            ASSERT_NO_FATAL_FAILURE(SelectMira(storyProgress));
        }
        ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
        Frames(2);
        ASSERT_EQ(Current(), GameScreenId::Chat);
    }
    // The chapter-end popup at rest over Mira's chat, with both adverts loaded.
    void ChapterEndShown(int storyProgress) {
        ASSERT_NO_FATAL_FAILURE(OpenMirasChat(storyProgress));
        ASSERT_TRUE(FramesUntil([] {
            return AdsMediation::Instance().IsReady(AdKind::Rewarded) &&
                   AdsMediation::Instance().IsReady(AdKind::Interstitial);
        }));
        RaiseOffline(false);
        Wait(0.5);
        ASSERT_TRUE(Shown("ChapterEndPopup/UiRoot"));
    }
    static bool AdvertShowing(AdKind kind) {
        const auto showing = AdsMediation::Instance().Showing();
        return showing.has_value() && showing->Kind == kind;
    }

    PopupEvents events;
};

// One press pays once; a second press during the slide-out and a press after the hide pay nothing more. The
// reward popups pay when they hide, the welcome popup at the press.
TEST_F(RewardPopupsTest, EachPopupPaysOncePerShowingHoweverOftenItIsPressed) {
    ASSERT_TRUE(BootNewcomer("Robin"));
    ASSERT_TRUE(FramesUntil([] { return Shown("WelcomePopup/UiRoot"); }, 60));
    // The chapter-end popup reads the selected character's chapter: Mira's chat, before her interstitial chapter.
    ASSERT_NO_FATAL_FAILURE(OpenMirasChat(1));
    ASSERT_TRUE(Shown("WelcomePopup/UiRoot"));
    enum class Presses { One, TwoWithinTheSlide, OneMoreAfterTheHide };
    struct Case {
        const char* Popup;
        const char* Button;
        Presses Pattern;
        int Reward;
        size_t ChapterEndEvents;
    };
    const int relation = Config().RelationUpReward();
    const int chapterEnd = Config().ChapterEndReward();
    const int greeting = Config().GreetingBonus();
    const std::vector<Case> cases = {
        {"WelcomePopup", "WelcomePopup/UiRoot/Content/BtnCollect", Presses::TwoWithinTheSlide, greeting, 0},
        {"RelationPopup", "RelationPopup/UiRoot/Content/BtnCollect", Presses::One, relation, 0},
        {"RelationPopup", "RelationPopup/UiRoot/Content/BtnCollect", Presses::TwoWithinTheSlide, relation, 0},
        {"RelationPopup", "RelationPopup/UiRoot/Content/BtnCollect", Presses::OneMoreAfterTheHide, relation, 0},
        {"ChapterEndPopup", "ChapterEndPopup/UiRoot/Content/BtnCollectNew", Presses::One, chapterEnd, 1},
        {"ChapterEndPopup", "ChapterEndPopup/UiRoot/Content/BtnCollectNew", Presses::TwoWithinTheSlide, chapterEnd, 1},
        {"ChapterEndPopup", "ChapterEndPopup/UiRoot/Content/BtnCollectNew", Presses::OneMoreAfterTheHide, chapterEnd,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Popup) + " pattern " + std::to_string(static_cast<int>(c.Pattern)));
        const std::string root = std::string(c.Popup) + "/UiRoot";
        if (!Shown(root.c_str())) {
            FindNamed(c.Popup)->GetComponent<Parlune::Popups::Popup>()->Show();
            Wait(0.5);
        }
        ASSERT_TRUE(Shown(root.c_str()));
        const int before = Gems();
        events.Hided.clear();
        ASSERT_TRUE(TapAt(c.Button));
        if (c.Pattern == Presses::TwoWithinTheSlide) {
            // The second press while the card slides away, delivered as the button delivers a click (a tap
            // through the input path may miss the moving button).
            Frame();
            ASSERT_TRUE(Shown(root.c_str()));
            At(c.Button)->GetComponent<Ui::Button>()->OnClick().Invoke();
        }
        Wait(0.5);
        EXPECT_FALSE(Shown(root.c_str()));
        if (c.Pattern == Presses::OneMoreAfterTheHide) {
            if (auto* reward = FindNamed(c.Popup)->GetComponent<Parlune::Core::RewardPopup>()) {
                reward->OnBtnCollectClicked();
                reward->AnimateAndHidePopup();
            } else {
                FindNamed(c.Popup)->GetComponent<Parlune::Core::WelcomePopup>()->OnBtnCollectClicked();
            }
            Wait(0.5);
            EXPECT_FALSE(Shown(root.c_str()));
        }
        EXPECT_EQ(Gems() - before, c.Reward);
        EXPECT_EQ(events.Hided, std::vector<bool>(c.ChapterEndEvents, false));
    }
    // The greeting, taken, pays nothing on a press after its hide either.
    EXPECT_TRUE(app->Context().Gems->GreetingGemsCollected());
    const int taken = Gems();
    Popup<Parlune::Core::WelcomePopup>("WelcomePopup").OnBtnCollectClicked();
    Wait(0.5);
    EXPECT_EQ(Gems(), taken);
}

// The chapter-end popup comes up over the chat only, and a plain collect asks for an interstitial from the
// configured chapter on.
TEST_F(RewardPopupsTest, AChapterEndOverTheChatPaysAndAsksForAnInterstitialFromItsChapterOn) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    const int start = Config().InerstitialStartChapter();

    // Away from the chat: nothing shows, nothing is paid.
    ASSERT_NO_FATAL_FAILURE(SelectMira(start - 1));
    const int before = Gems();
    RaiseOffline(false);
    Wait(0.5);
    EXPECT_FALSE(Shown("ChapterEndPopup/UiRoot"));
    EXPECT_EQ(Gems(), before);

    for (const int progress : {start - 1, start}) {
        SCOPED_TRACE("progress " + std::to_string(progress));
        if (Current() != GameScreenId::Chat) {
            ASSERT_NO_FATAL_FAILURE(ChapterEndShown(progress));
        } else {
            Character(MIRA)->SetStoryProgress(progress);
            ASSERT_TRUE(FramesUntil([] { return AdsMediation::Instance().IsReady(AdKind::Interstitial); }));
            RaiseOffline(true); // coming back online is ignored
            Wait(0.5);
            ASSERT_FALSE(Shown("ChapterEndPopup/UiRoot"));
            RaiseOffline(false);
            Wait(0.5);
        }
        ASSERT_TRUE(Shown("ChapterEndPopup/UiRoot"));
        const int shown = Gems();
        events.Hided.clear();
        ASSERT_TRUE(Tap("BtnCollectNew"));
        Frame();
        EXPECT_EQ(AdvertShowing(AdKind::Interstitial), progress >= start);
        ASSERT_TRUE(FramesUntil([] { return !AdsMediation::Instance().Showing().has_value(); }, 600));
        Wait(0.5);
        EXPECT_EQ(Gems() - shown, Config().ChapterEndReward());
        EXPECT_EQ(events.Hided, std::vector<bool>{false});
    }
}

// Get more: a rewarded advert watched to its reward pays the reward twice, in whichever order the advert reports;
// one closed early pays it once; neither is followed by an interstitial, and the listeners hear true.
TEST_F(RewardPopupsTest, GetMorePaysTwiceWhenWatchedAndOnceWhenClosedEarly) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    enum class Advert { RewardThenClose, CloseThenReward, ClosedEarly };
    struct Case {
        Advert Outcome;
        int Payments;
    };
    for (const Case& c :
         {Case{Advert::RewardThenClose, 2}, Case{Advert::CloseThenReward, 2}, Case{Advert::ClosedEarly, 1}}) {
        SCOPED_TRACE("outcome " + std::to_string(static_cast<int>(c.Outcome)));
        if (Current() != GameScreenId::Chat) {
            // Past the interstitial's chapter, so that an interstitial would show if one were asked for.
            ASSERT_NO_FATAL_FAILURE(ChapterEndShown(Config().InerstitialStartChapter() + 1));
        } else {
            ASSERT_TRUE(FramesUntil([] { return AdsMediation::Instance().IsReady(AdKind::Rewarded); }));
            RaiseOffline(false);
            Wait(0.5);
        }
        if (c.Outcome == Advert::CloseThenReward) {
            AdsMediation::Instance().RewardAfterHide();
        }
        const int before = Gems();
        events.Hided.clear();
        ASSERT_TRUE(Tap("BtnGetMore"));
        Frame();
        ASSERT_TRUE(AdvertShowing(AdKind::Rewarded));
        if (c.Outcome == Advert::ClosedEarly) {
            AdsMediation::Instance().Close();
        }
        ASSERT_TRUE(FramesUntil([] { return !AdsMediation::Instance().Showing().has_value(); }, 600));
        Wait(1.0);
        EXPECT_FALSE(AdvertShowing(AdKind::Interstitial));
        EXPECT_FALSE(Shown("ChapterEndPopup/UiRoot"));
        EXPECT_EQ(Gems() - before, c.Payments * Config().ChapterEndReward());
        EXPECT_EQ(events.Hided, std::vector<bool>{true});
    }
}

// A rewarded advert asked for by another place leaves a shown chapter-end popup alone.
TEST_F(RewardPopupsTest, ARewardForAnotherPlaceLeavesTheChapterEndPopupAlone) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    ASSERT_NO_FATAL_FAILURE(ChapterEndShown(1));
    auto* ads = Parlune::Core::ServiceLocator::GetService<Parlune::Advertisement::IAdsService>();
    const int before = Gems();
    // The deck lock's place: the store's advert banner would pay its own reward for the store's.
    ads->ShowRewarded(Parlune::Advertisement::AdsRewardPlace::SelectScreenBlocker);
    Frame();
    ASSERT_TRUE(AdvertShowing(AdKind::Rewarded));
    ASSERT_TRUE(FramesUntil([] { return !AdsMediation::Instance().Showing().has_value(); }, 600));
    Wait(1.0);
    EXPECT_TRUE(Shown("ChapterEndPopup/UiRoot"));
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(events.Hided.empty());
}

// The greeting comes up on every showing of the deck, as the base screen or as an overlay, until it is taken,
// and never after, a restart included.
TEST_F(RewardPopupsTest, TheWelcomePopupGreetsOnTheDeckUntilTheBonusIsTaken) {
    ASSERT_TRUE(BootNewcomer("Robin"));
    const auto& welcome = Popup<Parlune::Core::WelcomePopup>("WelcomePopup");
    ASSERT_TRUE(FramesUntil([&] { return welcome.IsOpen(); }, 60)) << "the first deck";
    Wait(0.5);
    const auto hide = [&] {
        At("WelcomePopup/UiRoot")->SetActive(false);
        Frame();
    };
    hide();
    ScreenManager::Instance()->ShowScreen(GameScreenId::Profile);
    Frame();
    EXPECT_FALSE(welcome.IsOpen());
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    EXPECT_TRUE(welcome.IsOpen()) << "the deck as the base screen again";
    hide();
    ScreenManager::Instance()->ShowScreen(GameScreenId::Profile);
    ScreenManager::Instance()->ShowOverlayScreen(GameScreenId::Select);
    EXPECT_TRUE(welcome.IsOpen()) << "the deck as an overlay";
    ScreenManager::Instance()->HideOverlayScreen();
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    Wait(0.5);

    const int before = Gems();
    ASSERT_TRUE(TapAt("WelcomePopup/UiRoot/Content/BtnCollect"));
    EXPECT_EQ(Gems() - before, Config().GreetingBonus()) << "paid at the press";
    Wait(0.5);
    EXPECT_FALSE(welcome.IsOpen());
    ScreenManager::Instance()->ShowScreen(GameScreenId::Profile);
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    EXPECT_FALSE(welcome.IsOpen()) << "taken";

    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(10);
    EXPECT_EQ(Current(), GameScreenId::Select);
    EXPECT_FALSE(Popup<Parlune::Core::WelcomePopup>("WelcomePopup").IsOpen()) << "taken, after a restart";
}

// The header greets the player by the name as typed: the placeholder in any case, however often, literally, and
// markup shown as typed.
TEST_F(RewardPopupsTest, TheWelcomeHeaderGreetsThePlayerByTheNameAsTyped) {
    ASSERT_TRUE(BootNewcomer("Robin"));
    ASSERT_TRUE(FramesUntil([] { return Shown("WelcomePopup/UiRoot"); }, 60));
    auto& welcome = Popup<Parlune::Core::WelcomePopup>("WelcomePopup");
    Ui::Text& header = *At("WelcomePopup/UiRoot/Content/TxtHeader")->GetComponent<Ui::Text>();
    auto* profile = Parlune::Core::ServiceLocator::GetService<Parlune::Services::IPlayerInfoService>();
    EXPECT_EQ(header.GetText(), "Welcome, Robin!");
    struct Case {
        const char* Template;
        const char* Name;
        const char* Shown;
    };
    const std::vector<Case> cases = {
        {"Hi odalie, ODALIE and Odalie", "Ann", "Hi Ann, Ann and Ann"},
        {"Welcome to the game!", "Ann", "Welcome to the game!"},
        {"Welcome, Odalie!", "Big $1 spender", "Welcome, Big $1 spender!"},
        {"Welcome, Odalie!", "back\\slash \\1", "Welcome, back\\slash \\1!"},
        {"Welcome, Odalie!", "Mary  Ann O'Neil", "Welcome, Mary  Ann O'Neil!"},
        {"Welcome, Odalie!", "<b>Ann</b>", "Welcome, <b>Ann</b>!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        header.SetText(c.Template);
        header.SetRichText(true);
        profile->SetPlayerName(c.Name);
        welcome.Show();
        EXPECT_EQ(header.GetText(), c.Shown);
        EXPECT_FALSE(header.RichTextEnabled());
    }
}

// The popups at rest, off screen: the name and the counts as text, the buttons where a tap finds them.
class RewardPopupPicturesTest : public RewardPopupsTest {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        EventBus::Subscribe(&events);
    }
    void ExpectTappable(const char* button) {
        Ui::Vector2 centre;
        const Engine::GameObject* target = At(button);
        ASSERT_TRUE(target != nullptr && Ui::EventSystem::ScreenCenterOf(*target, centre)) << button;
        const Engine::GameObject* hit = Ui::EventSystem::Raycast(centre);
        while (hit != nullptr && hit != target) {
            hit = hit->Parent();
        }
        EXPECT_EQ(hit, target) << button;
    }
};

TEST_F(RewardPopupPicturesTest, ThePopupsAtRest) {
    ASSERT_TRUE(BootNewcomer("Robin"));
    ASSERT_TRUE(FramesUntil([] { return Shown("WelcomePopup/UiRoot"); }, 60));
    Wait(0.6);
    EXPECT_EQ(At("WelcomePopup/UiRoot/Content/TxtHeader")->GetComponent<Ui::Text>()->GetText(), "Welcome, Robin!");
    EXPECT_EQ(FindNamed("TexCount")->GetComponent<Ui::Text>()->GetText(), std::to_string(Config().GreetingBonus()));
    ExpectTappable("WelcomePopup/UiRoot/Content/BtnCollect");
    ASSERT_TRUE(ShootAndKeep("popup-welcome.png").Loaded()) << IMG_GetError();
    ASSERT_TRUE(TapAt("WelcomePopup/UiRoot/Content/BtnCollect"));
    Wait(0.6);

    ASSERT_NO_FATAL_FAILURE(OpenMirasChat(1));
    EventBus::RaiseEvent<Parlune::Types::IRelationMaxFillListener>(
        [](Parlune::Types::IRelationMaxFillListener& listener) { listener.OnRelationMaxFill(); });
    Wait(0.6);
    EXPECT_EQ(At("RelationPopup/UiRoot/Content/RewardRow/TxtRewardCount")->GetComponent<Ui::Text>()->GetText(),
              std::to_string(Config().RelationUpReward()));
    ExpectTappable("RelationPopup/UiRoot/Content/BtnCollect");
    ASSERT_TRUE(ShootAndKeep("popup-relation.png").Loaded());
    ASSERT_TRUE(TapAt("RelationPopup/UiRoot/Content/BtnCollect"));
    Wait(0.6);

    RaiseOffline(false);
    Wait(0.6);
    EXPECT_EQ(At("ChapterEndPopup/UiRoot/Content/RewardRow/TxtRewardCount")->GetComponent<Ui::Text>()->GetText(),
              std::to_string(Config().ChapterEndReward()));
    EXPECT_FALSE(Shown("ChapterEndPopup/UiRoot/Content/BtnCollect"));
    ExpectTappable("ChapterEndPopup/UiRoot/Content/BtnCollectNew");
    ExpectTappable("ChapterEndPopup/UiRoot/Content/BtnGetMore");
    ASSERT_TRUE(ShootAndKeep("popup-chapter-end.png").Loaded());
}

} // namespace
