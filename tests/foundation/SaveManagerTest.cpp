/*
 * Exercises SaveManager's static Save and Load, which address a value by key and file name,
 * against a temporary data folder. Results are checked both by loading values back and by looking
 * at the files in the folder, because a load that fails quietly returns a default and proves
 * little alone. Adding a manager component changes how the static calls behave from then on: it
 * can erase the saves or turn saving off. Tests that provoke error lines declare them as expected
 * before doing so.
 */
#include "SaveManagerTestScene.h"
#include "foundation/save/SaveStrings.h"
#include "platform/engine/Log.h"
#include "platform/files/FolderLock.h"
#include "platform/services/CrashReporting.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "platform/services/purchases/PurchasingService.h"
#include "platform/services/purchases/ReceiptKeyFile.h"
#include "tests/common/ExpectedErrors.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::SaveStrings;
using Parlune::Core::SaveManager;
using SaveManagerTesting::SaveManagerScene;

// First is zero, so it is also the value a failed load returns. Tests that must prove a real read
// use another member.
enum class Choice { First = 0, Second = 1, Third = 2 };

// The defaulted comparison covers every field, which lets whole vectors of cards be compared after
// a round trip.
struct Card {
    std::string Name;
    int Id = 0;
    bool operator==(const Card&) const = default;
};
// Generates the JSON conversions that saving a Card relies on, and must stay in Card's namespace
// to be found. A field added to Card has to be listed here too, or it is not stored and comes back
// with its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Card, Name, Id)

using SaveManagerTest = SaveManagerScene;

TEST_F(SaveManagerTest, ValuesOfEveryKindTheGameSavesReadBack) {
    // None of the values saved here equals its type's default, so a load that silently failed
    // would show up as a mismatch.
    const Engine::DateTime lockTime(2026, 3, 1, 12, 0, 0);
    const std::map<std::string, int> bonus{{"Anna Lee", 2}, {"Zoë", 1}};
    const std::map<int, Choice> buttons{{0, Choice::Third}, {1, Choice::Second}};
    const std::vector<Card> list{{"Anna Lee", 1}, {"Corvina", 2}};
    // 61.25 has an exact binary form, so the loaded float can be compared with plain equality.
    SaveManager::Save("TotalPlayTime", 61.25f, SaveStrings::Application);
    SaveManager::Save("HasNoAds", true, SaveStrings::Application);
    SaveManager::Save("LastPriceToUnlock", 40, SaveStrings::Application);
    SaveManager::Save("Bloker_Lock_Time", lockTime, SaveStrings::Application);
    SaveManager::Save("GDPR", Choice::Second, SaveStrings::Application);
    SaveManager::Save("OfflineDecreaseBonus", bonus, SaveStrings::Application);
    SaveManager::Save("ChatMasterChallenge", buttons, "ChatMasterChallenge");
    SaveManager::Save("NpcList", list, "NpcSet.sav");
    SaveManager::Save("LastShownNpcName", "Anna Lee", "NpcSet.sav");

    EXPECT_EQ(SaveManager::Load<float>("TotalPlayTime", SaveStrings::Application), 61.25f);
    EXPECT_TRUE(SaveManager::Load<bool>("HasNoAds", SaveStrings::Application));
    EXPECT_EQ(SaveManager::Load<int>("LastPriceToUnlock", SaveStrings::Application), 40);
    EXPECT_EQ(SaveManager::Load<Engine::DateTime>("Bloker_Lock_Time", SaveStrings::Application), lockTime);
    EXPECT_EQ(SaveManager::Load<Choice>("GDPR", SaveStrings::Application), Choice::Second);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((SaveManager::Load<std::map<std::string, int>>("OfflineDecreaseBonus", SaveStrings::Application)), bonus);
    EXPECT_EQ((SaveManager::Load<std::map<int, Choice>>("ChatMasterChallenge", "ChatMasterChallenge")), buttons);
    EXPECT_EQ(SaveManager::Load<std::vector<Card>>("NpcList", "NpcSet.sav"), list);
    EXPECT_EQ(SaveManager::Load<std::string>("LastShownNpcName", "NpcSet.sav"), "Anna Lee");
    // The file name is used as given, with no extension added.
    EXPECT_TRUE(std::filesystem::exists(_folder / "Application"));
    EXPECT_TRUE(std::filesystem::exists(_folder / "NpcSet.sav"));
}

// Whatever cannot be read gives the type's default and no log line: never written, no file, or a value
// stored with another type.
TEST_F(SaveManagerTest, AnythingUnreadableLoadsAsTheDefaultSilently) {
    SaveManager::Save("Stored", 5, SaveStrings::Application);
    Engine::LogCapture log;
    // Of the four combinations only "Stored" in "Application" holds anything, the integer 5. There
    // each load tests a type mismatch: 5 must not turn into true, 5.0f or an unnamed Choice. The
    // other three test a missing key or a missing file.
    for (const char* key : {"Never", "Stored"}) {
        for (const char* file : {"Application", "NoSuchFile"}) {
            SCOPED_TRACE(std::string(key) + " in " + file);
            EXPECT_EQ(SaveManager::Load<bool>(key, file), false);
            EXPECT_EQ(SaveManager::Load<float>(key, file), 0.0f);
            EXPECT_EQ(SaveManager::Load<Engine::DateTime>(key, file).Ticks(), 0);
            EXPECT_EQ(SaveManager::Load<Choice>(key, file), Choice::First);
            EXPECT_EQ(SaveManager::Load<std::string>(key, file), "");
            EXPECT_TRUE((SaveManager::Load<std::map<std::string, int>>(key, file).empty()));
            EXPECT_TRUE(SaveManager::Load<std::vector<Card>>(key, file).empty());
            EXPECT_TRUE(SaveManager::Load<Save::ImageData>(key, file).Bytes.empty());
        }
    }
    // Kept out of the loop because loading "Stored" as an int is a valid read and would give 5.
    EXPECT_EQ(SaveManager::Load<int>("Never", SaveStrings::Application), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveManagerTest, AnEmptyValueWritesNothingAndKeepsTheStoredOne) {
    SaveManager::Save("PlayerName", std::string("Corvina"), "PlayerData.sav");
    // An optional without a value and a null pointer both mean that there is nothing to save,
    // which differs from saving an empty string. The stored name therefore survives both calls.
    SaveManager::Save("PlayerName", std::optional<std::string>(), "PlayerData.sav");
    SaveManager::Save("PlayerName", static_cast<const char*>(nullptr), "PlayerData.sav");
    EXPECT_EQ(SaveManager::Load<std::string>("PlayerName", "PlayerData.sav"), "Corvina");
    SaveManager::Save("PlayerName", std::optional<std::string>("Pellagrue"), "PlayerData.sav");
    EXPECT_EQ(SaveManager::Load<std::string>("PlayerName", "PlayerData.sav"), "Pellagrue");

    // Having nothing to save must not create the file either.
    SaveManager::Save("PlayerName", std::optional<std::string>(), "Story.sav");
    EXPECT_FALSE(SaveManager::FileExists("Story.sav"));
}

TEST_F(SaveManagerTest, KeysAndFilesAreTestedPerFile) {
    EXPECT_FALSE(SaveManager::FileExists("ChatMasterChallenge"));
    SaveManager::Save("DeniedCount", 2, "ChatMasterChallenge");
    EXPECT_TRUE(SaveManager::FileExists("ChatMasterChallenge"));
    EXPECT_TRUE(SaveManager::KeyExists("DeniedCount", "ChatMasterChallenge"));
    EXPECT_FALSE(SaveManager::KeyExists("DeniedCount", SaveStrings::Application));
    EXPECT_FALSE(SaveManager::KeyExists("ShowState", "ChatMasterChallenge"));
    // The lookup of a key in this file a few lines above must not have created it.
    EXPECT_FALSE(SaveManager::FileExists(SaveStrings::Application));
}

TEST_F(SaveManagerTest, WithSavingDisabledSavesAreIgnoredAndLoadsStillReadTheDisk) {
    SaveManager::Save("GemCount", 10, "PlayerData.sav");
    // The first argument asks for the saves to be erased on start, the second turns saving off.
    // The value 10 is written beforehand so that a later load can show the disk is still read.
    AddManager(false, true);
    Engine::LogCapture log;
    SaveManager::Save("GemCount", 99, "PlayerData.sav");
    // An ignored save must neither add a key to an existing file nor create a new file, so both
    // cases are tried besides the overwrite.
    SaveManager::Save("AvatarId", 3, "PlayerData.sav");
    SaveManager::Save("DeniedCount", 1, "ChatMasterChallenge");
    EXPECT_EQ(SaveManager::Load<int>("GemCount", "PlayerData.sav"), 10);
    EXPECT_FALSE(SaveManager::KeyExists("AvatarId", "PlayerData.sav"));
    EXPECT_FALSE(SaveManager::FileExists("ChatMasterChallenge"));
    EXPECT_TRUE(log.Entries().empty());

    AddManager(false, false); // the last manager enabled decides
    SaveManager::Save("GemCount", 11, "PlayerData.sav");
    EXPECT_EQ(SaveManager::Load<int>("GemCount", "PlayerData.sav"), 11);
}

// The stand-ins keep their state beside the saves: erasing the saves must not lose a paid purchase that is
// still pending, the receipt key that signs it, or the lock of the folder.
TEST_F(SaveManagerTest, EraseOnStartDeletesTheGameSavesAndKeepsTheStandInsState) {
    SaveManager::Save("HasNoAds", true, SaveStrings::Application);
    SaveManager::Save("SaveInfo", "[]", SaveStrings::CharacterFile("Anna Lee"));
    // Besides ordinary saves, the list has a temporary file and a copy set aside as damaged:
    // leftovers of a save are erased along with it.
    const std::vector<std::string> erased = {"Achievements", "PlayerData.sav", "Story.sav#tmp",
                                             "NpcSet.sav#corrupt-damaged-20260101T000000Z"};
    const std::vector<std::string> kept = {Services::PurchasingService::STATE_FILENAME,
                                           Services::PurchasingService::RECORD_FILENAME,
                                           Services::ReceiptKeyFile::FILENAME,
                                           std::string(Files::FolderLock::LOCK_FILE),
                                           Services::LocalNotificationCenter::STATE_FILENAME,
                                           Services::LocalNotificationCenter::RECORD_FILENAME,
                                           Services::RemoteConfigService::CACHE_FILENAME,
                                           Services::CrashReporting::REPORTS_FILENAME,
                                           "purchases-pending.json.damaged",
                                           "notes.txt"};
    for (const auto& names : {erased, kept}) {
        // Every file gets the same content, so only its name can decide whether it is erased or
        // kept.
        for (const std::string& name : names) {
            std::ofstream(_folder / name) << "{}\n";
        }
    }
    std::filesystem::create_directory(_folder / "Cache");

    // The capture has to exist before the manager is added, because the erasing happens during
    // that call.
    Engine::LogCapture log;
    AddManager(true, false);
    // Six is the four names in the erased list plus the two files saved at the top, Application
    // and the character file of Anna Lee. The Cache folder is not counted and stays.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Deleted 6 files"));
    EXPECT_FALSE(SaveManager::Load<bool>("HasNoAds", SaveStrings::Application));
    EXPECT_FALSE(SaveManager::FileExists(SaveStrings::CharacterFile("Anna Lee")));
    for (const std::string& name : erased) {
        EXPECT_FALSE(std::filesystem::exists(_folder / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(_folder / name)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(_folder / "Cache"));

    SaveManager::Save("HasNoAds", true, SaveStrings::Application); // saving works again at once
    EXPECT_TRUE(SaveManager::Load<bool>("HasNoAds", SaveStrings::Application));
}

// Character names come from remote configuration: even hostile ones get a file of their own, inside the
// data folder and apart from the fixed files.
TEST_F(SaveManagerTest, CharacterFilesNeverMeetTheFixedFilesOrLeaveTheFolder) {
    SaveManager::Save("HasNoAds", true, SaveStrings::Application);
    for (const char* name : {"Application", "../Application", "a/b", "", "Anna Lee"}) {
        // Each text contains its own character name, so two names sharing one file would be
        // noticed. Reading starts only after all the writes, when a later save would already have
        // replaced an earlier one.
        SaveManager::Save("SaveInfo", std::string("history of ") + name, SaveStrings::CharacterFile(name));
    }
    for (const char* name : {"Application", "../Application", "a/b", "", "Anna Lee"}) {
        EXPECT_EQ(SaveManager::Load<std::string>("SaveInfo", SaveStrings::CharacterFile(name)),
                  std::string("history of ") + name);
    }
    EXPECT_FALSE(SaveManager::KeyExists("SaveInfo", SaveStrings::Application));
    EXPECT_TRUE(SaveManager::Load<bool>("HasNoAds", SaveStrings::Application));
    // This is where "../Application" would end up if the name were used directly as a path.
    EXPECT_FALSE(std::filesystem::exists(_folder.parent_path() / "Application"));
    // Five character files plus Application make six. Two names mapped to one file, or a name
    // turned into a subfolder holding several files, would change this count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), {}), 6);
}

// The value may be a whole chat history: the line names the key, the file and the size, never the text.
TEST_F(SaveManagerTest, AFailedWriteIsLoggedWithKeyFileAndSizeAndGoesNoFurther) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    // Both file names contain a path separator and are refused. Save reports this through the log
    // and returns normally, so the second call still runs.
    SaveManager::Save("SaveInfo", "a private chat line", "../outside");
    SaveManager::Save("Flag", true, "a/b");
    // The size counts the characters of the text without quotes: "a private chat line" is 19. The
    // flag is counted as the four letters of true.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key: SaveInfo, file ../outside, value of 19 bytes"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key: Flag, file a/b, value of 4 bytes"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "private chat"));
    EXPECT_FALSE(std::filesystem::exists(_folder.parent_path() / "outside"));
}

// A file damaged on disk reads as empty, is kept aside, and the next save starts the file again.
TEST_F(SaveManagerTest, ADamagedFileLoadsAsDefaultsAndIsNotOverwritten) {
    const Testing::ExpectedErrors expectedErrors;
    std::ofstream(_folder / "PlayerData.sav", std::ios::binary) << "PLSV\x01 not really a save file";
    Engine::LogCapture log;
    // This first read finds the damage. It answers with the default, like any other unreadable
    // value, but unlike a missing file it also logs an error.
    EXPECT_EQ(SaveManager::Load<int>("GemCount", "PlayerData.sav"), 0);
    EXPECT_FALSE(SaveManager::KeyExists("GemCount", "PlayerData.sav"));
    SaveManager::Save("GemCount", 5, "PlayerData.sav");
    EXPECT_EQ(SaveManager::Load<int>("GemCount", "PlayerData.sav"), 5);
    // Four calls have touched the file by now, yet the damage is reported once, not again by each
    // of them.
    EXPECT_EQ(log.Count(LogLevel::Error, "PlayerData.sav"), 1u);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        // The comparison adds 1 for a match and 0 otherwise. The name is matched by prefix because
        // what follows it varies, and the total of one shows that later calls made no further
        // copies.
        aside += entry.path().filename().string().starts_with("PlayerData.sav#corrupt-damaged-");
    }
    EXPECT_EQ(aside, 1);
}

} // namespace
