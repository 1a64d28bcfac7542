#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Ink {

// A small read-only JSON tree, parsed in one pass into flat arrays. Built for loading compiled stories
// and saved states quickly: strings without escapes point into the source text, so the text must outlive
// the document. Malformed text (or nesting deeper than MAX_DEPTH) throws StoryException; it never crashes.
class JsonDocument {
public:
    enum class Type : uint8_t { Null, Bool, Int, Float, String, Array, Object };

    // 16 bytes: strings keep pointer and length, arrays and objects the index of their first child and a count.
    struct Node {
        JsonDocument::Type Type = JsonDocument::Type::Null;
        bool Boolean = false;
        uint32_t Count = 0; // Array: children; Object: members (keys and values alternate); String: length
        union {
            int64_t Integer;
            double Number;
            uint32_t First;
            const char* Chars;
        };
        Node() : Integer(0) {}
        std::string_view text() const {
            return Type == JsonDocument::Type::String ? std::string_view(Chars, Count) : std::string_view();
        }
    };

    static constexpr int MAX_DEPTH = 512;

    explicit JsonDocument(std::string_view text);

    const Node& Root() const { return _nodes[_root]; }
    // The i-th element of an array.
    const Node& At(const Node& array, uint32_t i) const { return _nodes[_children[array.First + i]]; }
    // Key and value of the i-th member of an object.
    const Node& KeyAt(const Node& object, uint32_t i) const { return _nodes[_children[object.First + 2 * i]]; }
    const Node& ValueAt(const Node& object, uint32_t i) const { return _nodes[_children[object.First + 2 * i + 1]]; }
    // The value of a member, or nullptr.
    const Node* Find(const Node& object, std::string_view key) const;

private:
    uint32_t ParseValue(int depth);
    uint32_t ParseString();
    uint32_t ParseNumber();
    void SkipSpace();
    [[noreturn]] void Fail(const char* what) const;

    std::string_view _text;
    size_t _pos = 0;
    std::vector<Node> _nodes;
    std::vector<uint32_t> _children;
    std::vector<uint32_t> _scratch;
    std::deque<std::string> _unescaped;
    uint32_t _root = 0;
};

} // namespace Ink
