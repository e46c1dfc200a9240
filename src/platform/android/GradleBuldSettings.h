#pragma once

#include "core/util/ScriptableSingleton.h"
#include "platform/android/AndroidBuildSettings.h"

namespace brisklane::platform {

/// The marks in the Gradle templates above which lines are put.
namespace AndroidGradleTagString {
inline constexpr std::string_view Dependencies = "**CUSTOMDEPENDENCIES**";
inline constexpr std::string_view Repositories = "**CUSTOMREPOSITORIES**";
inline constexpr std::string_view PluginsAbove = "**CUSTOMPLUGINSABOVE**";
inline constexpr std::string_view PluginsBelow = "**CUSTOMPLUGINSBELOW**";
inline constexpr std::string_view BuildScriptDependencies = "**CUSTOMBUILDSCRIPTDEPENDENCIES**";
inline constexpr std::string_view BuildScriptRepositories = "**CUSTOMBUILDSCRIPTREPOSITORIES**";
} // namespace AndroidGradleTagString

/// Where in the Android project the lines of one type go.
struct TagInfo {
    AndroidGradleTagType type;
    std::string_view text;
    /// Below a content root.
    std::string_view templateFile;
};

namespace AndroidGradleUtilities {

inline constexpr char GradleSeparator = '\t';
inline constexpr std::string_view MainTemplateFilePath = "Plugins/Android/mainTemplate.gradle";
inline constexpr std::string_view BaseProjectTemplateFilePath = "Plugins/Android/baseProjectTemplate.gradle";

/// Raises `KeyNotFoundError` for a type without a tag.
[[nodiscard]] std::string FilePathByTagType(AndroidGradleTagType type);

} // namespace AndroidGradleUtilities

/// The Gradle lines of the whole project.
class GradleBuldSettings final : public core::ScriptableSingleton<GradleBuldSettings> {
public:
    static void Describe(TypeBuilder<GradleBuldSettings>& type);

    [[nodiscard]] static std::vector<std::string> DependenciesGradleElements();
    [[nodiscard]] static std::span<const TagInfo> TagsInfos();
    /// Empty, with an error logged, for a type without a tag.
    [[nodiscard]] static std::string GetTagByType(AndroidGradleTagType type);

    std::vector<std::string> files;
    AndroidBuildSettings androidSettings;
    OrderedMap<std::string, std::string> versionGradleTags;
};

} // namespace brisklane::platform
