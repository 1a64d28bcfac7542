/*
 * Checks that one FolderLock at a time can hold a folder, even between two objects of the same
 * process. Acquire answers Taken, HeldElsewhere or Failed, and fills holder or error to match. The
 * lock file stays a record of the holder's process id: its mere presence does not count as a lock,
 * which is why a stale one is planted first.
 */
#include "platform/files/FolderLock.h"

#include "tests/files/FilesTestFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Files::FolderLock;
using Outcome = FolderLock::Outcome;

class FolderLockTest : public FilesTestFolder {
protected:
    const std::string _lockFile{FolderLock::LOCK_FILE};
    // The file holds the id with a line break, while Acquire reports it without one: "4321\n" in
    // the file is "4321" in holder.
    const std::string _ownId = std::to_string(::getpid()) + "\n";
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheRefusedOneLearnsWhoAndWritesNothing) {
    // What a holder killed without a chance to clean up leaves behind must not keep the next one out.
    WriteBytes(_lockFile, "999999\n");
    FolderLock first;
    std::string holder;
    std::string error;
    ASSERT_EQ(first.Acquire(_folder, holder, error), Outcome::Taken) << error;
    EXPECT_TRUE(first.Held());
    EXPECT_EQ(ReadBytes(_lockFile), _ownId);

    FolderLock second;
    EXPECT_EQ(second.Acquire(_folder, holder, error), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(holder, std::to_string(::getpid()));
    EXPECT_EQ(ReadBytes(_lockFile), _ownId);
    EXPECT_EQ(Entries(), std::vector<std::string>{_lockFile});

    first.Release();
    EXPECT_FALSE(first.Held());
    // A refused object can try again, with no reset in between.
    EXPECT_EQ(second.Acquire(_folder, holder, error), Outcome::Taken) << error;
    // Its destructor lets it go too.
    {
        FolderLock third;
        EXPECT_EQ(third.Acquire(_folder, holder, error), Outcome::HeldElsewhere);
        // With second gone, third takes the lock and is never released by hand. The last Acquire
        // below can succeed only if third's destructor gave it up.
        second.Release();
        EXPECT_EQ(third.Acquire(_folder, holder, error), Outcome::Taken) << error;
    }
    EXPECT_EQ(first.Acquire(_folder, holder, error), Outcome::Taken) << error;
}

TEST_F(FolderLockTest, ALockFileThatIsNoPlainFileIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* Name;
        std::function<void()> Plant;
    };
    const std::vector<Case> cases = {
        {"link", [this] { std::filesystem::create_symlink(PathOf("outside"), PathOf(_lockFile)); }},
        {"fifo", [this] { ASSERT_EQ(::mkfifo(PathOf(_lockFile).c_str(), 0600), 0); }},
        {"folder", [this] { std::filesystem::create_directory(PathOf(_lockFile)); }},
    };
    for (const Case& plant : cases) {
        SCOPED_TRACE(plant.Name);
        WriteBytes("outside", "not the game's");
        plant.Plant();
        // symlink_status looks at the entry itself; status would follow the link and report the
        // plain file behind it.
        const auto type = std::filesystem::symlink_status(PathOf(_lockFile)).type();
        FolderLock lock;
        std::string holder;
        std::string error;
        EXPECT_EQ(lock.Acquire(_folder, holder, error), Outcome::Failed);
        EXPECT_FALSE(lock.Held());
        EXPECT_NE(error.find(_lockFile), std::string::npos) << error;
        EXPECT_EQ(std::filesystem::symlink_status(PathOf(_lockFile)).type(), type);
        // Following the link would have put a process id into this file.
        EXPECT_EQ(ReadBytes("outside"), "not the game's");
        // Frees the name for the next case. remove takes the link and not its target, and would
        // throw on a folder that had gained contents.
        std::filesystem::remove(PathOf(_lockFile));
    }
}

} // namespace
