#pragma once

#include <string>

namespace Parlune::Core {

// A component that persists its own state through SaveManager. It loads itself (usually when it starts)
// and saves after its own changes; while registered (between Register and Unregister, normally its
// enable and disable hooks) SaveManager::SaveAllStatic saves it too, for example when the game pauses.
//
// A saveable component loads by its Start at the latest: the save-all walk leaves it out until its Start
// has run, so a pause on its first frame never writes its defaults over its saved state.
//
// Contract: a registered saveable must stay alive until it unregisters. Register from OnEnable and
// Unregister from OnDisable, which the engine always runs before destroying a component.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    // The save file the component writes: a fixed name, or SaveStrings::CharacterFile for files named
    // after a character.
    virtual std::string FileName() const = 0;
    // Writes every persistent value through SaveManager::Save. May throw; the save-all walk logs that and
    // goes on with the others.
    virtual void Save() = 0;
    // Reads them back through SaveManager::Load and SaveManager::KeyExists.
    virtual void Load() = 0;
    // SaveManager::Add(*this) and SaveManager::Remove(*this); override only to add to them.
    virtual void Register();
    virtual void Unregister();
};

} // namespace Parlune::Core
