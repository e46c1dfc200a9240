/*
 * Builds a version from text or from numbers, and compares, hashes and prints it. Both
 * constructors refuse empty input and fill the same list of parts, each a value with its text. The
 * default comparison goes part by part, the value first and then the text.
 */
#include "host/util/ExtendedVersion.h"

#include "base/Text.h"

namespace brisklane::host {
namespace {

void RefuseNegative(int value, const std::string& text, const char* parameter) {
    if (value < 0)
        throw OutOfRangeError("Negative version numbers like " + text + " are not allowed!", parameter);
}

} // namespace

ExtendedVersion::ExtendedVersion(std::string_view version) {
    if (Trim(version).empty())
        throw ArgumentError("Empty version string is not allowed!");
    for (std::string& piece : Split(version, VersionSeparator)) {
        const auto value = ParseNumber<int>(piece);
        if (!value)
            throw ArgumentError("Can't parse version " + piece + "!");
        RefuseNegative(*value, piece, "subversion");
        // The text is moved last, because both error messages above need it.
        numbers.push_back({*value, std::move(piece)});
    }
}

ExtendedVersion::ExtendedVersion(const std::vector<int>& versionNumbers) {
    if (versionNumbers.empty())
        throw ArgumentError("At least one version number must be specified!");
    for (const int value : versionNumbers) {
        numbers.push_back({value, std::to_string(value)});
        RefuseNegative(value, numbers.back().text, "versionNumbers");
    }
}

std::string ExtendedVersion::ToString() const {
    std::string text;
    for (const Number& number : numbers)
        text += number.text + VersionSeparator;
    // The loop leaves a separator after the last part: 1.2 is first built with a dot at its end.
    text.pop_back();
    return text;
}

std::uint32_t ExtendedVersion::GetHashCode() const {
    std::uint32_t hash = 0;
    // A sum ignores order, so 1.2 and 2.1 share a hash. Equal versions have equal texts and so
    // equal hashes.
    for (const Number& number : numbers)
        hash += static_cast<std::uint32_t>(std::hash<std::string>()(number.text));
    return hash;
}

int ExtendedVersion::CompareTo(const ObjectRef& object) const {
    if (const auto version = object.As<ExtendedVersion>())
        return CompareTo(*version);
    // The cast gives nothing for null and for another type alike; this test tells them apart.
    if (object)
        throw ArgumentError("Argument must be " + TypeOf<ExtendedVersion>().FullName() + " instance!");
    return 1;
}

bool ExtendedVersion::Equals(const ObjectRef& object) const {
    // Another type is merely unequal here, where CompareTo raises.
    const auto version = object.As<ExtendedVersion>();
    return version && *version == *this;
}

} // namespace brisklane::host
