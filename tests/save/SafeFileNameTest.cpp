/*
 * Checks how arbitrary text, such as a character name, becomes a single file name, and that the
 * save store accepts only such names or the fixed ones. The first tests work on the strings alone:
 * FromName must give distinct, portable names, and ToName must give the text back or nothing. The
 * store tests then write under those names and look at the folder and its parent for strays.
 * FIXED_NAMES and HostileNames feed both halves, so a new entry is covered in each.
 */
#include "platform/save/SafeFileName.h"

#include "SaveTestFolder.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Save::SafeFileName;

const std::vector<std::string> FIXED_NAMES{"Application", "PlayerData.sav", "NpcSet.sav",
                                           "Story.sav",   "Achievements",   "ChatMasterChallenge"};

// The entries are chosen to collide under a careless mapping. "Application" becomes
// "@Application", so the text "@Application" must become something else. The two long runs of 'a'
// share their first 300 characters, so cutting alone would merge them. With each slash escaped as
// three characters, 200 slashes would need 601 with the leading "@", and 118 letters plus a slash
// 122.
std::vector<std::string> HostileNames() {
    return {"../x",
            "..",
            ".",
            "a/b",
            "a\\b",
            "/etc/passwd",
            "Application",
            "PlayerData.sav",
            "",
            " ",
            "trailing.",
            "tab\there",
            std::string("nul\0byte", 8),
            "line\nbreak",
            "\x7f",
            "CON",
            "nul.txt",
            "COM1",
            "50% off",
            "%41",
            "@Application",
            "a#tmp",
            "Application#tmp",
            "~",
            "Zoë",
            "Anna Lee",
            "anna lee",
            std::string(300, 'a'),
            std::string(300, 'a') + "b",
            std::string(299, 'a') + "/",
            std::string(200, '/'),
            std::string(200, '/') + ".",
            std::string(118, 'a') + "/"};
}

TEST(SafeFileNameTest, FixedNamesAreSinglePlainNames) {
    for (const auto& name : FIXED_NAMES) {
        EXPECT_TRUE(SafeFileName::IsFixedName(name)) << name;
        EXPECT_FALSE(SafeFileName::IsDerivedName(name)) << name;
    }
    for (const char* name : {"", ".", "..", ".hidden", "a/b", "a\\b", "CON", "con", "nul.txt", "Lpt9.sav", "a#b", "@x",
                             "x ", " x", "x.", "Zoë", "tab\t"}) {
        EXPECT_FALSE(SafeFileName::IsFixedName(name)) << name;
    }
    EXPECT_TRUE(SafeFileName::IsFixedName("Anna Lee"));
    EXPECT_TRUE(SafeFileName::IsFixedName("CONSOLE"));
}

// Any text gives one safe file name, different texts give different names, none meets a fixed name, and
// the text can be read back from every name short enough to keep it whole.
TEST(SafeFileNameTest, AnyNameMapsToADistinctSafeSingleName) {
    // Starting with the fixed names makes the insert below fail on a clash with one of them as
    // well as on a clash between two derived names.
    std::set<std::string> seen(FIXED_NAMES.begin(), FIXED_NAMES.end());
    for (const auto& name : HostileNames()) {
        std::string file = SafeFileName::FromName(name);
        SCOPED_TRACE(file);
        EXPECT_TRUE(seen.insert(file).second) << "collides";
        EXPECT_TRUE(SafeFileName::IsValid(file));
        EXPECT_TRUE(SafeFileName::IsDerivedName(file));
        EXPECT_FALSE(SafeFileName::IsFixedName(file));
        EXPECT_TRUE(Save::SaveFolder::IsSingleName(file));
        EXPECT_LE(file.size(), SafeFileName::MAX_LENGTH);
        // The length is given because the set contains a NUL, which would otherwise end the string
        // after three characters.
        EXPECT_EQ(file.find_first_of(std::string("/\\#\0:*?\"<>|", 11)), std::string::npos);
        for (char c : file) {
            // Without the cast, the bytes of "ë" would be negative where char is signed and fail
            // this check.
            EXPECT_GE(static_cast<unsigned char>(c), 0x20);
            EXPECT_NE(c, 0x7f);
        }
        EXPECT_NE(file.back(), '.');
        EXPECT_NE(file.back(), ' ');
        auto back = SafeFileName::ToName(file);
        if (back) {
            EXPECT_EQ(*back, name);
        } else {
            EXPECT_GT(name.size(), 40u) << "only long names are shortened";
        }
        EXPECT_EQ(SafeFileName::FromName(name), file) << "deterministic";
    }
    EXPECT_EQ(SafeFileName::FromName("Anna Lee"), "@Anna Lee");
    EXPECT_EQ(SafeFileName::FromName("../x"), "@..%2Fx");
}

TEST(SafeFileNameTest, OnlyTheFormsFromNameWritesAreDerivedNames) {
    // Each text may have only one derived form, so near variants are refused: a lower-case or
    // cut-off escape, and "%41", which escapes a letter that needs no escaping.
    for (const char* name : {"@a%2f", "@a%2", "@%41", "@a/b", "@x.", "@..%2Fx/", "@a~0123", "Application"}) {
        EXPECT_FALSE(SafeFileName::IsDerivedName(name)) << name;
        EXPECT_FALSE(SafeFileName::ToName(name)) << name;
    }
    std::string shortened = SafeFileName::FromName(std::string(300, 'a'));
    EXPECT_TRUE(SafeFileName::IsDerivedName(shortened));
    std::string tampered = shortened;
    // A shortened name cannot be turned back into its text, but a changed last character must
    // still be noticed.
    tampered.back() = 'Z';
    EXPECT_FALSE(SafeFileName::IsDerivedName(tampered));
}

class SafeFileNameStoreTest : public SaveTestFolder {};

// Each hostile character name gets its own file directly in the data folder, beside the fixed files, and
// nothing appears anywhere else.
TEST_F(SafeFileNameStoreTest, CharacterFilesStayInTheFolderAndApart) {
    Save::SaveStore store = NewStore();
    for (const auto& name : FIXED_NAMES) {
        // Fixed files get the key "Owner" and derived ones "SaveInfo", so a derived name landing
        // on a fixed file would show up below as a foreign key.
        ASSERT_TRUE(store.Set(name, "Owner", std::string("fixed ") + name));
    }
    for (const auto& name : HostileNames()) {
        ASSERT_TRUE(store.Set(SafeFileName::FromName(name), "SaveInfo", name)) << name;
    }
    EXPECT_EQ(ParentEntries(), std::vector<std::string>{"data"});
    // 6 fixed and 33 hostile names must give 39 files; two names sharing one file would lower the
    // count.
    EXPECT_EQ(FolderFiles().size(), FIXED_NAMES.size() + HostileNames().size());

    // A new store has to read the values from disk and not from the first store's memory.
    Save::SaveStore fresh = NewStore();
    for (const auto& name : FIXED_NAMES) {
        EXPECT_EQ(fresh.Get<std::string>(name, "Owner"), "fixed " + name);
        EXPECT_FALSE(fresh.KeyExists(name, "SaveInfo"));
    }
    for (const auto& name : HostileNames()) {
        EXPECT_EQ(fresh.Get<std::string>(SafeFileName::FromName(name), "SaveInfo"), name);
    }
}

// A raw outside name given straight to the store is refused before the disk is touched.
TEST_F(SafeFileNameStoreTest, RawUnsafeNamesAreRefused) {
    const Testing::ExpectedErrors expectedErrors;
    Save::SaveStore store = NewStore();
    Engine::LogCapture log;
    for (const auto& name : {std::string("../x"), std::string("a/b"), std::string(".."), std::string(""),
                             std::string("CON"), std::string("Application#tmp"), std::string(300, 'a')}) {
        EXPECT_FALSE(store.Set(name, "A", 1)) << name;
        EXPECT_FALSE(store.Get<int32_t>(name, "A"));
        EXPECT_FALSE(store.FileExists(name));
    }
    EXPECT_EQ(ParentEntries(), std::vector<std::string>{"data"});
    EXPECT_TRUE(FolderFiles().empty());
    // Seven names go through three calls each, yet seven lines are expected and not 21, so
    // repeated refusals of a name must not flood the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not a valid save file name"), 7u);
}

} // namespace
