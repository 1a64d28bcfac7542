#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ProcessState.h"
#include "platform/save/SaveStore.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Parlune::Core {

class ISaveable;

// The one facade through which the game writes, reads and tests saved values, and the list of saveables
// that are saved all at once, above all when the application is paused.
//
// The static side lives for the whole process: values go to the save store of the persistent data
// folder (Engine::Application::PersistentDataPath), created on the first Save, Load or KeyExists and
// shared afterwards, with the pass phrase of the setting "save.passPhrase". When the data folder is set
// to another path (the desktop's command-line option, tests), the next call opens a store there.
//
// The component holds two developer settings, both off unless the settings file turns them on
// ("save.eraseOnStart", "save.disabled") or the scene sets them: erase the game's save files when the
// component is enabled, and ignore every Save while loads still read the disk. The save files are the
// ".sav" files, the characters' files, "Application" and "Achievements", with the save store's working and
// set-aside copies of them; the stand-in services' state beside them (pending purchases and their record,
// the receipt key, the notification schedule) and the folder lock are never erased.
//
// Main thread only; every call runs synchronously and returns when the disk is written or read.
class SaveManager : public Engine::Component {
public:
    SaveManager();

    void SetEraseSaveOnStart(bool erase) { _eraseSaveOnStart = erase; }
    void SetDisableSave(bool disable) { _disableSave = disable; }

    void OnEnable() override;
    // A pause saves every registered saveable; resuming does nothing.
    void OnApplicationPause(bool paused) override;
    // The same walk as SaveAllStatic.
    void SaveAll();

    // Writes the value with its type under the key of the file, replacing an earlier value of the key and
    // keeping the file's other keys; creates the file when needed. An empty value (std::nullopt, a null
    // text pointer) writes nothing and deletes nothing; so does any Save while saving is disabled.
    // A failed write is logged with the key, the file and the value's size (never the value, which may be a
    // whole chat history) and goes no further.
    // T: int, bool, float, texts, Engine::DateTime, enumerations, maps from text or int to int or
    // enumeration, std::vector of records with nlohmann to_json/from_json (see Save::SaveTraits).
    template <class T>
    static void Save(std::string_view key, const T& value, std::string_view filename);

    // One key and value for SaveMany.
    template <class T>
    static std::pair<std::string, ::Save::SaveValue> Entry(std::string key, const T& value) {
        return {std::move(key), ::Save::SaveTraits<T>::ToValue(value)};
    }
    // Writes several keys of one file in one replacement of the file: all or none, logged like Save (the keys'
    // count and the file, never the values). Nothing while saving is disabled.
    static void SaveMany(std::string_view filename, std::vector<std::pair<std::string, ::Save::SaveValue>> values);

    // The value under the key of the file, or T's default (0, false, the zero date-time, the enumeration
    // member 0, an empty text, map or list, an empty picture) when it cannot be read for any reason,
    // a stored value of another type included. Never logs.
    template <class T>
    static T Load(std::string_view key, std::string_view filename) {
        return Store().Get<T>(filename, key).value_or(T{});
    }

    // Whether the file exists and holds the key. A file that cannot be read counts as missing (and is set
    // aside by the store, never overwritten).
    static bool KeyExists(std::string_view key, std::string_view filename);
    static bool FileExists(std::string_view filename);

    // Appends to the save-all list (duplicates allowed). The saveable must stay alive until removed.
    static void Add(ISaveable& saveable);
    // Removes the first registration of the saveable; nothing when it is not listed.
    static void Remove(ISaveable& saveable);
    // Calls Save() on every listed saveable in registration order, then logs "Saved", or, when a write of
    // the walk failed, an error naming the files not written instead. A saveable component
    // whose Start has not run yet is skipped: it loads on its first frame at the latest, and until then its
    // fields hold defaults that must not overwrite its saved state. A saveable whose Save throws is logged
    // and the walk goes on, so one failure costs no other component its state. A saveable may add or remove
    // saveables from its Save: one removed meanwhile is skipped, one added waits for the next walk.
    static void SaveAllStatic();
    // Whether the last SaveAllStatic wrote everything it was given (true before the first walk). The game's
    // exit code reports the final save by it.
    static bool LastSaveAllSucceeded() { return _lastSaveAllSucceeded; }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    struct Registration {
        ISaveable* Saveable;
        std::shared_ptr<const Engine::LifeToken> Life; // the component's, when the saveable is one
        Engine::Component* Component;                  // read only while Life says it is alive
    };

    static void Write(std::string_view key, ::Save::SaveValue value, std::string_view filename);
    static ::Save::SaveStore& Store();
    // Remembers a file whose write failed during a save-all walk, once.
    static void NoteFailure(std::string what);

    bool _eraseSaveOnStart = false;
    bool _disableSave = false;

    static inline bool _disableSaveStatic = false;
    static inline bool _walking = false;
    static inline std::vector<std::string> _walkFailures;
    static inline bool _lastSaveAllSucceeded = true;
    static inline std::vector<Registration> _saveables;
    static inline std::unique_ptr<::Save::SaveStore> _saveSettings;
};

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace Detail

template <class T>
void SaveManager::Save(std::string_view key, const T& value, std::string_view filename) {
    if constexpr (Detail::IsOptional<T>::value) {
        if (value) {
            Save(key, *value, filename);
        }
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (value) {
            Save(key, std::string(value), filename);
        }
    } else if constexpr (!std::is_same_v<T, std::string> && std::is_convertible_v<const T&, std::string_view>) {
        Save(key, std::string(std::string_view(value)), filename);
    } else {
        if (_disableSaveStatic) {
            return;
        }
        Write(key, ::Save::SaveTraits<T>::ToValue(value), filename);
    }
}

} // namespace Parlune::Core
