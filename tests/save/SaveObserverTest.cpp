#include "platform/save/SaveObserver.h"

#include "SaveTestFolder.h"
#include "tests/common/ExpectedErrors.h"

#include <string>
#include <vector>

namespace {

using Save::SaveObserver;
using Save::SaveValue;

// Writes down every call as one line.
struct RecordingObserver : SaveObserver {
    std::vector<std::string> Calls;
    void SaveBegan(std::string_view file) override { Calls.push_back("began " + std::string(file)); }
    void SaveReturned(std::string_view file, std::string_view key, std::string_view digest) override {
        Calls.push_back("returned " + std::string(file) + " " + std::string(key) + " " + std::string(digest));
    }
};

class SaveObserverTest : public SaveTestFolder {
protected:
    void TearDown() override { SaveObserver::Install(nullptr); }

    // The digest of what a new store reads back from the file, as a reader after a crash would compute it.
    std::string DigestOnDisk(const std::string& file, const std::string& key) const {
        Save::SaveStore reader = NewStore();
        const SaveValue* value = reader.Find(file, key);
        return value ? SaveObserver::Digest(value->Encode()) : "missing";
    }
};

// Each write is reported as begun, then once per key as returned with the digest of what the file now holds;
// a failed write is begun and never returned; nothing is reported once the observer is gone.
TEST_F(SaveObserverTest, ReportsEachWriteAndTheDigestOfWhatTheFileHolds) {
    RecordingObserver observer;
    SaveObserver::Install(&observer);
    Save::SaveStore store = NewStore();
    ASSERT_TRUE(store.Set("Application", "Gems", 40));
    ASSERT_TRUE(store.WriteMany("Story.sav", {{"Chapter", SaveValue::Text("two")}, {"Seen", SaveValue::Bool(true)}}));
    {
        const Testing::ExpectedErrors expectedErrors({"not written"});
        EXPECT_FALSE(store.Set("Application", "Huge", std::string(Save::SaveFolder::MAX_FILE_BYTES, 'x')));
    }
    SaveObserver::Install(nullptr);
    ASSERT_TRUE(store.Set("Application", "Gems", 41));

    const std::vector<std::string> expected{
        "began Application",
        "returned Application Gems " + SaveObserver::Digest(SaveValue::Int(40).Encode()),
        "began Story.sav",
        "returned Story.sav Chapter " + DigestOnDisk("Story.sav", "Chapter"),
        "returned Story.sav Seen " + DigestOnDisk("Story.sav", "Seen"),
        "began Application",
    };
    EXPECT_EQ(observer.Calls, expected);
    EXPECT_NE(DigestOnDisk("Story.sav", "Chapter"), DigestOnDisk("Story.sav", "Seen"));
    EXPECT_EQ(SaveObserver::Digest(SaveValue::Int(41).Encode()), DigestOnDisk("Application", "Gems"));
}

} // namespace
