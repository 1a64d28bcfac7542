/*
 * Checks that SetAside::Move renames a file within its folder without overwriting an earlier copy.
 * It returns the name it used, which may carry a number, or an empty string with the reason in
 * error.
 */
#include "platform/files/SetAside.h"

#include "tests/common/ReadOnlyFolder.h"
#include "tests/files/FilesTestFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Files::SetAside;
using Strings = std::vector<std::string>;

class SetAsideTest : public FilesTestFolder {};

TEST_F(SetAsideTest, EveryCopyIsKeptUnderItsOwnName) {
    // The first copy takes the plain name and numbering starts at 2, so three moves end in -3.
    const Strings expected = {"state.json.damaged", "state.json.damaged-2", "state.json.damaged-3"};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The differing contents would expose an overwritten copy: the first must still read
        // "damaged 0" at the end.
        WriteBytes("state.json", "damaged " + std::to_string(i));
        std::string error;
        EXPECT_EQ(SetAside::Move(PathOf("state.json"), "state.json.damaged", error), expected[i]) << error;
    }
    // Entries is sorted, as this list is, and state.json itself must be gone.
    EXPECT_EQ(Entries(), expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ReadBytes(expected[i]), "damaged " + std::to_string(i));
    }
}

TEST_F(SetAsideTest, ALinkIsMovedAsALink) {
    WriteBytes("outside", "not the game's");
    std::filesystem::create_symlink(PathOf("outside"), PathOf("state.json"));
    std::string error;
    ASSERT_EQ(SetAside::Move(PathOf("state.json"), "state.json.damaged", error), "state.json.damaged") << error;
    // is_symlink does not follow the link, so this shows that the link was renamed and not
    // replaced by a copy of its target.
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("state.json.damaged")));
    EXPECT_EQ(ReadBytes("outside"), "not the game's");
}

TEST_F(SetAsideTest, AFileThatCannotMoveStaysWhereItWasAndTheReasonIsGiven) {
    struct Case {
        const char* What;
        const char* AsideName;
        bool ReadOnly;
        const char* Reason;
    };
    const Case cases[] = {
        {"read-only folder", "state.json.damaged", true, "cannot move aside 'state.json': Permission denied"},
        {"aside name outside the folder", "../state.json.damaged", false, "is not a single file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes("state.json", "damaged");
        std::string error;
        std::string aside;
        {
            // Built just for the case that needs it, and destroyed with the block before the
            // folder is checked or the next case writes to it.
            std::optional<Testing::ReadOnlyFolder> readOnly;
            if (c.ReadOnly) {
                readOnly.emplace(_folder);
            }
            aside = SetAside::Move(PathOf("state.json"), c.AsideName, error);
        }
        // An empty name is how a caller learns that nothing was moved.
        EXPECT_EQ(aside, "");
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
        EXPECT_EQ(Entries(), Strings{"state.json"});
        EXPECT_EQ(ReadBytes("state.json"), "damaged");
    }
}

} // namespace
