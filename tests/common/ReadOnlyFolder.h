#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

namespace Testing {

// Makes a folder read-only for the length of a scope, in a way that really stops renames and new files in
// it. Permission bits do not stop root, and the tests run as root on the build machines: there the whole
// test process also takes an unprivileged user id for the scope (the saved user id lets it take root back
// afterwards), so the folder behaves as it would for a player. The folder is writable again afterwards.
class ReadOnlyFolder {
public:
    static constexpr uid_t UNPRIVILEGED_USER = 65534;

    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        using std::filesystem::perms;
        std::filesystem::permissions(_folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                  perms::group_exec | perms::others_read | perms::others_exec);
        if (::geteuid() == 0) {
            _wasRoot = ::seteuid(UNPRIVILEGED_USER) == 0;
            EXPECT_TRUE(_wasRoot) << "root could not take an unprivileged user id: the folder is not read-only";
        }
    }
    ~ReadOnlyFolder() {
        if (_wasRoot && ::seteuid(0) != 0) {
            ADD_FAILURE() << "the test could not take root back";
        }
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path _folder;
    bool _wasRoot = false;
};

} // namespace Testing
