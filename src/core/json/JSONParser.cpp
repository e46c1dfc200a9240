#include "core/json/JSONParser.h"

#include "core/json/JsonConvert.h"

namespace brisklane::core {
namespace {

using Kind = JsonNode::Kind;

/// The length in bytes of the Unicode white space that begins a text, or 0.
size_t WhitespaceLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80)
        return first == ' ' || (first >= '\t' && first <= '\r');
    static constexpr std::string_view Wide[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                                "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                                                "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    for (const std::string_view space : Wide)
        if (text.starts_with(space))
            return space.size();
    return 0;
}

bool IsWordBreak(std::string_view text) {
    const char c = text.front();
    return c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == ':' || c == '"' ||
           WhitespaceLength(text) > 0;
}

/// Consumes the four digits of a `\u` escape.
char32_t TakeCodeUnit(std::string_view& text) {
    const std::string_view digits = text.substr(0, 4);
    std::uint16_t unit = 0;
    if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end() || digits.size() < 4)
        throw FormatError("A \\u escape needs four hexadecimal digits.");
    text.remove_prefix(4);
    return unit;
}

/// Joins a surrogate pair. Half of one becomes the replacement character.
char32_t TakeCodePoint(std::string_view& text) {
    const char32_t unit = TakeCodeUnit(text);
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit < 0xDC00 && text.starts_with("\\u")) {
        std::string_view after = text.substr(2);
        if (const char32_t low = TakeCodeUnit(after); low >= 0xDC00 && low <= 0xDFFF) {
            text = after;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return 0xFFFD;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(Leads[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

} // namespace

std::string JsonNode::Unescaped() const {
    constexpr std::string_view Letters = "\"\\/bfnrt";
    constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
    std::string result;
    std::string_view rest = text;
    for (;;) {
        const size_t backslash = rest.find('\\');
        result += rest.substr(0, backslash);
        if (backslash == std::string_view::npos || backslash + 1 == rest.size())
            return result;
        const char letter = rest[backslash + 1];
        rest.remove_prefix(backslash + 2);
        if (letter == 'u')
            AppendUtf8(result, TakeCodePoint(rest));
        else if (const size_t known = Letters.find(letter); known != std::string_view::npos)
            result += Meanings[known];
        else // An unknown escape is dropped, with all the bytes of its character.
            while (!rest.empty() && (rest.front() & 0xC0) == 0x80)
                rest.remove_prefix(1);
    }
}

std::vector<JsonNode> JSONParser::Parse(std::string_view json) {
    JSONParser parser(json);
    parser.ParseValue(parser.NextToken(), 0);
    return parser.isTooDeep ? std::vector<JsonNode>(1) : std::move(parser.nodes);
}

JSONParser::Token JSONParser::NextToken() {
    while (const size_t blank = rest.empty() ? 0 : WhitespaceLength(rest))
        rest.remove_prefix(blank);
    if (rest.empty())
        return Token::None;

    const auto punctuation = [this](Token token) {
        rest.remove_prefix(1);
        return token;
    };
    const char first = rest.front();
    switch (first) {
    case '{': return punctuation(Token::CurlyOpen);
    case '}': return punctuation(Token::CurlyClose);
    case '[': return punctuation(Token::SquaredOpen);
    case ']': return punctuation(Token::SquaredClose);
    case ',': return punctuation(Token::Comma);
    case ':': return punctuation(Token::Colon);
    case '"': ScanString(); return Token::String;
    default: ScanWord();
    }
    if (first == '-' || (first >= '0' && first <= '9'))
        return Token::Number;
    return word == "true" || word == "false" ? Token::Bool : word == "null" ? Token::Null : Token::None;
}

void JSONParser::ScanString() {
    size_t end = 1;
    while (end < rest.size() && rest[end] != '"')
        end += rest[end] == '\\' ? 2 : 1;
    word = rest.substr(1, end - 1);
    rest.remove_prefix(std::min(end + 1, rest.size()));
}

void JSONParser::ScanWord() {
    size_t end = 1;
    while (end < rest.size() && !IsWordBreak(rest.substr(end)))
        ++end;
    word = rest.substr(0, end);
    rest.remove_prefix(end);
}

void JSONParser::ParseValue(Token token, int depth) {
    const size_t index = nodes.size();
    switch (token) {
    case Token::String: nodes.push_back({.kind = Kind::String, .text = word}); return;
    case Token::Number: nodes.push_back({.kind = Kind::Number, .text = word}); return;
    case Token::Bool: nodes.push_back({.kind = Kind::Bool, .text = word}); return;
    case Token::SquaredOpen: nodes.push_back({Kind::Array}); break;
    case Token::CurlyOpen: nodes.push_back({Kind::Object}); break;
    default: nodes.emplace_back(); return;
    }

    if (depth == Json::MaxDepth) {
        isTooDeep = true;
        rest = {};
    }
    if (token == Token::SquaredOpen ? ParseElements(depth + 1) : ParseMembers(index, depth + 1)) {
        nodes[index].span = static_cast<std::uint32_t>(nodes.size() - index);
    } else {
        nodes.resize(index);
        nodes.emplace_back();
    }
}

bool JSONParser::ParseElements(int depth) {
    for (;;) {
        switch (const Token token = NextToken()) {
        case Token::Comma: break;
        case Token::SquaredClose: return true;
        case Token::None:
        case Token::Colon: return false;
        default: ParseValue(token, depth);
        }
    }
}

bool JSONParser::ParseMembers(size_t object, int depth) {
    for (;;) {
        switch (const Token token = NextToken()) {
        case Token::Comma:
        case Token::CurlyOpen: break;
        case Token::CurlyClose: return true;
        case Token::Number:
        case Token::Bool: nodes[object].hasOnlyNames = false; [[fallthrough]];
        case Token::String:
            ParseValue(token, depth);
            if (NextToken() != Token::Colon)
                return false;
            if (const Token value = NextToken(); value != Token::Colon) {
                ParseValue(value, depth);
                break;
            }
            return false;
        default: return false;
        }
    }
}

} // namespace brisklane::core
