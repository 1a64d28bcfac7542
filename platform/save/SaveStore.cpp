/*
 * Keeps every file it has used decoded in memory, answers lookups from there and replaces the
 * whole file on disk for each write. Lookups and writes go through State, which loads a file on
 * first use: read, header, key, decryption, JSON, entries. A file that fails on the way is moved
 * aside and leaves an empty state. Writes change the entries in memory first, then seal and
 * replace the file, and put the old entries back if that fails, so memory and disk stay in step.
 */
#include "platform/save/SaveStore.h"

#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/save/SafeFileName.h"
#include "platform/save/SaveObserver.h"

#include <exception>

namespace Save {

namespace {

// The decrypted file: {"values": {"<key>": {"type": ..., "value": ...}, ...}}; an object, so that later
// versions can add members beside "values".
constexpr std::string_view VALUES_MEMBER = "values";

// Gives the text as a JSON string with its quotes and escapes. dump() throws on text that is not
// UTF-8, and the write methods use that to check a key early.
std::string Quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

} // namespace

// The cipher's constructor throws std::invalid_argument for an iteration count out of range, so
// creating the store with such options throws too.
SaveStore::SaveStore(std::filesystem::path folder, std::string passPhrase, Options options)
    : _folder(std::move(folder)), _cipher(std::move(passPhrase), options.KdfIterations) {}

// Gives the cached state, loading it on first use, or nullptr for an invalid name or without a
// pass phrase; nothing is cached then. The pointer stays good while other files are added, as a
// std::map does not move its elements, until DeleteFolderFile erases the state.
SaveStore::FileState* SaveStore::State(std::string_view file) {
    if (auto it = _files.find(file); it != _files.end()) {
        return &it->second;
    }
    if (!SafeFileName::IsValid(file) || !_cipher.HasPassPhrase()) {
        return nullptr;
    }
    // The state is cached before the outcome of the read is known, so a missing or unreadable file
    // is remembered as empty and not tried again on each call.
    FileState& state = _files[std::string(file)];
    ReadFile(file, state);
    return &state;
}

// Each early return leaves Exists false and no key or entries, which is also the state of a file
// not yet written. Exists is set only after all entries are in.
void SaveStore::ReadFile(std::string_view file, FileState& state) {
    std::string bytes;
    std::string error;
    switch (_folder.Read(file, bytes, error)) {
    case SaveFolder::ReadResult::Missing:
        return;
    case SaveFolder::ReadResult::Failed:
        SetAside(file, state, "unreadable", error);
        return;
    case SaveFolder::ReadResult::Read:
        break;
    }
    auto header = SaveCipher::ReadHeader(bytes);
    if (!header) {
        SetAside(file, state, "damaged", "it is not a save file of this game or it is cut short");
        return;
    }
    std::string plaintext;
    try {
        SaveCipher::Key key = _cipher.DeriveKey(*header);
        SaveCipher::Failure failure{};
        if (!SaveCipher::Open(key, bytes, plaintext, failure)) {
            SetAside(file, state, "undecryptable", "it was altered, cut short or written under another pass phrase");
            return;
        }
        // Kept only once the file has opened with it. Later writes seal with this key, so the file
        // keeps its own salt and iteration count even when the store's options name another count.
        state.Key = key;
    } catch (const std::exception& e) {
        SetAside(file, state, "undecryptable", e.what());
        return;
    }

    // The pass phrase ships with the game, so a validly sealed file proves nothing about its contents.
    nlohmann::json payload = Engine::BoundedJson::Parse(plaintext);
    // The order of the tests matters: operator[] on a non-const object would add a missing member
    // as null, so contains comes before it.
    if (!payload.is_object() || !payload.contains(VALUES_MEMBER) || !payload[VALUES_MEMBER].is_object()) {
        // Without this, the file started afresh would be sealed with the key and salt of the one
        // moved aside; with no key, the next write makes a new one.
        state.Key.reset();
        SetAside(file, state, "unparsable", "its contents are not the expected JSON");
        return;
    }
    for (auto& [key, entry] : payload[VALUES_MEMBER].items()) {
        // An entry this build does not understand is kept as it is and written back unchanged.
        state.Entries[key] = Entry{SaveValue::FromJson(entry), entry.dump()};
    }
    state.Exists = true;
}

// After a successful move the state stays empty and open to writes. Blocked is not cleared again
// within a state; only DeleteFolderFile, which drops the state, lets the file be read anew.
void SaveStore::SetAside(std::string_view file, FileState& state, std::string_view reason, std::string_view detail) {
    std::string error;
    std::string aside = _folder.MoveAside(file, reason, error);
    if (aside.empty()) {
        state.Blocked = true;
        Engine::Log::Error("Save file '" + std::string(file) + "' cannot be read (" + std::string(detail) +
                           ") nor moved aside (" + error + "); it will not be overwritten");
        return;
    }
    Engine::Log::Error("Save file '" + std::string(file) + "' cannot be read (" + std::string(detail) +
                       "); moved aside as '" + aside + "' and starting it afresh");
}

// Joins texts that are already encoded, so each Encoded must be one complete JSON value. Entries
// "a" and "b" with the texts X and Y give {"values":{"a":X,"b":Y}}.
std::string SaveStore::Payload(const FileState& state) const {
    std::string out = "{" + Quoted(VALUES_MEMBER) + ":{";
    bool first = true;
    for (const auto& [key, entry] : state.Entries) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += Quoted(key);
        out += ':';
        out += entry.Encoded;
    }
    out += "}}";
    return out;
}

// The pass phrase and name are checked before State, which would answer both with the same
// nullptr, so that the caller gets the exact reason.
WriteResult SaveStore::Write(std::string_view file, std::string_view key, SaveValue value) {
    auto fail = [&](std::string reason) {
        Engine::Log::Error("Save file '" + std::string(file) + "': key '" + std::string(key) +
                           "' not written: " + reason);
        return WriteResult{false, std::move(reason)};
    };
    if (!_cipher.HasPassPhrase()) {
        return fail("no save pass phrase is configured");
    }
    if (!SafeFileName::IsValid(file)) {
        return fail("not a valid save file name; derive one with SafeFileName::FromName");
    }
    if (value.Type() == SaveType::Image) {
        return fail("pictures are read only");
    }
    FileState* state = State(file);
    if (!state) {
        return fail("the file cannot be opened");
    }
    if (state->Blocked) {
        return fail("the file could not be read nor moved aside, so it is kept as it is");
    }
    try {
        // Must come before the next line, which moves the value away.
        std::string encoded = value.Encode();
        Entry entry{std::move(value), std::move(encoded)};
        Quoted(key); // throws on a key that is not UTF-8, before anything changes
        // The first write of a new file makes its key. If that write fails the key stays in the
        // state, and the next attempt uses it.
        if (!state->Key) {
            state->Key = _cipher.NewKey();
        }
        // Tells a replaced value from a new key, which decides how a failed write is undone. `it`
        // stays valid until then because SealAndWrite does not change the entries.
        std::optional<Entry> previous;
        auto it = state->Entries.find(key);
        if (it != state->Entries.end()) {
            previous = std::move(it->second);
            it->second = std::move(entry);
        } else {
            it = state->Entries.emplace(std::string(key), std::move(entry)).first;
        }
        std::string error;
        SaveObserver* observer = SaveObserver::Installed();
        if (observer) {
            observer->SaveBegan(file);
        }
        // Exceptions derived from std::exception come back as false as well, so the undo below is
        // not skipped.
        if (!SealAndWrite(file, *state, error)) {
            // Keep memory equal to the disk: the old value (or no value) is what a later read must see.
            if (previous) {
                it->second = std::move(*previous);
            } else {
                state->Entries.erase(it);
            }
            return fail(error);
        }
        state->Exists = true;
        if (observer) {
            observer->SaveReturned(file, key, SaveObserver::Digest(it->second.Encoded));
        }
        return {};
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

// The state must already have a key; Write and WriteMany both see to that before calling.
bool SaveStore::SealAndWrite(std::string_view file, const FileState& state, std::string& error) {
    try {
        // The header takes 37 bytes and the tag 16, and GCM does not lengthen the text, so the
        // largest payload that passes is 16,777,216 - 53 = 16,777,163 bytes.
        const std::string payload = Payload(state);
        // A file the next run would refuse as too large is not written at all: the old one stays.
        if (SaveCipher::HEADER_SIZE + payload.size() + SaveCipher::TAG_SIZE > SaveFolder::MAX_FILE_BYTES) {
            error = "the file would be larger than " + std::to_string(SaveFolder::MAX_FILE_BYTES) + " bytes";
            return false;
        }
        return _folder.WriteAtomically(file, _cipher.Seal(*state.Key, payload), error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Every value is checked and encoded into a separate list before the entries change, so a picture
// in third place stops the write with the first two not stored. An empty list still replaces the
// file, or creates it with no keys.
WriteResult SaveStore::WriteMany(std::string_view file, std::vector<std::pair<std::string, SaveValue>> values) {
    // The count stays right after values have been moved out, because the moved-from elements
    // remain in the vector.
    auto fail = [&](std::string reason) {
        Engine::Log::Error("Save file '" + std::string(file) + "': " + std::to_string(values.size()) +
                           " keys not written: " + reason);
        return WriteResult{false, std::move(reason)};
    };
    if (!_cipher.HasPassPhrase()) {
        return fail("no save pass phrase is configured");
    }
    if (!SafeFileName::IsValid(file)) {
        return fail("not a valid save file name; derive one with SafeFileName::FromName");
    }
    FileState* state = State(file);
    if (!state) {
        return fail("the file cannot be opened");
    }
    if (state->Blocked) {
        return fail("the file could not be read nor moved aside, so it is kept as it is");
    }
    try {
        std::vector<std::pair<std::string, Entry>> entries;
        for (auto& [key, value] : values) {
            if (value.Type() == SaveType::Image) {
                return fail("pictures are read only");
            }
            Quoted(key); // throws on a key that is not UTF-8, before anything changes
            std::string encoded = value.Encode();
            entries.emplace_back(key, Entry{std::move(value), std::move(encoded)});
        }
        // The whole map is kept to put back, so a failed write leaves memory equal to the disk.
        const std::map<std::string, Entry, std::less<>> previous = state->Entries;
        const bool hadKey = state->Key.has_value();
        if (!hadKey) {
            state->Key = _cipher.NewKey();
        }
        // Copies of the keys, since the loop below moves the originals into the map. It stays
        // empty without an observer, which keeps the last loop from using a null pointer.
        std::vector<std::string> written;
        SaveObserver* observer = SaveObserver::Installed();
        if (observer) {
            for (const auto& [key, entry] : entries) {
                written.push_back(key);
            }
            observer->SaveBegan(file);
        }
        for (auto& [key, entry] : entries) {
            state->Entries.insert_or_assign(std::move(key), std::move(entry));
        }
        std::string error;
        if (!SealAndWrite(file, *state, error)) {
            // This assigns the whole map, so pointers from Find do not survive a failed write
            // either.
            state->Entries = previous;
            return fail(error);
        }
        state->Exists = true;
        // The digest is taken from the map, not from the list: a key given as 1 and then 2 is
        // reported twice, both times with the digest of 2.
        for (const std::string& key : written) {
            observer->SaveReturned(file, key, SaveObserver::Digest(state->Entries.find(key)->second.Encoded));
        }
        return {};
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

const SaveValue* SaveStore::Find(std::string_view file, std::string_view key) {
    FileState* state = State(file);
    if (!state) {
        return nullptr;
    }
    auto it = state->Entries.find(key);
    // An entry of a kind this build cannot read gives nullptr here, though KeyExists and Keys
    // still report it.
    return it != state->Entries.end() && it->second.Value ? &*it->second.Value : nullptr;
}

bool SaveStore::KeyExists(std::string_view file, std::string_view key) {
    FileState* state = State(file);
    return state && state->Entries.contains(key);
}

std::vector<std::string> SaveStore::Keys(std::string_view file) {
    std::vector<std::string> keys;
    if (FileState* state = State(file)) {
        for (const auto& [key, entry] : state->Entries) {
            keys.push_back(key);
        }
    }
    return keys;
}

// The first call for a file reads and decrypts all of it; later ones answer from memory and do not
// notice a change made on disk by others.
bool SaveStore::FileExists(std::string_view file) {
    FileState* state = State(file);
    return state && state->Exists;
}

// The name has to meet only SaveFolder's single-name rule, not SafeFileName::IsValid, and no pass
// phrase is needed, so copies set aside can be deleted too.
bool SaveStore::DeleteFolderFile(std::string_view name) {
    std::string error;
    bool removed = _folder.Remove(name, error);
    if (!removed) {
        Engine::Log::Error("Save folder: " + error);
    }
    // The state is dropped even when the removal failed; the next use then reads what is really on
    // disk.
    if (auto it = _files.find(name); it != _files.end()) {
        _files.erase(it);
    }
    return removed;
}

} // namespace Save
