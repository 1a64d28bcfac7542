/*
 * Plays a character's chat in the assembled game by taps and frames, then checks the wallet, the
 * history rows, the offline clock and the advert record. SetUp leaves the chat open after a fresh
 * match, and both tests start from there. The answers are read from the buttons and the lines from
 * the history adapter, while the NpcModel found in SetUp tells when the chapter is over. The first
 * test loops over the answers and runs the two photo steps once each, as their rows come into
 * view. The second takes a snapshot of texts and answers, reboots and compares.
 */
#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "characters/gallery/BlurredImage.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/ChatButton.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/history/ChatMessage.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/ads/IAdsService.h"
#include "economy/gems/GemData.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/lists/RecyclingList.h"
#include "platform/lists/VariableHeightList.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Parlune::Chat::InkStoryModel;
using Parlune::Chat::ParluneChatAdapter;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Timers::TimeManager;

constexpr const char* CHARACTER = "Mira Sollen"; // the front card of a first deck
constexpr const char* FREE_PHOTO = "MIRA-SOLLEN-01-FREE";
constexpr const char* PAID_PHOTO = "MIRA-SOLLEN-01";
// Written as each of her three waits. The first test's clock texts follow from it: 360 minutes
// show as 06:00:00, and as 05:00:00 once the advert has taken its hour off.
constexpr int OFFLINE_MINUTES = 360; // her wait after each chapter, from the remote character list
constexpr int GEMS = 500;            // enough for the extra answer and the photo

// A returning player with many-hour waits for Mira (the remote "npc" list of the test's own folder) who has
// drag-liked her into a match and opened her chat from the match screen.
class ChatEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        // Comes before Boot so that the file and the environment variable are there when the game
        // starts. The wrapper is needed because a failed ASSERT inside the helper returns from the
        // helper alone, and SetUp would carry on.
        ASSERT_NO_FATAL_FAILURE(WriteRemoteCharacters());
        ASSERT_TRUE(Boot());
        SavePlayerName("Robin");
        SaveGreetingTaken();
        ASSERT_TRUE(FramesUntilTheMainSceneStarts());
        ASSERT_TRUE(FramesUntil([] { return TimeManager::IsInitialized(); }));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
        Frames(5);
        // npc stays null when no name matches, which the assertion below reports before it is
        // used.
        for (const auto& record : app->Context().AllNpc->NpcModels()) {
            if (record->NpcName() == CHARACTER) {
                npc = record;
            }
        }
        ASSERT_NE(npc, nullptr);
        // Three equal waits of 360 show that the list written above reached the model; with
        // shorter waits the clock and advert checks would not hold.
        ASSERT_EQ(npc->Timers(), std::vector<int>(3, OFFLINE_MINUTES)) << "the remote list was not read";
        ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 120));
        ASSERT_TRUE(npc->IsMatch());
        ASSERT_TRUE(Tap("BtnMatch"));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Chat; }, 30));
        // Added on top of what the wallet already holds, so the tests compare with a count read
        // just before each purchase and never with 500 itself.
        app->Context().Gems->Add(GEMS);
    }
    // The environment belongs to the process and outlives the fixture. Left set, the variable
    // would point later tests in the same run at this test's list.
    void TearDown() override {
        AppHarness::TearDown();
        ::unsetenv("PARLUNE_REMOTECONFIG_SOURCE");
    }

    // The sample character list with Mira's waits made hours long, as the remote "npc" value.
    void WriteRemoteCharacters() {
        std::ifstream in(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" / "DefaultNpcConfig.json");
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // is no array, so the next assertion catches both cases.
        nlohmann::json characters = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(characters.is_array());
        for (auto& character : characters) {
            if (character["Name"] == CHARACTER) {
                character["Timers"] = std::vector<int>(3, OFFLINE_MINUTES);
            }
        }
        const std::filesystem::path source = Folder() / "remote-config.json";
        // The inner pair makes this an object with the one key "npc". The stream is a temporary,
        // so the file is flushed and closed at the end of this statement, before the variable
        // names it.
        std::ofstream(source) << nlohmann::json{{"npc", characters}}.dump();
        ::setenv("PARLUNE_REMOTECONFIG_SOURCE", source.c_str(), 1);
    }

    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    template <class T>
    static T& Part(const char* name) {
        // The object must exist and carry a T, since both pointers are followed directly.
        return *FindNamed(name)->GetComponent<T>();
    }
    static ParluneChatAdapter& History() { return Part<ParluneChatAdapter>("ChatHistory"); }
    // Takes 0 to 2. The name built here is a temporary that lives until the whole return
    // expression is done, long enough for the lookup.
    static Parlune::UI::ChatButton& Button(int index) {
        return Part<Parlune::UI::ChatButton>(("ChatButton" + std::to_string(index)).c_str());
    }
    // The answers on offer now (the buttons shown, tappable and labelled), none while a heart is flying.
    static std::vector<std::string> Offered() {
        std::vector<std::string> labels;
        if (FindNamed("HeartAnimation")->ActiveSelf() || FindNamed("DislikeAnimation")->ActiveSelf()) {
            return labels;
        }
        // The labels are packed without gaps, so a position in the result is also the button's
        // number as long as the shown buttons come first. The playing loop counts on that when it
        // walks Button(i) up to the number of answers.
        for (int i = 0; i < 3; ++i) {
            const Parlune::UI::ChatButton& button = Button(i);
            if (button.GetGameObject().ActiveInHierarchy() && button.Button().Interactable() &&
                !button.Text().GetText().empty()) {
                labels.push_back(button.Text().GetText());
            }
        }
        return labels;
    }
    // Frames until answers are offered or the character has gone offline.
    bool WaitForAnswersOrTheEnd() {
        // True does not say which of the two happened, so a caller that needs to know asks
        // IsOnline again. The limit of 1800 frames turns a stalled chat into a failure instead of
        // a hang.
        return FramesUntil([this] { return !Offered().empty() || !npc->IsOnline(); }, 1800);
    }
    // Returns copies, so a list taken before a restart can still be compared after it.
    std::vector<std::string> HistoryTexts() {
        std::vector<std::string> texts;
        for (const auto& row : History().Data()) {
            texts.push_back(row.RawString);
        }
        return texts;
    }
    // The history row showing the photo, when it is in view.
    Parlune::UI::ChatMessage* PhotoRow(const std::string& address) {
        const auto& rows = History().Data();
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string line = rows[i].RawString;
            // With nothing but blanks in the line, find_last_not_of gives npos, and npos + 1 wraps
            // to 0, so the whole string is erased rather than an exception thrown.
            line.erase(line.find_last_not_of(" \r\n") + 1); // a line of the story ends with its newline
            // The space before the address makes it match as a whole word at the end: "&ShowImage
            // MIRA-SOLLEN-01" fits the paid photo, while "&ShowImage MIRA-SOLLEN-01-FREE" does
            // not.
            if (rows[i].ContainsImage() && line.ends_with(" " + address)) {
                // The position in the adapter's data is also the list's row number. A row that has
                // no cell at the moment gives null here, which callers take as "not in view" and
                // try again after the next answer.
                Engine::GameObject* cell =
                    History().GetGameObject().GetComponent<Lists::VariableHeightList>()->CellAt(static_cast<int>(i));
                return cell != nullptr ? cell->GetComponent<Parlune::UI::ChatMessage>() : nullptr;
            }
        }
        return nullptr;
    }
    // A tap through the UI's input path at the object's centre.
    bool TapOn(const Engine::GameObject& object) {
        Ui::Vector2 point;
        if (!Ui::EventSystem::ScreenCenterOf(object, point)) {
            ADD_FAILURE() << object.Name() << " is on no canvas";
            return false;
        }
        // Press and release go to the same point, found beforehand, with a frame after each so the
        // game runs between them. The true returned says that the tap was sent, not that this
        // object received it.
        Ui::EventSystem::PointerDown(point);
        Frame();
        Ui::EventSystem::PointerUp(point);
        Frame();
        return true;
    }
    // Gives a pointer into the list's own element, not a copy, so a caller can keep it and poll
    // IsUnlocked until the purchase arrives. A null list and an unknown key both give null.
    static const Parlune::Npc::NpcPhoto* Record(const Parlune::Types::PhotoList& photos, const std::string& key) {
        if (photos) {
            for (const auto& photo : *photos) {
                if (photo.Key() == key) {
                    return &photo;
                }
            }
        }
        return nullptr;
    }
    static std::string ClockText() { return Part<Ui::Text>("TxtOfflineClock").GetText(); }
    // The lines of the advert record in the data folder.
    std::vector<nlohmann::json> AdvertRecord() const {
        // One JSON value is read per line. A missing file gives an empty vector, which the caller
        // sees as an advert that was neither displayed nor rewarded.
        std::vector<nlohmann::json> lines;
        std::ifstream in(DataFolder() / Services::AdsMediation::RECORD_FILENAME);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    // These two are steps of the first test, not tests of their own: each needs the chat open and
    // its photo's row in view.
    void TheFreePhotoUncoversForNothingAndStaysInTheChat();
    void ThePaidPhotoIsBoughtOnItsCoverAndOpensTheGallery();

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
};

// A free photo's cover is a tap away: nothing to pay. Free photos are no gallery's, so the photo itself opens
// nothing.
void ChatEndToEndTest::TheFreePhotoUncoversForNothingAndStaysInTheChat() {
    Parlune::UI::ChatMessage* row = PhotoRow(FREE_PHOTO);
    ASSERT_NE(row, nullptr) << "the free photo is not in view";
    Engine::GameObject& cover = row->Blurred()->GetGameObject();
    ASSERT_TRUE(cover.ActiveInHierarchy());
    EXPECT_FALSE(cover.Find("PricePanel")->ActiveSelf()) << "a free photo has no price";
    const int gems = app->Context().Gems->Count();
    ASSERT_TRUE(TapOn(cover));
    ASSERT_TRUE(FramesUntil([&cover] { return !cover.ActiveSelf(); }, 30)) << "the cover stayed";
    // The unlocking has to reach the character's record too, not just the cover on screen. Free
    // photos are kept in a list apart from the paid ones.
    const auto* record = Record(npc->FreePhotos(), row->Blurred()->PhotoKey());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsUnlocked());
    EXPECT_EQ(app->Context().Gems->Count(), gems);

    ASSERT_TRUE(TapOn(row->PhotoImage()->GetGameObject()));
    // Gives an overlay time to open, so that the two checks below could catch one.
    Frames(2);
    EXPECT_EQ(Current(), GameScreenId::Chat);
    EXPECT_FALSE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::NpcPhoto));
}

// The paid photo's price button buys it out of the wallet; the photo then opens in the gallery, and back.
void ChatEndToEndTest::ThePaidPhotoIsBoughtOnItsCoverAndOpensTheGallery() {
    Parlune::UI::ChatMessage* row = PhotoRow(PAID_PHOTO);
    ASSERT_NE(row, nullptr) << "the paid photo is not in view";
    Parlune::UI::BlurredImage& cover = *row->Blurred();
    ASSERT_TRUE(cover.GetGameObject().ActiveInHierarchy());
    const auto* remote = Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>();
    ASSERT_NE(remote, nullptr);
    // The price comes from the same function and configuration as the game's, so a changed price
    // does not break the test. It must be above zero, or the wallet check below would pass without
    // a purchase.
    const int price = Parlune::UI::BlurredImage::GetPhotoPrice(remote->ConfigData(), cover.PhotoKey());
    ASSERT_GT(price, 0);
    const int gems = app->Context().Gems->Count();
    Engine::GameObject* buy = cover.GetGameObject().Find("PricePanel/BtnBuy");
    ASSERT_TRUE(buy != nullptr && buy->ActiveInHierarchy()) << "no price to tap";
    ASSERT_TRUE(TapOn(*buy));
    const auto* record = Record(npc->Photos(), cover.PhotoKey());
    ASSERT_NE(record, nullptr);
    // The purchase may take some frames, so the wallet and the cover are checked after the record
    // reports it.
    ASSERT_TRUE(FramesUntil([record] { return record->IsUnlocked(); }, 30)) << "the photo stayed locked";
    EXPECT_EQ(app->Context().Gems->Count(), gems - price);
    EXPECT_FALSE(cover.GetGameObject().ActiveSelf());

    ASSERT_TRUE(TapOn(row->PhotoImage()->GetGameObject()));
    ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->IsScreenOverlay(GameScreenId::NpcPhoto); }, 30));
    // The overlay can be up before its picture has arrived, hence a second wait, on the sprite's
    // name.
    ASSERT_TRUE(FramesUntil([] {
        const auto& sprite = Part<Ui::Image>("SelectedImage").Sprite();
        return sprite != nullptr && sprite->Name == PAID_PHOTO;
    })) << "the gallery does not show the photo tapped";
    // Looked up below Gallery, so that a button of the same name on another screen is not tapped.
    Engine::GameObject* back = FindNamed("Gallery")->Find("BtnBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(TapOn(*back));
    Frames(2);
    EXPECT_FALSE(ScreenManager::Instance()->IsScreenOverlay(GameScreenId::NpcPhoto));
    EXPECT_EQ(Current(), GameScreenId::Chat);
}

TEST_F(ChatEndToEndTest, TheFirstChapterIsPlayedToItsEndAndAnAdvertTakesAnHourOffTheWait) {
    // The chat screen set her chapter, the view and the history up.
    auto& model = Part<InkStoryModel>("InkStoryModel");
    EXPECT_TRUE(model.HasStory());
    EXPECT_EQ(model.StoryName(), "MIRA-SOLLEN-CH1");
    EXPECT_TRUE(FindNamed("InkStoryView")->ActiveSelf());
    EXPECT_FALSE(History().NpcFileName().empty());

    const auto* remote = Parlune::Core::ServiceLocator::GetService<Parlune::Remote::IRemoteConfig>();
    ASSERT_NE(remote, nullptr);
    bool extraTaken = false, freeSeen = false, paidBought = false;
    int answers = 0;
    while (npc->IsOnline()) {
        ASSERT_TRUE(WaitForAnswersOrTheEnd()) << "the chat stopped after " << answers << " answers";
        // The wait also ends when the chapter does, and then there is no answer left to tap.
        if (!npc->IsOnline()) {
            break;
        }
        Frames(15); // the list's scroll to its last row settles
        if (!freeSeen && PhotoRow(FREE_PHOTO) != nullptr) {
            ASSERT_NO_FATAL_FAILURE(TheFreePhotoUncoversForNothingAndStaysInTheChat());
            freeSeen = true;
        }
        // Held back until the extra answer has been sent, so the two purchases come in a fixed
        // order and neither disturbs the other's gem count.
        if (extraTaken && !paidBought && PhotoRow(PAID_PHOTO) != nullptr) {
            ASSERT_NO_FATAL_FAILURE(ThePaidPhotoIsBoughtOnItsCoverAndOpensTheGallery());
            paidBought = true;
        }
        // The extra answer once it is offered, else the first one.
        int chosen = 0;
        // If the third of three answers is the extra one, chosen becomes 2 and "ChatButton2" is
        // tapped. Once it has been taken, chosen stays 0.
        for (int i = 0; i < static_cast<int>(Offered().size()); ++i) {
            if (Button(i).IsExtraPayed && !extraTaken) {
                chosen = i;
            }
        }
        // Read from the chosen button rather than from the loop, because a first answer can be an
        // extra one as well and its charge is then checked too.
        const bool extra = Button(chosen).IsExtraPayed;
        const int gems = app->Context().Gems->Count();
        // Gems and rows are both counted before the tap. The charge is due when the answer becomes
        // a new history row: the count must still be unchanged right after the tap, and lower by
        // the price once the history has grown.
        const size_t rows = History().Data().size();
        ASSERT_TRUE(Tap("ChatButton" + std::to_string(chosen)));
        ++answers;
        if (extra) {
            EXPECT_EQ(app->Context().Gems->Count(), gems) << "the extra answer was charged at the tap";
            ASSERT_TRUE(FramesUntil([&] { return History().Data().size() > rows; }, 60));
            EXPECT_EQ(app->Context().Gems->Count(), gems - remote->ConfigData().ExtraAnswerPrice())
                << "the extra answer was not charged as it was sent";
            extraTaken = true;
        }
        // Ends the loop for a story that runs in circles; the twentieth answer fails.
        ASSERT_LT(answers, 20) << "the chapter never ends";
    }
    // A chapter could end without ever offering the extra answer or showing a photo, and the
    // checks inside the loop would then have been skipped unnoticed.
    EXPECT_TRUE(extraTaken && freeSeen && paidBought) << extraTaken << freeSeen << paidBought;

    // The chapter's end: she is away for her six hours, the answers give way to the empty bar.
    Frames(3);
    EXPECT_EQ(npc->StoryProgress(), 1);
    // Game time stands still in the harness: the whole wait shows.
    EXPECT_EQ(ClockText(), "Mira Sollen is offline 06:00:00");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Button(i).GetGameObject().ActiveInHierarchy()) << i;
    }
    EXPECT_TRUE(FindNamed("FakeButton")->ActiveInHierarchy());
    ASSERT_TRUE(FindNamed("BtnMinusOneHour")->ActiveInHierarchy());

    // The chapter-end popup over the chat, collected first.
    ASSERT_TRUE(FindNamed("ChapterEndPopup")->Find("UiRoot")->ActiveSelf());
    Frames(30);
    ASSERT_TRUE(Tap("BtnCollectNew"));
    // The popup has to be gone before the tap on the advert button of the chat beneath it.
    ASSERT_TRUE(FramesUntil([] { return !FindNamed("ChapterEndPopup")->Find("UiRoot")->ActiveSelf(); }, 60));

    // The minus-one-hour advert, watched to its end.
    auto* ads = Parlune::Core::ServiceLocator::GetService<Parlune::Advertisement::IAdsService>();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardedReady(); })) << "no rewarded advert loaded";
    // Taken before the tap, as the reward is recognised by this time changing.
    const Engine::DateTime back = npc->BackToOnlineTime();
    ASSERT_TRUE(Tap("BtnMinusOneHour"));
    ASSERT_TRUE(Services::AdsMediation::Instance().Showing().has_value()) << "no advert on screen";
    ASSERT_TRUE(FramesUntil([&] { return npc->BackToOnlineTime() != back; }, 600)) << "no reward";
    // The earlier time is subtracted from the old one, so a positive 3600 means that she returns
    // exactly one hour sooner.
    EXPECT_EQ((back - npc->BackToOnlineTime()).TotalSeconds(), 3600.0);
    Frames(31); // the clock's next tick
    EXPECT_EQ(ClockText(), "Mira Sollen is offline 05:00:00");
    bool displayed = false, rewarded = false;
    // The flags gather over all lines, so the order of the records does not matter, and a key
    // missing from a line counts as an empty text.
    for (const nlohmann::json& line : AdvertRecord()) {
        displayed |= line.value("call", "") == "show" && line.value("kind", "") == "rewarded" &&
                     line.value("outcome", "") == "displayed";
        rewarded |= line.value("call", "") == "reward" && line.value("kind", "") == "rewarded";
    }
    EXPECT_TRUE(displayed && rewarded) << "the advert record lacks the show";
}

// Left half-way and the game started again from its files, the chat goes on where it was.
TEST_F(ChatEndToEndTest, AChapterLeftHalfWayGoesOnAfterARestart) {
    ASSERT_TRUE(WaitForAnswersOrTheEnd());
    const std::vector<std::string> first = Offered();
    ASSERT_GE(first.size(), 2u) << "the chapter does not open with a choice";
    ASSERT_TRUE(Tap("ChatButton0"));
    ASSERT_TRUE(WaitForAnswersOrTheEnd());
    const std::vector<std::string> next = Offered();
    ASSERT_FALSE(next.empty());
    // Without this difference a story that began anew after the restart would offer the same
    // answers and pass the last check.
    ASSERT_NE(next, first);
    const std::vector<std::string> rows = HistoryTexts();
    ASSERT_GE(rows.size(), 4u) << "a few lines and one answer";

    // From here on npc still points to the record found before the restart, so the steps below ask
    // the new app's context and the screen instead.
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
    Frames(5);
    ASSERT_TRUE(Tap("BtnChat"));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::MatchList; }, 30));
    const auto* list = FindNamed("ActiveChatList")->GetComponent<Lists::RecyclingList>();
    ASSERT_EQ(list->VisibleCells().size(), 1u) << "her chat is not in the list";
    // A visible cell is a pair whose second part is the object to tap.
    ASSERT_TRUE(TapOn(*list->VisibleCells().front().second));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Chat; }, 30));
    ASSERT_EQ(app->Context().SelectedNpc->NpcName(), CHARACTER);

    ASSERT_TRUE(FramesUntil([this] { return !Offered().empty(); }, 300)) << "no answer offered";
    // Equal texts rule out lines lost or added twice while loading. The list's own row count is
    // compared as well, since the adapter's data could be right while the list shows another
    // number of rows.
    EXPECT_EQ(HistoryTexts(), rows);
    EXPECT_EQ(History().GetGameObject().GetComponent<Lists::VariableHeightList>()->RowCount(),
              static_cast<int>(rows.size()));
    EXPECT_EQ(Offered(), next) << "the story did not go on where it was left";
}

} // namespace
