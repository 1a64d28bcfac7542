#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/lists/CellTemplate.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Lists {

// The cell objects of one list: cells in use and recycled ones waiting, by template key. A recycled cell is
// deactivated (its components get OnDisable) and reactivated when it is handed out again, so a cell that
// listens to events while enabled stops listening while it waits. Cells are children of the list's
// content object, which owns them; the pool only refers to them.
class CellPool {
public:
    // A recycled cell of the template's kind, or a new one built under `parent`; active on return.
    Engine::GameObject& Take(const CellTemplate& cellTemplate, Engine::GameObject& parent);
    void Recycle(Engine::GameObject& cell);

    int CreatedCount() const { return _created; }
    int WaitingCount() const;

private:
    struct Waiting {
        std::string Key;
        Engine::WeakRef<Engine::GameObject> Cell;
    };
    struct Known {
        Engine::WeakRef<Engine::GameObject> Cell;
        std::string Key;
    };
    const std::string* KeyOf(const Engine::GameObject& cell) const;

    std::vector<Waiting> _waiting;
    std::vector<Known> _known; // every cell built and still there, with its key
    int _created = 0;
};

} // namespace Lists
