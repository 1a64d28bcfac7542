#include "platform/ink/StoryContent.h"

#include "platform/ink/StoryLoader.h"

#include <algorithm>
#include <charconv>

namespace Ink {

const Object* Pointer::Resolve() const {
    if (!container)
        return nullptr;
    if (index < 0)
        return container;
    if (static_cast<size_t>(index) >= container->content.size())
        return nullptr;
    return container->content[static_cast<size_t>(index)];
}

Object* Container::Named(std::string_view n) const {
    auto it =
        std::lower_bound(named.begin(), named.end(), n,
                         [](const std::pair<std::string_view, Object*>& a, std::string_view b) { return a.first < b; });
    if (it != named.end() && it->first == n)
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
        if (!current || current->kind != ObjectKind::Container)
            return nullptr;
        const auto* c = static_cast<const Container*>(current);
        int idx = 0;
        auto [p, ec] = std::from_chars(comp.data(), comp.data() + comp.size(), idx);
        if (comp == "^")
            current = c->parent;
        else if (!comp.empty() && ec == std::errc() && p == comp.data() + comp.size())
            current = idx >= 0 && static_cast<size_t>(idx) < c->content.size() ? c->content[static_cast<size_t>(idx)]
                                                                               : nullptr;
        else
            current = c->Named(comp);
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
        if (!parent || parent->kind != ObjectKind::Container || idx < 0 ||
            static_cast<size_t>(idx) > static_cast<const Container*>(parent)->content.size())
            return {};
        return Pointer{static_cast<const Container*>(parent), idx};
    }
    const Object* obj = ObjectAtPath(path);
    if (!obj || obj->kind != ObjectKind::Container)
        return {};
    return Pointer{static_cast<const Container*>(obj), -1};
}

const Container* StoryContent::ContainerAtPath(std::string_view path) const {
    const Object* obj = ObjectAtPath(path);
    return obj && obj->kind == ObjectKind::Container ? static_cast<const Container*>(obj) : nullptr;
}

std::string StoryContent::PathOf(const Object* obj) {
    std::vector<std::string> comps;
    while (obj && obj->parent) {
        if (obj->kind == ObjectKind::Container && !static_cast<const Container*>(obj)->name.empty())
            comps.push_back(static_cast<const Container*>(obj)->name);
        else
            comps.push_back(std::to_string(obj->indexInParent));
        obj = obj->parent;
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
    if (!p.container)
        return "";
    std::string base = PathOf(p.container);
    if (p.index < 0)
        return base;
    return base.empty() ? std::to_string(p.index) : base + "." + std::to_string(p.index);
}

const Container* StoryContent::KnotNamed(std::string_view name) const {
    Object* obj = _root->Named(name);
    return obj && obj->kind == ObjectKind::Container ? static_cast<const Container*>(obj) : nullptr;
}

int StoryContent::GlobalSlot(std::string_view name) const {
    auto it = _globalSlots.find(name);
    return it == _globalSlots.end() ? -1 : it->second;
}

const ListDefinition* StoryContent::ListNamed(std::string_view name) const {
    for (const auto& def : _lists) {
        if (def.name == name)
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
    _interned.emplace(std::string_view(*s), s);
    return s;
}

} // namespace Ink
