#pragma once

#include "base/DateTime.h"
#include "base/Type.h"

#include <functional>
#include <string>
#include <vector>

namespace brisklane::core {

namespace StringExtension {

[[nodiscard]] inline bool IsNullOrEmpty(const std::optional<std::string_view>& text) {
    return !text || text->empty();
}

[[nodiscard]] float ParseFloat(std::string_view text, float defaultValue = 0);
[[nodiscard]] int ParseInt(std::string_view text, int defaultValue = 0);
[[nodiscard]] std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue = 0);

[[nodiscard]] std::string RemoveChars(std::string text, char removed);
[[nodiscard]] std::string RemoveCharsNewline(std::string text);
/// Removes spaces only.
[[nodiscard]] std::string RemoveCharsWhiteSpace(std::string text);
/// Keeps line feeds.
[[nodiscard]] std::string RemoveCharsControl(std::string text);

/// "HelloWorld" gives "hello_world", and "ABC" gives "a_b_c".
[[nodiscard]] std::string PascalToSnakeCase(std::string_view text);
[[nodiscard]] std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace);

/// -1 when no character satisfies the predicate.
[[nodiscard]] int IndexOf(std::string_view text, const std::function<bool(char)>& predicate);
[[nodiscard]] int LastIndexOf(std::string_view text, const std::function<bool(char)>& predicate);

/// Shortens each long run of digits: "Score 12345" gives "Score 12.3k".
[[nodiscard]] std::string GetShortNumberForm(std::string_view text);

} // namespace StringExtension

namespace BaseExtension {

/// The two to four numbers of a dotted version, which compare as versions do. Anything else raises `FormatError`.
[[nodiscard]] std::vector<int> ToVersion(std::string_view text);

template <class E>
[[nodiscard]] std::vector<E> GetEnumValues() {
    return EnumValues<E>();
}

} // namespace BaseExtension

namespace TimeSpanExtension {

/// These three drop whole days, and give zeros for a span that is not positive.
[[nodiscard]] std::string ToHHMMSS(TimeSpan span);
[[nodiscard]] std::string ToHHMM(TimeSpan span);
[[nodiscard]] std::string ToMMSS(TimeSpan span);
/// Minutes and seconds, with the hours counted into the minutes.
[[nodiscard]] std::string ToTimerString(TimeSpan span);
/// Hours, minutes and seconds, with the days counted into the hours.
[[nodiscard]] std::string ToShortTimeString(TimeSpan span);

} // namespace TimeSpanExtension

namespace Constants::LocalizationTags {
inline constexpr std::string_view Line = "%tag_line%";
inline constexpr std::string_view Comma = "%tag_comma%";
inline constexpr std::string_view User = "%tag_user%";
inline constexpr std::string_view Target = "%tag_target%";
inline constexpr std::string_view Type = "%tag_type%";
inline constexpr std::string_view Key = "%tag_key%";
inline constexpr std::string_view Number = "%tag_number%";
inline constexpr std::string_view StartColor = "%tag_start_color%";
inline constexpr std::string_view EndColor = "%tag_end_color%";
} // namespace Constants::LocalizationTags

/// "^C" and the colour as RRGGBBAA.
namespace Constants::TextColorTags {
inline constexpr std::string_view Gray = "^C666666FF";
inline constexpr std::string_view Green = "^C64B804FF";
inline constexpr std::string_view Blue = "^C0EB0EAFF";
inline constexpr std::string_view Yellow = "^CFFFF00FF";
inline constexpr std::string_view LightGray = "^CBBBBBBFF";
inline constexpr std::string_view LightGreen = "^C439A04AA";
inline constexpr std::string_view LightGraySecondVersion = "^C666666AA";
inline constexpr std::string_view LightBlueSecondVersion = "^C0EB0EAAA";
inline constexpr std::string_view PerksDeskGray = "^C5778A6FF";
inline constexpr std::string_view White = "^CFFFFFFFF";
} // namespace Constants::TextColorTags

} // namespace brisklane::core
