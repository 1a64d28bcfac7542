#include "foundation/save/SaveManager.h"

#include "foundation/save/ISaveable.h"
#include "foundation/save/SaveStrings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/save/SafeFileName.h"

#include <algorithm>
#include <exception>

namespace Parlune::Core {

namespace {

constexpr std::string_view PASS_PHRASE_SETTING = "save.passPhrase";

// For the log line of a failed save: the saveable's file, as far as it can tell.
std::string Describe(ISaveable& saveable) {
    try {
        return "the saveable of file '" + saveable.FileName() + "'";
    } catch (...) {
        return "a saveable";
    }
}

// Whether a file of the data folder is one the game's saves are kept in: a ".sav" file, a character's file,
// one of the fixed files without an extension, or the save store's working copy or set-aside copy of one of
// those ("<name>#tmp", "<name>#corrupt-..."). The stand-in services keep their state in the same folder (the
// pending purchases, their records, the receipt key, the notification schedule, the folder lock): erasing
// those would lose a paid purchase that is not granted yet, so anything not named here is kept.
bool IsGameSaveFile(std::string_view name) {
    const size_t mark = name.find(::Save::SafeFileName::STORE_SUFFIX);
    const std::string_view file = name.substr(0, mark);
    return ::Save::SafeFileName::IsDerivedName(file) ||
           (::Save::SafeFileName::IsFixedName(file) &&
            (file.ends_with(".sav") || file == SaveStrings::Application || file == SaveStrings::Achievements));
}

} // namespace

const Engine::ProcessState::Registrar SaveManager::_processStateReset("Core::SaveManager", [] {
    _disableSaveStatic = false;
    _walking = false;
    _walkFailures.clear();
    _lastSaveAllSucceeded = true;
    _saveables.clear();
    _saveSettings.reset();
});

SaveManager::SaveManager() {
    const Engine::Settings& settings = Engine::Settings::Current();
    _eraseSaveOnStart = settings.GetBool("save.eraseOnStart", false);
    _disableSave = settings.GetBool("save.disabled", false);
}

void SaveManager::OnEnable() {
    _disableSaveStatic = _disableSave;
    if (!_eraseSaveOnStart) {
        return;
    }
    ::Save::SaveStore& store = Store();
    size_t deleted = 0;
    for (const std::string& file : store.FolderFiles()) {
        if (IsGameSaveFile(file)) {
            store.DeleteFolderFile(file);
            ++deleted;
        }
    }
    Engine::Log::Info("Deleted " + std::to_string(deleted) + " files");
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAllStatic();
    }
}

void SaveManager::SaveAll() {
    SaveAllStatic();
}

::Save::SaveStore& SaveManager::Store() {
    std::filesystem::path folder = Engine::Application::PersistentDataPath();
    if (!_saveSettings || _saveSettings->Folder() != folder) {
        std::optional<std::string> passPhrase = Engine::Settings::Current().GetString(PASS_PHRASE_SETTING);
        if (!passPhrase || passPhrase->empty()) {
            Engine::Log::Error("The setting \"save.passPhrase\" is missing or empty: nothing can be saved or loaded. "
                               "Set it in the settings file or through PARLUNE_SAVE_PASSPHRASE.");
        }
        _saveSettings = std::make_unique<::Save::SaveStore>(folder, passPhrase.value_or(""));
    }
    return *_saveSettings;
}

void SaveManager::Write(std::string_view key, ::Save::SaveValue value, std::string_view filename) {
    // Values are chat histories and story states: the line names the value by its size, never by its text.
    const size_t size = value.ToString().size();
    if (!Store().Write(filename, key, std::move(value))) {
        Engine::Log::Error("key: " + std::string(key) + ", file " + std::string(filename) + ", value of " +
                           std::to_string(size) + " bytes was not saved");
        NoteFailure(std::string(filename));
    }
}

void SaveManager::SaveMany(std::string_view filename, std::vector<std::pair<std::string, ::Save::SaveValue>> values) {
    if (_disableSaveStatic || values.empty()) {
        return;
    }
    const size_t count = values.size();
    if (!Store().WriteMany(filename, std::move(values))) {
        Engine::Log::Error(std::to_string(count) + " keys of file " + std::string(filename) + " were not saved");
        NoteFailure(std::string(filename));
    }
}

bool SaveManager::KeyExists(std::string_view key, std::string_view filename) {
    return Store().KeyExists(filename, key);
}

bool SaveManager::FileExists(std::string_view filename) {
    return Store().FileExists(filename);
}

void SaveManager::Add(ISaveable& saveable) {
    auto* object = dynamic_cast<Engine::Object*>(&saveable);
    _saveables.push_back({&saveable, object ? object->Token() : nullptr, dynamic_cast<Engine::Component*>(&saveable)});
}

void SaveManager::Remove(ISaveable& saveable) {
    auto it = std::find_if(_saveables.begin(), _saveables.end(),
                           [&](const Registration& r) { return r.Saveable == &saveable; });
    if (it != _saveables.end()) {
        _saveables.erase(it);
    }
}

void SaveManager::NoteFailure(std::string what) {
    if (_walking && std::find(_walkFailures.begin(), _walkFailures.end(), what) == _walkFailures.end()) {
        _walkFailures.push_back(std::move(what));
    }
}

void SaveManager::SaveAllStatic() {
    _walking = true;
    _walkFailures.clear();
    // A Save may register or unregister saveables: walk a copy and skip whoever left the list meanwhile.
    std::vector<Registration> walk = _saveables;
    for (const Registration& registration : walk) {
        if (std::none_of(_saveables.begin(), _saveables.end(),
                         [&](const Registration& r) { return r.Saveable == registration.Saveable; })) {
            continue;
        }
        if (registration.Life && !registration.Life->Alive) {
            // Destroyed without unregistering: drop it so it is neither called nor reported again.
            std::erase_if(_saveables, [&](const Registration& r) { return r.Saveable == registration.Saveable; });
            Engine::Log::Error("SaveAll dropped a destroyed component that never unregistered");
            continue;
        }
        if (registration.Component && !registration.Component->HasStarted()) {
            // Enabled but not yet on its first frame, so not loaded: saving now would write its defaults
            // over what is on disk.
            continue;
        }
        try {
            registration.Saveable->Save();
        } catch (const std::exception& e) {
            Engine::Log::Exception("Saving " + Describe(*registration.Saveable) + " failed: " + e.what() +
                                   "; the other saveables are still saved");
            NoteFailure(registration.Saveable->FileName());
        } catch (...) {
            Engine::Log::Exception("Saving " + Describe(*registration.Saveable) +
                                   " failed with an unknown exception; the other saveables are still saved");
            NoteFailure(registration.Saveable->FileName());
        }
    }
    _walking = false;
    _lastSaveAllSucceeded = _walkFailures.empty();
    if (_lastSaveAllSucceeded) {
        Engine::Log::Info("Saved");
        return;
    }
    // "Saved" would tell the player (and the exit code) that nothing is lost: name what was not written.
    std::string names;
    for (const std::string& name : _walkFailures) {
        names += (names.empty() ? "" : ", ") + name;
    }
    Engine::Log::Error("Not everything was saved: " + names + " could not be written");
}

} // namespace Parlune::Core
