/*
 * Converts between text and numbers, versions and time spans, and edits strings by character. The
 * number parsers fall back to the caller's default, whereas ToVersion throws on bad input. The
 * time formats all take their fields from SpanParts, and differ in which fields they show and
 * whether a negative span is clamped. Characters are handled as single bytes, so indexes count
 * bytes.
 */
#include "core/util/TextExtensions.h"

#include "base/Text.h"

namespace brisklane::core {
namespace {

std::string ShortenDigits(std::string_view digits) {
    if (digits.size() <= 3)
        return std::string(digits);
    const bool isMillions = digits.size() >= 7;
    // `kept` is the number of digits before the unit. The rest is cut off, not rounded: "1999"
    // gives "1.9k", "12345678" gives "12.3M" and "123456" gives "123k". A tenth appears only after
    // one or two kept digits and only if it is not zero, so "1050" gives "1k".
    const size_t kept = digits.size() - (isMillions ? 6 : 3);
    std::string text(digits.substr(0, kept));
    if (kept <= 2 && digits[kept] != '0')
        text += {'.', digits[kept]};
    return text + (isMillions ? 'M' : 'k');
}

struct SpanParts {
    explicit SpanParts(TimeSpan span) : totalSeconds(span.ticks / TimeSpan::TicksPerSecond) {}

    // The order of these fields matters, because each initializer reads fields declared above it.
    // For 90061 seconds, `totalHours` is 25, `hours` is 1, and `minutes` and `seconds` are 1 each.
    std::int64_t totalSeconds;
    std::int64_t totalHours = totalSeconds / 3600;
    std::int64_t hours = totalHours % 24;
    std::int64_t minutes = totalSeconds / 60 % 60;
    std::int64_t seconds = totalSeconds % 60;
};

std::string FormatPositive(std::string_view pattern, TimeSpan span) {
    // A negative span counts as zero; its remainders would otherwise be negative. The pattern
    // picks fields by index, so it may leave some out.
    const SpanParts parts(std::max(span, TimeSpan()));
    return Format(pattern, parts.hours, parts.minutes, parts.seconds);
}

} // namespace

float StringExtension::ParseFloat(std::string_view text, float defaultValue) {
    return ParseNumber<float>(text).value_or(defaultValue);
}

int StringExtension::ParseInt(std::string_view text, int defaultValue) {
    return ParseNumber<int>(text).value_or(defaultValue);
}

std::uint16_t StringExtension::ParseUShort(std::string_view text, std::uint16_t defaultValue) {
    return ParseNumber<std::uint16_t>(text).value_or(defaultValue);
}

std::string StringExtension::RemoveChars(std::string text, char removed) {
    std::erase(text, removed);
    return text;
}

std::string StringExtension::RemoveCharsNewline(std::string text) {
    return RemoveChars(std::move(text), '\n');
}

std::string StringExtension::RemoveCharsWhiteSpace(std::string text) {
    // Only the space character goes; tabs and line breaks stay.
    return RemoveChars(std::move(text), ' ');
}

std::string StringExtension::RemoveCharsControl(std::string text) {
    // The parameter is unsigned because a plain `char` can be signed: bytes of UTF-8 letters would
    // then be negative, pass the test and be erased. Tabs and carriage returns do go.
    std::erase_if(text, [](unsigned char letter) { return letter < ' ' && letter != '\n'; });
    return text;
}

std::string StringExtension::PascalToSnakeCase(std::string_view text) {
    std::string snake;
    for (const char letter : text) {
        // Each capital after the first character starts a new word, so "PlayerId" gives
        // "player_id" and "HTTPPort" gives "h_t_t_p_port". Lowering the case has to wait until the
        // capitals have been seen.
        if (letter >= 'A' && letter <= 'Z' && !snake.empty())
            snake += '_';
        snake += letter;
    }
    return ToLower(snake);
}

std::string StringExtension::ReplaceLastOccurrence(std::string source, std::string_view find,
                                                   std::string_view replace) {
    // An empty `find` matches at the very end, so `replace` is then appended.
    if (const size_t place = source.rfind(find); place != std::string::npos)
        source.replace(place, find.size(), replace);
    return source;
}

int StringExtension::IndexOf(std::string_view text, const std::function<bool(char)>& predicate) {
    const auto found = std::ranges::find_if(text, predicate);
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

int StringExtension::LastIndexOf(std::string_view text, const std::function<bool(char)>& predicate) {
    // The distance to `rend` is the index plus one. With no match it is 0, which makes the result
    // -1, as in IndexOf.
    return static_cast<int>(text.rend() - std::find_if(text.rbegin(), text.rend(), predicate)) - 1;
}

std::string StringExtension::GetShortNumberForm(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // The minimum of 1 lets a non-digit pass through alone and keeps the loop moving. When
        // only digits remain, the search gives `npos` and the run takes all of them. "+1500 xp"
        // becomes "+1.5k xp".
        const std::string_view run = text.substr(0, std::max<size_t>(1, text.find_first_not_of("0123456789")));
        result += ShortenDigits(run);
        text.remove_prefix(run.size());
    }
    return result;
}

std::vector<int> BaseExtension::ToVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.'))
        numbers.push_back(ParseNumber<int>(piece).value_or(-1));
    // A piece that is not a number has become -1, so "1.x" fails here just as a negative number
    // does. The size tests must come first, because the minimum of an empty list is undefined.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        throw FormatError(fmt::format("\"{}\" is not a version.", text));
    return numbers;
}

std::string TimeSpanExtension::ToHHMMSS(TimeSpan span) {
    return FormatPositive("{0:D2}:{1:D2}:{2:D2}", span);
}

std::string TimeSpanExtension::ToHHMM(TimeSpan span) {
    return FormatPositive("{0:D2}:{1:D2}", span);
}

std::string TimeSpanExtension::ToMMSS(TimeSpan span) {
    return FormatPositive("{1:D2}:{2:D2}", span);
}

std::string TimeSpanExtension::ToTimerString(TimeSpan span) {
    const SpanParts parts(span);
    // Hours are folded into the minutes, so 3661 seconds gives "61:01".
    return Format("{0:D2}:{1:D2}", parts.hours * 60 + parts.minutes, parts.seconds);
}

std::string TimeSpanExtension::ToShortTimeString(TimeSpan span) {
    const SpanParts parts(span);
    // This uses `totalHours`, which does not wrap at a day: 90061 seconds gives "25:01:01", where
    // ToHHMMSS gives "01:01:01".
    return Format("{0}:{1:D2}:{2:D2}", parts.totalHours, parts.minutes, parts.seconds);
}

} // namespace brisklane::core
