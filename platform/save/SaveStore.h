#pragma once

#include "platform/save/SaveCipher.h"
#include "platform/save/SaveFolder.h"
#include "platform/save/SaveTraits.h"
#include "platform/save/SaveValue.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Save {

// The outcome of a write: ok, or the reason it failed (already logged by the store).
struct WriteResult {
    bool Ok = true;
    std::string Error;
    explicit operator bool() const { return Ok; }
};

// The key-value save store of one data folder: named files, each an independent set of typed values per
// key, encrypted (SaveCipher) and written whole and atomically (SaveFolder).
//
// Promises:
//  - A write replaces one key and keeps the file's other keys; the file is created on its first write.
//    The decoded file stays in memory after its first use, so a write re-encrypts the (small) file but
//    never reads it again, and the key of each file is derived once per store.
//  - A crash in the middle of a write leaves the previous file whole; a stale "<name>#tmp" is ignored.
//  - A file that cannot be read (damaged, cut short, another pass phrase, not a regular file, larger than
//    SaveFolder::MAX_FILE_BYTES, nested deeper than Engine::BoundedJson allows) is moved aside as
//    "<name>#corrupt-<reason>-<time>" and logged once; it then reads as missing, and the next write
//    starts a new file. When it cannot even be moved, writes to it fail instead of destroying it.
//    A write that would make a file larger than SaveFolder::MAX_FILE_BYTES fails and keeps the old file.
//  - File names must be SafeFileName::IsValid (a fixed name, or SafeFileName::FromName of any text);
//    other names fail, so nothing outside the folder is touched.
//  - An installed SaveObserver hears of each write as it begins and, once the file is replaced, of each key
//    written with the digest of its value.
//  - The pass phrase is never logged. Without one, every read misses and every write fails, and no file
//    is moved aside.
// Main thread only. Pointers returned by Find stay valid until the next call that writes or deletes.
class SaveStore {
public:
    struct Options {
        uint32_t KdfIterations = SaveCipher::DEFAULT_ITERATIONS; // new files only; a file keeps its own
    };

    SaveStore(std::filesystem::path folder, std::string passPhrase, Options options);
    SaveStore(std::filesystem::path folder, std::string passPhrase)
        : SaveStore(std::move(folder), std::move(passPhrase), Options{}) {}
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& Folder() const { return _folder.Path(); }

    // Stores the value under the key. Pictures are read only and refused.
    WriteResult Write(std::string_view file, std::string_view key, SaveValue value);
    // Stores several values of one file in one replacement of it: all of them are written, or none (the file
    // and memory keep the old values). A key given twice keeps its last value.
    WriteResult WriteMany(std::string_view file, std::vector<std::pair<std::string, SaveValue>> values);
    template <class T>
    WriteResult Set(std::string_view file, std::string_view key, const T& value) {
        return Write(file, key, SaveTraits<T>::ToValue(value));
    }

    // The stored value, or nullptr when the file or key is missing or the file cannot be read.
    const SaveValue* Find(std::string_view file, std::string_view key);
    // The stored value as T; nullopt when missing or of another kind.
    template <class T>
    std::optional<T> Get(std::string_view file, std::string_view key) {
        const SaveValue* value = Find(file, key);
        return value ? SaveTraits<T>::FromValue(*value) : std::nullopt;
    }

    bool KeyExists(std::string_view file, std::string_view key);
    // The keys stored in the file, in key order; empty when the file is missing or cannot be read.
    std::vector<std::string> Keys(std::string_view file);
    // Whether the file exists and can be read (an unreadable one is moved aside by the check).
    bool FileExists(std::string_view file);

    // Every file directly in the folder, save files or not (see SaveFolder::ListFiles).
    std::vector<std::string> FolderFiles() const { return _folder.ListFiles(); }
    // Deletes one file directly in the folder by its file name, and forgets what was read of it.
    bool DeleteFolderFile(std::string_view name);

private:
    struct Entry {
        std::optional<SaveValue> Value; // empty when the stored entry is of a kind this build cannot read
        std::string Encoded;            // the entry's JSON as written, kept so a write encodes one key only
    };
    struct FileState {
        bool Exists = false;
        bool Blocked = false; // unreadable and could not be moved aside: never overwrite
        std::optional<SaveCipher::Key> Key;
        std::map<std::string, Entry, std::less<>> Entries;
    };

    FileState* State(std::string_view file);
    void ReadFile(std::string_view file, FileState& state);
    void SetAside(std::string_view file, FileState& state, std::string_view reason, std::string_view detail);
    std::string Payload(const FileState& state) const;
    // Seals the file's whole state and replaces the file atomically; false with the reason in `error` (a file
    // too large for the next run to read is not written at all).
    bool SealAndWrite(std::string_view file, const FileState& state, std::string& error);

    SaveFolder _folder;
    SaveCipher _cipher;
    std::map<std::string, FileState, std::less<>> _files;
};

} // namespace Save
