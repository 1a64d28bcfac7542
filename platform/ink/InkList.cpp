#include "platform/ink/InkList.h"

#include <algorithm>

namespace Ink {

const ListItemDefinition* ListDefinition::ItemWithValue(int value) const {
    for (const auto* item : Items) {
        if (item->Value == value)
            return item;
    }
    return nullptr;
}

const ListItemDefinition* ListDefinition::ItemNamed(const std::string& itemName) const {
    for (const auto* item : Items) {
        if (item->Name == itemName)
            return item;
    }
    return nullptr;
}

bool InkList::Contains(const ListItemDefinition* item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
}

void InkList::Add(const ListItemDefinition* item) {
    if (!Contains(item))
        _items.push_back(item);
}

void InkList::Remove(const ListItemDefinition* item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it != _items.end())
        _items.erase(it);
}

void InkList::AddOrigin(const ListDefinition* origin) {
    if (std::find(_origins.begin(), _origins.end(), origin) == _origins.end())
        _origins.push_back(origin);
}

std::vector<const ListDefinition*> InkList::Origins() const {
    if (_items.empty())
        return _origins;
    std::vector<const ListDefinition*> out;
    for (const auto* item : _items) {
        if (std::find(out.begin(), out.end(), item->Origin) == out.end())
            out.push_back(item->Origin);
    }
    return out;
}

const ListItemDefinition* InkList::MaxItem() const {
    const ListItemDefinition* best = nullptr;
    for (const auto* item : _items) {
        if (!best || item->Value > best->Value)
            best = item;
    }
    return best;
}

const ListItemDefinition* InkList::MinItem() const {
    const ListItemDefinition* best = nullptr;
    for (const auto* item : _items) {
        if (!best || item->Value < best->Value)
            best = item;
    }
    return best;
}

std::vector<const ListItemDefinition*> InkList::Ordered() const {
    std::vector<const ListItemDefinition*> out = _items;
    std::stable_sort(out.begin(), out.end(), [](const ListItemDefinition* a, const ListItemDefinition* b) {
        if (a->Value != b->Value)
            return a->Value < b->Value;
        return a->Origin->Name < b->Origin->Name;
    });
    return out;
}

InkList InkList::Union(const InkList& other) const {
    InkList r;
    r._items = _items;
    r._origins = Origins();
    for (const auto* item : other._items)
        r.Add(item);
    return r;
}

InkList InkList::Intersect(const InkList& other) const {
    InkList r;
    for (const auto* item : _items) {
        if (other.Contains(item))
            r._items.push_back(item);
    }
    return r;
}

InkList InkList::Without(const InkList& other) const {
    InkList r;
    r._origins = Origins();
    for (const auto* item : _items) {
        if (!other.Contains(item))
            r._items.push_back(item);
    }
    return r;
}

bool InkList::ContainsAll(const InkList& other) const {
    for (const auto* item : other._items) {
        if (!Contains(item))
            return false;
    }
    return true;
}

bool InkList::Equals(const InkList& other) const {
    return Count() == other.Count() && ContainsAll(other);
}

bool InkList::GreaterThan(const InkList& other) const {
    if (Count() == 0)
        return false;
    if (other.Count() == 0)
        return true;
    return MinItem()->Value > other.MaxItem()->Value;
}

bool InkList::GreaterThanOrEquals(const InkList& other) const {
    if (Count() == 0)
        return false;
    if (other.Count() == 0)
        return true;
    return MinItem()->Value >= other.MinItem()->Value && MaxItem()->Value >= other.MaxItem()->Value;
}

bool InkList::LessThan(const InkList& other) const {
    if (other.Count() == 0)
        return false;
    if (Count() == 0)
        return true;
    return MaxItem()->Value < other.MinItem()->Value;
}

bool InkList::LessThanOrEquals(const InkList& other) const {
    if (other.Count() == 0)
        return false;
    if (Count() == 0)
        return true;
    return MaxItem()->Value <= other.MaxItem()->Value && MinItem()->Value <= other.MinItem()->Value;
}

InkList InkList::All() const {
    InkList r;
    for (const auto* origin : Origins()) {
        for (const auto* item : origin->Items)
            r.Add(item);
    }
    return r;
}

InkList InkList::Inverse() const {
    InkList r;
    for (const auto* origin : Origins()) {
        for (const auto* item : origin->Items) {
            if (!Contains(item))
                r.Add(item);
        }
    }
    return r;
}

InkList InkList::SubRange(int minValue, int maxValue) const {
    InkList r;
    r._origins = Origins();
    for (const auto* item : Ordered()) {
        if (item->Value >= minValue && item->Value <= maxValue)
            r._items.push_back(item);
    }
    return r;
}

std::string InkList::ToString() const {
    std::string out;
    bool first = true;
    for (const auto* item : Ordered()) {
        if (!first)
            out += ", ";
        out += item->Name;
        first = false;
    }
    return out;
}

} // namespace Ink
