#pragma once

#include "base/Namespace.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brisklane::base {
namespace detail {

using FormatArgument = std::variant<std::string, long long, unsigned long long, float, double>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_floating_point_v<T>)
        return value;
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
        return static_cast<std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>>(value);
    else
        return fmt::to_string(value);
}

std::string FormatPositional(std::string_view pattern, std::span<const FormatArgument> arguments);

} // namespace detail

/// Fills a pattern that is data, such as "Level {0:D2}" or "{1:F1} s"; code's own patterns use `fmt::format`. The
/// formats are Dn, Fn, Xn and digit pictures like "0.##" or "0\%". A bad pattern raises `FormatError`.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<detail::FormatArgument, sizeof...(Args)> arguments{detail::ToFormatArgument(args)...};
    return detail::FormatPositional(pattern, arguments);
}

[[nodiscard]] std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two know only the ASCII letters.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Reads a whole text as a number, without the locale. Blanks around it and a leading plus are allowed.
template <class T>
[[nodiscard]] std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace brisklane::base
