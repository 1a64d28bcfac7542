// The shipped sample content, read the way the game reads it: the catalogue through the asset store with the
// data layer's loaders, every story played in our ink runtime, and the names that stories, dates and the
// roster use to find one another.
#include "ContentTesting.h"
#include "characters/photos/PhotoDataService.h"
#include "conversations/ChapterData.h"
#include "conversations/DatingData.h"
#include "conversations/LastDigitComparer.h"
#include "foundation/grammar/GlobalStrings.h"
#include "foundation/grammar/ParseTool.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/remote/RemoteValueParser.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

#include <gtest/gtest.h>

namespace {

using namespace ContentTesting;
using Parlune::GlobalStrings;
using Parlune::Chat::DatingData;
using Parlune::Tools::ChapterData;
using Parlune::Tools::ParseTool;

// A step bound far above the longest story: a walk that reaches it cycles.
constexpr int MAX_STEPS = 2000;

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

std::string PngProblem(const Assets::Texture* texture) {
    if (texture == nullptr) {
        return "no picture";
    }
    const auto& bytes = texture->Bytes;
    if (texture->Width <= 0 || texture->Height <= 0) {
        return "not a PNG (" + std::to_string(bytes.size()) + " bytes)";
    }
    // The end chunk last: a truncated file is caught as well.
    static constexpr uint8_t IEND[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    if (bytes.size() < sizeof(IEND) || !std::equal(std::begin(IEND), std::end(IEND), bytes.end() - sizeof(IEND))) {
        return "a PNG without its end chunk";
    }
    return {};
}
std::string PngProblem(const std::shared_ptr<const Assets::Sprite>& sprite) {
    return sprite ? PngProblem(sprite->Texture.get()) : "no picture";
}

// The character's name as chat photo addresses write it: spaces as '-', upper case.
std::string DashedUpper(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '-');
    return Upper(name);
}
// "00" .. "09", then the plain number.
std::string PhotoKey(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The asset store over content/, with the data layer's loaders and our readers of the image tables.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Engine::LogCapture log;
        ASSERT_TRUE(store.LoadCatalogue(ContentFolder() / "catalogue.json"));
        catalogueErrors = log.Count(Engine::LogLevel::Error);
        ChapterData::RegisterLoader(store, ContentFolder());
        DatingData::RegisterLoader(store, ContentFolder());
        RegisterImageTableLoaders(store, ContentFolder());
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    template <class T>
    Assets::AssetHandle<T> Load(const std::string& address) {
        return Await(store.LoadAssetAsync<T>(address));
    }
    // The first catalogue address of the type (the game wires its one chapter table and avatar table).
    static std::string AddressOfType(std::string_view type) {
        for (const auto& entry : ReadCatalogue()) {
            if (entry.Type == type) {
                return entry.Address;
            }
        }
        return {};
    }
    bool IsCatalogued(const std::string& address, std::string_view type) {
        auto locations = Await(store.LoadResourceLocationsAsync(address, type));
        const bool found = !locations.Locations().empty();
        locations.Release();
        return found;
    }
    std::string StoryText(const std::string& address) {
        auto story = Load<Assets::TextAsset>(address);
        return story.Succeeded() ? story.Asset()->Text : std::string();
    }
    // Every text the story can show or offer: the lines of every walk, the choices they met, and the texts of
    // the compiled story that no walk reached.
    static std::set<std::string> AllTexts(const std::string& json) {
        std::set<std::string> texts;
        auto add = [&](const StoryWalk& walk) {
            for (const auto& line : walk.Lines) {
                texts.insert(TrimEnd(line));
            }
            for (const auto& offered : walk.Offered) {
                texts.insert(offered.begin(), offered.end());
            }
        };
        for (const auto& [name, walk] : Walks(json, MAX_STEPS)) {
            add(walk);
        }
        try {
            CollectTexts(nlohmann::json::parse(json), texts);
        } catch (const nlohmann::json::exception&) {
        }
        return texts;
    }

    Assets::AssetStore& store = Assets::AssetStore::Instance();
    size_t catalogueErrors = 0;
};

// ---- The catalogue ----

using ContentCatalogueTest = ContentFixture;

TEST_F(ContentCatalogueTest, TheCatalogueLoadsWhole) {
    const auto entries = ReadCatalogue();
    ASSERT_FALSE(entries.empty()) << "content/catalogue.json has no \"assets\"";
    EXPECT_EQ(catalogueErrors, 0u) << "the store skipped catalogue entries";
    EXPECT_EQ(store.CatalogueSize(), entries.size());
}

TEST_F(ContentCatalogueTest, EveryEntryLoadsAsTheTypeItClaims) {
    struct Pending {
        std::string What;
        std::function<bool()> Done;
        std::function<std::string()> Problem;
    };
    const auto start = [&]<class T>(const CatalogueEntry& entry, std::function<std::string(const T&)> check) {
        auto handle = store.LoadAssetAsync<T>(entry.Address);
        return Pending{entry.Address + " (" + entry.Type + ", " + entry.File + ")",
                       [handle] { return handle.IsDone(); },
                       [handle, check] {
                           return handle.Succeeded() ? check(*handle.Asset()) : "does not load: " + handle.Error();
                       }};
    };
    const auto sprites = [](const std::vector<std::shared_ptr<const Assets::Sprite>>& list) {
        std::string problems;
        for (const auto& sprite : list) {
            if (const auto problem = PngProblem(sprite); !problem.empty()) {
                problems += (sprite ? sprite->Name : "an empty entry") + ": " + problem + "; ";
            }
        }
        return problems;
    };

    std::vector<Pending> loads;
    for (const auto& entry : ReadCatalogue()) {
        if (entry.Type == "TextAsset") {
            loads.push_back(start.operator()<Assets::TextAsset>(entry, [](const Assets::TextAsset& text) {
                if (text.Text.empty()) {
                    return std::string("is empty");
                }
                return nlohmann::json::accept(text.Text) ? std::string() : std::string("is not JSON");
            }));
        } else if (entry.Type == "Sprite") {
            loads.push_back(start.operator()<Assets::Sprite>(
                entry, [](const Assets::Sprite& sprite) { return PngProblem(sprite.Texture.get()); }));
        } else if (entry.Type == "Texture") {
            loads.push_back(start.operator()<Assets::Texture>(
                entry, [](const Assets::Texture& texture) { return PngProblem(&texture); }));
        } else if (entry.Type == "ChapterData") {
            loads.push_back(start.operator()<ChapterData>(entry, [](const ChapterData& data) {
                Engine::LogCapture quiet;
                std::string problems;
                for (const auto& problem : data.Validate()) {
                    problems += problem + "; ";
                }
                for (const auto& [npcName, chapters] : data.Chapters()) {
                    for (const auto& chapter : chapters) {
                        if (chapter && chapter->Text.empty()) {
                            problems += chapter->Name + " of " + npcName + " is empty; ";
                        }
                    }
                }
                return problems;
            }));
        } else if (entry.Type == "DatingData") {
            loads.push_back(start.operator()<DatingData>(entry, [sprites](const DatingData& date) {
                std::string problems;
                if (!date.DatingText() || date.DatingText()->Text.empty()) {
                    problems += "no story; ";
                }
                if (!date.InitialLocation() || !date.InitialNpcSprite()) {
                    problems += "no initial location or sprite; ";
                }
                return problems + sprites({date.InitialLocation(), date.InitialNpcSprite()}) +
                       sprites(date.Backgrounds()) + sprites(date.Npc());
            }));
        } else if (entry.Type == "AvatarData") {
            loads.push_back(
                start.operator()<Parlune::Npc::AvatarData>(entry, [entry](const Parlune::Npc::AvatarData& avatar) {
                    // The card avatar asset is named exactly like its character; its address adds " Avatar".
                    const std::string problem = PngProblem(avatar.CardAvatar());
                    return avatar.Name() + " Avatar" == entry.Address ? problem
                                                                      : "is named " + avatar.Name() + "; " + problem;
                }));
        } else if (entry.Type == "SmallAvatarData") {
            loads.push_back(start.operator()<Parlune::Npc::SmallAvatarData>(
                entry, [sprites](const Parlune::Npc::SmallAvatarData& table) {
                    std::vector<std::shared_ptr<const Assets::Sprite>> list;
                    for (const auto& [name, sprite] : table.SmallAvatars()) {
                        list.push_back(sprite);
                    }
                    return list.empty() ? std::string("is empty") : sprites(list);
                }));
        } else if (entry.Type == "PlayerAvatarData") {
            loads.push_back(start.operator()<Parlune::Player::PlayerAvatarData>(
                entry, [sprites](const Parlune::Player::PlayerAvatarData& portraits) {
                    return portraits.PlayerAvatars().empty() ? std::string("is empty")
                                                             : sprites(portraits.PlayerAvatars());
                }));
        } else {
            loads.push_back({entry.Address + " (" + entry.Type + ")", [] { return true; },
                             [] { return std::string("is of a type the game does not load"); }});
        }
    }
    ASSERT_FALSE(loads.empty());
    for (int frame = 0; frame < 10; ++frame) {
        Engine::FrameLoop::Step(0.02);
    }
    std::vector<std::string> problems;
    for (const auto& load : loads) {
        if (!load.Done()) {
            problems.push_back(load.What + ": never completes");
        } else if (const auto problem = load.Problem(); !problem.empty()) {
            problems.push_back(load.What + ": " + problem);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << loads.size() << " entries fail:" << Joined(problems);
}

TEST_F(ContentCatalogueTest, EveryStorySourceHasItsCompiledStoryCatalogued) {
    std::set<std::filesystem::path> catalogued;
    for (const auto& entry : ReadCatalogue()) {
        if (entry.Type == "TextAsset") {
            catalogued.insert(ContentFolder() / entry.File);
        }
    }
    std::vector<std::string> problems;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        if (file.path().extension() == ".ink") {
            const auto compiled = std::filesystem::path(file.path()).replace_extension(".json");
            if (catalogued.count(compiled) == 0) {
                problems.push_back(std::filesystem::relative(compiled, ContentFolder()).string());
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << "compiled stories no catalogue TextAsset names:" << Joined(problems);
}

// ---- The remote configuration's local key set ----

// content/RemoteConfig.json read key by key as the remote configuration reads it: a key of another name, a
// number that is no whole int or an object of the wrong shape would silently fall back to the built-in value.
TEST(ContentRemoteConfigTest, EveryKeyReadsAsTheRemoteConfigurationReadsIt) {
    using Parlune::Remote::RemoteConfig;
    using Parlune::Remote::RemoteValueParser;
    using Reader = std::function<bool(const std::string&)>;
    const auto index = [](const std::string& text) { return RemoteValueParser::ParseIndexObject(text).has_value(); };
    const std::map<std::string, Reader> jsonKeys = {
        {RemoteConfig::DAILY_REWARD_LIST, index},
        {RemoteConfig::CHAT_MASTER_CHALLENGE_REWARD, index},
        {RemoteConfig::SECRET_NPC_TIMER_VALUES, index},
        {RemoteConfig::PHOTO_PRICES_KEY,
         [](const std::string& text) { return RemoteValueParser::ParsePhotoPrices(text).has_value(); }},
        {RemoteConfig::STORE_ADS_BANNER_KEY,
         [](const std::string& text) { return RemoteValueParser::ParseTimeGem(text).has_value(); }},
        {RemoteConfig::DELIVERY_ELEMENTS_KEY,
         [](const std::string& text) { return RemoteValueParser::ParseDeliveryElements(text).has_value(); }},
        {RemoteConfig::CHAT_TYPING_KEY,
         [](const std::string& text) { return RemoteValueParser::ParseTypingData(text).has_value(); }},
    };
    const std::set<std::string> intKeys = {
        RemoteConfig::CHAPTER_TIMER_KEY,
        RemoteConfig::DAILY_TIMER,
        RemoteConfig::DAILY_REWARD,
        RemoteConfig::CHAPTER_END_REWARD_KEY,
        RemoteConfig::ANSWER_PRICE_KEY,
        RemoteConfig::EXTRA_ANSWER_PRICE_KEY,
        RemoteConfig::DATING_ANSWER_PRICE_KEY,
        RemoteConfig::PHOTO_PRICE_KEY,
        RemoteConfig::PROFILE_PRICE_KEY,
        RemoteConfig::GREETING_BONUS_KEY,
        RemoteConfig::RELATION_UP_REWARD,
        RemoteConfig::INTERSTITIAL_START_CHAPTER,
        RemoteConfig::DEFAULT_SECRET_NPC_TIMER,
    };

    // In the file's own order, as the remote readers take their objects.
    std::ifstream in(ContentFolder() / "RemoteConfig.json", std::ios::binary);
    const auto config = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(config.is_object() && !config.empty()) << "content/RemoteConfig.json holds no keys";
    for (const auto& [key, value] : config.items()) {
        SCOPED_TRACE(key);
        if (const auto reader = jsonKeys.find(key); reader != jsonKeys.end()) {
            EXPECT_TRUE(reader->second(value.dump())) << "not of the key's shape: " << value.dump();
        } else if (intKeys.count(key) == 1) {
            EXPECT_NO_THROW(RemoteValueParser::ToInt(value, key)) << "not a whole number: " << value.dump();
        } else {
            EXPECT_EQ(key, RemoteConfig::NPC_KEY) << "a key the remote configuration does not read";
        }
    }
}

// ---- The roster's pictures and chapters ----

using ContentRosterTest = ContentFixture;

TEST_F(ContentRosterTest, EveryCharacterHasACardAvatarAndASmallAvatar) {
    const nlohmann::json npcs = ReadJson("DefaultNpcConfig.json");
    ASSERT_TRUE(npcs.is_array() && !npcs.empty()) << "DefaultNpcConfig.json lists no characters";
    auto small = Load<Parlune::Npc::SmallAvatarData>(AddressOfType(Parlune::Npc::SmallAvatarData::ASSET_TYPE));
    ASSERT_TRUE(small.Succeeded()) << small.Error();
    for (const auto& npc : npcs) {
        const std::string name = npc.value("Name", std::string());
        SCOPED_TRACE(name);
        auto card = Load<Parlune::Npc::AvatarData>(name + " Avatar");
        ASSERT_TRUE(card.Succeeded()) << card.Error();
        EXPECT_EQ(card.Asset()->Name(), name);
        EXPECT_EQ(PngProblem(card.Asset()->CardAvatar()), "");
        const auto& table = small.Asset()->SmallAvatars();
        const auto found = table.find(name);
        ASSERT_TRUE(found != table.end()) << "no small avatar under the exact name";
        EXPECT_EQ(PngProblem(found->second), "");
    }
}

TEST_F(ContentRosterTest, ChaptersBelongToMatchableCharactersAndAreThoseTheCatalogueHolds) {
    const nlohmann::json npcs = ReadJson("DefaultNpcConfig.json");
    auto data = Load<ChapterData>(AddressOfType(ChapterData::ASSET_TYPE));
    ASSERT_TRUE(data.Succeeded()) << data.Error();
    const auto& chapters = data.Asset()->Chapters();

    std::set<std::string> names;
    for (const auto& npc : npcs) {
        const std::string name = npc.value("Name", std::string());
        names.insert(name);
        // The roster assembly drops a matchable character without chapters.
        if (npc.value("IsMatchable", false)) {
            EXPECT_EQ(chapters.count(name), 1u) << name << " can be matched but has no chapters";
        }
    }
    std::map<std::string, std::string> owners; // chapter name -> character
    for (const auto& [npcName, list] : chapters) {
        SCOPED_TRACE(npcName);
        EXPECT_EQ(names.count(npcName), 1u) << "chapters for a name the character list does not hold";
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_TRUE(list[i]) << "chapter " << i << " is missing";
            const std::string& chapter = list[i]->Name;
            // The chapter's name keys its saved story state: two characters must never share one.
            const auto [owner, fresh] = owners.emplace(chapter, npcName);
            EXPECT_TRUE(fresh) << chapter << " is also a chapter of " << owner->second;
            if (i > 0) {
                EXPECT_LE(Parlune::Tools::LastDigitComparer::Compare(list[i - 1]->Name, chapter), 0)
                    << chapter << " is out of order";
            }
            // The story played is the one the catalogue holds (and the one the story tests play).
            EXPECT_EQ(list[i]->Text, StoryText(chapter)) << chapter << " differs from its catalogue TextAsset";
        }
    }
}

TEST_F(ContentRosterTest, EveryKeyOfEveryPhotoListHasItsPicture) {
    // The roster gives each character with chapters the photo keys 00 up to its chapter count, and 00 is open
    // from the first start: the gallery shows it first and every one must load as the photo of its address.
    auto data = Load<ChapterData>(AddressOfType(ChapterData::ASSET_TYPE));
    ASSERT_TRUE(data.Succeeded()) << data.Error();
    ASSERT_FALSE(data.Asset()->Chapters().empty());
    for (const auto& [npcName, list] : data.Asset()->Chapters()) {
        for (int number = 0; number <= int(list.size()); ++number) {
            const std::string address = DashedUpper(npcName) + "-" + Parlune::Tools::PhotoDataService::PhotoKey(number);
            SCOPED_TRACE(address);
            auto photo = Load<Assets::Sprite>(address);
            ASSERT_TRUE(photo.Succeeded()) << photo.Error();
            EXPECT_EQ(PngProblem(photo.Asset()), "");
            EXPECT_EQ(photo.Asset()->Name, address);
        }
    }
}

// ---- Every story plays to its end ----

class StoryPlayTest : public ContentFixture, public ::testing::WithParamInterface<StoryCase> {
protected:
    // The rules the game's stepping relies on, for one walk.
    static std::vector<std::string> Problems(const StoryWalk& walk, StoryKind kind) {
        std::vector<std::string> problems;
        if (!walk.Error.empty()) {
            problems.push_back("runtime error: " + walk.Error);
        } else if (!walk.Ended) {
            problems.push_back("no end after " + std::to_string(MAX_STEPS) + " steps (a cycle?)");
        }
        for (const auto& line : walk.Lines) {
            // An empty bubble, or a step the player cannot see.
            if (TrimEnd(line).empty()) {
                problems.push_back("an empty line, after " + std::to_string(&line - walk.Lines.data()) + " lines");
            }
            // A date is asked for by the player's tap on a one-answer "Player:" line or on the first choice.
            if (ContainsIgnoringCase(line, GlobalStrings::DATE_COMMAND) &&
                !ContainsIgnoringCase(line, GlobalStrings::PLAYER_CHAT_PREFIX)) {
                problems.push_back("a date request that is not the player's: " + TrimEnd(line));
            }
        }
        for (const auto& offered : walk.Offered) {
            // Chats: one choice is taken without asking (with an error line); more than three have no button.
            // Dates and the onboarding show exactly two.
            const bool fits =
                kind == StoryKind::Chat ? offered.size() >= 2 && offered.size() <= 3 : offered.size() == 2;
            if (!fits) {
                problems.push_back("a choice point with " + std::to_string(offered.size()) +
                                   " options: " + offered.front());
            }
            // A chat answer is sent as the player's own line: without the prefix the bubble takes the wrong side.
            for (const auto& answer : offered) {
                if (kind == StoryKind::Chat && !ContainsIgnoringCase(answer, GlobalStrings::PLAYER_CHAT_PREFIX)) {
                    problems.push_back("an answer without the player's prefix: " + answer);
                }
            }
            for (size_t i = 1; i < offered.size(); ++i) {
                if (ContainsIgnoringCase(offered[i], GlobalStrings::DATE_COMMAND)) {
                    problems.push_back("a date answer that is not the first choice: " + offered[i]);
                }
            }
        }
        return problems;
    }
};

TEST_P(StoryPlayTest, PlaysToItsEndOnChoiceZeroAndOnRandomChoices) {
    const StoryCase& story = GetParam();
    auto text = Load<Assets::TextAsset>(story.Address);
    ASSERT_TRUE(text.Succeeded()) << text.Error();
    const std::string& json = text.Asset()->Text;
    ASSERT_NO_THROW(Ink::Story{json});

    for (const auto& [name, walk] : Walks(json, MAX_STEPS)) {
        EXPECT_FALSE(walk.Lines.empty()) << name << ": the story shows nothing";
        const auto problems = Problems(walk, story.Kind);
        EXPECT_TRUE(problems.empty()) << name << ", " << walk.Path() << ":" << Joined(problems);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, StoryPlayTest, ::testing::ValuesIn(Stories()),
                         [](const auto& info) { return TestName(info.param.Address); });

// ---- Chat chapters: their photos and dates ----

class ChatChapterTest : public ContentFixture, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(ChatChapterTest, ShowsOnlyItsCharactersPhotosAndAsksOnlyForDatesThatExist) {
    const StoryCase& chapter = GetParam();
    ASSERT_FALSE(chapter.NpcName.empty()) << "no character's chapter list holds this chat story";
    const std::set<std::string> texts = AllTexts(StoryText(chapter.Address));
    ASSERT_FALSE(texts.empty());

    // The key of the chapter's own photo: the number of its name ("-CH2" shows "-02").
    const size_t ch = chapter.Address.rfind("CH");
    const std::string digits = ch == std::string::npos ? std::string() : chapter.Address.substr(ch + 2);
    ASSERT_TRUE(!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit))
        << "a chapter name ends in CH and its number";
    const int number = std::stoi(digits);
    const std::string ownPhoto = DashedUpper(chapter.NpcName) + "-" + PhotoKey(number);

    int photos = 0;
    bool asksForDate = false;
    for (const auto& line : texts) {
        asksForDate = asksForDate || ContainsIgnoringCase(line, GlobalStrings::DATE_COMMAND);
        const size_t command = FindIgnoringCase(line, GlobalStrings::SHOW_IMAGE_COMMAND);
        if (command == std::string::npos) {
            continue;
        }
        ++photos;
        SCOPED_TRACE(line);
        // What the photo bubble loads: the shown text without the command, its first character dropped,
        // upper-cased.
        std::string shown = ParseTool::ParseMessage(line);
        for (size_t at; (at = shown.find(GlobalStrings::SHOW_IMAGE_COMMAND)) != std::string::npos;) {
            shown.erase(at, GlobalStrings::SHOW_IMAGE_COMMAND.size());
        }
        const std::string address = shown.empty() ? shown : Upper(shown.substr(1));
        // The line grammar's reading: whatever follows the command and one separator is the address.
        const std::string written =
            TrimEnd(line.substr(std::min(line.size(), command + GlobalStrings::SHOW_IMAGE_COMMAND.size() + 1)));
        EXPECT_EQ(written, address) << "the photo address must be written as the bubble loads it";

        // Chat photo assets are named by their address: upper case, no '_'; the address is the character's
        // dashed name and the chapter's key, "-FREE" added for a free photo.
        EXPECT_EQ(address.find('_'), std::string::npos);
        const bool free = ContainsIgnoringCase(address, GlobalStrings::FREE_PHOTO_KEY_PART);
        std::string paid = address;
        if (const size_t at = FindIgnoringCase(paid, "-free"); at != std::string::npos) {
            paid.erase(at, 5);
        }
        EXPECT_EQ(paid, ownPhoto) << "a chapter shows the photos of its own character and number";
        if (free) {
            EXPECT_EQ(ParseTool::GetPhotoKeyFromNpcName(chapter.NpcName, address), PhotoKey(number) + "-FREE");
        }

        auto photo = Load<Assets::Sprite>(address);
        ASSERT_TRUE(photo.Succeeded()) << "no chat photo " << address << ": " << photo.Error();
        EXPECT_EQ(PngProblem(photo.Asset()), "");
        EXPECT_EQ(photo.Asset()->Name, address) << "the bubble keeps only the image named like its address";
    }
    // The character's photo records have keys 00 up to its chapter count, so the chapter's key must be one.
    auto data = Load<ChapterData>(AddressOfType(ChapterData::ASSET_TYPE));
    ASSERT_TRUE(data.Succeeded()) << data.Error();
    const auto& chapters = data.Asset()->Chapters();
    const auto list = chapters.find(chapter.NpcName);
    ASSERT_TRUE(list != chapters.end());
    if (photos > 0) {
        EXPECT_LE(number, int(list->second.size())) << ownPhoto << " has no photo record";
    }
    if (asksForDate) {
        // The date of StoryProgress i is "<name> Date <i + 1>".
        const std::string date = chapter.NpcName + " Date " + std::to_string(chapter.ChapterIndex + 1);
        EXPECT_TRUE(IsCatalogued(date, DatingData::ASSET_TYPE))
            << "the chapter asks for " << date << ", which is missing";
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ChatChapterTest, ::testing::ValuesIn(StoriesOf(StoryKind::Chat)),
                         [](const auto& info) { return TestName(info.param.Address); });

// ---- Dates and the onboarding: the pictures their stage commands name ----

class DateSceneTest : public ContentFixture, public ::testing::WithParamInterface<StoryCase> {
protected:
    static std::string Names(const std::vector<Parlune::Chat::SpriteRef>& list) {
        std::string names;
        for (const auto& sprite : list) {
            names += (sprite ? sprite->Name : std::string("(empty)")) + " ";
        }
        return names;
    }
    // A command naming a picture: the scene takes the first picture of the list whose name the line holds,
    // which must be the very name written after the command.
    static void ExpectNames(const std::string& line, std::string_view command,
                            const std::vector<Parlune::Chat::SpriteRef>& list) {
        const size_t at = FindIgnoringCase(line, command);
        if (at == std::string::npos) {
            return;
        }
        std::string written = line.substr(at + command.size());
        written = written.substr(0, std::min(written.find_first_of(" \t\r\n&"), written.size()));
        if (command == GlobalStrings::NEXT_LOCATION && ContainsIgnoringCase(line, "Background-black")) {
            return;
        }
        const auto first = std::find_if(list.begin(), list.end(), [&](const auto& sprite) {
            return sprite && ContainsIgnoringCase(line, sprite->Name);
        });
        ASSERT_TRUE(first != list.end()) << line << ": names none of " << Names(list);
        EXPECT_EQ(Lower((*first)->Name), Lower(written)) << line << ": the scene would take " << (*first)->Name;
    }
};

TEST_P(DateSceneTest, StageCommandsNameThePicturesTheDateLists) {
    const StoryCase& story = GetParam();
    auto handle = Load<DatingData>(story.Address);
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    const DatingData& date = *handle.Asset();
    ASSERT_TRUE(date.DatingText());
    EXPECT_EQ(date.DatingText()->Text, StoryText(story.Address)) << "the date plays another story than the catalogue's";

    // Content keeps the names of one list apart: a name inside another makes the scene's lookup ambiguous.
    for (const auto* list : {&date.Backgrounds(), &date.Npc()}) {
        for (const auto& a : *list) {
            for (const auto& b : *list) {
                if (a && b && a != b) {
                    EXPECT_FALSE(ContainsIgnoringCase(b->Name, a->Name)) << a->Name << " is inside " << b->Name;
                }
            }
        }
    }

    const std::set<std::string> texts = AllTexts(date.DatingText()->Text);
    bool picksMan = false;
    bool picksWoman = false;
    for (const auto& line : texts) {
        ExpectNames(line, GlobalStrings::NEXT_LOCATION, date.Backgrounds());
        ExpectNames(line, GlobalStrings::SET_NPC_SPRITE, date.Npc());
        // An action line without a command would leave the scene waiting with nothing to tap.
        if (ContainsIgnoringCase(line, GlobalStrings::ACTION_CHAT_PREFIX)) {
            const bool acts = ContainsIgnoringCase(line, GlobalStrings::HIDE_NPC_COMMAND) ||
                              ContainsIgnoringCase(line, GlobalStrings::SHOW_NPC_COMMAND) ||
                              ContainsIgnoringCase(line, GlobalStrings::NEXT_LOCATION) ||
                              ContainsIgnoringCase(line, GlobalStrings::SET_NPC_SPRITE);
            EXPECT_TRUE(acts) << "an action line without a stage command: " << line;
        }
        if (ContainsIgnoringCase(line, GlobalStrings::SET_NPC_SPRITE)) {
            picksMan = picksMan || ContainsIgnoringCase(line, "HappyTorvo");
            picksWoman = picksWoman || ContainsIgnoringCase(line, "HappyVelna");
        }
    }
    if (story.Kind == StoryKind::Onboarding) {
        // The first of these sprites the player's path shows tells the game whom the player wants to meet.
        EXPECT_TRUE(picksMan && picksWoman) << "the onboarding must offer both companion picks";
    }
}

INSTANTIATE_TEST_SUITE_P(Content, DateSceneTest, ::testing::ValuesIn(StoriesOf(StoryKind::Date, true)),
                         [](const auto& info) { return TestName(info.param.Address); });

} // namespace
