#include "SaveTestFolder.h"
#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Engine::LogLevel;
using Save::SaveStore;
using Save::SaveTraits;
using Save::SaveValue;

class SaveStoreRecoveryTest : public SaveTestFolder {
protected:
    void WriteKnownFile() {
        SaveStore store = NewStore();
        ASSERT_TRUE(store.Set("Application", "A", 1));
        ASSERT_TRUE(store.Set("Application", "B", std::string("kept")));
    }
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> aside;
        for (const auto& name : FolderFiles()) {
            if (name.starts_with("Application#corrupt-")) {
                aside.push_back(name);
            }
        }
        return aside;
    }
    // A validly sealed file whose values nest `depth` levels deep in all (the payload object and its
    // "values" included): the pass phrase ships with the game, so anyone can make one.
    static std::string SealedNested(int depth) {
        const int lists = depth - 2;
        std::string payload =
            "{\"values\":{\"A\":" + std::string(size_t(lists), '[') + std::string(size_t(lists), ']') + "}}";
        Save::SaveCipher cipher(PASS_PHRASE, TEST_ITERATIONS);
        return cipher.Seal(cipher.NewKey(), payload);
    }
};

// The file with one bit of the byte at the index (from the end when negative) flipped.
std::string Flip(std::string bytes, long index, char bit) {
    size_t at = index >= 0 ? size_t(index) : bytes.size() - size_t(-index);
    if (at < bytes.size()) {
        bytes[at] = char(bytes[at] ^ bit);
    }
    return bytes;
}

// The file with its header's key-derivation count replaced; the header is authenticated, so the file can
// never open, but only a count outside the accepted range is refused before the slow derivation.
std::string WithIterations(std::string bytes, uint32_t iterations) {
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(5 + i)] = char(iterations >> (24 - 8 * i));
    }
    return bytes;
}

struct DamageCase {
    const char* Name;
    const char* Reason; // the word the aside name carries
    std::function<std::string(std::string)> Damage;
    const char* PassPhrase = nullptr; // the test folder's own when null
};

// Every way a file cannot be read: the values read as missing, the file is kept aside under a name that
// says why (with the very same bytes), one error line says so, and the next write starts a new file.
TEST_F(SaveStoreRecoveryTest, AnUnreadableFileReadsAsEmptyAndIsMovedAsideOnce) {
    const Testing::ExpectedErrors expectedErrors;
    const std::vector<DamageCase> cases{
        {"byte flipped in the ciphertext", "undecryptable",
         [](std::string b) { return Flip(b, Save::SaveCipher::HEADER_SIZE + 3, 0x01); }},
        {"byte flipped in the salt", "undecryptable", [](std::string b) { return Flip(b, 12, char(0x80)); }},
        {"byte flipped in the tag", "undecryptable", [](std::string b) { return Flip(b, -1, 0x10); }},
        {"cut short by one byte", "undecryptable", [](std::string b) { return b.substr(0, b.size() - 1); }},
        {"cut short inside the header", "damaged", [](std::string b) { return b.substr(0, 20); }},
        {"emptied", "damaged", [](std::string) { return std::string(); }},
        {"not a save file", "damaged", [](std::string) { return std::string("{\"A\": 1}"); }},
        {"other version", "damaged", [](std::string b) { return Flip(b, 4, 0x08); }},
        {"another pass phrase", "undecryptable", [](std::string b) { return b; }, "another-phrase"},
        {"no derivation rounds", "damaged", [](std::string b) { return WithIterations(b, 0); }},
        {"rounds below the range", "damaged",
         [](std::string b) { return WithIterations(b, Save::SaveCipher::MIN_ITERATIONS - 1); }},
        {"rounds above the range", "damaged",
         [](std::string b) { return WithIterations(b, Save::SaveCipher::MAX_ITERATIONS + 1); }},
        {"ten million rounds", "damaged", [](std::string b) { return WithIterations(b, 10'000'000); }},
        {"sealed, nested just too deep", "unparsable",
         [](std::string) { return SealedNested(Engine::BoundedJson::MAX_DEPTH + 1); }},
        {"sealed, nested 100000 deep", "unparsable", [](std::string) { return SealedNested(100'000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        WriteKnownFile();
        std::string damaged = c.Damage(ReadBytes("Application"));
        WriteBytes("Application", damaged);

        Engine::LogCapture log;
        const char* passPhrase = c.PassPhrase ? c.PassPhrase : PASS_PHRASE;
        SaveStore store = NewStore(passPhrase);
        EXPECT_FALSE(store.Get<int32_t>("Application", "A"));
        EXPECT_FALSE(store.KeyExists("Application", "B"));
        EXPECT_FALSE(store.FileExists("Application"));
        EXPECT_FALSE(NewStore(passPhrase).Get<int32_t>("Application", "A")); // a later run: still empty
        EXPECT_EQ(log.Count(LogLevel::Error, "Save file 'Application' cannot be read"), 1u);
        EXPECT_EQ(log.CountAny(passPhrase), 0u);
        EXPECT_EQ(log.CountAny(PASS_PHRASE), 0u);

        auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].starts_with(std::string("Application#corrupt-") + c.Reason + "-")) << aside[0];
        EXPECT_EQ(ReadBytes(aside[0]), damaged);

        ASSERT_TRUE(store.Set("Application", "A", 2));
        EXPECT_EQ(NewStore(passPhrase).Get<int32_t>("Application", "A"), 2);
        EXPECT_EQ(ReadBytes(aside[0]), damaged);
    }
}

// A file of the game nested as deep as the reader takes still opens.
TEST_F(SaveStoreRecoveryTest, AFileNestedToTheLimitOpens) {
    WriteBytes("Application", SealedNested(Engine::BoundedJson::MAX_DEPTH));
    EXPECT_TRUE(NewStore().KeyExists("Application", "A"));
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"Application"});
}

// Whatever stands in place of a save file without being a small regular file is refused before a byte is
// read (a FIFO would block the game for ever, a huge file take its memory), named in the log, set aside,
// and the next save writes a new file in its place. Large files are sparse: no byte is written.
TEST_F(SaveStoreRecoveryTest, AnythingButARegularFileOfBoundedSizeIsSetAside) {
    const Testing::ExpectedErrors expectedErrors;
    struct Case {
        const char* Name;
        const char* Logged;
        std::function<void(const std::filesystem::path&)> Make;
    };
    const auto sparseFile = [](std::uintmax_t size) {
        return [size](const std::filesystem::path& path) {
            std::ofstream(path).put('x');
            std::filesystem::resize_file(path, size);
        };
    };
    const std::vector<Case> cases{
        {"FIFO", "is not a regular file",
         [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", "is not a regular file",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directories(p);
             std::ofstream(p / "inside") << "kept";
         }},
        {"one byte over the limit", "is larger than", sparseFile(Save::SaveFolder::MAX_FILE_BYTES + 1)},
        {"2 GiB", "is larger than", sparseFile(std::uintmax_t(2) << 30)},
        {"4 GiB", "is larger than", sparseFile(std::uintmax_t(4) << 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        c.Make(_folder / "Application");

        Engine::LogCapture log;
        SaveStore store = NewStore();
        EXPECT_FALSE(store.FileExists("Application"));
        EXPECT_EQ(log.Count(LogLevel::Error, "Save file 'Application' cannot be read"), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error, (_folder / "Application").string() + " " + c.Logged), 1u);

        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            aside.push_back(entry.path().filename().string());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].starts_with("Application#corrupt-unreadable-")) << aside[0];

        ASSERT_TRUE(store.Set("Application", "A", 7));
        EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 7);
    }
}

// A write that would make the file too large to be read again fails and keeps the file as it was.
TEST_F(SaveStoreRecoveryTest, AWriteOverTheSizeLimitKeepsTheOldFile) {
    const Testing::ExpectedErrors expectedErrors;
    WriteKnownFile();
    const std::string old = ReadBytes("Application");
    SaveStore store = NewStore();
    Engine::LogCapture log;
    EXPECT_FALSE(store.Set("Application", "Big", std::string(Save::SaveFolder::MAX_FILE_BYTES, 'x')));
    EXPECT_EQ(log.Count(LogLevel::Error, "would be larger than"), 1u);
    EXPECT_EQ(ReadBytes("Application"), old);
    EXPECT_FALSE(store.KeyExists("Application", "Big"));
    EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 1);
}

TEST_F(SaveStoreRecoveryTest, FilesSetAsideTwiceKeepBothCopies) {
    const Testing::ExpectedErrors expectedErrors;
    for (int round = 0; round < 2; ++round) {
        WriteBytes("Application", "garbage " + std::to_string(round));
        Engine::LogCapture log;
        EXPECT_FALSE(NewStore().FileExists("Application"));
    }
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadBytes(aside[0]), ReadBytes(aside[1]));
}

// A crash after the temporary file was written but before the rename: the old file is whole and read;
// the stale temporary file is ignored and replaced by the next write.
TEST_F(SaveStoreRecoveryTest, AStaleTemporaryFileLeavesTheOldValues) {
    WriteKnownFile();
    std::string old = ReadBytes("Application");
    {
        SaveStore store = NewStore();
        store.Set("Application", "A", 99);
    }
    std::string newer = ReadBytes("Application");
    WriteBytes("Application", old);
    for (const std::string& temporary : {newer, newer.substr(0, newer.size() / 2), std::string()}) {
        WriteBytes("Application#tmp", temporary); // whole, half written, or just created
        Engine::LogCapture log;
        SaveStore store = NewStore();
        EXPECT_EQ(store.Get<int32_t>("Application", "A"), 1);
        EXPECT_EQ(store.Get<std::string>("Application", "B"), "kept");
        EXPECT_EQ(log.Entries().size(), 0u);
    }
    SaveStore store = NewStore();
    ASSERT_TRUE(store.Set("Application", "A", 3));
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"Application"});
    EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 3);
}

// A write that fails half way (here the temporary file cannot be created) leaves disk and memory as they
// were, and says so.
TEST_F(SaveStoreRecoveryTest, AFailedWriteKeepsTheOldFileAndTheOldValue) {
    const Testing::ExpectedErrors expectedErrors;
    WriteKnownFile();
    std::string old = ReadBytes("Application");
    SaveStore store = NewStore();
    ASSERT_EQ(store.Get<int32_t>("Application", "A"), 1);
    std::filesystem::create_directory(_folder / "Application#tmp");

    Engine::LogCapture log;
    auto result = store.Set("Application", "A", 2);
    EXPECT_FALSE(result);
    EXPECT_FALSE(store.Set("Application", "New", 2));
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "key 'A' not written"), 1u);
    EXPECT_EQ(store.Get<int32_t>("Application", "A"), 1);
    EXPECT_FALSE(store.KeyExists("Application", "New"));
    EXPECT_EQ(ReadBytes("Application"), old);

    std::filesystem::remove(_folder / "Application#tmp");
    EXPECT_TRUE(store.Set("Application", "A", 2)); // the next save of that key tries again
    EXPECT_EQ(NewStore().Get<int32_t>("Application", "A"), 2);
}

// A link planted in the folder is not followed: its target is never read or written.
TEST_F(SaveStoreRecoveryTest, ALinkInTheFolderIsNeverFollowed) {
    const Testing::ExpectedErrors expectedErrors;
    WriteKnownFile();
    std::filesystem::path outside = _parent / "outside";
    std::filesystem::copy_file(_folder / "Application", outside);
    std::filesystem::remove(_folder / "Application");
    std::filesystem::create_symlink(outside, _folder / "Application");
    std::string before = ReadBytes("../outside");

    Engine::LogCapture log;
    SaveStore store = NewStore();
    EXPECT_FALSE(store.Get<int32_t>("Application", "A"));
    ASSERT_TRUE(store.Set("Application", "A", 5));
    EXPECT_EQ(ReadBytes("../outside"), before);
    EXPECT_FALSE(std::filesystem::is_symlink(_folder / "Application"));
    EXPECT_EQ(AsideFiles().size(), 1u);
}

} // namespace

// Several keys in one replacement of the file: all of them land, and a failed write lands none of them.
TEST_F(SaveStoreRecoveryTest, AWriteOfSeveralKeysLandsWholeOrNotAtAll) {
    const Testing::ExpectedErrors expectedErrors;
    WriteKnownFile();
    const auto values = [](int a) {
        std::vector<std::pair<std::string, SaveValue>> entries;
        entries.emplace_back("A", SaveTraits<int32_t>::ToValue(a));
        entries.emplace_back("New", SaveTraits<bool>::ToValue(true));
        return entries;
    };
    SaveStore store = NewStore();
    std::filesystem::create_directory(_folder / "Application#tmp");
    Engine::LogCapture log;
    EXPECT_FALSE(store.WriteMany("Application", values(2)));
    EXPECT_EQ(log.Count(LogLevel::Error, "2 keys not written"), 1u);
    EXPECT_EQ(store.Get<int32_t>("Application", "A"), 1);
    EXPECT_FALSE(store.KeyExists("Application", "New"));

    std::filesystem::remove(_folder / "Application#tmp");
    EXPECT_TRUE(store.WriteMany("Application", values(3)));
    SaveStore reread = NewStore();
    EXPECT_EQ(reread.Get<int32_t>("Application", "A"), 3);
    EXPECT_EQ(reread.Get<bool>("Application", "New"), true);
}
