/*
 * Finds a settings object's members by name and edits the project's text files for the build step.
 * Methods and constants come from the `NamedMembers` attribute, properties from the described
 * fields. `AddGradleElements` turns each record into a tag and a template path, and `PutTextByTag`
 * does the writing.
 */
#include "platform/android/AndroidSettingUtils.h"

#include "base/Files.h"
#include "platform/android/GradleBuldSettings.h"

#include <fnmatch.h>

namespace brisklane::platform::AndroidSettingUtils {

std::vector<std::string> SplitString(std::string_view text) {
    return Split(text, AndroidGradleUtilities::GradleSeparator);
}

// Order counts. Two absent lists are equal, but an absent list differs from an empty one.
bool IsArraysEquals(const std::optional<std::vector<std::string>>& a,
                    const std::optional<std::vector<std::string>>& b) {
    return a == b;
}

const NamedMembers::Method* GetMethod(const ObjectRef& object, std::string_view name) {
    const auto* members = object.GetType().FindAttribute<NamedMembers>();
    return members ? members->methods.Find(name) : nullptr;
}

const Field* GetProperty(const ObjectRef& object, std::string_view name) {
    return object.GetType().FindField(name);
}

const std::any* GetConstant(const ObjectRef& object, std::string_view name) {
    const auto* members = object.GetType().FindAttribute<NamedMembers>();
    return members ? members->constants.Find(name) : nullptr;
}

bool HasMethod(const ObjectRef& object, std::string_view name) {
    return GetMethod(object, name) != nullptr;
}

bool HasProperty(const ObjectRef& object, std::string_view name) {
    return GetProperty(object, name) != nullptr;
}

bool HasConstant(const ObjectRef& object, std::string_view name) {
    return GetConstant(object, name) != nullptr;
}

// An empty result can also come from the method itself; `HasMethod` tells the two cases apart.
std::any CallMethod(const ObjectRef& target, std::string_view methodName, std::span<const std::any> parameters) {
    if (const auto* method = GetMethod(target, methodName))
        return (*method)(target, parameters);
    core::CustomDebug::LogErrorFormat("Couldn't found method {0}", methodName);
    return {};
}

void AddGradleElements(std::span<const AndroidGradleElement> elements) {
    for (const AndroidGradleElement& element : elements)
        if (const std::string tag = GradleBuldSettings::GetTagByType(element.type); !tag.empty())
            PutTextByTag(tag, Trim(element.additionalText), AndroidGradleUtilities::FilePathByTagType(element.type));
}

void PutTextByTag(std::string_view tag, std::string_view text, std::string_view file) {
    const auto path = Resources::FindFile(file);
    const auto content = path ? ReadFile(*path) : std::nullopt;
    if (!content)
        throw IoError(fmt::format("There is no file {}.", file));
    // The text is sought anywhere in the file, so running the step again adds nothing. Empty text
    // counts as found and never causes a write.
    if (content->find(tag) != std::string::npos && content->find(text) == std::string::npos)
        ReplaceFile(*path, ReplaceAll(*content, tag, fmt::format("{}\n{}", text, tag)));
}

std::vector<std::filesystem::path> GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                          const std::string& mask) {
    std::vector<std::filesystem::path> below;
    std::vector<std::filesystem::path> own;
    for (std::filesystem::recursive_directory_iterator entry(directory); entry != end(entry); ++entry)
        if (entry->is_regular_file() && fnmatch(mask.c_str(), entry->path().filename().c_str(), 0) == 0)
            (entry.depth() == 0 ? own : below).push_back(entry->path());
    std::ranges::sort(below);
    std::ranges::sort(own);
    below.insert(below.end(), own.begin(), own.end());
    return below;
}

} // namespace brisklane::platform::AndroidSettingUtils
