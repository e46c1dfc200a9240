/*
 * Sends text and values through the reader and writer and compares the exact output, which fixes
 * both what is accepted and how it is written. Three outcomes are kept apart: malformed text gives
 * nothing, an unsuitable record field keeps its default, and certain failed conversions throw.
 */
#include "core/json/JsonConvert.h"

#include "base/DateTime.h"
#include "base/Guid.h"
#include "engine/math/AnimationCurve.h"

#include <gmock/gmock.h>

namespace brisklane::core {
namespace {

enum class Fabric { None = 0, Silk = 1, Wool = 2 };

struct Label {
    std::string text = "plain";
    static void Describe(TypeBuilder<Label>& type) { type.Field("text", &Label::text); }
};

// The defaults differ from the values in the tests, so a dropped field shows in the output. An
// empty price or tag is left out altogether.
struct Shirt : Label {
    int size = 7;
    std::int16_t buttons = 0;
    std::uint64_t serial = 0;
    Fabric fabric = Fabric::None;
    std::optional<float> price;
    std::shared_ptr<Label> tag;
    OrderedMap<int, bool> washes;

    static void Describe(TypeBuilder<Shirt>& type) {
        // Though named first, the base's fields are written after the type's own, so text comes
        // last.
        type.Base<Label>()
            .Field("size", &Shirt::size)
            .Field("buttons", &Shirt::buttons)
            .Field("serial", &Shirt::serial)
            .Field("fabric", &Shirt::fabric)
            .Field("price", &Shirt::price)
            .Field("tag", &Shirt::tag)
            .Field("washes", &Shirt::washes);
    }
};

// A read that gives nothing is written as null, so null in an expectation can mean malformed text.
template <class T = JsonAny>
std::string Rewritten(std::string_view json) {
    return Json::Serialize(Json::Deserialize<T>(json));
}

TEST(Json, ReadsLenientlyAndGivesNothingForMalformedText) {
    // Commas count as mere separators, text after the value is ignored, and a string may lack its
    // closing quote, but an array or object may not lack its bracket. A repeated key keeps its
    // first place and takes the last value. An unknown escape such as \q vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"a":1, "b":[1,2.5,"x",true,null]} )", R"({"a":1,"b":[1,2.5,"x",true,null]})"},
        {"[1 2,,3]]", "[1,2,3]"},
        {"\u00A0[1\u2003 2]", "[1,2]"},
        {R"({"a":1,"b":2,"a":3,4:5})", R"({"a":3,"b":2,"4":5})"},
        {R"("open)", R"("open")"},
        {R"("a\qb\/\)", R"("ab/")"},
        {R"("é\t\ud83d\ude00😀\ud83d")", R"("\u00e9\t\ud83d\ude00\ud83d\ude00\ufffd")"},
        {"", "null"},
        {"True", "null"},
        {"[1", "null"},
        {R"({"a" 1})", "null"},
        {R"({"a":1)", "null"},
        {"[1:2]", "null"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Rewritten(text), expected) << text;
    EXPECT_EQ(Json::Deserialize<std::string>(R"("\ud83d\ude00")"), "😀");
}

TEST(Json, ATextThatIsNotUtf8IsWrittenWithAReplacementForEachDamagedPart) {
    // Bytes that can't begin or continue a valid character are replaced one by one, so an encoded
    // surrogate gives three marks. A character merely cut short, as E2 82, gives one for both
    // bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"\xC0\xAF", R"("\ufffd\ufffd")"},
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"a\xE2\x82", R"("a\ufffd")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::Serialize(text), expected) << testing::PrintToString(text);
}

TEST(Json, UntypedNumbersTakeTheNarrowestTypeThatHoldsThem) {
    // An exponent leads to double even where float would do, as 1e3 shows. 5000000000 exceeds 32
    // bits and becomes 64-bit; a number with trailing letters becomes 0.
    const std::pair<const char*, JsonAny> cases[] = {
        {"-5", {-5}},      {"2.5", {2.5f}},    {"5000000000", {std::int64_t{5'000'000'000}}},
        {"1e3", {1000.0}}, {"1.0e60", {1e60}}, {"100000000000000000000", {1e20}},
        {"12abc", {0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(Json::Deserialize<JsonAny>(text) == expected) << text;
}

TEST(Json, NestingIsBounded) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Rewritten(nested(512)), nested(512));
    EXPECT_EQ(Rewritten(nested(513)), "null");
    // The limit of 512 also covers the value of an unknown key, which would be dropped anyway.
    EXPECT_EQ(Rewritten<Shirt>(R"({"x":)" + nested(1'000'000) + "}"), "null");
}

TEST(Json, ALargeObjectKeepsOrderAndTheLastOfARepeatedKey) {
    std::string members;
    // Counting down makes the expected order differ from a sorted one.
    for (int i = 50; i > 0; --i)
        members += fmt::format(R"(,"k{0}":{0})", i);
    EXPECT_EQ(Rewritten(R"({"a":1)" + members + R"(,"a":2})"), R"({"a":2)" + members + "}");
}

TEST(Json, RecordsRoundTripAndDropWhatDoesNotSuit) {
    constexpr auto Whole = R"({"size":3,"buttons":-6,"serial":18446744073709551615,"fabric":2,"price":0.1,)"
                           R"("tag":{"text":"t"},"washes":{30:true,-1:false},"text":"x"})";
    EXPECT_EQ(Rewritten<Shirt>(Whole), Whole);
    // Here size is a string, Text has the wrong case, buttons exceeds the 16-bit maximum of 32767
    // and serial has a fraction part, so all four keep their defaults. An enum name and a quoted
    // map key do convert.
    EXPECT_EQ(Rewritten<Shirt>(R"({"size":"9","Text":"x","more":{"a":[]},"tag":{1:2},"price":null,"buttons":40000,)"
                               R"("serial":5.0,"fabric":"Silk","washes":{"4":true}})"),
              R"({"size":7,"buttons":0,"serial":0,"fabric":1,"washes":{4:true},"text":"plain"})");
    // 3 is 1 + 2 and gets both names; 9 contains a bit without a name and falls back to the
    // number.
    EXPECT_EQ(Json::Serialize(std::vector{Fabric::Wool, Fabric{3}, Fabric{9}}, true), R"(["Wool","Silk, Wool","9"])");
}

TEST(Json, NumbersWithoutAJsonFormAreWrittenAsNullAndTheRestOfTheRecordSurvives) {
    for (const float price : {INFINITY, -INFINITY, NAN}) {
        Shirt shirt;
        shirt.size = 3;
        shirt.price = price;
        const std::string text = Json::Serialize(shirt);
        EXPECT_THAT(text, testing::HasSubstr(R"("price":null,)")) << price;
        const auto read = Json::Deserialize<Shirt>(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->size, 3);
        EXPECT_FALSE(read->price);
    }
    EXPECT_EQ(Json::Serialize(std::vector{-0.5, HUGE_VAL, -HUGE_VAL, std::nan("")}), "[-0.5,null,null,null]");
}

TEST(Json, RaisesForWhatCannotBeConverted) {
    EXPECT_THROW(Rewritten(R"("\u12g4")"), FormatError);
    EXPECT_THROW(Rewritten(R"("\u12)"), FormatError);
    EXPECT_THROW(Rewritten<Fabric>(R"("Tweed")"), ArgumentError);
    EXPECT_THROW(Rewritten<Guid>(R"("x")"), FormatError);
    EXPECT_THROW(Rewritten<std::vector<int>>(R"([1,"2"])"), InvalidCastError);
    EXPECT_THROW(Rewritten<Shirt>(R"({"washes":{"hot":true}})"), InvalidCastError);
    EXPECT_THROW(Rewritten<Shirt>("[]"), InvalidCastError);
    EXPECT_THROW(Rewritten<DateTime>("{}"), KeyNotFoundError);
}

TEST(Json, DatesAndCurvesReadBackAlsoInListsAndUntyped) {
    const std::vector dates{DateTime::FromCivil(2024, 2, 29, 13, 5, 9, DateTimeKind::Utc)};
    const std::string text = Json::Serialize(dates);
    EXPECT_EQ(text, R"([{"__type":"DateTime","iso":"2024-02-29T13:05:09Z"}])");
    // Compared in universal time, so the check doesn't depend on the kind that the date reads back
    // with.
    EXPECT_EQ(Json::Deserialize<std::vector<DateTime>>(text)->at(0).ToUniversalTime(), dates[0]);

    const auto curve = AnimationCurve::Linear(0, 1, 2.5f, 4);
    EXPECT_EQ(Json::Deserialize<AnimationCurve>(Json::Serialize(curve)), curve);
    EXPECT_EQ(*Json::Deserialize<JsonAny>(Json::Serialize(curve))->As<ObjectRef>()->To<AnimationCurve>(), curve);
}

} // namespace
} // namespace brisklane::core
