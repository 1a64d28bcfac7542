#include "characters/NpcListData.h"
#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "characters/cards/Card.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Parlune::Prototype::Card;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Ui::Vector2;

// The assembled game of a returning player, on the swipe screen with the sample roster.
class SwipeScreenTest : public Testing::AppHarness {
protected:
    void TearDown() override {
        AppHarness::TearDown();
        ::unsetenv("PARLUNE_REMOTECONFIG_SOURCE");
    }

    // A remote configuration without deck-lock steps, for a test that deals the whole deck.
    void WithoutTheDeckLock() {
        const std::filesystem::path file = Folder() / "remote-config.json";
        std::ofstream(file) << R"({"delivery_elements": []})";
        ::setenv("PARLUNE_REMOTECONFIG_SOURCE", file.c_str(), 1);
    }

    bool BootOnTheDeck() {
        if (!BootReturningPlayer("Robin")) {
            return false;
        }
        Frames(5);
        return ScreenShown() == GameScreenId::Select;
    }

    static GameScreenId ScreenShown() {
        const ScreenManager* manager = ScreenManager::Instance();
        return manager != nullptr ? manager->CurrentScreenId() : GameScreenId::Undefined;
    }

    static Card& Front() { return *FindNamed("ActiveCard")->GetComponent<Card>(); }
    static std::string FrontName() {
        const auto npc = Front().NpcModel();
        return npc != nullptr ? npc->NpcName() : std::string();
    }
    static std::string NameShown(const char* card) {
        return FindNamed(card)->Find("TxtName")->GetComponent<Ui::Text>()->PlainText();
    }
    // Frames until the fly-out has ended and the card is back at rest.
    bool FlyOutEnds() {
        return FramesUntil([] { return !Front().SwipeInProgress() && Front().Angle() == 0.0f; }, 60);
    }

    // The saved record of a character (from the data folder), or null.
    static std::optional<Parlune::Npc::NpcModel> Saved(const std::string& name) {
        const auto stored = Parlune::Data::NpcListData::Load(Parlune::Npc::NpcSet::FILE_NAME);
        if (stored) {
            for (const auto& record : *stored) {
                if (record.NpcName() == name) {
                    return record;
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(SwipeScreenTest, ADragToTheRightMatchesAndKeepsInputBlockedUntilTheMatchScreen) {
    options.Headless = true;
    ASSERT_TRUE(BootOnTheDeck());
    ASSERT_EQ(FrontName(), "Mira Sollen"); // first in roster order
    EXPECT_EQ(NameShown("ActiveCard"), "Mira Sollen, 27");

    ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
    ASSERT_TRUE(FramesUntil([] { return FrontName() != "Mira Sollen"; }, 60)) << "the card never flew out";
    const auto mira = Saved("Mira Sollen");
    ASSERT_TRUE(mira.has_value());
    EXPECT_TRUE(mira->IsMatch());

    // Until the match screen shows: the blocker catches every tap, and the deck is locked.
    const std::string next = FrontName();
    EXPECT_TRUE(FindNamed("BlockPanel")->ActiveSelf());
    EXPECT_TRUE(Card::SwipeInProgress());
    ASSERT_TRUE(Tap("BtnNope"));
    ASSERT_TRUE(FramesUntil([] { return ScreenShown() == GameScreenId::Match; }, 60));
    EXPECT_EQ(FrontName(), next);
    EXPECT_FALSE(FindNamed("BlockPanel")->ActiveSelf());
    EXPECT_TRUE(Card::SwipeInProgress()) << "the deck stays locked until the swipe screen shows again";
}

TEST_F(SwipeScreenTest, TheUnmatchableCharacterNopedTwiceIsNeverDealtAgainAndASecondBootResumesTheDeck) {
    options.Headless = true;
    WithoutTheDeckLock();
    ASSERT_TRUE(BootOnTheDeck());
    int bastianNopes = 0;
    // Likes everyone else (the match screen has no way back of its own yet: the test shows the swipe screen
    // again, as leaving it will), nopes Bastian each time he comes up.
    auto answerFront = [&]() {
        const std::string name = FrontName();
        if (name == "Bastian Merrow") {
            ++bastianNopes;
            ASSERT_TRUE(Tap("BtnNope"));
            ASSERT_TRUE(FramesUntil([] { return !Card::SwipeInProgress(); }, 60));
            return;
        }
        ASSERT_TRUE(Tap("BtnLike"));
        ASSERT_TRUE(FramesUntil([] { return ScreenShown() == GameScreenId::Match; }, 90)) << name;
        ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
        Frames(2);
    };
    answerFront(); // Mira, matched
    const std::string front = FrontName();
    ASSERT_NE(front, "Mira Sollen");

    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(5);
    EXPECT_EQ(FrontName(), front);
    EXPECT_EQ(NameShown("ActiveCard").rfind(front + ", ", 0), 0u);

    for (int card = 0; card < 10 && Front().HasProfiles(); ++card) {
        answerFront();
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(bastianNopes, 2);
    EXPECT_FALSE(Front().HasProfiles()) << "everyone is matched or denied";
    const auto bastian = Saved("Bastian Merrow");
    ASSERT_TRUE(bastian.has_value());
    EXPECT_TRUE(bastian->IsDenied());
    // The empty deck keeps its last card on show, and it answers nothing.
    ASSERT_TRUE(Tap("BtnNope"));
    Frames(30);
    EXPECT_FALSE(Card::SwipeInProgress());
    EXPECT_EQ(bastianNopes, 2);
}

// A screenshot pixel of the LIKE stamp's green, also half faded in over the avatar.
bool IsStampGreen(uint32_t pixel) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return g > r + 50 && g > b + 5;
}

int CountInRect(const Testing::Picture& picture, Vector2 from, Vector2 to, bool (*test)(uint32_t)) {
    int count = 0;
    for (int y = static_cast<int>(std::min(from.Y, to.Y)); y < static_cast<int>(std::max(from.Y, to.Y)); ++y) {
        for (int x = static_cast<int>(std::min(from.X, to.X)); x < static_cast<int>(std::max(from.X, to.X)); ++x) {
            if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
                count += test(picture.At(x, y)) ? 1 : 0;
            }
        }
    }
    return count;
}

TEST_F(SwipeScreenTest, TheSwipeScreenDrawsTheCardAtRestMidDragAndAfterTheFlyOut) {
    ASSERT_TRUE(BootOnTheDeck());
    // The avatar arrives on a later frame.
    ASSERT_TRUE(FramesUntil(
        [] { return FindNamed("ActiveCard")->Find("ImgAvatar")->GetComponent<Ui::Image>()->Sprite() != nullptr; }));
    Frames(2);
    Vector2 center;
    ASSERT_TRUE(CenterOf("ActiveCard", center));
    const Vector2 cardTopLeft = ToOutput({center.X - 400.0f, center.Y + 500.0f});
    const Vector2 cardBottomRight = ToOutput({center.X + 400.0f, center.Y - 200.0f});

    const Testing::Picture rest = Shoot("swipe-screen.png");
    ASSERT_TRUE(rest.Loaded()) << IMG_GetError();
    EXPECT_EQ(NameShown("ActiveCard"), "Mira Sollen, 27");
    EXPECT_EQ(CountInRect(rest, cardTopLeft, cardBottomRight, IsStampGreen), 0) << "a stamp at rest";
    // The avatar fills the card: its middle is neither the screen's cream nor an empty card's white.
    const Vector2 middle = ToOutput(center);
    const uint32_t avatarPixel = rest.At(static_cast<int>(middle.X), static_cast<int>(middle.Y));
    EXPECT_NE(avatarPixel, 0xFFFFFFu);
    EXPECT_NE(avatarPixel, 0xFFF7F2u);

    // Held and dragged right by 500 pixels, not released.
    Ui::EventSystem::PointerDown(center);
    Frame();
    for (int step = 1; step <= 10; ++step) {
        Ui::EventSystem::PointerMove({center.X + 50.0f * static_cast<float>(step), center.Y});
        Frame();
    }
    const auto* rect = FindNamed("ActiveCard")->GetComponent<Ui::RectTransform>();
    EXPECT_GT(rect->AnchoredPosition().X, 0.0f);
    EXPECT_LT(rect->LocalRotation(), 0.0f);
    const Testing::Picture drag = ShootAndKeep("swipe-drag.png");
    ASSERT_TRUE(drag.Loaded()) << IMG_GetError();
    EXPECT_GT(CountInRect(drag, cardTopLeft, cardBottomRight, IsStampGreen), 200) << "no LIKE stamp";
    EXPECT_NE(drag.At(static_cast<int>(middle.X), static_cast<int>(middle.Y)), avatarPixel) << "the card stayed";

    // Released past a quarter of the width: the next character comes to the front.
    Ui::EventSystem::PointerUp({center.X + 500.0f, center.Y});
    ASSERT_TRUE(FramesUntil([] { return NameShown("ActiveCard") == "Tobin Ashgrove, 31"; }, 60));
    Frames(2);
    const Testing::Picture after = Shoot("swipe-after.png");
    ASSERT_TRUE(after.Loaded()) << IMG_GetError();
    EXPECT_EQ(CountInRect(after, cardTopLeft, cardBottomRight, IsStampGreen), 0);
    EXPECT_EQ(rect->AnchoredPosition().X, 0.0f);
}

} // namespace
