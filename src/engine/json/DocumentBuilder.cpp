/*
 * Keeps a stack of the containers still open: a finished value goes into the innermost one, and a
 * container that closes is added to its parent the same way, or becomes the result when none is
 * left.
 */
#include "engine/json/DocumentBuilder.h"

namespace brisklane::engine {

void DocumentBuilder::Add(JsonValue value) {
    if (open.empty())
        result = std::move(value);
    else if (Level& level = open.back(); level.isObject)
        level.members[level.current].second = std::move(value);
    else
        level.elements.push_back(std::move(value));
}

void DocumentBuilder::Key(std::string name) {
    Level& level = open.back();
    const auto [entry, isNew] = level.indexOfKey.try_emplace(name, level.members.size());
    if (isNew)
        level.members.emplace_back(std::move(name), nullptr);
    level.current = entry->second;
}

void DocumentBuilder::Open(bool isObject) {
    if (open.size() == JsonValue::MaxDepth)
        throw JsonError("the document is nested too deeply");
    open.push_back({isObject});
}

void DocumentBuilder::Close() {
    // The level leaves the stack first; otherwise `Add` would put the container into itself.
    Level level = std::move(open.back());
    open.pop_back();
    Add(level.isObject ? JsonValue(JsonValue::Object(std::move(level.members))) : JsonValue(std::move(level.elements)));
}

} // namespace brisklane::engine
