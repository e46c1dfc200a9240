#pragma once

#include "base/OrderedMap.h"
#include "platform/android/AndroidBuildSettings.h"

#include <filesystem>

namespace brisklane::platform {

/// The attribute by which a settings class offers methods and constants to the build step, which knows them by name.
/// Its properties are its described fields.
struct NamedMembers {
    using Method = std::function<std::any(const ObjectRef& target, std::span<const std::any> parameters)>;

    OrderedMap<std::string, Method> methods;
    OrderedMap<std::string, std::any> constants;
};

/// Helpers for the step that writes the modules' records into the Android project.
namespace AndroidSettingUtils {

/// At tabs.
[[nodiscard]] std::vector<std::string> SplitString(std::string_view text);
[[nodiscard]] bool IsArraysEquals(const std::optional<std::vector<std::string>>& a,
                                  const std::optional<std::vector<std::string>>& b);

/// Each is null when the object's class has no such member.
[[nodiscard]] const NamedMembers::Method* GetMethod(const ObjectRef& object, std::string_view name);
[[nodiscard]] const Field* GetProperty(const ObjectRef& object, std::string_view name);
[[nodiscard]] const std::any* GetConstant(const ObjectRef& object, std::string_view name);
[[nodiscard]] bool HasMethod(const ObjectRef& object, std::string_view name);
[[nodiscard]] bool HasProperty(const ObjectRef& object, std::string_view name);
[[nodiscard]] bool HasConstant(const ObjectRef& object, std::string_view name);
/// Without such a method it logs an error and gives nothing.
std::any CallMethod(const ObjectRef& target, std::string_view methodName, std::span<const std::any> parameters = {});

void AddGradleElements(std::span<const AndroidGradleElement> elements);
/// Puts the text on a line above the tag, unless the file holds it already. `file` lies below a content root; a missing
/// one raises `IoError`.
void PutTextByTag(std::string_view tag, std::string_view text, std::string_view file);

/// The files whose names match a mask with `*` and `?`: those of the folders below, then the folder's own.
[[nodiscard]] std::vector<std::filesystem::path> GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                                        const std::string& mask);

} // namespace AndroidSettingUtils
} // namespace brisklane::platform
