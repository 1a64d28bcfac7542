#pragma once

#include "platform/ink/JsonDocument.h"
#include "platform/ink/StoryContent.h"

#include <string_view>

namespace Ink {

// Turns the JSON of a compiled story into a StoryContent: builds the tree, then resolves every fixed path
// (diverts, choice targets, read counts) to direct pointers and every global name to its slot.
class StoryLoader {
public:
    explicit StoryLoader(StoryContent& content) : _content(content) {}
    void Load(std::string_view json);

    // A list value from its JSON form ({"list": {...}, "origins": [...]}); shared with state loading.
    static Value ListFromJson(const StoryContent& content, const JsonDocument& doc, const JsonDocument::Node& node);
    // Splits a path into components; returns false when it is relative (leading '.').
    static bool SplitPath(std::string_view path, std::vector<std::string_view>& components);
    static ValueObject::WhitespaceKind Classify(std::string_view text);

private:
    Container* BuildContainer(const JsonDocument& doc, const JsonDocument::Node& node, Container* parent, int32_t index,
                              int depth);
    Object* BuildObject(const JsonDocument& doc, const JsonDocument::Node& node, Container* parent, int32_t index,
                        int depth);
    Object* BuildFromString(std::string_view s);
    Object* BuildFromObject(const JsonDocument& doc, const JsonDocument::Node& node);
    void LoadLists(const JsonDocument& doc, const JsonDocument::Node& node);
    void Resolve(Container* c);
    const Object* ResolveRelative(const Object* from, std::string_view path, bool& lastIsIndex, int& lastIndex,
                                  const Container*& lastContainer) const;

    StoryContent& _content;
    mutable std::vector<std::string_view> _components;
    std::vector<DivertObject*> _pendingDiverts;
    std::vector<ChoicePointObject*> _pendingChoices;
    std::vector<ReadCountObject*> _pendingReadCounts;
    std::vector<VariableReferenceObject*> _pendingRefs;
    std::vector<VariableAssignmentObject*> _pendingAssigns;
};

} // namespace Ink
