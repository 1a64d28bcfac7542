#ifdef PARLUNE_DEVTOOLS

#include "app/PlayRun.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "platform/engine/ProcessState.h"
#include "tests/app/AppHarness.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace {

using Saves = std::map<std::string, std::string>;

// Under the sanitizers the game runs many times slower: there the path is played headless, for what the sanitizers
// look for, and its pictures are drawn and checked in the normal build only.
#ifdef __SANITIZE_ADDRESS__
constexpr bool DRAWN = false;
#else
constexpr bool DRAWN = true;
#endif

// The play script of a new player's first minutes (tests/e2e/first-five-minutes.play), played off screen from a
// fresh data folder with the sample content and the culture asked for consent, over three launches of the game;
// then the shots it took, its record and the saves each launch left are checked. The script's own steps check the
// screens as it goes; this test checks what a person would look at in the pictures and the dumps, the gem account
// and the typing times against the values the game runs on (the built-in ones: nothing is fetched), the saves, and
// the analytics record.
class FirstFiveMinutesTest : public Testing::AppHarness {
protected:
    // The moments a person would want to see, in the order the script plays them.
    static constexpr std::array STORYBOARD = {"consent",
                                              "companion-pick",
                                              "welcome",
                                              "mid-drag",
                                              "match",
                                              "typing-row",
                                              "liked",
                                              "free-photo-open",
                                              "offer",
                                              "chat-master",
                                              "extra-paid",
                                              "paid-photo-covered",
                                              "gallery-unlocked",
                                              "chapter-end",
                                              "after-advert",
                                              "lock",
                                              "back-online-list",
                                              "date-start",
                                              "date-dome",
                                              "chapter2-end",
                                              "store",
                                              "purchased"};

    static std::filesystem::path Script() {
        return std::filesystem::path(PARLUNE_SOURCE_DIR) / "tests" / "e2e" / "first-five-minutes.play";
    }
    std::filesystem::path Shots() const { return Folder() / "shots"; }

    nlohmann::json Dump(const std::string& shot) const {
        std::ifstream in(Shots() / (shot + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The shot's element whose path ends with `path` (the shown one when several do); null when there is none.
    nlohmann::json Element(const std::string& shot, const std::string& path) const {
        nlohmann::json found;
        const nlohmann::json dump = Dump(shot);
        for (const nlohmann::json& element : dump["elements"]) {
            const std::string full = element["path"];
            if ((full == path || full.ends_with("/" + path)) && (found.is_null() || element["alpha"] > 0.0)) {
                found = element;
            }
        }
        return found;
    }
    std::vector<nlohmann::json> Record() const {
        std::vector<nlohmann::json> steps;
        std::ifstream in(Shots() / "play.jsonl");
        for (std::string line; std::getline(in, line);) {
            steps.push_back(nlohmann::json::parse(line));
        }
        return steps;
    }
    // A picture that shows something: more than a handful of colours.
    static bool ShowsSomething(const Testing::Picture& picture) {
        std::set<uint32_t> colours;
        for (int y = 0; y < picture.Height(); y += 16) {
            for (int x = 0; x < picture.Width(); x += 16) {
                colours.insert(picture.At(x, y));
            }
        }
        return colours.size() > 8;
    }
    // The mean colour of a dumped element's rectangle (canvas units, y up) in the shot's picture.
    struct Colour {
        double R = 0, G = 0, B = 0;
        double DistanceTo(const Colour& other) const {
            return std::sqrt((R - other.R) * (R - other.R) + (G - other.G) * (G - other.G) +
                             (B - other.B) * (B - other.B));
        }
    };
    static Colour MeanOf(const Testing::Picture& picture, const nlohmann::json& rect) {
        const double scale = picture.Width() / CANVAS_WIDTH;
        const int left = static_cast<int>(rect[0].get<double>() * scale);
        const int width = static_cast<int>(rect[2].get<double>() * scale);
        const int height = static_cast<int>(rect[3].get<double>() * scale);
        const int top = picture.Height() - static_cast<int>(rect[1].get<double>() * scale) - height;
        Colour mean;
        int count = 0;
        for (int y = std::max(0, top); y < std::min(picture.Height(), top + height); y += 2) {
            for (int x = std::max(0, left); x < std::min(picture.Width(), left + width); x += 2) {
                const uint32_t pixel = picture.At(x, y);
                mean.R += (pixel >> 16) & 0xFF;
                mean.G += (pixel >> 8) & 0xFF;
                mean.B += pixel & 0xFF;
                ++count;
            }
        }
        if (count > 0) {
            mean.R /= count;
            mean.G /= count;
            mean.B /= count;
        }
        return mean;
    }
    // Whether the element's rectangle is drawn: it is not one flat colour.
    static bool Drawn(const Testing::Picture& picture, const nlohmann::json& rect) {
        const double scale = picture.Width() / CANVAS_WIDTH;
        std::set<uint32_t> colours;
        const int left = static_cast<int>(rect[0].get<double>() * scale);
        const int width = static_cast<int>(rect[2].get<double>() * scale);
        const int height = static_cast<int>(rect[3].get<double>() * scale);
        const int top = picture.Height() - static_cast<int>(rect[1].get<double>() * scale) - height;
        for (int y = std::max(0, top); y < std::min(picture.Height(), top + height); y += 3) {
            for (int x = std::max(0, left); x < std::min(picture.Width(), left + width); x += 3) {
                colours.insert(picture.At(x, y));
            }
        }
        return colours.size() > 1;
    }
    static constexpr double CANVAS_WIDTH = 720.0;

    static std::string Value(const Saves& saves, const std::string& key) {
        const auto found = saves.find(key);
        return found == saves.end() ? std::string() : nlohmann::json::parse(found->second)["value"].dump();
    }
    static nlohmann::json Mira(const Saves& saves) {
        const nlohmann::json records = nlohmann::json::parse(saves.at("NpcSet.sav/NpcList"))["value"];
        for (const nlohmann::json& record : records) {
            if (record["Name"] == "Mira Sollen") {
                return record;
            }
        }
        return nullptr;
    }
    // Her history's rows as the launch left them; none, failing the test, when it left no history.
    static std::vector<std::string> History(const Saves& saves, const char* launch) {
        const auto found = saves.find("@Mira Sollen/SaveInfo");
        if (found == saves.end()) {
            ADD_FAILURE() << "after the " << launch << " launch her history holds nothing";
            return {};
        }
        const std::string text = nlohmann::json::parse(found->second)["value"];
        return nlohmann::json::parse(text)["Messages"].get<std::vector<std::string>>();
    }
    static int Count(const std::vector<std::string>& rows, const std::string& prefix) {
        return static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.starts_with(prefix); }));
    }
};

TEST_F(FirstFiveMinutesTest, ANewPlayerPlaysHerFirstChaptersADateAndTheStoreOverThreeLaunches) {
    options.Culture = "de-DE";
    options.Offscreen = DRAWN;
    options.Headless = !DRAWN;
    options.Screenshot.clear();
    options.PlayScript = Script();
    options.ShotFolder = Shots();
    std::vector<Saves> launches;
    ASSERT_EQ(Parlune::App::PlayRun::Play(options, [&](int) { launches.push_back(DecryptedSaves(DataFolder())); }), 0)
        << "the script's failing step is in the log above";
    Engine::ProcessState::ResetAll();
    ASSERT_EQ(launches.size(), 3u) << "the script restarts the game twice";
    const Parlune::Remote::RemoteConfigData config = Parlune::Remote::RemoteConfigDefaults::LiveRecord();

    // The storyboard of the README: the named moments in the order played, at half size, kept when asked for.
    if (const char* keep = std::getenv("PARLUNE_SCREENSHOT_DIR"); keep != nullptr && DRAWN) {
        const std::filesystem::path board = std::filesystem::path(keep) / "first-five-minutes";
        std::filesystem::create_directories(board);
        int number = 0;
        for (const char* moment : STORYBOARD) {
            char name[96];
            std::snprintf(name, sizeof name, "%02d-%s.png", ++number, moment);
            EXPECT_TRUE(Testing::Picture(Shots() / (std::string(moment) + ".png")).SaveHalfSize(board / name))
                << moment;
        }
    }

    // Every moment the script named is drawn and dumped.
    size_t drawn = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Shots())) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        ++drawn;
        SCOPED_TRACE(entry.path().filename().string());
        const Testing::Picture picture(entry.path());
        ASSERT_TRUE(picture.Loaded());
        EXPECT_TRUE(ShowsSomething(picture));
        EXPECT_TRUE(Dump(entry.path().stem().string()).contains("elements"));
    }
    EXPECT_EQ(drawn > 0, DRAWN);

    // The consent question covers the onboarding: its answer is reached, the skip below it is not.
    EXPECT_EQ(Element("consent", "BtnAgree")["reached"], true);
    EXPECT_EQ(Element("consent", "OnBoardingBtnSkip")["reached"], false);
    // The companion question, then the man's companion in the picture.
    EXPECT_EQ(Element("companion-question", "OnBoardingNpcSprite")["sprite"], "VelnaWave");
    EXPECT_EQ(Element("companion-pick", "OnBoardingNpcSprite")["sprite"], "HappyTorvo");
    // The welcome popup greets by name with the greeting bonus of the values the game runs on.
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/TxtHeader")["text"], "Welcome, Robin!");
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/RewardRow/TexCount")["text"],
              std::to_string(config.GreetingBonus()));
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/BtnCollect")["reached"], true);
    // Mira in front, reached; the match shows her avatar, no close button, and its button reached.
    EXPECT_EQ(Element("cards", "Deck/ActiveCard/TxtName")["reached"], true);
    EXPECT_EQ(Element("match", "MatchScreen/MatchCard/ImgMatch")["sprite"], "Mira-Sollen");
    EXPECT_TRUE(Element("match", "MatchScreen/BtnClose").is_null());
    EXPECT_EQ(Element("match", "MatchScreen/BtnMatch")["reached"], true);
    EXPECT_EQ(Element("chat", "ChatHeader/TxtName")["text"], "Mira Sollen");
    // The typing row; the free photo's cover has no price, the paid one names it; covers off once opened.
    EXPECT_EQ(Element("typing-row", "MessageContentPanel/TxtAnimatedPoints")["reached"], true);
    EXPECT_TRUE(Element("free-photo-covered", "Photo/BlurredImage/PricePanel").is_null());
    EXPECT_EQ(Element("free-photo-covered", "Photo/BlurredImage/Lock")["alpha"], 1.0);
    EXPECT_TRUE(Element("free-photo-open", "Photo/BlurredImage").is_null());
    EXPECT_EQ(Element("paid-photo-covered", "PricePanel/TxtPrice")["text"], std::to_string(config.PhotoPrice()));
    EXPECT_TRUE(Element("paid-photo-open", "Photo/BlurredImage").is_null());
    EXPECT_EQ(Element("extra-paid", "ChatButton2/PayedRoot/TxtPrice")["text"],
              std::to_string(config.ExtraAnswerPrice()));
    EXPECT_EQ(Element("paid-answer", "PayedRoot/TxtPrice")["text"], std::to_string(config.AnswerPrice()));
    // The challenge's first day is ready, the others locked; the chapter end offers more for an advert; her clock.
    EXPECT_EQ(Element("chat-master", "Content/Day1/TxtGemCount")["text"],
              std::to_string(config.ChatMasterChallengeValues().at(0)));
    EXPECT_EQ(Element("chat-master", "Content/Day2/Locked")["reached"], true);
    EXPECT_EQ(Element("chapter-end", "RewardRow/TxtRewardCount")["text"], std::to_string(config.ChapterEndReward()));
    EXPECT_EQ(Element("chapter-end", "BtnGetMore")["reached"], true);
    const std::string clock = Element("chapter-end", "ChatHeader/TxtOfflineClock")["text"];
    EXPECT_TRUE(std::regex_match(clock, std::regex("Mira Sollen is offline 00:04:5[0-9]"))) << clock;
    EXPECT_EQ(Element("after-advert", "TxtViewHeader")["text"], "Mira Sollen is offline. Why wait?");
    EXPECT_TRUE(Element("back-to-swiping-2", "BtnGotIt").is_null() ||
                Element("back-to-swiping-2", "BtnGotIt")["reached"] == false)
        << "the advice, once confirmed, is not given again";
    // The lock over the deck; the match list after her time: online with the unread dot; the chat badge.
    EXPECT_EQ(Element("lock", "BtnBuyProfiles/TxtUnlockPrice")["text"], "30");
    EXPECT_EQ(Element("lock", "ActiveCard/TxtName")["text"], "Perla Quenby, 34");
    EXPECT_TRUE(Element("back-online-cards", "DeckLock/BlockerBuy").is_null() ||
                Element("back-online-cards", "DeckLock/BlockerBuy")["reached"] == false);
    EXPECT_EQ(Element("back-online-cards", "NotifyChat/TxtNotifyChatCount")["text"], "1");
    EXPECT_TRUE(Element("back-online-cards", "BtnSelect/NotifyProfile").is_null())
        << "the card badge stays off while the cards are shown";
    EXPECT_EQ(Element("back-online-list", "ActiveChatCell/BtnSelect/BadgeOnline/TxtOnline")["text"], "Online");
    EXPECT_EQ(Element("back-online-list", "ActiveChatCell/BtnSelect/NotifyRoot")["reached"], true);
    // The date's scenes as the story set them, and its paid choice with its badge.
    EXPECT_EQ(Element("date-start", "DatingView/Background")["sprite"], "ObservatoryRoof");
    EXPECT_EQ(Element("date-start", "DatingView/NpcSprite")["sprite"], "MiraCoat");
    EXPECT_EQ(Element("date-dome", "DatingView/Background")["sprite"], "ObservatoryDome");
    EXPECT_EQ(Element("date-laugh", "DatingView/NpcSprite")["sprite"], "MiraLaugh");
    // The store: the daily reward of the first day, its countdown; the pack's gems.
    EXPECT_EQ(Element("store", "DailyBanner/TxtReward")["text"], std::to_string(config.DailyRewardList().at(0)));
    EXPECT_TRUE(
        Element("daily-collected", "DailyBanner/Clock/TxtTime")["text"].get<std::string>().starts_with("23:59"));
    const int pack = std::stoi(Element("store", "Pack_gems_100/TxtCount")["text"].get<std::string>());

    // In the pictures: the covered photo clearly differs from the opened one, and each photo's rectangle is drawn.
    if (DRAWN) {
        const Testing::Picture covered(Shots() / "paid-photo-covered.png");
        const Testing::Picture open(Shots() / "paid-photo-open.png");
        const nlohmann::json coveredRect = Element("paid-photo-covered", "MessageContentPanel/Photo")["rect"];
        const nlohmann::json openRect = Element("paid-photo-open", "MessageContentPanel/Photo")["rect"];
        EXPECT_TRUE(Drawn(covered, coveredRect));
        EXPECT_TRUE(Drawn(open, openRect));
        EXPECT_GT(MeanOf(covered, coveredRect).DistanceTo(MeanOf(open, openRect)), 20.0);
        // The gallery's large photo matches the one opened in the chat.
        const Testing::Picture gallery(Shots() / "gallery-unlocked.png");
        EXPECT_LT(MeanOf(gallery, Element("gallery-unlocked", "Gallery/SelectedImage")["rect"])
                      .DistanceTo(MeanOf(open, openRect)),
                  20.0);
        const Testing::Picture roof(Shots() / "date-start.png");
        const Testing::Picture dome(Shots() / "date-dome.png");
        const nlohmann::json stage = Element("date-start", "DatingView/Background")["rect"];
        EXPECT_GT(MeanOf(roof, stage).DistanceTo(MeanOf(dome, stage)), 5.0) << "the location changed";
        for (const auto& [shot, path] :
             std::vector<std::pair<std::string, std::string>>{{"match", "MatchScreen/BtnMatch"},
                                                              {"chapter-end", "ChapterEndPopup/UiRoot/Content"},
                                                              {"lock", "DeckLock/BlockerBuy/LockCard"},
                                                              {"store", "DailyBanner"},
                                                              {"purchase-dialog", "PurchaseDialogCard"}}) {
            EXPECT_TRUE(Drawn(Testing::Picture(Shots() / (shot + ".png")), Element(shot, path)["rect"]))
                << shot << " " << path;
        }
    }

    // The gem account: at each named moment the wallet holds the start plus every grant minus every spend so far.
    const int greeting = config.GreetingBonus();
    const int day1 = config.ChatMasterChallengeValues().at(0);
    const int chapterEnd = config.ChapterEndReward();
    const std::vector<std::pair<std::string, int>> account = {
        {"welcome", 0},
        {"cards", greeting},
        {"free-photo-open", greeting},
        {"typing", greeting},
        {"chat-master", greeting},
        {"day1-collected", greeting + day1},
        {"extra-paid", greeting + day1},
        {"extra-paid-again", greeting + day1},
        {"extra-paid-sent", greeting + day1 - config.ExtraAnswerPrice()},
        {"gallery-covered", greeting + day1 - config.ExtraAnswerPrice()},
        {"gallery-unlocked", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice()},
        {"after-advert", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd},
        {"lock", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd},
        {"relation", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd},
        {"paid-answer", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd +
                            config.RelationUpReward()},
        {"date-start", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd +
                           config.RelationUpReward() - config.AnswerPrice()},
        {"date-laugh", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 2 * chapterEnd +
                           config.RelationUpReward() - config.AnswerPrice() - config.DatingAnswerPrice()},
        {"back-to-swiping-2", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 3 * chapterEnd +
                                  config.RelationUpReward() - config.AnswerPrice() - config.DatingAnswerPrice()},
        {"daily-collected", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 3 * chapterEnd +
                                config.RelationUpReward() - config.AnswerPrice() - config.DatingAnswerPrice() +
                                config.DailyRewardList().at(0)},
        {"purchased", greeting + day1 - config.ExtraAnswerPrice() - config.PhotoPrice() + 3 * chapterEnd +
                          config.RelationUpReward() - config.AnswerPrice() - config.DatingAnswerPrice() +
                          config.DailyRewardList().at(0) + pack},
    };
    for (const auto& [shot, gems] : account) {
        EXPECT_EQ(Dump(shot)["balance"], gems) << "at " << shot;
    }
    const int finalGems = account.back().second;
    EXPECT_EQ(Element("store", "GemCounter/TxtGemCount")["text"], std::to_string(account[account.size() - 3].second))
        << "the balance shown";
    EXPECT_EQ(Element("purchased", "GemCounter/TxtGemCount")["text"], std::to_string(finalGems));

    // Typing: from the typing row to the line, Delay + the raw line's UTF-16 length / SymbolsPerSecond, at most
    // 3 s, within a frame.
    const std::vector<std::string> typed = {
        "Mira: Wait, that's the wrong smiley. There is no sun. There is only cold.",
        "Mira: Also hello. I matched with you an hour ago and I've been too busy lying on my back to say so."};
    const std::vector<nlohmann::json> record = Record();
    int timed = 0;
    for (const std::string& raw : typed) {
        const std::string shown = raw.substr(std::string("Mira: ").size());
        for (const nlohmann::json& step : record) {
            if (step["step"] == "until text \"" + shown + "\" shown 10") {
                const double seconds = std::min(3.0, double(config.ChatTypingData().Delay) +
                                                         double(raw.size()) / config.ChatTypingData().SymbolsPerSecond);
                EXPECT_NEAR(step["ended"].get<double>() - step["started"].get<double>(), seconds, 1.0 / 60 + 1e-6)
                    << raw;
                ++timed;
            }
        }
    }
    EXPECT_EQ(timed, 2);

    // On disk after each launch.
    const Saves& first = launches[0];
    EXPECT_EQ(Value(first, "PlayerData.sav/PlayerName"), "\"Robin\"");
    EXPECT_EQ(Value(first, "PlayerData.sav/AvatarId"), "3");
    EXPECT_EQ(Value(first, "PlayerData.sav/GreetingGemsCollected"), "true");
    EXPECT_EQ(Value(first, "PlayerData.sav/GemCount"), std::to_string(greeting)) << "a fresh wallet plus the greeting";
    EXPECT_FALSE(Value(first, "Application/GDPR").empty());
    EXPECT_EQ(Value(first, "NpcSet.sav/LastShownNpcName"), "\"Tobin Ashgrove\"") << "Mira liked, Tobin next";
    EXPECT_EQ(Mira(first)["IsMatch"], true);
    EXPECT_EQ(Mira(first)["FreePhotos"][0]["IsUnlocked"], true);
    {
        // The line being typed at the quit is saved in place of the typing row, once.
        const std::vector<std::string> rows = History(first, "first");
        EXPECT_EQ(Count(rows, "Mira: Forty-one meteors since midnight."), 1);
        EXPECT_EQ(Count(rows, "Mira: Hi! Sorry, I'm typing with gloves on."), 1);
    }
    const Saves& second = launches[1];
    EXPECT_EQ(Value(second, "PlayerData.sav/GemCount"), std::to_string(greeting + day1))
        << "the extra-paid answer tapped but not sent is not charged";
    EXPECT_EQ(Value(second, "ChatMasterChallenge/LastCollectedIndex"), "0");
    EXPECT_EQ(Mira(second)["Relation"], Mira(first)["Relation"].get<int>() + 1)
        << "her relation kept over the first quit, and raised by the one liked answer of the second launch";
    EXPECT_EQ(Mira(second)["FreePhotos"][0]["IsUnlocked"], true) << "the opened free photo as before the quit";
    {
        const std::vector<std::string> rows = History(second, "second");
        EXPECT_EQ(Count(rows, "Player: Now? Talking to you."), 0);
        EXPECT_EQ(Count(rows, "Mira: Forty-one meteors since midnight."), 1);
    }
    const Saves& last = launches[2];
    EXPECT_EQ(Value(last, "PlayerData.sav/GemCount"), std::to_string(finalGems));
    EXPECT_EQ(Value(last, "NpcSet.sav/UniqueNpcShown"), "3");
    EXPECT_EQ(Value(last, "NpcSet.sav/LastShownNpcName"), "\"Perla Quenby\"");
    EXPECT_EQ(Value(last, "Application/IsFirstStart"), "false");
    EXPECT_EQ(Value(last, "Application/CollectedCount"), "1");
    EXPECT_EQ(Value(last, "Application/HasAnyPurchases"), "true");
    EXPECT_EQ(Value(last, "Application/FinishedDates"), R"({"Mira Sollen":1})");
    EXPECT_EQ(Value(last, "Application/IsChatAdsAdviceReceived"), "true");
    EXPECT_EQ(Value(last, "Application/Bloker_Is_Active"), "false") << "the deck lock released";
    EXPECT_NE(Value(last, "Application/DailyBannerRestartTime"), "0");
    EXPECT_EQ(Value(last, "ChatMasterChallenge/LastCollectedIndex"), "0");
    EXPECT_TRUE(Value(last, "ChatMasterChallenge/ChatMasterChallenge").starts_with("[[0,2]")) << "day 1 collected";
    EXPECT_EQ(Value(last, "Application/OfferPopupWasNotShownLastLaunch"), "true") << "the third launch skipped it";
    EXPECT_EQ(Value(last, "Application/HasNoAds"), "true");
    for (const char* achievement : {"GetMactches", "OpenFreePhotos", "BuyPhotos", "AttendDates", "CompleteDate",
                                    "CompleteFirstChapters", "CompleteTwoDatesWithOneNpc", "FillLoveScales"}) {
        EXPECT_EQ(Value(last, std::string("Achievements/") + achievement + " Total Value"), "1") << achievement;
    }
    EXPECT_EQ(Value(last, "Achievements/SelectPremiumOptions Total Value"), "3")
        << "the extra-paid and the paid answer, the paid date choice";
    EXPECT_EQ(Mira(last)["StoryProgress"], 2);
    // Her chapters' story states, each with the fingerprint of the story it was saved from.
    for (const char* chapter : {"MIRA-SOLLEN-CH1", "MIRA-SOLLEN-CH2"}) {
        EXPECT_NE(Value(last, std::string("Story.sav/") + chapter).find("inkSaveVersion"), std::string::npos)
            << chapter;
        EXPECT_FALSE(Value(last, std::string("Story.sav/") + chapter + ".Fingerprint").empty()) << chapter;
    }
    EXPECT_NE(Mira(last)["BackToOnlineTime"], 0) << "offline after her second chapter";
    bool bought = false;
    const nlohmann::json photos = Mira(last)["Photos"];
    for (const nlohmann::json& photo : photos) {
        bought = bought || (photo["Key"] == "01" && photo["IsUnlocked"] == true);
    }
    EXPECT_TRUE(bought) << photos.dump();
    {
        // Every row of her history once: the line typed at the first quit and the answer of the second included.
        const std::vector<std::string> rows = History(last, "third");
        EXPECT_EQ(Count(rows, "Mira: Forty-one meteors since midnight."), 1);
        EXPECT_EQ(Count(rows, "Player: Now? Talking to you."), 1);
        EXPECT_EQ(Count(rows, "Mira: &ShowImage MIRA-SOLLEN-01\n"), 1);
        EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size() + 0u, rows.size() - 0u) << "no row twice";
        EXPECT_EQ(Count(rows, "Player: Then I'll see you under Saturn."), 0)
            << "the answer that asks for the date goes into no history";
    }
    const nlohmann::json ledger = nlohmann::json::parse(last.at("PlayerData.sav/PurchaseLedger"))["value"];
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0]["ProductId"], "gems_100");

    // The analytics record tells the same story, in the order of the steps.
    std::vector<std::string> events;
    std::ifstream analytics(DataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["call"] != "event" || event["name"].get<std::string>().ends_with("_debug")) {
            continue;
        }
        std::string text = event["name"];
        for (const nlohmann::json& property : event.value("properties", nlohmann::json::array())) {
            text += " " + property["value"].dump();
        }
        events.push_back(text);
    }
    // Her card is dealt (and so shown) while the onboarding plays over the deck, before its first state.
    const std::vector<std::string> expected = {"first_start",
                                               "npc_showed \"Mira Sollen\"",
                                               "onboarding \"Start\"",
                                               "onboarding \"PickMan\"",
                                               "onboarding \"End\"",
                                               "npc_swiped \"Mira Sollen\" true",
                                               "npc_showed \"Tobin Ashgrove\"",
                                               "chapter_start \"Mira Sollen\" 1",
                                               "photo_bought \"Mira Sollen\" \"01\"",
                                               "chapter_end \"Mira Sollen\" 1",
                                               "ads_reward_received \"ChapterEnd\"",
                                               "npc_swiped \"Tobin Ashgrove\" false",
                                               "npc_showed \"Perla Quenby\"",
                                               "chapter_start \"Mira Sollen\" 2",
                                               "date_start \"Mira Sollen\"",
                                               "answer_bought_date \"Mira Sollen\" 2 \"Are you sure this isn't a "
                                               "sticker on the lens?\"",
                                               "date_end \"Mira Sollen\"",
                                               "chapter_end \"Mira Sollen\" 2",
                                               "store_buy \"gems_100\""};
    EXPECT_EQ(events, expected);
    // One purchase in the stand-in's record; her message delivered as a notification.
    std::ifstream purchases(DataFolder() / "purchases.jsonl");
    const std::string purchaseRecord((std::istreambuf_iterator<char>(purchases)), std::istreambuf_iterator<char>());
    EXPECT_NE(purchaseRecord.find("gems_100"), std::string::npos);
    std::ifstream notifications(DataFolder() / "notifications.jsonl");
    const std::string notificationRecord((std::istreambuf_iterator<char>(notifications)),
                                         std::istreambuf_iterator<char>());
    EXPECT_NE(notificationRecord.find(R"("event":"delivered")"), std::string::npos);
    EXPECT_NE(notificationRecord.find("Mira Sollen sent you a message."), std::string::npos);
    // The schedule as the steps left it: the daily reward's reminder, her next message, the challenge's next day.
    std::ifstream schedule(DataFolder() / "notifications.json");
    const nlohmann::json scheduled = nlohmann::json::parse(schedule)["scheduled"];
    std::set<std::string> titles;
    for (const nlohmann::json& notification : scheduled) {
        titles.insert(notification["title"].get<std::string>());
    }
    EXPECT_TRUE(titles.contains("Robin, You daily reward is available.")) << scheduled.dump();
    EXPECT_TRUE(titles.contains("Mira Sollen sent you a message.")) << scheduled.dump();
    EXPECT_TRUE(titles.contains("Robin, Your next chat master gems available. Collect!")) << scheduled.dump();
}

// Two headless runs of the whole path, each on a fresh folder, show and save the same: every dump, the record of
// the steps, and every save file of every launch once decrypted.
TEST_F(FirstFiveMinutesTest, TwoHeadlessRunsOfThePathShowAndSaveTheSame) {
    if (!DRAWN) {
        GTEST_SKIP() << "twice the path takes too long under the sanitizers; the normal build checks it";
    }
    options.Culture = "de-DE";
    options.Headless = true;
    options.Screenshot.clear();
    options.PlayScript = Script();
    struct Run {
        std::map<std::string, std::string> Files; // the shot folder's files by name
        std::vector<Saves> Launches;
    };
    auto play = [&](const std::string& name) {
        Run run;
        Engine::ProcessState::ResetAll();
        Parlune::App::AppOptions each = options;
        each.DataDir = Folder() / name;
        each.ShotFolder = Folder() / (name + "-shots");
        EXPECT_EQ(Parlune::App::PlayRun::Play(each, [&](int) { run.Launches.push_back(DecryptedSaves(each.DataDir)); }),
                  0)
            << name;
        Engine::ProcessState::ResetAll();
        for (const auto& entry : std::filesystem::directory_iterator(each.ShotFolder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            run.Files[entry.path().filename().string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return run;
    };
    const Run first = play("first");
    const Run second = play("second");
    ASSERT_EQ(first.Launches.size(), 3u);
    EXPECT_GT(first.Files.size(), 40u) << "every shot's dump and the record";
    for (const auto& [name, contents] : first.Files) {
        EXPECT_EQ(contents, second.Files.count(name) ? second.Files.at(name) : std::string()) << name;
    }
    EXPECT_EQ(first.Files.size(), second.Files.size());
    ASSERT_EQ(second.Launches.size(), first.Launches.size());
    for (size_t launch = 0; launch < first.Launches.size(); ++launch) {
        const Saves& one = first.Launches[launch];
        const Saves& other = second.Launches[launch];
        EXPECT_EQ(one.size(), other.size()) << "launch " << launch + 1;
        for (const auto& [key, value] : one) {
            EXPECT_EQ(value, other.count(key) ? other.at(key) : std::string())
                << "launch " << launch + 1 << ": " << key;
        }
    }
}

} // namespace

#endif
