#include "StoryTesting.h"
#include "app/scenes/MainSceneChat.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/gallery/BlurredImage.h"
#include "characters/photos/IPhotoDataService.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/gems/GemData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/characters/FakePhotos.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/FakeRemoteConfig.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Parlune::Chat::ParluneChatAdapter;
using Parlune::Core::SaveManager;
using Parlune::Tools::SpritePtr;
using Strings = std::vector<std::string>;

constexpr const char* MIRA = "Mira Sollen";

using Testing::FakePhotos;

// The chat history as the chat screen builds it, for Mira (one locked photo "01"), over a save folder of the
// test's own.
class ChatHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ui::Screen::SetResolution(720, 1280);
        // The row's icons (lock, gem) come from the game's catalogue.
        ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" /
                                                                 "catalogue.json"));
        auto mira = std::make_shared<Parlune::Npc::NpcModel>();
        mira->SetNpcName(MIRA);
        mira->SetPhotos(std::vector<Parlune::Npc::NpcPhoto>{{"01", false, true}});
        selected->FillData(mira);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Chat");
        Engine::GameObject& services = scene.CreateGameObject("Services");
        photos = &services.AddComponent<FakePhotos>();
        services.AddComponent<Testing::FakeRemoteConfig>();
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Ui::Canvas>();
        adapter = &Parlune::App::BuildChatHistory(canvas, selected, std::make_shared<Parlune::Store::GemData>());
        Step();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    static void Step() { Engine::FrameLoop::Step(0.5); }
    static std::string SavedHistory() {
        return SaveManager::Load<std::string>(ParluneChatAdapter::SAVE_KEY, Parlune::SaveStrings::CharacterFile(MIRA));
    }
    Strings RawStrings() const {
        Strings raw;
        for (const auto& model : adapter->Data()) {
            raw.push_back(model.RawString);
        }
        return raw;
    }
    // The row shown for the item.
    Parlune::UI::ChatMessage& Row(int index) const {
        auto* list = adapter->GetGameObject().GetComponent<Lists::VariableHeightList>();
        Engine::GameObject* row = list->CellAt(index);
        EXPECT_NE(row, nullptr) << "row " << index << " is not shown";
        return *row->GetComponent<Parlune::UI::ChatMessage>();
    }

    StoryTesting::FreshProcess fresh;
    StoryTesting::TempSaveFolder saves;
    std::shared_ptr<Parlune::Npc::NpcData> selected = std::make_shared<Parlune::Npc::NpcData>("SelectedNpc");
    FakePhotos* photos = nullptr;
    ParluneChatAdapter* adapter = nullptr;
};

TEST_F(ChatHistoryTest, AnswersAreAddedAndCharacterLinesReplaceTheTypingRow) {
    struct Push {
        bool Typing;
        std::string Line;
        Strings Rows;
    };
    const std::vector<Push> pushes = {
        {false, "Mira: Hi", {"Mira: Hi"}}, // nothing to replace yet: the line is added
        {false, "Player: Hello!", {"Mira: Hi", "Player: Hello!"}},
        {true, "Mira: How are you?\n", {"Mira: Hi", "Player: Hello!", "..."}},
        {false, "Mira: How are you?\n", {"Mira: Hi", "Player: Hello!", "Mira: How are you?\n"}},
        {false, "player: fine", {"Mira: Hi", "Player: Hello!", "Mira: How are you?\n", "player: fine"}},
    };
    adapter->Initialize(MIRA);
    for (const Push& push : pushes) {
        push.Typing ? adapter->OnTypingStart(push.Line) : adapter->OnPushMessage(push.Line);
        EXPECT_EQ(RawStrings(), push.Rows) << push.Line;
    }
    EXPECT_FALSE(adapter->Data()[0].IsMine);
    EXPECT_TRUE(adapter->Data()[3].IsMine);
    EXPECT_EQ(adapter->Data()[2].Text(), "How are you?");
}

TEST_F(ChatHistoryTest, TheHistoryIsSavedWhileTheChatIsOpenAndTheLineBeingTypedInPlaceOfTheDots) {
    adapter->Initialize(MIRA);
    SaveManager::SaveAllStatic();
    EXPECT_EQ(SavedHistory(), R"({"Messages":[]})");

    adapter->OnPushMessage("Player: Hey");
    adapter->OnTypingStart("Mira: Hi \"you\"\n");
    SaveManager::SaveAllStatic();
    const std::string saved = R"({"Messages":["Player: Hey","Mira: Hi \"you\"\n"]})";
    EXPECT_EQ(SavedHistory(), saved);

    // Closed: the empty list must not be written over the history.
    adapter->Clear();
    SaveManager::SaveAllStatic();
    EXPECT_EQ(SavedHistory(), saved);

    // Reopened: the typed line is a plain bubble.
    adapter->Initialize(MIRA);
    Step();
    EXPECT_EQ(RawStrings(), (Strings{"Player: Hey", "Mira: Hi \"you\"\n"}));
    Parlune::UI::ChatMessage& row = Row(1);
    EXPECT_EQ(row.Text()->GetText(), "Hi \"you\"");
    EXPECT_TRUE(row.Text()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.TxtAnimatedPoints()->ActiveSelf());
    EXPECT_TRUE(row.AvatarRoot()->ActiveSelf());
}

// A long chat reopened shows its latest rows, as a messenger does: every restored row is inserted with a
// smooth scroll of its own, and a running smooth scroll is not interrupted, so without the jump the list would
// come to rest at the first row.
TEST_F(ChatHistoryTest, AReopenedChatShowsItsLastRows) {
    nlohmann::json messages = nlohmann::json::array();
    for (int i = 0; i < 40; ++i) {
        messages.push_back(i % 2 == 0 ? "Mira: Line " + std::to_string(i) : "Player: Answer " + std::to_string(i));
    }
    SaveManager::Save<std::string>(ParluneChatAdapter::SAVE_KEY, nlohmann::json{{"Messages", messages}}.dump(),
                                   Parlune::SaveStrings::CharacterFile(MIRA));

    adapter->Initialize(MIRA);
    auto* list = adapter->GetGameObject().GetComponent<Lists::VariableHeightList>();
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    ASSERT_GT(list->MaxScrollPosition(), 0.0f) << "the history is longer than the view";
    // The last row's end meets the view's end (the list's end padding below it aside).
    EXPECT_GT(list->ScrollPosition(), list->MaxScrollPosition() - 50.0f);
    EXPECT_NE(list->CellAt(39), nullptr) << "the last row is shown";
}

// A character starts typing right after a photo row came in: the typing row arrives while the list still scrolls
// to the photo, and that scroll is not interrupted. The list then scrolls on, so the typing row is seen.
TEST_F(ChatHistoryTest, ARowAddedWhileTheListScrollsIsScrolledToWhenTheScrollEnds) {
    adapter->Initialize(MIRA);
    auto* list = adapter->GetGameObject().GetComponent<Lists::VariableHeightList>();
    for (int i = 0; i < 12; ++i) {
        adapter->OnPushMessage("Player: Answer " + std::to_string(i));
        Step();
    }
    adapter->OnPushMessage("Player: One more");
    Engine::FrameLoop::Step(0.05);
    ASSERT_TRUE(list->IsSmoothScrolling());
    adapter->OnTypingStart("Mira: Hi");
    for (int i = 0; i < 30; ++i) {
        Engine::FrameLoop::Step(0.05);
    }
    EXPECT_FALSE(list->IsSmoothScrolling());
    EXPECT_GT(list->ScrollPosition(), list->MaxScrollPosition() - 50.0f);
    EXPECT_NE(list->CellAt(13), nullptr) << "the typing row is shown";
}

TEST_F(ChatHistoryTest, ARowReusedFromATypingRowShowsNoDotsForAPlayerLine) {
    adapter->Initialize(MIRA);
    adapter->OnTypingStart("Mira: Hi");
    Step();
    Parlune::UI::ChatMessage& typing = Row(0);
    EXPECT_TRUE(typing.TxtAnimatedPoints()->ActiveSelf());
    EXPECT_FALSE(typing.Text()->GetGameObject().ActiveSelf());

    adapter->Clear();
    adapter->Initialize("Nobody");
    adapter->OnPushMessage("Player: Me again");
    Step();
    Parlune::UI::ChatMessage& reused = Row(0);
    EXPECT_EQ(&reused, &typing);
    EXPECT_FALSE(reused.TxtAnimatedPoints()->ActiveSelf());
    EXPECT_TRUE(reused.Text()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(reused.AvatarRoot()->ActiveSelf());
}

TEST_F(ChatHistoryTest, ADamagedHistoryIsLoggedAndKeepsTheRowsReadBeforeTheDamage) {
    const std::vector<std::pair<std::string, Strings>> files = {
        {R"({"Messages":["Mira: a")", {}},
        {R"({"Messages":["Mira: a",5,"Mira: b"]})", {"Mira: a"}},
        {R"([1,2])", {}},
    };
    for (const auto& [text, rows] : files) {
        SaveManager::Save(ParluneChatAdapter::SAVE_KEY, text, Parlune::SaveStrings::CharacterFile(MIRA));
        {
            Testing::ExpectedErrors errors({"Can't load save for Mira Sollen. Message: "});
            adapter->Initialize(MIRA);
        }
        EXPECT_EQ(RawStrings(), rows) << text;
        adapter->Clear();
    }
}

TEST_F(ChatHistoryTest, APhotoLineLoadsThePhotoAtItsAddressUnderItsCover) {
    struct Case {
        std::string Line;
        Strings Requested;
    };
    const std::vector<Case> cases = {
        {"Mira Sollen: &showimage MIRA-SOLLEN-01", {"MIRA-SOLLEN-01"}},
        {"Mira Sollen: &ShowImage mira-sollen-01\n", {"MIRA-SOLLEN-01"}},
        {"Mira Sollen: &ShowImage", {}}, // no address: no photo asked for
    };
    adapter->Initialize(MIRA);
    for (const Case& c : cases) {
        photos->Requested.clear();
        adapter->Clear();
        adapter->Initialize(MIRA);
        adapter->OnPushMessage(c.Line);
        Step();
        // Every fill asks (the measuring one too): always for the one address.
        EXPECT_EQ(std::set<std::string>(photos->Requested.begin(), photos->Requested.end()),
                  std::set<std::string>(c.Requested.begin(), c.Requested.end()))
            << c.Line;
        Parlune::UI::ChatMessage& row = Row(0);
        EXPECT_TRUE(row.PhotoImage()->GetGameObject().ActiveSelf());
        EXPECT_FALSE(row.Text()->GetGameObject().ActiveSelf());
    }

    // Only the picture named like the address is taken, not one whose name the text merely contains.
    adapter->Clear();
    adapter->Initialize(MIRA);
    adapter->OnPushMessage("Mira Sollen: &showimage MIRA-SOLLEN-01");
    Step();
    Parlune::UI::ChatMessage& row = Row(0);
    photos->Deliver("MIRA-SOLLEN-0");
    EXPECT_EQ(row.PhotoImage()->Sprite(), nullptr);
    const SpritePtr photo = photos->Deliver("mira-sollen-01");
    EXPECT_EQ(row.PhotoImage()->Sprite(), photo);
    // Locked: the cover with its price stays over it.
    ASSERT_NE(row.Blurred(), nullptr);
    EXPECT_TRUE(row.Blurred()->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.Blurred()->PhotoKey(), "01");
}

} // namespace
