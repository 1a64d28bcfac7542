/*
 * Exercises the save store against real files in a folder made for each test. Values mostly go in
 * through one store and come out through another built over the same folder, so the second has
 * only the disk to go on. Where a test needs a file that the store would not write itself, it
 * builds the JSON payload by hand, seals it with the cipher under the same pass phrase and puts
 * the bytes in place before a store reads them. Tests that provoke errors declare ExpectedErrors
 * first and capture the log to check the message.
 */
#include "SaveTestFolder.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Save::SaveStore;
using Save::SaveType;
using Save::SaveValue;

// Cross is 7 rather than 2, so a value restored by its position in the list instead of its number
// would not compare equal.
enum class Mood { Calm = 0, Happy = 1, Cross = 7 };

// A text, a number and a list together; the defaulted comparison lets EXPECT_EQ compare whole
// vectors of records field by field.
struct Record {
    std::string Name;
    int Id = 0;
    std::vector<std::string> Photos;
    bool operator==(const Record&) const = default;
};
// Generates the JSON conversions with the field names as keys. Reading demands every key, so an
// object lacking one throws instead of leaving the default in place.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, Name, Id, Photos)

struct OtherRecord {
    // Shares no field with Record, so a stored Record has no "Weight" to read and parsing it as
    // this type fails, despite the default of 0.
    double Weight = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OtherRecord, Weight)

class SaveStoreTest : public SaveTestFolder {};

// Writes one of every kind, then reads them back both from the store that wrote them and from a new
// store that has to decrypt the file.
TEST_F(SaveStoreTest, EveryValueTypeRoundTripsThroughTheFile) {
    // The second record needs quote escaping and UTF-8, has a negative number and an empty list.
    const std::vector<Record> records{{"Anna Lee", 3, {"ANNA-LEE-00", "free 1"}}, {"Zoë \"Z\" Ng", -1, {}}};
    // An empty key and a non-ASCII key must survive as well as ordinary ones.
    const std::map<std::string, int32_t> textInts{{"Ads", 3}, {"", -5}, {"Émile", std::numeric_limits<int>::max()}};
    const std::map<int32_t, int32_t> intInts{{-2, 1}, {0, 0}, {40, std::numeric_limits<int>::min()}};
    const std::map<int32_t, Mood> intMoods{{0, Mood::Cross}, {5, Mood::Happy}};
    const std::map<std::string, Mood> textMoods{{"a", Mood::Calm}};
    const Engine::DateTime when(2026, 1, 5, 10, 15, 30, 125);
    {
        // ASSERT rather than EXPECT on the writes: a failed one stops the test here instead of
        // showing up later as a puzzling read. The inner scope ends this store before the next one
        // is made.
        SaveStore store = NewStore();
        ASSERT_TRUE(store.Set("Application", "Min", std::numeric_limits<int32_t>::min()));
        ASSERT_TRUE(store.Set("Application", "Max", std::numeric_limits<int32_t>::max()));
        ASSERT_TRUE(store.Set("Application", "Flag", true));
        ASSERT_TRUE(store.Set("Application", "Play", 1234.5678f));
        // The smallest positive float, about 1.4e-45, would come back as 0 if it were written with
        // a fixed number of decimals.
        ASSERT_TRUE(store.Set("Application", "Tiny", std::numeric_limits<float>::denorm_min()));
        // JSON has no number for NaN or infinity, and the JSON library dumps both as null, so
        // these two values need care on the way to the file.
        ASSERT_TRUE(store.Set("Application", "NaN", std::numeric_limits<float>::quiet_NaN()));
        ASSERT_TRUE(store.Set("Application", "Inf", -std::numeric_limits<float>::infinity()));
        // The text looks like JSON and holds quotes, a backslash followed by n, a real line break
        // and a tab; it has to return as the same text, not be parsed.
        ASSERT_TRUE(store.Set("Application", "Text", std::string("{\"json\": [1, \"ü\\n\"]}\n\t")));
        // An empty text is a stored value: the read below must give "" and not a miss.
        ASSERT_TRUE(store.Set("Application", "Empty", std::string()));
        ASSERT_TRUE(store.Set("Application", "When", when));
        ASSERT_TRUE(store.Set("Application", "Last", Engine::DateTime::MaxValue()));
        ASSERT_TRUE(store.Set("Application", "Mood", Mood::Cross));
        ASSERT_TRUE(store.Set("Application", "TextInts", textInts));
        ASSERT_TRUE(store.Set("Application", "IntInts", intInts));
        ASSERT_TRUE(store.Set("Application", "IntMoods", intMoods));
        ASSERT_TRUE(store.Set("Application", "TextMoods", textMoods));
        ASSERT_TRUE(store.Set("NpcSet.sav", "NpcList", records));
        ASSERT_TRUE(store.Set("NpcSet.sav", "NoNpcs", std::vector<Record>{}));
    }
    SaveStore fresh = NewStore();
    EXPECT_EQ(fresh.Get<int32_t>("Application", "Min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(fresh.Get<int32_t>("Application", "Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(fresh.Get<bool>("Application", "Flag"), true);
    EXPECT_EQ(fresh.Get<float>("Application", "Play"), 1234.5678f);
    EXPECT_EQ(fresh.Get<float>("Application", "Tiny"), std::numeric_limits<float>::denorm_min());
    // NaN never equals itself, so it is tested with isnan; value() throws on a miss, which fails
    // the test.
    EXPECT_TRUE(std::isnan(fresh.Get<float>("Application", "NaN").value()));
    EXPECT_EQ(fresh.Get<float>("Application", "Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(fresh.Get<std::string>("Application", "Text"), "{\"json\": [1, \"ü\\n\"]}\n\t");
    EXPECT_EQ(fresh.Get<std::string>("Application", "Empty"), "");
    EXPECT_EQ(fresh.Get<Engine::DateTime>("Application", "When"), when);
    EXPECT_EQ(fresh.Get<Engine::DateTime>("Application", "Last"), Engine::DateTime::MaxValue());
    EXPECT_EQ(fresh.Get<Mood>("Application", "Mood"), Mood::Cross);
    // The extra parentheses keep the comma inside the map type from splitting the macro's
    // arguments.
    EXPECT_EQ((fresh.Get<std::map<std::string, int32_t>>("Application", "TextInts")), textInts);
    EXPECT_EQ((fresh.Get<std::map<int32_t, int32_t>>("Application", "IntInts")), intInts);
    EXPECT_EQ((fresh.Get<std::map<int32_t, Mood>>("Application", "IntMoods")), intMoods);
    EXPECT_EQ((fresh.Get<std::map<std::string, Mood>>("Application", "TextMoods")), textMoods);
    EXPECT_EQ(fresh.Get<std::vector<Record>>("NpcSet.sav", "NpcList"), records);
    EXPECT_EQ(fresh.Get<std::vector<Record>>("NpcSet.sav", "NoNpcs"), std::vector<Record>{});
}

// A read names the kind it expects; anything else stored under the key is a miss, not a conversion.
TEST_F(SaveStoreTest, AReadOfAnotherKindMisses) {
    SaveStore store = NewStore();
    store.Set("Application", "Int", 1);
    store.Set("Application", "Enum", Mood::Happy);
    store.Set("Application", "Bool", true);
    store.Set("Application", "IntMap", std::map<int32_t, int32_t>{{1, 1}});
    store.Set("Application", "Records", std::vector<Record>{{"A", 1, {}}});

    // The stored 1 could pass for 1.0f, true or Mood::Happy, yet each of these reads has to miss.
    EXPECT_FALSE(store.Get<float>("Application", "Int"));
    EXPECT_FALSE(store.Get<bool>("Application", "Int"));
    EXPECT_FALSE(store.Get<Mood>("Application", "Int"));
    EXPECT_FALSE(store.Get<int32_t>("Application", "Enum"));
    EXPECT_FALSE(store.Get<int32_t>("Application", "Bool"));
    EXPECT_FALSE(store.Get<std::string>("Application", "Bool"));
    // First the values of the map differ in kind, then its keys; either is enough for a miss.
    EXPECT_FALSE((store.Get<std::map<int32_t, Mood>>("Application", "IntMap")));
    EXPECT_FALSE((store.Get<std::map<std::string, int32_t>>("Application", "IntMap")));
    EXPECT_FALSE(store.Get<std::vector<OtherRecord>>("Application", "Records")); // records that do not parse
    // A key never written and a file never written give the same empty result as a wrong kind.
    EXPECT_FALSE(store.Get<int32_t>("Application", "Never"));
    EXPECT_FALSE(store.Get<int32_t>("Elsewhere", "Int"));
    // The entry was read as an int above; that miss must not have removed or changed it.
    EXPECT_TRUE(store.Get<Mood>("Application", "Enum"));
}

TEST_F(SaveStoreTest, RewritingOneKeyKeepsTheOthersAndKeysArePerFile) {
    {
        SaveStore store = NewStore();
        store.Set("Application", "A", 1);
        store.Set("Application", "B", std::string("two"));
        store.Set("ChatMasterChallenge", "A", 100);
    }
    {
        SaveStore store = NewStore(); // starts from the disk, not from a cache
        // This store has not read the file yet, so it must take in "B" from the disk before
        // rewriting, or "B" would be lost.
        EXPECT_TRUE(store.Set("Application", "A", 11));
    }
    SaveStore store = NewStore();
    EXPECT_EQ(store.Get<int32_t>("Application", "A"), 11);
    EXPECT_EQ(store.Get<std::string>("Application", "B"), "two");
    EXPECT_EQ(store.Get<int32_t>("ChatMasterChallenge", "A"), 100);
    EXPECT_TRUE(store.KeyExists("Application", "B"));
    EXPECT_FALSE(store.KeyExists("ChatMasterChallenge", "B"));
    EXPECT_FALSE(store.KeyExists("Achievements", "A"));
}

TEST_F(SaveStoreTest, AFileIsCreatedOnItsFirstWriteOnly) {
    SaveStore store = NewStore();
    EXPECT_FALSE(store.FileExists("Application"));
    EXPECT_FALSE(store.KeyExists("Application", "A"));
    EXPECT_TRUE(FolderFiles().empty()); // reading created nothing
    store.Set("Application", "A", 1);
    EXPECT_TRUE(store.FileExists("Application"));
    // The exact list also shows that the write left no temporary file behind.
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"Application"});
    EXPECT_TRUE(NewStore().FileExists("Application"));
}

TEST_F(SaveStoreTest, NothingOnDiskIsReadableWithoutThePassPhrase) {
    SaveStore store = NewStore();
    store.Set("PlayerData.sav", "PlayerName", std::string("Corvina Pellagrue"));
    store.Set("PlayerData.sav", "GemCount", 4242);
    std::string bytes = ReadBytes("PlayerData.sav");
    // Neither the keys nor the values may show: the key names alone would tell what a file holds.
    EXPECT_EQ(bytes.find("Corvina"), std::string::npos);
    EXPECT_EQ(bytes.find("PlayerName"), std::string::npos);
    EXPECT_EQ(bytes.find("4242"), std::string::npos);
    EXPECT_EQ(bytes.find(PASS_PHRASE), std::string::npos);
}

TEST_F(SaveStoreTest, EachWriteUsesAFreshNonceUnderTheFilesKey) {
    SaveStore store = NewStore();
    store.Set("Application", "A", 1);
    std::string first = ReadBytes("Application");
    store.Set("Application", "A", 1);
    std::string second = ReadBytes("Application");
    // Both writes hold the same content, so equal sizes are expected and the parts cut out below
    // line up.
    ASSERT_EQ(first.size(), second.size());
    // The salt starts at byte 9 and the nonce follows it directly; both offsets have to change
    // along with the header layout.
    auto salt = [](const std::string& file) { return file.substr(9, Save::SaveCipher::SALT_SIZE); };
    auto nonce = [](const std::string& file) {
        return file.substr(9 + Save::SaveCipher::SALT_SIZE, Save::SaveCipher::NONCE_SIZE);
    };
    // The same salt means the file's key is kept between writes. With the plaintext unchanged too,
    // only a new nonce makes the encrypted bytes differ.
    EXPECT_EQ(salt(first), salt(second));
    EXPECT_NE(nonce(first), nonce(second));
    EXPECT_NE(first, second);
}

// A file keeps the iteration count it was written with, so a store set up differently still reads it.
TEST_F(SaveStoreTest, AFileWrittenWithOtherKeySettingsStillOpens) {
    // Written with 2000 iterations and read by a store set to 1000: the key must be derived with
    // the count in the file, or it would not match.
    Save::SaveStore(_folder, PASS_PHRASE, {2000}).Set("Application", "A", 5);
    EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 5);
}

// A store is never set up to write files it would refuse to open.
TEST(SaveCipherTest, OnlyAcceptedIterationCountsCanBeWritten) {
    // Besides zero, these are the values just outside each end of the accepted range.
    for (uint32_t iterations : {0u, Save::SaveCipher::MIN_ITERATIONS - 1, Save::SaveCipher::MAX_ITERATIONS + 1}) {
        EXPECT_THROW(Save::SaveCipher("phrase", iterations), std::invalid_argument) << iterations;
    }
    // The upper limit itself is accepted.
    EXPECT_NO_THROW(Save::SaveCipher("phrase", Save::SaveCipher::MAX_ITERATIONS));
}

// Pictures come from files of earlier versions; the store reads them and refuses to write one.
TEST_F(SaveStoreTest, PicturesAreReadButNeverWritten) {
    const Testing::ExpectedErrors expectedErrors;
    // The zero byte would cut the picture short if it were handled as a C string, and 0x89 and 255
    // are not valid UTF-8.
    const Save::ImageData picture{"Portrait 3", {0x89, 'P', 'N', 'G', 0, 255, 7}};
    // Gives {"values": {"Avatar": ...}}, the layout the store expects once the file is decrypted.
    nlohmann::json payload = {{"values", {{"Avatar", SaveValue::Image(picture).ToJson()}}}};
    Save::SaveCipher cipher(PASS_PHRASE, TEST_ITERATIONS);
    WriteBytes("PlayerData.sav", cipher.Seal(cipher.NewKey(), payload.dump()));

    SaveStore store = NewStore();
    EXPECT_EQ(store.Get<Save::ImageData>("PlayerData.sav", "Avatar"), picture);
    Engine::LogCapture log;
    EXPECT_FALSE(store.Write("PlayerData.sav", "Avatar", SaveValue::Image(picture)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "read only"));
    // Writing another key rewrites the whole file, so the picture has to be put back with it; the
    // new store below proves that it reached the disk.
    ASSERT_TRUE(store.Set("PlayerData.sav", "AvatarId", 3));
    EXPECT_EQ(NewStore().Get<Save::ImageData>("PlayerData.sav", "Avatar"), picture); // kept on rewrite
}

// Entries of a kind this build does not know are carried along untouched by later writes.
TEST_F(SaveStoreTest, UnknownEntriesSurviveRewrites) {
    nlohmann::json future = {{"type", "quaternion"}, {"value", {1, 0, 0, 0}}};
    nlohmann::json payload = {{"values", {{"Spin", future}}}};
    Save::SaveCipher cipher(PASS_PHRASE, TEST_ITERATIONS);
    WriteBytes("Application", cipher.Seal(cipher.NewKey(), payload.dump()));

    SaveStore store = NewStore();
    // The key counts as present although Find has no value to offer for it.
    EXPECT_TRUE(store.KeyExists("Application", "Spin"));
    EXPECT_EQ(store.Find("Application", "Spin"), nullptr);
    ASSERT_TRUE(store.Set("Application", "A", 1));

    std::string plaintext;
    Save::SaveCipher::Failure failure{};
    std::string bytes = ReadBytes("Application");
    // The store cannot hand out the unknown entry, so the file is opened directly: the header
    // supplies what the key is derived from, and that key opens the bytes.
    ASSERT_TRUE(
        Save::SaveCipher::Open(cipher.DeriveKey(*Save::SaveCipher::ReadHeader(bytes)), bytes, plaintext, failure));
    EXPECT_EQ(nlohmann::json::parse(plaintext)["values"]["Spin"], future);
}

TEST_F(SaveStoreTest, WithoutAPassPhraseNothingIsWrittenAndNothingMovedAside) {
    const Testing::ExpectedErrors expectedErrors;
    NewStore().Set("Application", "A", 1);
    // Capturing starts before the store is built, so a message from its constructor would be
    // caught too.
    Engine::LogCapture log;
    SaveStore store = NewStore("");
    EXPECT_FALSE(store.Get<int32_t>("Application", "A"));
    EXPECT_FALSE(store.Set("Application", "A", 2));
    // A file that cannot be opened for want of a phrase is not damaged, so it must keep its name
    // and, as checked next, its value of 1.
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"Application"});
    EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no save pass phrase"));
}

TEST_F(SaveStoreTest, DeletingAFolderFileForgetsWhatWasRead) {
    const Testing::ExpectedErrors expectedErrors;
    SaveStore store = NewStore();
    store.Set("Application", "A", 1);
    // A file the store did not write is listed and can be deleted like the save files.
    WriteBytes("services.jsonl", "{}\n");
    EXPECT_EQ(store.FolderFiles(), (std::vector<std::string>{"Application", "services.jsonl"}));
    // The list is fetched once, before the first deletion, so removing files does not disturb the
    // loop.
    for (const auto& name : store.FolderFiles()) {
        EXPECT_TRUE(store.DeleteFolderFile(name));
    }
    EXPECT_TRUE(FolderFiles().empty());
    EXPECT_FALSE(store.FileExists("Application"));
    // The store wrote this value itself, so a copy still held in memory would be returned here.
    EXPECT_FALSE(store.Get<int32_t>("Application", "A"));
    Engine::LogCapture log;
    // From inside the data folder this path leads back to the folder itself, so obeying it would
    // remove the folder.
    EXPECT_FALSE(store.DeleteFolderFile("../data"));
    EXPECT_TRUE(std::filesystem::exists(_folder));
}

} // namespace
