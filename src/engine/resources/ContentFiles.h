#pragma once

#include "engine/resources/Resources.h"

/// What the files of this folder share.
namespace brisklane::engine::detail {

/// Runs `read`, and puts `where` before the message of any error.
template <class F>
auto InContent(const std::string& where, F read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw ContentError(where + ": " + error.what());
    }
}

/// The parsed JSON file of a resource path, if there is one.
std::optional<JsonValue> ReadJsonResource(std::string_view path);

/// The type that an object's "type" member names, or `fallback` when it has none.
const Type& StatedType(const JsonValue& json, const Type* fallback = nullptr);

/// Creates an object of `type` and fills it from content.
ObjectRef CreateFromContent(const JsonValue& json, const Type& type, SceneObject* context);

int RequireLayer(const JsonValue& name);

/// Builds the hierarchy of a template or scene file as a template, or gives null when there is no such file.
SceneObject* BuildHierarchy(std::string_view path);

} // namespace brisklane::engine::detail
