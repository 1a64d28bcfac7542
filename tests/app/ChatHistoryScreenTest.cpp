#include "app/ParluneApp.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/gallery/NavigationTool.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Parlune::Chat::ParluneChatAdapter;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::Style;

constexpr const char* CHARACTER = "Mira Sollen";

// The chat screen of the assembled game with the history of a sample character, fed by the test as the chat
// view feeds it: a line, an answer, a locked photo and a line being typed.
class ChatHistoryScreenTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        (*npc->Photos())[1].SetIsAvailiable(true); // "01", locked
        Parlune::Npc::NpcColorSet colors;          // as a match gets them
        colors.ColorA = Style::MATCH_COLORS[0].ColorA;
        colors.ColorB = Style::MATCH_COLORS[0].ColorB;
        npc->SetNpcColor(colors);
        app->Context().SelectedNpc->FillData(npc);
        ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
        Frame();
        adapter = FindNamed("ChatHistory")->GetComponent<ParluneChatAdapter>();
        ASSERT_NE(adapter, nullptr);
        adapter->Initialize(CHARACTER);
        adapter->OnPushMessage("Mira Sollen: Hey! Finally a match who reads past the first page.");
        adapter->OnPushMessage("Player: Guilty. What are you reading right now?");
        adapter->OnTypingStart("Mira Sollen: &ShowImage MIRA-SOLLEN-01");
        adapter->OnPushMessage("Mira Sollen: &ShowImage MIRA-SOLLEN-01");
        adapter->OnTypingStart("Mira Sollen: Guess :)");
        Frames(3); // the list places its new rows
        ASSERT_TRUE(FramesUntil([this] { return Row(PHOTO_ROW).PhotoImage()->Sprite() != nullptr; }))
            << "the photo never arrived";
        Frames(30); // the scroll to the last row settles
    }

    Parlune::UI::ChatMessage& Row(int index) const {
        Engine::GameObject* row = adapter->GetGameObject().GetComponent<Lists::VariableHeightList>()->CellAt(index);
        EXPECT_NE(row, nullptr);
        return *row->GetComponent<Parlune::UI::ChatMessage>();
    }
    Ui::Vector2 PixelOf(const Engine::GameObject& object) const {
        Ui::Vector2 point;
        EXPECT_TRUE(Ui::EventSystem::ScreenCenterOf(object, point));
        return ToOutput(point);
    }

    static constexpr int PHOTO_ROW = 2;
    std::shared_ptr<Parlune::Npc::NpcModel> npc;
    ParluneChatAdapter* adapter = nullptr;
};

TEST_F(ChatHistoryScreenTest, BubblesSitOnTheirSpeakersSidesAndThePhotoShowsItsPrice) {
    const Testing::Picture picture = ShootAndKeep("chat-history.png");
    ASSERT_TRUE(picture.Loaded());

    // The character's bubble is white beside the avatar; the player's is tinted in the character's colours.
    Engine::GameObject& npcBubble = *Row(0).Text()->GetGameObject().Parent();
    Engine::GameObject& playerBubble = *Row(1).Text()->GetGameObject().Parent();
    const Ui::Vector2 npcEdge = PixelOf(npcBubble);
    const Ui::Vector2 playerEdge = PixelOf(playerBubble);
    EXPECT_LT(npcEdge.X, playerEdge.X);
    EXPECT_LT(PixelOf(*Row(0).AvatarRoot()).X, npcEdge.X); // the avatar, left of the bubble
    // Drawn: the character's bubble white, the player's in the accent.
    EXPECT_EQ(picture.At(static_cast<int>(npcEdge.X), static_cast<int>(npcEdge.Y)) & 0xF0F0F0, 0xF0F0F0u);
    const uint32_t player = picture.At(static_cast<int>(playerEdge.X), static_cast<int>(playerEdge.Y));
    EXPECT_GT((player >> 16) & 0xFF, (player & 0xFF) + 40) << std::hex << player;
    EXPECT_TRUE(Row(0).AvatarRoot()->ActiveSelf());
    EXPECT_FALSE(Row(1).AvatarRoot()->ActiveSelf());
    EXPECT_EQ(Row(0).Text()->GetColor(), Style::NPC_BUBBLE_TEXT);
    EXPECT_EQ(Row(1).Text()->GetColor(), Ui::Color::White());

    // The photo under its cover, with the price; the typing row's dots.
    Parlune::UI::BlurredImage& cover = *Row(PHOTO_ROW).Blurred();
    EXPECT_TRUE(cover.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(FindNamed("TxtPrice") == nullptr);
    EXPECT_TRUE(Row(3).TxtAnimatedPoints()->ActiveInHierarchy());
    EXPECT_FALSE(Row(3).Text()->GetGameObject().ActiveSelf());
}

TEST_F(ChatHistoryScreenTest, APhotoTapRecordsTheChatThenAnnouncesTheKeyThenOpensTheGallery) {
    std::vector<std::string> steps;
    const auto announced =
        Parlune::UI::BlurredImage::OnActivePhotoKeyChanged().AddListener([&](const std::string& key) {
            const bool fromChat =
                Parlune::Tools::NavigationTool::NavigationPlace() == Parlune::Tools::NavigationPlace::BTN_CHAT_IMAGE;
            steps.push_back(std::string(fromChat ? "from chat, " : "") + "key " + key);
        });
    const auto shown = ScreenManager::OnShowScreen().AddListener([&](GameScreenId id, bool overlay) {
        steps.push_back(std::string(overlay ? "overlay " : "screen ") + std::to_string(static_cast<int>(id)));
    });
    Ui::Vector2 point;
    ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(Row(PHOTO_ROW).PhotoImage()->GetGameObject(), point));
    point.Y += 220.0f; // clear of the lock and the price panel, on the veil
    Ui::EventSystem::PointerDown(point);
    Frame();
    Ui::EventSystem::PointerUp(point);
    Frame();
    Parlune::UI::BlurredImage::OnActivePhotoKeyChanged().RemoveListener(announced);
    ScreenManager::OnShowScreen().RemoveListener(shown);
    // The gallery announces its photo again as it opens; the chat's tap comes first.
    const std::string overlay = "overlay " + std::to_string(static_cast<int>(GameScreenId::NpcPhoto));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "from chat, key 01");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), overlay), 1);
    EXPECT_NE(steps.back(), steps.front());
}

} // namespace
