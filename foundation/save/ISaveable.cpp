/*
 * Forwards a saveable's default registration to the list that SaveManager::SaveAllStatic walks.
 */
#include "foundation/save/ISaveable.h"

#include "foundation/save/SaveManager.h"

namespace Parlune::Core {

void ISaveable::Register() {
    SaveManager::Add(*this);
}

void ISaveable::Unregister() {
    SaveManager::Remove(*this);
}

} // namespace Parlune::Core
