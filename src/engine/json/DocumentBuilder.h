#pragma once

#include "engine/json/JsonValue.h"

#include <unordered_map>

namespace brisklane::engine {

/// Builds a document from the events of a reader, of JSON text or of BSON. It refuses a document nested past
/// `JsonValue::MaxDepth` as it opens it, and stays linear in wide objects. A repeated member keeps its first place and
/// its last value.
class DocumentBuilder {
public:
    void Add(JsonValue value);
    /// Names the member that the next value of the open object is.
    void Key(std::string name);
    void Open(bool isObject);
    void Close();

    [[nodiscard]] JsonValue Take() { return std::move(result); }

private:
    struct Level {
        bool isObject = false;
        JsonValue::Array elements;
        std::vector<JsonValue::Object::value_type> members;
        std::unordered_map<std::string, size_t> indexOfKey;
        size_t current = 0;
    };

    std::vector<Level> open;
    JsonValue result;
};

} // namespace brisklane::engine
