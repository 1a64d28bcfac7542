/*
 * Checks that AtomicWriter::Write either replaces a file as a whole or leaves the old one
 * untouched. The new bytes go through a temporary file beside the target, named like it with #tmp
 * added, and the tests block or redirect that name to provoke failures. A failed write returns
 * false and puts the reason in error.
 */
#include "platform/files/AtomicWriter.h"

#include "tests/common/ReadOnlyFolder.h"
#include "tests/files/FilesTestFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Files::AtomicWriter;
using Strings = std::vector<std::string>;

class AtomicWriterTest : public FilesTestFolder {};

TEST_F(AtomicWriterTest, ReplacesTheWholeFileCreatesItsFolderAndLeavesNothingBeside) {
    std::string error;
    // The first text is the longer one on purpose: overwriting it in place without truncation
    // would leave "seconder first version".
    ASSERT_TRUE(AtomicWriter::Write(PathOf("state.json"), "a longer first version", error)) << error;
    ASSERT_TRUE(AtomicWriter::Write(PathOf("state.json"), "second", error)) << error;
    EXPECT_EQ(ReadBytes("state.json"), "second");
    EXPECT_EQ(Entries(), Strings{"state.json"});

    // Neither folder exists yet, so Write has to create both levels.
    ASSERT_TRUE(AtomicWriter::Write(PathOf("inner/deeper/cache.json"), "{}", error)) << error;
    EXPECT_EQ(ReadBytes("inner/deeper/cache.json"), "{}");
}

TEST_F(AtomicWriterTest, NeverWritesThroughALink) {
    struct Case {
        const char* What;
        const char* Link; // the name made a link to a file outside the data folder
        bool Written;
    };
    const Case cases[] = {
        {"a link in place of the file is replaced by the file", "state.json", true},
        {"a link in place of the temporary file fails the write", "state.json#tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Starts each case from an empty folder; remove_all deletes a link itself and not the file
        // it points to.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "data");
        WriteBytes("outside", "not the game's");
        WriteBytes("data/state.json", "old");
        // A link cannot be created over an existing name. In the second case there is no such file
        // yet, and remove then does nothing.
        std::filesystem::remove(PathOf(std::string("data/") + c.Link));
        std::filesystem::create_symlink(PathOf("outside"), PathOf(std::string("data/") + c.Link));

        std::string error;
        EXPECT_EQ(AtomicWriter::Write(PathOf("data/state.json"), "new", error), c.Written) << error;
        EXPECT_EQ(ReadBytes("outside"), "not the game's");
        EXPECT_EQ(ReadBytes("data/state.json"), c.Written ? "new" : "old");
        if (c.Written) {
            // ReadBytes follows links, so the kind of entry needs a check of its own.
            EXPECT_FALSE(std::filesystem::is_symlink(PathOf("data/state.json")));
        } else {
            EXPECT_NE(error.find("cannot create 'state.json#tmp'"), std::string::npos) << error;
        }
    }
}

TEST_F(AtomicWriterTest, AFailedWriteReportsWhyAndLeavesTheOldFile) {
    WriteBytes("state.json", "old");
    std::string error;
    {
        // A folder's permissions govern its names and not the bytes of files already in it, so
        // this stops the temporary file from being created. The guard ends with the block, ahead
        // of the checks.
        Testing::ReadOnlyFolder readOnly(_folder);
        EXPECT_FALSE(AtomicWriter::Write(PathOf("state.json"), "new", error));
    }
    EXPECT_NE(error.find("cannot create 'state.json#tmp'"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes("state.json"), "old");
    EXPECT_EQ(Entries(), Strings{"state.json"});
}

} // namespace
