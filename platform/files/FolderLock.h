#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

// Keeps a data folder to one process at a time. The game caches each save file per process and rewrites it
// whole, so two games on one folder would wipe each other's changes; the second one must not start.
//
// The lock is an advisory lock (flock) on the file LOCK_FILE inside the folder, held while this object
// holds it and let go by Release, by the destructor or by the end of the process, a crash included: a lock
// file left behind by a dead process never keeps the next one out. The holder writes its process id into the
// file, so that the one refused can say who holds the folder. A refused Acquire writes nothing: at most it
// creates the empty lock file, when the holder has not yet written its id. Links are never followed, and a
// lock file that is not a plain file is refused. The folder must exist. Nothing here logs.
//
// Two objects in one process exclude each other as two processes do (the lock belongs to the open file);
// after Release the same folder can be taken again. The descriptor is not inherited by programs started
// from the game.
class FolderLock {
public:
    static constexpr std::string_view LOCK_FILE = ".lock";

    enum class Outcome { Taken, HeldElsewhere, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder's lock without waiting. HeldElsewhere: another holder has it, and `holder` is the
    // process id it wrote (empty when it has written none yet). Failed: the reason is in `error`. Taking a
    // lock while one is held releases the old one first.
    Outcome Acquire(const std::filesystem::path& folder, std::string& holder, std::string& error);
    // Lets the lock go; the lock file stays (removing it would race the next holder's open). Idempotent.
    void Release();
    bool Held() const { return _fd >= 0; }

private:
    // The holder's id as it wrote it: the first line of the file, at most a few digits.
    static std::string ReadHolder(int fd);
    // Replaces the file's content with this process's id.
    static bool WriteHolder(int fd);

    int _fd = -1;
};

} // namespace Files
