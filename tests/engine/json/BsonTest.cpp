/*
 * Checks the conversion between JsonValue and BSON bytes, and of a described C++ type through
 * both. Writing goes from object to JsonValue to bytes, where the declared type may be passed
 * along to choose BSON kinds that JSON lacks. Reading goes back through a JsonValue that carries
 * no type, and the mapper then fits the values to the fields. Expected bytes are put together by
 * the helpers BsonElement, BsonDocument and BsonText, so the writer is not tested against itself.
 */
#include "engine/json/Bson.h"
#include "base/DateTime.h"
#include "engine/json/JsonMapper.h"
#include "tests/support/BsonBytes.h"
#include "tests/support/TimeZone.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

using namespace std::string_literals;
using enum DateTimeKind;

constexpr std::int64_t EpochTicks = DateTime::UnixEpoch().Ticks();

// Has fields whose BSON kind cannot be told from the JSON value alone: a date is a text there, and
// a small number does not show whether its field has 32 or 64 bits. The optional, the vector and
// the nested Stamp check that the type is followed into them.
struct Stamp {
    DateTime at;
    std::int64_t wide = 0;
    int narrow = 0;
    std::optional<DateTime> maybe;
    std::vector<std::int64_t> wides;
    std::shared_ptr<Stamp> next;

    static void Describe(TypeBuilder<Stamp>& type) {
        type.Field("at", &Stamp::at)
            .Field("wide", &Stamp::wide)
            .Field("narrow", &Stamp::narrow)
            .Field("maybe", &Stamp::maybe)
            .Field("wides", &Stamp::wides)
            .Field("next", &Stamp::next);
    }
};

std::string StampBson(const Stamp& stamp) {
    // The type is passed beside the JSON because ToJson has already turned dates into texts;
    // without it they would stay texts in the BSON too.
    return ToBson(ToJson(stamp), &TypeOf<Stamp>());
}

Stamp StampFromBson(std::string_view bytes) {
    return FromJson<Stamp>(FromBson(bytes));
}

TEST(Bson, KeepsOrderAndKindsThroughTextAndBson) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that integers do not
    // pass through one. 1.0 must not come back as 1, nor "z" move behind "a".
    const std::string text = R"({"z":1,"a":[1.0,"é",null,true],"m":{"big":9007199254740993}})";
    EXPECT_EQ(FromBson(ToBson(JsonValue::Parse(text))).ToString(), text);
    // Of two equal names the last value wins and one element is written: 4 bytes of size, 1 of
    // kind, 2 of name, 4 of value and 1 closing zero make 12, or 0x0c. The literal is split
    // because "\x10a" would be read as a single escape.
    EXPECT_EQ(ToBson(JsonValue::Parse(R"({"a":0,"a":1})")), "\x0c\0\0\0\x10"
                                                            "a\0\x01\0\0\0\0"s);
}

TEST(Bson, RefusesBottomlessDocumentsAndOthersThanObjects) {
    // The smallest document: its size of 5 and the closing zero.
    std::string deep = "\x05\0\0\0\0"s;
    for (int level = 0; level < 2000; ++level) {
        // A level adds 8 bytes: 4 of size, the kind, the name "a" with its zero, and the closing
        // zero. After 2000 levels that is 16005 bytes, so the two low bytes of the size are
        // enough.
        const size_t size = deep.size() + 8;
        deep = std::string{static_cast<char>(size), static_cast<char>(size >> 8), 0, 0, 3, 'a', 0} + deep + '\0';
    }
    // The frame of 14 bytes is right, but the text inside claims 0x7fffffff bytes. Adding an
    // offset to that in 32 bits would overflow and could slip past a check of the bounds.
    const std::string hugeText = "\x0e\0\0\0\x02"
                                 "a\0\xff\xff\xff\x7fx\0\0"s;
    // The second one claims 12 bytes and has 5. The deep one is well formed, so it must be refused
    // for its depth, before recursion uses up the stack.
    for (const std::string& bytes : {""s, "\x0c\0\0\0\x10"s, hugeText, deep})
        EXPECT_THROW(static_cast<void>(FromBson(bytes)), JsonError);
    for (const JsonValue& notAnObject : {JsonValue(), JsonValue(JsonValue::Array{1})})
        EXPECT_THROW(static_cast<void>(ToBson(notAnObject)), JsonError);
}

TEST(Bson, ReadsEveryKindThatItKnows) {
    // The text holds a zero byte, so it must be read by its stated size and not up to the first
    // zero. Binary of subtype 2 has a second size inside: the outer 5 counts the 4 bytes of the
    // inner size and the single byte 7.
    const std::string elements =
        BsonElement(1, "r", Int64(0x3FF8'0000'0000'0000)) + BsonElement(2, "s", BsonText("é\0x"s)) +
        BsonElement(3, "o", BsonDocument(BsonElement(8, "t", "\x01"))) +
        BsonElement(4, "a", BsonDocument(BsonElement(10, "0") + BsonElement(16, "1", Int32(-2)))) +
        BsonElement(5, "b", Int32(2) + "\0\0\xff"s) + BsonElement(5, "c", Int32(5) + "\x02" + Int32(1) + "\x07") +
        BsonElement(9, "d", Int64(-1)) + BsonElement(18, "w", Int64(3));
    // Binary becomes an array of byte values, and a date becomes a UTC text: -1 is one millisecond
    // before 1970.
    EXPECT_EQ(FromBson(BsonDocument(elements)).ToString(),
              R"({"r":1.5,"s":"é\u0000x","o":{"t":true},"a":[null,-2],"b":[0,255],"c":[7],)"
              R"("d":"1969-12-31T23:59:59.9990000Z","w":3})");
}

TEST(Bson, TakesTheKindsThatJsonLacksFromTheDeclaredType) {
    // One tick before 1970 is -0.0001 milliseconds, which rounds down to -1; cutting off the
    // fraction would give 0. The other date is exactly 1 millisecond after, as 10'000 ticks make
    // one.
    Stamp stamp{.at = DateTime(EpochTicks - 1, Utc),
                .wide = 3,
                .narrow = 3,
                .maybe = DateTime(EpochTicks + 10'000, Utc),
                .wides = {4},
                .next = std::make_shared<Stamp>(Stamp{.wide = 5})};
    // The nested Stamp has its defaults apart from wide. Its date of tick 0 lies before 1970 and
    // so becomes a negative number of milliseconds, while the empty optional and the null pointer
    // are written as nulls instead of being left out.
    const std::string inner =
        BsonDocument(BsonElement(9, "at", Int64(-EpochTicks / 10'000)) + BsonElement(18, "wide", Int64(5)) +
                     BsonElement(16, "narrow", Int32(0)) + BsonElement(10, "maybe") +
                     BsonElement(4, "wides", BsonDocument("")) + BsonElement(10, "next"));
    // A date keeps its milliseconds, rounded down, so that one before 1970 does not move forward.
    const std::string bytes = BsonDocument(BsonElement(9, "at", Int64(-1)) + BsonElement(18, "wide", Int64(3)) +
                                           BsonElement(16, "narrow", Int32(3)) + BsonElement(9, "maybe", Int64(1)) +
                                           BsonElement(4, "wides", BsonDocument(BsonElement(18, "0", Int64(4)))) +
                                           BsonElement(3, "next", inner));
    EXPECT_EQ(StampBson(stamp), bytes);

    const Stamp read = StampFromBson(bytes);
    EXPECT_EQ(read.at, DateTime(EpochTicks - 10'000));
    EXPECT_EQ(read.maybe, DateTime(EpochTicks + 10'000));
    EXPECT_EQ(read.next->at, DateTime());
    // The rounding happens once: what was read is already on whole milliseconds and gives the same
    // bytes again.
    EXPECT_EQ(StampBson(read), bytes);

    // Without a type nothing is lost, though the kinds are JSON's: a date stays a text, to the tick.
    const Stamp untyped = StampFromBson(ToBson(ToJson(stamp)));
    EXPECT_EQ(std::tuple(untyped.at, untyped.wide, untyped.maybe, untyped.wides),
              std::tuple(stamp.at, stamp.wide, stamp.maybe, stamp.wides));
}

TEST(Bson, ADateIsTheSameInstantInEveryZone) {
    const auto utc = [](int year, int month, int day, int hour, int minute) {
        return DateTime::FromCivil(year, month, day, hour, minute, 0, Utc);
    };
    // The second text is the local hour at noon UTC in July. Kiritimati is 14 hours ahead, so
    // there it is already 02 on the next day.
    const std::pair<const char*, const char*> zones[] = {
        {zones::NewYork, "08"}, {zones::Berlin, "14"}, {zones::Kiritimati, "02"}, {zones::Tokyo, "21"}};
    for (const auto& [zone, noonHour] : zones) {
        const ScopedTimeZone scope(zone);
        // Proves that the zone took effect. Without it the checks below could pass in the
        // machine's own zone and show nothing.
        ASSERT_EQ(utc(2023, 7, 1, 12, 0).ToLocalTime().ToString("HH"), noonHour) << zone;
        // These lie on whole milliseconds, since the ticks are compared exactly after the trip.
        // The first and the third are the ends of the range, where shifting by a zone's offset
        // would leave it. 05:30 and 06:30 UTC are both 01:30 in New York, so a detour through
        // local time would merge them.
        const DateTime dates[] = {
            DateTime(0, Utc),
            DateTime(),
            DateTime(DateTime::MaxTicks - 9'999, Utc),
            // New York's clock shows 01:30 twice when it goes back, and never when it goes forward.
            utc(2023, 11, 5, 5, 30),
            utc(2023, 11, 5, 6, 30),
            utc(2023, 3, 12, 6, 30),
            utc(2023, 3, 12, 7, 30),
            // Berlin's shows 02:30 twice.
            utc(2023, 10, 29, 0, 30),
            utc(2023, 10, 29, 1, 30),
            utc(2024, 7, 1, 12, 0).ToLocalTime(),
        };
        for (const DateTime date : dates) {
            const std::string label = fmt::format("{} in {}", date.ToString(), zone);
            // Only a local date is shifted. One without a kind, such as DateTime(), counts as UTC
            // and keeps its ticks.
            const DateTime instant = date.Kind() == Local ? date.ToUniversalTime() : DateTime(date.Ticks(), Utc);
            const std::string bytes = StampBson({.at = date});
            EXPECT_THAT(bytes, testing::HasSubstr(BsonElement(9, "at", Int64((instant.Ticks() - EpochTicks) / 10'000))))
                << label;

            const Stamp read = StampFromBson(bytes);
            EXPECT_EQ(std::pair(read.at.Ticks(), read.at.Kind()), std::pair(instant.Ticks(), Utc)) << label;
            EXPECT_EQ(StampBson(read), bytes) << label;
            // The same instant must also survive the trip through JSON text.
            EXPECT_EQ(FromJson<Stamp>(JsonValue::Parse(ToJson(read).ToString())).at.Ticks(), instant.Ticks()) << label;
        }
    }
}

TEST(Bson, RefusesEveryDamagedDocument) {
    const auto one = [](char type, const std::string& value) { return BsonDocument(BsonElement(type, "v", value)); };
    // A null after the damaged element lets a lax reader that misplaces the end still find a whole document.
    const auto beforeNull = [](char type, const std::string& value) {
        return BsonDocument(BsonElement(type, "v", value) + BsonElement(10, "z"));
    };
    // The name "0" fits a first array element as well as a document member, so in the cases that
    // use it only the stated size is wrong.
    const std::string number = BsonElement(16, "0", Int32(1));
    // Most of these keep the sizes around the damage right, so that the damage itself has to be
    // noticed. In the document that ends early, the outer 13 bytes add up, but the inner one
    // states 6 and meets its closing zero at the fifth. The date cases next to the limits are one
    // millisecond outside: the division gives the last valid value, and 1 is added or taken away.
    const std::pair<const char*, std::string> cases[] = {
        {"document stated too long", beforeNull(3, BsonDocument(number, 1))},
        {"document stated too short", beforeNull(3, BsonDocument(number, -1))},
        {"array stated too long", beforeNull(4, BsonDocument(number, 1))},
        {"array stated too short", beforeNull(4, BsonDocument(number, -1))},
        {"document that ends early", Int32(13) + BsonElement(3, "o", Int32(6) + "\0\0"s)},
        {"array whose names skip", one(4, BsonDocument(BsonElement(16, "1", Int32(5))))},
        {"boolean 2", one(8, "\x02")},
        {"text without its zero", one(2, Int32(3) + "abc")},
        {"text stated too short", one(2, BsonText("abc", -1))},
        {"text stated too long", beforeNull(2, BsonText("abc", 1))},
        {"text of negative size", one(2, Int32(-1))},
        {"text of a stray byte", one(2, BsonText("a\xff"))},
        {"text of a long form", one(2, BsonText("\xc0\xaf"))},
        {"text of a surrogate", one(2, BsonText("\xed\xa0\x80"))},
        {"text past U+10FFFF", one(2, BsonText("\xf4\x90\x80\x80"))},
        {"text cut inside a character", one(2, BsonText("\xe2\x82"))},
        {"name of a stray byte", BsonDocument(BsonElement(10, "\xff"))},
        {"name without its zero", Int32(8) + "\x0A" + "ab" + '\0'},
        {"binary of subtype 2 with another size inside", one(5, Int32(6) + "\x02" + Int32(3) + "xy")},
        {"binary of subtype 2 too short", one(5, Int32(3) + "\x02" + "xyz")},
        {"binary of negative size", one(5, Int32(-1) + "\0"s)},
        {"date past the year 9999", one(9, Int64((DateTime::MaxTicks - EpochTicks) / 10'000 + 1))},
        {"date before the year 1", one(9, Int64(-EpochTicks / 10'000 - 1))},
        {"date far past the year 9999", one(9, Int64(INT64_MAX))},
        {"element of a type that is not ours", one(7, std::string(12, 'x'))},
        {"timestamp, which is not ours", one(17, Int64(7))},
        {"number cut short", one(18, Int32(1))},
        {"bytes after the document", BsonDocument("") + '\0'},
        {"document smaller than its frame", Int32(4) + '\0'},
    };
    for (const auto& [damage, bytes] : cases)
        EXPECT_THROW(static_cast<void>(FromBson(bytes)), JsonError) << damage;
}

} // namespace
} // namespace brisklane::tests
