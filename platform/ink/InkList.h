#pragma once

#include <string>
#include <vector>

namespace Ink {

struct ListDefinition;

// One item of a LIST declaration: its name, its value and the list it belongs to.
struct ListItemDefinition {
    std::string Name;     // "item"
    std::string FullName; // "List.item"
    int Value = 0;
    const ListDefinition* Origin = nullptr;
};

// One LIST declaration with its items in declaration order.
struct ListDefinition {
    std::string Name;
    std::vector<const ListItemDefinition*> Items;

    const ListItemDefinition* ItemWithValue(int value) const;
    const ListItemDefinition* ItemNamed(const std::string& itemName) const;
};

// A list value: a set of items from one or more LIST declarations, kept in the order they were added
// (random picks depend on it; printing sorts by value). Items point into the story's definitions,
// which outlive every value. An empty list remembers the declarations it came from (_origins), so that
// LIST_ALL and LIST_INVERT still know its type.
class InkList {
public:
    InkList() = default;
    explicit InkList(const ListItemDefinition* single) { _items.push_back(single); }

    const std::vector<const ListItemDefinition*>& Items() const { return _items; }
    size_t Count() const { return _items.size(); }
    bool Contains(const ListItemDefinition* item) const;
    void Add(const ListItemDefinition* item);
    void Remove(const ListItemDefinition* item);
    void AddOrigin(const ListDefinition* origin);
    void SetOrigins(std::vector<const ListDefinition*> origins) { _origins = std::move(origins); }

    // The declarations this list belongs to: those of its items, or the remembered ones when empty.
    std::vector<const ListDefinition*> Origins() const;
    const std::vector<const ListDefinition*>& ExplicitOrigins() const { return _origins; }

    const ListItemDefinition* MaxItem() const; // nullptr when empty
    const ListItemDefinition* MinItem() const;
    std::vector<const ListItemDefinition*> Ordered() const; // by value, then origin name

    InkList Union(const InkList& other) const;
    InkList Intersect(const InkList& other) const;
    InkList Without(const InkList& other) const;
    bool ContainsAll(const InkList& other) const; // every item of other is here (true for an empty other)
    bool Equals(const InkList& other) const;
    bool GreaterThan(const InkList& other) const;
    bool GreaterThanOrEquals(const InkList& other) const;
    bool LessThan(const InkList& other) const;
    bool LessThanOrEquals(const InkList& other) const;
    InkList All() const;
    InkList Inverse() const;
    InkList SubRange(int minValue, int maxValue) const;

    std::string ToString() const;

private:
    std::vector<const ListItemDefinition*> _items;
    std::vector<const ListDefinition*> _origins;
};

} // namespace Ink
