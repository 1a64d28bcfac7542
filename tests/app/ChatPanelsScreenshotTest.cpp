/*
 * Puts the chat header, the like and dislike animations and the three follow-up cards on screen,
 * lets game time run and checks the result by object state and by single pixels of the pictures
 * taken. SetUp picks one character for the header and three others as candidates for the next
 * chat, and both tests start on the chat screen. Each check follows the same path: show a part,
 * wait for its animation, take a picture, then sample the pixel at a named object's centre.
 */
#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/chat/ChatTopPanel.h"
#include "conversations/followups/NextSwipeView.h"
#include "conversations/followups/RewardAdviceView.h"
#include "conversations/followups/SelectNextChatView.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "foundation/ui/widgets/AnimationCallback.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;

constexpr const char* CHARACTER = "Mira Sollen";

// Lets a unique_ptr free the surface, also when a failed ASSERT leaves the test early.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Shift 16 gives red, 8 green and 0 blue: for 0xFF7060 a shift of 8 yields 0x70.
int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}
// The coral of the accent: red well above green.
bool IsCoral(uint32_t pixel) {
    // White passes on red but fails on green, and a grey cannot pass at all, since its equal
    // channels would have to be above 0xD0 and below 0x90 at once. Blue is not looked at.
    return Channel(pixel, 16) > 0xD0 && Channel(pixel, 8) < 0x90;
}

// The chat screen of the assembled game with a sample character's header, the like animation and the follow-up
// cards shown the way the chat screen shows them. With PARLUNE_SCREENSHOT_DIR set the pictures are kept there.
class ChatPanelsScreenshotTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_NE(app->Desktop(), nullptr) << "no off-screen window";
        // Gathers the character and the first three others in one pass; the character never lands
        // among the candidates.
        for (const auto& record : app->Context().AllNpc->NpcModels()) {
            if (record->NpcName() == CHARACTER) {
                npc = record;
            } else if (others.size() < 3) {
                others.push_back(record);
            }
        }
        ASSERT_NE(npc, nullptr);
        ASSERT_EQ(others.size(), 3u);
        // The header test expects a fill of 0.625 for this 5, which is 5 / 8 and exact in a float,
        // so it can be compared with equality. Set before the header is given the character below.
        npc->SetRelation(5);
        app->Context().SelectedNpc->FillData(npc);
        ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
        Frame();
        Component<Parlune::UI::ChatTopPanel>("ChatHeader").SetData(*npc); // as the chat screen sets it up
    }
    // Fast frames for that many seconds of game time.
    void Wait(double seconds) {
        // Rounds up to whole frames: with a step of 0.25, a wait of 0.6 seconds would run three.
        for (double run = 0.0; run < seconds; run += Parlune::App::ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    template <class T>
    T& Component(const std::string& name) const {
        Engine::GameObject* object = FindNamed(name);
        // ASSERT needs a function returning void, so EXPECT is used here to put the missing name
        // into the report.
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    bool Shown(const std::string& name) const {
        const Engine::GameObject* object = FindNamed(name);
        // A missing object counts as not shown, and so does an active one below an inactive
        // parent.
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Samples one pixel, so the object has to be drawn at its very centre, with nothing else over
    // it.
    uint32_t PixelOf(const Testing::Picture& picture, const std::string& name) const {
        Ui::Vector2 point;
        EXPECT_TRUE(Ui::EventSystem::ScreenCenterOf(*FindNamed(name), point)) << name;
        const Ui::Vector2 output = ToOutput(point);
        return picture.At(static_cast<int>(output.X), static_cast<int>(output.Y));
    }

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
    // Keeps the records alive while the next-chat card is handed plain pointers to them.
    std::vector<std::shared_ptr<Parlune::Npc::NpcModel>> others;
};

TEST_F(ChatPanelsScreenshotTest, TheHeaderShowsTheRelationAndTheLikeHeartSwellsUnderItsCaption) {
    EXPECT_EQ(FindNamed("ChatHeader")->Find("TxtName")->GetComponent<Ui::Text>()->GetText(), CHARACTER);
    EXPECT_EQ(Component<Ui::Image>("ImgFill").FillAmount(), 0.625f);
    EXPECT_NE(FindNamed("ChatHeader")->Find("ImgAvatar")->GetComponent<Ui::Image>()->Sprite(), nullptr);

    // As the chat screen plays it for a liked answer.
    Engine::GameObject& like = *FindNamed("HeartAnimation");
    // Shared by the listeners of both animations, so the dislike at the end brings it to 3.
    int ends = 0;
    like.GetComponent<Parlune::AnimationCallback>()->OnAnimationEnd.AddListener([&ends] { ++ends; });
    Component<Ui::Text>("TxtLikeInfo").SetText("Mira Sollen likes your answer!");
    like.SetActive(true);
    // Catches the heart in mid-animation: no end has been reported after 0.4 seconds, while a
    // fresh activation below ends within 1.5.
    Wait(0.4);
    ASSERT_TRUE(Shown("LikeHeart"));
    const Testing::Picture picture = ShootAndKeep("chat-like.png");
    ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
    EXPECT_TRUE(IsCoral(PixelOf(picture, "LikeHeart"))) << "the heart is not drawn";
    EXPECT_TRUE(IsCoral(PixelOf(picture, "ImgRelationHearts"))) << "no hearts icon beside the bar";
    EXPECT_EQ(ends, 0);
    Wait(1.5);
    EXPECT_EQ(ends, 1) << "the end is reported once";
    // Switching off and on starts the animation anew, and the callback must be ready to report
    // again.
    like.SetActive(false);
    like.SetActive(true);
    Wait(1.5);
    EXPECT_EQ(ends, 2) << "and once again for the next activation";
    // Hidden before the dislike is shown, so that a coral heart cannot get into its picture.
    like.SetActive(false);

    Engine::GameObject& dislike = *FindNamed("DislikeAnimation");
    dislike.GetComponent<Parlune::AnimationCallback>()->OnAnimationEnd.AddListener([&ends] { ++ends; });
    dislike.SetActive(true);
    Wait(0.4);
    const Testing::Picture disliked = ShootAndKeep("chat-dislike.png");
    ASSERT_TRUE(disliked.Loaded()) << IMG_GetError();
    EXPECT_FALSE(IsCoral(PixelOf(disliked, "DislikeHeart"))) << "the dislike heart is grey";
    EXPECT_TRUE(Shown("TxtDislikeInfo"));
    Wait(1.5);
    EXPECT_EQ(ends, 3);
}

TEST_F(ChatPanelsScreenshotTest, TheThreeFollowUpCardsNameTheCharacterWhoWentOffline) {
    Parlune::Chat::RewardAdviceView& advice = Component<Parlune::Chat::RewardAdviceView>("RewardAdviceView");
    Parlune::UI::SelectNextChatView& nextChat = Component<Parlune::UI::SelectNextChatView>("SelectNextChatView");
    Parlune::UI::NextSwipeView& nextSwipe = Component<Parlune::UI::NextSwipeView>("NextSwipeView");
    const std::vector<Parlune::Types::INpcModel*> candidates{others[0].get(), others[1].get(), others[2].get()};

    // Created with the first picture, when the size of one is known.
    Surface all; // the three pictures side by side
    const char* shots[] = {"chat-advice.png", "chat-next-chat.png", "chat-next-swipe.png"};
    for (int card = 0; card < 3; ++card) {
        SCOPED_TRACE(shots[card]);
        if (card == 0) {
            advice.Show();
        } else if (card == 1) {
            nextChat.Show(CHARACTER, candidates);
        } else {
            nextSwipe.Show(CHARACTER);
        }
        // Gives the card time to come in before it is shot and its button's colour sampled.
        Wait(1.8);
        const Testing::Picture picture = Shoot(shots[card]); // kept side by side below
        ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
        if (card == 0) {
            EXPECT_EQ(Component<Ui::Text>("TxtViewHeader").GetText(), "Mira Sollen is offline. Why wait?");
            EXPECT_TRUE(IsCoral(PixelOf(picture, "BtnGotIt")));
            // Each card is hidden before the next one is shown, as they share the chat screen.
            advice.Hide();
        } else if (card == 1) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(Shown("NextChat" + std::to_string(i)));
            }
            nextChat.Hide();
        } else {
            EXPECT_TRUE(Shown("BtnNextSwipe"));
            EXPECT_TRUE(IsCoral(PixelOf(picture, "BtnNextSwipe")));
            nextSwipe.Hide();
        }
        const int width = picture.Width(), height = picture.Height();
        if (!all) {
            all.reset(SDL_CreateRGBSurfaceWithFormat(0, 3 * width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        }
        // With pictures 1080 wide the three start at 0, 1080 and 2160.
        SDL_Rect place{card * width, 0, width, height};
        // Read back from the test's folder, where the shot was stored under the same name.
        const Surface drawn(IMG_Load((Folder() / shots[card]).c_str()));
        ASSERT_NE(drawn, nullptr) << IMG_GetError();
        SDL_BlitSurface(drawn.get(), nullptr, all.get(), &place);
    }
    // Without the variable the joined picture is simply dropped, and the test does not depend on
    // it.
    if (const char* keep = std::getenv("PARLUNE_SCREENSHOT_DIR"); keep != nullptr && all) {
        EXPECT_EQ(IMG_SavePNG(all.get(), (std::filesystem::path(keep) / "chat-followups.png").c_str()), 0);
    }

    // The back-to-swiping button shows the profile cards.
    nextSwipe.Show(CHARACTER);
    Wait(1.8);
    EXPECT_TRUE(Ui::EventSystem::Tap(*FindNamed("BtnNextSwipe")));
    // Checked with no frame in between, so the tap itself has to change the screen.
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), GameScreenId::Select);
}

} // namespace
