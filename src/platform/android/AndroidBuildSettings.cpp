/*
 * Registers the fields of the manifest and Gradle records and fills the manifest entries'
 * placeholders. `SetKeysToManifest` passes one list of keys through each element's `SetValues`,
 * after which `Content()` yields the filled text instead of the format.
 */
#include "platform/android/AndroidBuildSettings.h"

#include "core/util/CustomDebug.h"

namespace brisklane::platform {

void AndroidManifestElement::Describe(TypeBuilder<AndroidManifestElement>& type) {
    type.Field("parent", &AndroidManifestElement::parent)
        .Field("contentFormat", &AndroidManifestElement::contentFormat)
        .Field("content", &AndroidManifestElement::content);
}

// Formats from `contentFormat` each time, so a second call replaces the earlier result. An empty
// list leaves `content` as it was.
void AndroidManifestElement::SetValues(std::vector<std::string>& values) {
    if (values.empty()) {
        core::CustomDebug::Log("Values is null");
        return;
    }
    for (std::string& value : values)
        if (IsDigitsOnly(value))
            value = ConvertToUnicode(value);
    const std::vector<base::detail::FormatArgument> arguments(values.begin(), values.end());
    content = base::detail::FormatPositional(contentFormat, arguments);
}

// An empty value passes too, and `ConvertToUnicode` gives it back empty.
bool AndroidManifestElement::IsDigitsOnly(std::string_view value) {
    return value.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string AndroidManifestElement::ConvertToUnicode(std::string_view value) {
    std::string escaped;
    for (const char c : value)
        escaped += Format(UNICODE_FORMAT, int{static_cast<unsigned char>(c)});
    return escaped;
}

void AndroidGradleElement::Describe(TypeBuilder<AndroidGradleElement>& builder) {
    builder.Field("type", &AndroidGradleElement::type).Field("additionalText", &AndroidGradleElement::additionalText);
}

void AndroidBuildSettings::Describe(TypeBuilder<AndroidBuildSettings>& type) {
    type.Field("androidManifestElements", &AndroidBuildSettings::androidManifestElements)
        .Field("isUseStartGradleElements", &AndroidBuildSettings::isUseStartGradleElements)
        .Field("androidGradleElements", &AndroidBuildSettings::androidGradleElements);
}

// Takes a copy because `SetValues` rewrites the list. Later elements get the escapes made for the
// first, which are no longer digits alone and so are not escaped twice.
void AndroidBuildSettings::SetKeysToManifest(std::vector<std::string> keys) {
    for (AndroidManifestElement& element : androidManifestElements)
        element.SetValues(keys);
}

void AndroidBuildSettings::AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements) {
    for (const std::string& text : elements)
        androidGradleElements.push_back({tagType, text});
}

} // namespace brisklane::platform
