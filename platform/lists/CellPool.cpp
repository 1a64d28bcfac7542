#include "platform/lists/CellPool.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Lists {

Engine::GameObject& CellPool::Take(const CellTemplate& cellTemplate, Engine::GameObject& parent) {
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
        Engine::GameObject* cell = it->cell.Get();
        if (cell != nullptr && !cell->IsPendingDestroy() && it->key == cellTemplate.key) {
            _waiting.erase(it);
            cell->SetActive(true);
            return *cell;
        }
    }
    std::erase_if(_waiting, [](const Waiting& w) { return w.cell.Get() == nullptr; });
    std::erase_if(_known, [](const Known& k) { return k.cell.Get() == nullptr; });
    Engine::GameObject& cell = parent.CreateChild(cellTemplate.key.empty() ? "Cell" : cellTemplate.key);
    cell.AddComponent<Ui::RectTransform>();
    if (cellTemplate.build) {
        cellTemplate.build(cell);
    }
    _known.push_back({cell.Weak(), cellTemplate.key});
    ++_created;
    return cell;
}

const std::string* CellPool::KeyOf(const Engine::GameObject& cell) const {
    for (const Known& known : _known) {
        if (known.cell.Get() == &cell) {
            return &known.key;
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
        std::count_if(_waiting.begin(), _waiting.end(), [](const Waiting& w) { return w.cell.Get() != nullptr; }));
}

} // namespace Lists
