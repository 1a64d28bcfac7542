/*
 * Hands out list cells, reusing waiting ones by key before building new ones. Take searches
 * _waiting and records each cell it builds in _known, where Recycle later looks up the key to file
 * the cell under.
 */
#include "platform/lists/CellPool.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Lists {

Engine::GameObject& CellPool::Take(const CellTemplate& cellTemplate, Engine::GameObject& parent) {
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
        Engine::GameObject* cell = it->Cell.Get();
        // Destroyed cells and cells about to be destroyed are skipped, since the weak references
        // do not keep them alive.
        if (cell != nullptr && !cell->IsPendingDestroy() && it->Key == cellTemplate.Key) {
            _waiting.erase(it);
            cell->SetActive(true);
            return *cell;
        }
    }
    // Dead entries are dropped only when nothing could be reused, so _waiting may hold some in
    // between and WaitingCount has to filter them out.
    std::erase_if(_waiting, [](const Waiting& w) { return w.Cell.Get() == nullptr; });
    std::erase_if(_known, [](const Known& k) { return k.Cell.Get() == nullptr; });
    Engine::GameObject& cell = parent.CreateChild(cellTemplate.Key.empty() ? "Cell" : cellTemplate.Key);
    cell.AddComponent<Ui::RectTransform>();
    if (cellTemplate.Build) {
        cellTemplate.Build(cell);
    }
    _known.push_back({cell.Weak(), cellTemplate.Key});
    ++_created;
    return cell;
}

const std::string* CellPool::KeyOf(const Engine::GameObject& cell) const {
    for (const Known& known : _known) {
        if (known.Cell.Get() == &cell) {
            return &known.Key;
        }
    }
    return nullptr;
}

void CellPool::Recycle(Engine::GameObject& cell) {
    const std::string* key = KeyOf(cell);
    cell.SetActive(false);
    _waiting.push_back({key != nullptr ? *key : std::string(), cell.Weak()});
}

int CellPool::WaitingCount() const {
    return static_cast<int>(
        std::count_if(_waiting.begin(), _waiting.end(), [](const Waiting& w) { return w.Cell.Get() != nullptr; }));
}

} // namespace Lists
