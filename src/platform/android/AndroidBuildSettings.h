#pragma once

#include "base/Type.h"

namespace brisklane::platform {

enum class AndroidManifestParent { Manifest, Application, MainActivity };

/// An entry that a module adds to the Android manifest.
struct AndroidManifestElement {
    static constexpr const char* UNICODE_FORMAT = "\\u{0:X4}";

    static void Describe(TypeBuilder<AndroidManifestElement>& type);

    /// Fills the format's placeholders. A value of digits alone is first replaced, in `values`, by its escapes, or the
    /// manifest would read it as a number.
    void SetValues(std::vector<std::string>& values);
    /// The bare format until `SetValues`.
    [[nodiscard]] const std::string& Content() const { return content.empty() ? contentFormat : content; }

    [[nodiscard]] static bool IsDigitsOnly(std::string_view value);
    [[nodiscard]] static std::string ConvertToUnicode(std::string_view value);

    AndroidManifestParent parent = AndroidManifestParent::Manifest;
    std::string contentFormat;
    std::string content;
};

enum class AndroidGradleTagType {
    Dependencies,
    Repositories,
    PluginsAbove,
    PluginsBelow,
    BuildScriptDependencies,
    BuildScriptRepositories,
};

/// A line that a module adds to a Gradle template.
struct AndroidGradleElement {
    static void Describe(TypeBuilder<AndroidGradleElement>& builder);

    AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
    std::string additionalText;
};

/// What a module adds to the Android build. It is a field of the module's settings, and nothing reads it at run time.
struct AndroidBuildSettings {
    static void Describe(TypeBuilder<AndroidBuildSettings>& type);

    void SetKeysToManifest(std::vector<std::string> keys);
    /// Forgets the Gradle lines.
    void Reset() { androidGradleElements.clear(); }
    void AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements);

    std::vector<AndroidManifestElement> androidManifestElements;
    bool isUseStartGradleElements = true;
    std::vector<AndroidGradleElement> androidGradleElements;
};

} // namespace brisklane::platform
