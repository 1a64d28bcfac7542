#include "platform/ink/JsonDocument.h"

#include "platform/ink/StoryException.h"

#include <array>
#include <charconv>

namespace Ink {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

JsonDocument::JsonDocument(std::string_view text) : _text(text) {
    _nodes.reserve(text.size() / 6 + 16);
    _children.reserve(text.size() / 6 + 16);
    SkipSpace();
    _root = ParseValue(0);
    SkipSpace();
    if (_pos != _text.size())
        Fail("unexpected text after the end");
}

const JsonDocument::Node* JsonDocument::Find(const Node& object, std::string_view key) const {
    if (object.Type != Type::Object)
        return nullptr;
    for (uint32_t i = 0; i < object.Count; ++i) {
        if (KeyAt(object, i).text() == key)
            return &ValueAt(object, i);
    }
    return nullptr;
}

void JsonDocument::Fail(const char* what) const {
    throw StoryException(std::string("Malformed JSON: ") + what + " at offset " + std::to_string(_pos));
}

void JsonDocument::SkipSpace() {
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
        ++_pos;
    }
}

uint32_t JsonDocument::ParseValue(int depth) {
    if (depth > MAX_DEPTH)
        Fail("nesting too deep");
    if (_pos >= _text.size())
        Fail("unexpected end of text");
    char c = _text[_pos];
    if (c == '"')
        return ParseString();
    if (c == '-' || (c >= '0' && c <= '9'))
        return ParseNumber();
    if (c == '[' || c == '{') {
        bool isObject = c == '{';
        ++_pos;
        size_t scratchStart = _scratch.size();
        SkipSpace();
        char close = isObject ? '}' : ']';
        if (_pos < _text.size() && _text[_pos] == close) {
            ++_pos;
        } else {
            for (;;) {
                SkipSpace();
                if (isObject) {
                    if (_pos >= _text.size() || _text[_pos] != '"')
                        Fail("expected a member name");
                    _scratch.push_back(ParseString());
                    SkipSpace();
                    if (_pos >= _text.size() || _text[_pos] != ':')
                        Fail("expected ':'");
                    ++_pos;
                    SkipSpace();
                }
                _scratch.push_back(ParseValue(depth + 1));
                SkipSpace();
                if (_pos >= _text.size())
                    Fail("unexpected end of text");
                if (_text[_pos] == ',') {
                    ++_pos;
                    continue;
                }
                if (_text[_pos] == close) {
                    ++_pos;
                    break;
                }
                Fail(isObject ? "expected ',' or '}'" : "expected ',' or ']'");
            }
        }
        Node node;
        node.Type = isObject ? Type::Object : Type::Array;
        node.First = static_cast<uint32_t>(_children.size());
        size_t n = _scratch.size() - scratchStart;
        node.Count = static_cast<uint32_t>(isObject ? n / 2 : n);
        _children.insert(_children.end(), _scratch.begin() + static_cast<std::ptrdiff_t>(scratchStart), _scratch.end());
        _scratch.resize(scratchStart);
        _nodes.push_back(node);
        return static_cast<uint32_t>(_nodes.size() - 1);
    }
    Node node;
    if (_text.compare(_pos, 4, "true") == 0) {
        node.Type = Type::Bool;
        node.Boolean = true;
        _pos += 4;
    } else if (_text.compare(_pos, 5, "false") == 0) {
        node.Type = Type::Bool;
        _pos += 5;
    } else if (_text.compare(_pos, 4, "null") == 0) {
        node.Type = Type::Null;
        _pos += 4;
    } else {
        Fail("unexpected character");
    }
    _nodes.push_back(node);
    return static_cast<uint32_t>(_nodes.size() - 1);
}

uint32_t JsonDocument::ParseString() {
    ++_pos; // opening quote
    size_t start = _pos;
    bool escaped = false;
    // Characters that end the fast scan of a string: the closing quote, an escape, a control character.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 0x20; ++c)
            table[static_cast<size_t>(c)] = true;
        table['"'] = true;
        table['\\'] = true;
        return table;
    }();
    const char* data = _text.data();
    const size_t size = _text.size();
    while (_pos < size) {
        unsigned char c = static_cast<unsigned char>(data[_pos]);
        if (!special[c]) {
            ++_pos;
            continue;
        }
        if (c == '"')
            break;
        if (c < 0x20)
            Fail("control character in string");
        escaped = true;
        _pos += 2;
    }
    if (_pos >= _text.size())
        Fail("unterminated string");
    Node node;
    node.Type = Type::String;
    if (!escaped) {
        node.Chars = _text.data() + start;
        node.Count = static_cast<uint32_t>(_pos - start);
    } else {
        std::string out;
        out.reserve(_pos - start);
        for (size_t i = start; i < _pos; ++i) {
            char c = _text[i];
            if (c != '\\') {
                out += c;
                continue;
            }
            char e = _text[++i];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto readHex = [&](size_t at) -> int32_t {
                    if (at + 4 > _pos)
                        return -1;
                    int32_t v = 0;
                    for (size_t k = 0; k < 4; ++k) {
                        int d = HexDigit(_text[at + k]);
                        if (d < 0)
                            return -1;
                        v = v * 16 + d;
                    }
                    return v;
                };
                int32_t cp = readHex(i + 1);
                if (cp < 0)
                    Fail("bad \\u escape");
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF && i + 6 < _pos && _text[i + 1] == '\\' && _text[i + 2] == 'u') {
                    int32_t low = readHex(i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                AppendUtf8(out, static_cast<uint32_t>(cp));
                break;
            }
            default:
                Fail("bad escape");
            }
        }
        _unescaped.push_back(std::move(out));
        node.Chars = _unescaped.back().data();
        node.Count = static_cast<uint32_t>(_unescaped.back().size());
    }
    ++_pos; // closing quote
    _nodes.push_back(node);
    return static_cast<uint32_t>(_nodes.size() - 1);
}

uint32_t JsonDocument::ParseNumber() {
    size_t start = _pos;
    bool isFloat = false;
    if (_text[_pos] == '-')
        ++_pos;
    while (_pos < _text.size()) {
        char c = _text[_pos];
        if (c >= '0' && c <= '9') {
            ++_pos;
        } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
            isFloat = true;
            ++_pos;
        } else {
            break;
        }
    }
    const char* b = _text.data() + start;
    const char* e = _text.data() + _pos;
    Node node;
    if (!isFloat) {
        auto [ptr, ec] = std::from_chars(b, e, node.Integer);
        if (ec == std::errc() && ptr == e) {
            node.Type = Type::Int;
            _nodes.push_back(node);
            return static_cast<uint32_t>(_nodes.size() - 1);
        }
    }
    auto [ptr, ec] = std::from_chars(b, e, node.Number);
    if (ptr != e || (ec != std::errc() && ec != std::errc::result_out_of_range))
        Fail("bad number");
    node.Type = Type::Float;
    _nodes.push_back(node);
    return static_cast<uint32_t>(_nodes.size() - 1);
}

} // namespace Ink
