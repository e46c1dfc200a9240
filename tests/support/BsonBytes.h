#pragma once

#include <cstdint>
#include <string>

/// Builds BSON by hand, so that a test can state the bytes that it expects or damage them on purpose.
namespace brisklane::tests {

inline std::string Int32(std::int64_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

inline std::string Int64(std::int64_t number) {
    return Int32(number) + Int32(number >> 32);
}

/// A document of the elements, whose stated size is off by `error`.
inline std::string BsonDocument(const std::string& elements, int error = 0) {
    return Int32(static_cast<std::int64_t>(elements.size()) + 5 + error) + elements + '\0';
}

/// An element of a document: its type, its name and its value.
inline std::string BsonElement(char type, const std::string& name, const std::string& value = "") {
    return type + name + '\0' + value;
}

/// A text element's value, whose stated size is off by `error`.
inline std::string BsonText(const std::string& bytes, int error = 0) {
    return Int32(static_cast<std::int64_t>(bytes.size()) + 1 + error) + bytes + '\0';
}

} // namespace brisklane::tests
