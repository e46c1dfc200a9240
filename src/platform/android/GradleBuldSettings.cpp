/*
 * Keeps the one table that links a Gradle tag type to its mark and template file, along with the
 * default dependency lines. `FindTag` serves both lookups, which part ways on a type without a
 * row: one throws, the other logs and returns an empty string.
 */
#include "platform/android/GradleBuldSettings.h"

#include "base/Text.h"
#include "core/util/CustomDebug.h"

namespace brisklane::platform {
namespace {

using enum AndroidGradleTagType;
using namespace AndroidGradleUtilities;

// The literals merge into a single string, so the tab closing each line but the last is what
// separates them; without it two lines would fuse. Splitting gives five entries, the commented-out
// one included.
constexpr auto DEPENDENCIES_GRADLE_ELEMENTS = "implementation \"androidx.appcompat:appcompat:1.1.0\"\t"
                                              "implementation \"androidx.core:core:1.1.0\"\t"
                                              "//implementation 'com.google.firebase:firebase-core:16.0.8'\t"
                                              "implementation 'com.google.code.gson:gson:2.8.2'\t"
                                              "implementation 'org.jsoup:jsoup:1.8.3'";

// A new `AndroidGradleTagType` needs a row here, and the array's size raised, before lines of that
// type can be placed.
constexpr std::array<TagInfo, 6> Tags{{
    {Dependencies, AndroidGradleTagString::Dependencies, MainTemplateFilePath},
    {Repositories, AndroidGradleTagString::Repositories, BaseProjectTemplateFilePath},
    {PluginsAbove, AndroidGradleTagString::PluginsAbove, MainTemplateFilePath},
    {PluginsBelow, AndroidGradleTagString::PluginsBelow, MainTemplateFilePath},
    {BuildScriptDependencies, AndroidGradleTagString::BuildScriptDependencies, BaseProjectTemplateFilePath},
    {BuildScriptRepositories, AndroidGradleTagString::BuildScriptRepositories, BaseProjectTemplateFilePath},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means no
// row.
const TagInfo* FindTag(AndroidGradleTagType type) {
    const auto found = std::ranges::find(Tags, type, &TagInfo::type);
    return found == Tags.end() ? nullptr : &*found;
}

} // namespace

std::string AndroidGradleUtilities::FilePathByTagType(AndroidGradleTagType type) {
    if (const TagInfo* tag = FindTag(type))
        return std::string(tag->templateFile);
    throw KeyNotFoundError("There is no Gradle template for " + EnumName(type) + ".");
}

void GradleBuldSettings::Describe(TypeBuilder<GradleBuldSettings>& type) {
    type.Field("files", &GradleBuldSettings::files)
        .Field("androidSettings", &GradleBuldSettings::androidSettings)
        .Field("versionGradleTags", &GradleBuldSettings::versionGradleTags);
}

std::vector<std::string> GradleBuldSettings::DependenciesGradleElements() {
    return Split(DEPENDENCIES_GRADLE_ELEMENTS, GradleSeparator);
}

std::span<const TagInfo> GradleBuldSettings::TagsInfos() {
    return Tags;
}

// Check for an empty result before searching with it, since an empty tag would match in any text.
std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
    if (const TagInfo* tag = FindTag(type))
        return std::string(tag->text);
    core::CustomDebug::LogError("Tag " + EnumName(type) + " not found");
    return {};
}

} // namespace brisklane::platform
