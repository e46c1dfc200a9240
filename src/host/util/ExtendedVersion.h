#pragma once

#include "base/Type.h"

#include <compare>

namespace brisklane::host {

/// A version of any number of dotted parts. A part keeps its text as written, so 1.01 is less than 1.1, and 1 is less
/// than 1.0. A text or list that is no version raises `ArgumentError`.
class ExtendedVersion {
public:
    static constexpr char VersionSeparator = '.';

    explicit ExtendedVersion(std::string_view version);
    explicit ExtendedVersion(const std::vector<int>& versionNumbers);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] ExtendedVersion Clone() const { return *this; }
    [[nodiscard]] std::uint32_t GetHashCode() const;

    /// -1, 0 or 1.
    [[nodiscard]] int CompareTo(const ExtendedVersion& version) const { return (*this > version) - (*this < version); }
    /// Every version is greater than null; an object of another type raises `ArgumentError`.
    [[nodiscard]] int CompareTo(const ObjectRef& object) const;
    [[nodiscard]] bool Equals(const ObjectRef& object) const;

    auto operator<=>(const ExtendedVersion&) const = default;

private:
    struct Number {
        int value;
        std::string text;

        auto operator<=>(const Number&) const = default;
    };

    std::vector<Number> numbers;
};

} // namespace brisklane::host
