#pragma once

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Lists {

// How to build one kind of cell: `build` fills a fresh, empty cell object (it already has a RectTransform)
// with the cell's components and children. Cells of the same key are interchangeable and recycled for
// each other; the key names the kind (one per template).
struct CellTemplate {
    std::string Key;
    std::function<void(Engine::GameObject& cell)> Build;
};

} // namespace Lists
