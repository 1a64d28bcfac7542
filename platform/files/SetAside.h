#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

// Moves a file that cannot be read out of the way of the next write, so that nothing it holds is lost: a
// person can look at it or repair it later.
//
// The file is renamed within its own folder to the name the caller gives, or, when that is taken, to the
// name followed by "-2", "-3"... An earlier copy set aside is never replaced, even by another process
// racing this one. A link is moved as a link (never what it points to). The folder entry is flushed.
// When the rename fails the file is left exactly where it was and the reason is returned; the caller must
// then not write over it. Nothing here logs.
class SetAside {
public:
    // How many numbered names are tried before giving up; far beyond what a player's folder will hold.
    static constexpr int MAX_COPIES = 1000;

    // The name the file now has in its folder, or an empty text with the reason in `error`. `asideName` is
    // a single file name (no folder part).
    static std::string Move(const std::filesystem::path& file, std::string_view asideName, std::string& error);

private:
    enum class Outcome { Moved, Taken, Failed };
    static Outcome RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace Files
