/*
 * Covers the small value helpers: formatting, number parsing, dates, guids and file replacement.
 * Most tests run a table of inputs with expected results and then a list of texts that must be
 * refused. The date tests set the time zone for a scope, as local times depend on it, and the file
 * tests work in a temporary folder.
 */
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Text.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeZone.h"

#include <gmock/gmock.h>

#include <cstring>

namespace brisklane::tests {
namespace {

TEST(Format, FillsPositionalPatterns) {
    // Halves round away from zero, so 0.25 becomes 0.3, and a value that rounds to zero loses its
    // minus sign. The width of D counts digits without the sign, which makes -5 into -005. A float
    // is written in its own precision, as 0.1 and not as the longer double.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1} {0} {{{0}}}", "a", true), "True a {a}"},
        {Format("{0:D2} {1:D3} {2:X2}", 7, -5, 10), "07 -005 0A"},
        {Format("{0:F1} {1:F0} {2:F2} {3}", 0.25, -0.2, 3, 0.1f), "0.3 0 3.00 0.1"},
        {Format("{0:0\\%} {1:0.##} {2:00.0}", 0.2f * 100, 1.5, 2), "20% 1.5 02.0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // There is one argument, 1.5, so index 1 is out of range, and D2 fails because it wants an
    // integer.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0:D2}"})
        EXPECT_THROW(static_cast<void>(Format(bad, 1.5)), FormatError) << bad;
}

TEST(ParseNumber, TakesOnlyAWholeTextInRange) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<double>("1e3"), 1000);
    // The last text is one more than the largest int.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(DateTime, KeepsItsInstantAndKindThroughTextAndTheStoredForm) {
    // In this notation the sign is reversed: -3 means three hours ahead of UTC. 23:05:09 on the
    // leap day thus becomes 02:05:09 on the first of March.
    const ScopedTimeZone scope("XXX-3");
    const DateTime utc = DateTime::FromCivil(2024, 2, 29, 23, 5, 9, DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), 638'448'447'090'000'000);
    EXPECT_EQ(utc.ToLocalTime().ToString(), "2024-03-01T02:05:09");
    // 22:05:09.5 at one hour behind UTC is 23:05:09.5 UTC, half a second after the date above.
    EXPECT_EQ(DateTime::TryParse("2024-02-29T22:05:09.5-01:00")->ToUniversalTime(), utc + TimeSpan::FromSeconds(0.5));
    for (const DateTime date : {utc, utc.ToLocalTime(), DateTime(5)}) {
        const DateTime stored = DateTime::FromBinary(date.ToBinary());
        EXPECT_EQ(std::pair(stored, stored.Kind()), std::pair(date, date.Kind()));
    }
    for (const char* bad : {"", "2023-02-29", "2024-01-01T25:00:00", "2024-01-01x"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EXPECT_THROW(DateTime::FromBinary(-1), ArgumentError);
}

TEST(DateTime, ReadsATextWithAZoneAsItsInstantWhereNoLocalTimeNamesIt) {
    using enum DateTimeKind;
    // A tick is 100 ns, so a millisecond has 10,000 of them, and this is the first tick of the
    // last one.
    const std::int64_t lastMillisecond = DateTime::MaxTicks - 9'999;
    // In New York 01:30 comes twice on that November night, and only the offset tells 05:30 from
    // 06:30 UTC. The two offsets of one minute push the ends of the calendar outside the range, so
    // there is no date to return.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"0001-01-01T00:00:00.0000000Z", DateTime(0, Utc)},
        {"9999-12-31T23:59:59.9990000Z", DateTime(lastMillisecond, Utc)},
        {"2023-11-05T01:30:00-05:00", DateTime::FromCivil(2023, 11, 5, 6, 30, 0, Utc)},
        {"2023-11-05T01:30:00-04:00", DateTime::FromCivil(2023, 11, 5, 5, 30, 0, Utc)},
        {"2024-02-29T13:05:09.5", DateTime::FromCivil(2024, 2, 29, 13, 5, 9) + TimeSpan::FromSeconds(0.5)},
        {"0001-01-01T00:00:00+00:01", std::nullopt},
        {"9999-12-31T23:59:59-00:01", std::nullopt},
        {"2024-02-29T13:05:09Zx", std::nullopt},
    };
    // One zone lies behind UTC and two lie ahead of it, so at either end of the calendar some zone
    // has no local time for the instant. A reading that went through local time would fail there.
    for (const char* zone : {zones::NewYork, zones::Kiritimati, zones::Tokyo}) {
        const ScopedTimeZone scope(zone);
        const auto ticksAndKind = [](std::optional<DateTime> date) {
            return date ? std::optional(std::pair(date->Ticks(), date->Kind())) : std::nullopt;
        };
        for (const auto& [text, expected] : cases)
            EXPECT_EQ(ticksAndKind(DateTime::TryParseInstant(text)), ticksAndKind(expected)) << text << " in " << zone;
        for (const DateTime date : {DateTime(0, Utc), DateTime(lastMillisecond, Utc), DateTime(5),
                                    DateTime::FromCivil(2024, 7, 1, 12, 0, 0, Utc).ToLocalTime()}) {
            const auto read = DateTime::TryParseInstant(date.ToInstantString());
            ASSERT_TRUE(read) << date.ToInstantString();
            // A local date comes back as its UTC instant, the others with the ticks they had.
            EXPECT_EQ(read->Ticks(), date.Kind() == Local ? date.ToUniversalTime().Ticks() : date.Ticks()) << zone;
        }
    }
    EXPECT_EQ(DateTime(0, Utc).ToInstantString(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime(5).ToInstantString(), "0001-01-01T00:00:00.0000005");
}

TEST(Guid, ReadsBackAndRejectsOtherTexts) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_THAT(guid.ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    // The first text has the right length but no hyphens, the second the right number of digits
    // but none that is hexadecimal.
    EXPECT_FALSE(Guid::TryParse(std::string(36, 'a')));
    EXPECT_FALSE(Guid::TryParse(std::string(32, 'g')));
}

TEST(Files, AReplacementOnAFullDiskLeavesTheOldFile) {
    const TempFolder folder;
    const auto file = folder.Path() / "new/save";
    EXPECT_FALSE(ReadFile(file));
    ReplaceFile(file, "old");
    // Every write to /dev/full fails for want of space. The link takes the name of the temporary
    // file, which the first replacement must have moved away by now. The old content survives
    // because the target is not touched before the new text is written.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(ReplaceFile(file, "new"), IoError);
    EXPECT_EQ(ReadFile(file), "old");
    // A missing file is an empty result, but a folder in its place is an error.
    EXPECT_THROW(static_cast<void>(ReadFile(folder.Path())), IoError);
}

TEST(Files, AFolderThatCannotBeMadeIsReportedWithItsReason) {
    const TempFolder folder;
    // Made after the folder, so that it is undone before the folder goes.
    const ReadOnlyFolder readOnly(folder.Path());
    EXPECT_THAT([&] { ReplaceFile(folder.Path() / "data/save", "new"); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr(std::strerror(EACCES))));
}

} // namespace
} // namespace brisklane::tests
