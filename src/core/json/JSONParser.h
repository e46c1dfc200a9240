#pragma once

#include "base/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisklane::core {

/// One value of a parsed text. A container's parts follow it in the same list: an array's elements, or an object's keys
/// and values in turn.
struct JsonNode {
    enum class Kind : std::uint8_t { None, Bool, Number, String, Array, Object };

    Kind kind = Kind::None;
    /// For an object: every key is a string, as a record needs.
    bool hasOnlyNames = true;
    /// How many nodes it spans, itself included.
    std::uint32_t span = 1;
    /// A word, or a string's characters as they are written.
    std::string_view text;

    [[nodiscard]] const JsonNode* First() const { return this + 1; }
    [[nodiscard]] const JsonNode* Next() const { return this + span; }
    /// A string's text with its escapes resolved, in UTF-8. A broken `\u` raises `FormatError`.
    [[nodiscard]] std::string Unescaped() const;
};

/// Finds the structure of a text in one pass. A malformed container becomes a node of kind `None`, so that whoever
/// fills a target never has to undo anything.
class JSONParser {
public:
    /// The first node is the text's first value. The nodes point into the text.
    static std::vector<JsonNode> Parse(std::string_view json);

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        Bool,
        Null
    };

    explicit JSONParser(std::string_view json) : rest(json) {}

    /// Consumes the token and leaves its characters in `word`.
    Token NextToken();
    void ScanString();
    void ScanWord();

    void ParseValue(Token token, int depth);
    bool ParseElements(int depth);
    bool ParseMembers(size_t object, int depth);

    std::string_view rest;
    std::string_view word;
    std::vector<JsonNode> nodes;
    bool isTooDeep = false;
};

} // namespace brisklane::core
