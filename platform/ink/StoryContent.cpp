/*
 * Looks things up in a loaded story and turns positions into paths and back. Load() lets a
 * StoryLoader fill the content and then hands it out as const; the lookups after that follow the
 * container tree from the root or use the tables built with it. PathOf() and PointerAtPath() are a
 * pair: the first writes a container's name where it has one and an index elsewhere, and the
 * second reads such a path.
 */
#include "platform/ink/StoryContent.h"

#include "platform/ink/StoryLoader.h"

#include <algorithm>
#include <charconv>

namespace Ink {

const Object* Pointer::Resolve() const {
    if (!Container)
        return nullptr;
    if (Index < 0)
        return Container;
    // An index equal to the size is a position just past the end, which PointerAtPath() may give;
    // there is no object at it.
    if (static_cast<size_t>(Index) >= Container->Content.size())
        return nullptr;
    return Container->Content[static_cast<size_t>(Index)];
}

Object* Container::ChildNamed(std::string_view n) const {
    // The binary search relies on Named being sorted, which the loader does once a container has
    // all its children.
    auto it =
        std::lower_bound(Named.begin(), Named.end(), n,
                         [](const std::pair<std::string_view, Object*>& a, std::string_view b) { return a.first < b; });
    if (it != Named.end() && it->first == n)
        return it->second;
    return nullptr;
}

std::shared_ptr<const StoryContent> StoryContent::Load(std::string_view json) {
    auto content = std::make_shared<StoryContent>();
    StoryLoader loader(*content);
    loader.Load(json);
    return content;
}

const Object* StoryContent::ObjectAtPath(std::string_view path) const {
    thread_local std::vector<std::string_view> comps;
    StoryLoader::SplitPath(path, comps);
    const Object* current = _root;
    for (std::string_view comp : comps) {
        if (!current || current->Kind != ObjectKind::Container)
            return nullptr;
        const auto* c = static_cast<const Container*>(current);
        int idx = 0;
        // Only a component that is a number from end to end counts as an index: "12" is one, while
        // "2b" is looked up as a name.
        auto [p, ec] = std::from_chars(comp.data(), comp.data() + comp.size(), idx);
        if (comp == "^")
            current = c->Parent;
        else if (!comp.empty() && ec == std::errc() && p == comp.data() + comp.size())
            current = idx >= 0 && static_cast<size_t>(idx) < c->Content.size() ? c->Content[static_cast<size_t>(idx)]
                                                                               : nullptr;
        else
            current = c->ChildNamed(comp);
    }
    return current;
}

Pointer StoryContent::PointerAtPath(std::string_view path) const {
    if (path.empty())
        return {};
    size_t dot = path.rfind('.');
    std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
    int idx = 0;
    auto [p, ec] = std::from_chars(last.data(), last.data() + last.size(), idx);
    if (!last.empty() && ec == std::errc() && p == last.data() + last.size()) {
        const Object* parent = dot == std::string_view::npos ? _root : ObjectAtPath(path.substr(0, dot));
        // With 4 elements in the knot, "knot.4" gives the position just past the end and "knot.5"
        // a null pointer.
        if (!parent || parent->Kind != ObjectKind::Container || idx < 0 ||
            static_cast<size_t>(idx) > static_cast<const Container*>(parent)->Content.size())
            return {};
        return Pointer{static_cast<const Container*>(parent), idx};
    }
    const Object* obj = ObjectAtPath(path);
    if (!obj || obj->Kind != ObjectKind::Container)
        return {};
    return Pointer{static_cast<const Container*>(obj), -1};
}

const Container* StoryContent::ContainerAtPath(std::string_view path) const {
    const Object* obj = ObjectAtPath(path);
    return obj && obj->Kind == ObjectKind::Container ? static_cast<const Container*>(obj) : nullptr;
}

std::string StoryContent::PathOf(const Object* obj) {
    std::vector<std::string> comps;
    // Components are collected from the object upwards and so joined in reverse: element 2 of
    // "stitch" in "knot" collects "2", "stitch", "knot" and gives "knot.stitch.2". The root has no
    // parent and yields an empty path.
    while (obj && obj->Parent) {
        if (obj->Kind == ObjectKind::Container && !static_cast<const Container*>(obj)->Name.empty())
            comps.push_back(static_cast<const Container*>(obj)->Name);
        else
            comps.push_back(std::to_string(obj->IndexInParent));
        obj = obj->Parent;
    }
    std::string out;
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        if (!out.empty())
            out += '.';
        out += *it;
    }
    return out;
}

std::string StoryContent::PathOf(const Pointer& p) {
    if (!p.Container)
        return "";
    std::string base = PathOf(p.Container);
    if (p.Index < 0)
        return base;
    // Directly in the root the base is empty, so element 3 is written "3" and not ".3".
    return base.empty() ? std::to_string(p.Index) : base + "." + std::to_string(p.Index);
}

const Container* StoryContent::KnotNamed(std::string_view name) const {
    Object* obj = _root->ChildNamed(name);
    return obj && obj->Kind == ObjectKind::Container ? static_cast<const Container*>(obj) : nullptr;
}

int StoryContent::GlobalSlot(std::string_view name) const {
    auto it = _globalSlots.find(name);
    return it == _globalSlots.end() ? -1 : it->second;
}

const ListDefinition* StoryContent::ListNamed(std::string_view name) const {
    for (const auto& def : _lists) {
        if (def.Name == name)
            return &def;
    }
    return nullptr;
}

const ListItemDefinition* StoryContent::ListItemNamed(std::string_view name) const {
    auto it = _listItemsByName.find(name);
    return it == _listItemsByName.end() ? nullptr : it->second;
}

SharedString StoryContent::Intern(std::string_view name) const {
    auto it = _interned.find(name);
    if (it != _interned.end())
        return it->second;
    auto s = std::make_shared<const std::string>(name);
    // The key must view the stored string, since the text behind name may be gone after the call.
    _interned.emplace(std::string_view(*s), s);
    return s;
}

} // namespace Ink
