#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Save {

// Watches every SaveStore write of the process: tests and developer builds install one to learn which file is
// being written and what each key holds once its write returned (the kill test reports them to its parent).
// Nothing installs one in a player's build, and without one a write costs nothing more.
//
// Calls come on the main thread, from inside SaveStore::Write and WriteMany; an observer must not call back
// into the store.
class SaveObserver {
public:
    virtual ~SaveObserver() = default;

    // The file's replacement is about to start: from here until SaveReturned (or the next SaveBegan, when the
    // write failed), the file on disk may be the old one or the new one.
    virtual void SaveBegan(std::string_view file) = 0;
    // The file was replaced and holds `key` with the value whose encoded form has this Digest; called once per
    // key written.
    virtual void SaveReturned(std::string_view file, std::string_view key, std::string_view digest) = 0;

    // The observer every store reports to; nullptr (the default) for none. The caller keeps it alive while it
    // is installed.
    static void Install(SaveObserver* observer);
    static SaveObserver* Installed();

    // A short fingerprint of a value's encoded form (SaveValue::Encode): 16 hex digits, the same in every
    // process, so a reader of the file can compare what it finds with what was reported.
    static std::string Digest(std::string_view encoded);
};

} // namespace Save
