#pragma once

#include "base/Type.h"

/// Names of types for messages: keywords for the built-in ones, "Box<int>" for a template, "int[]" for a list and
/// "space.Outer+Inner" for a nested class (see `Type::Namespace` for what counts as one).
namespace brisklane::core::TypeNameHelper {

[[nodiscard]] std::string GetTypeDisplayName(const Type& type, bool fullName = true);
/// The name of the item's dynamic type; nothing for null.
[[nodiscard]] std::optional<std::string> GetTypeDisplayName(const ObjectRef& item, bool fullName = true);

template <class T>
[[nodiscard]] std::string GetTypeDisplayName(bool fullName = true) {
    return GetTypeDisplayName(TypeOf<T>(), fullName);
}

} // namespace brisklane::core::TypeNameHelper
