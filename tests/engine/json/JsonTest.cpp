#include "engine/json/JsonMapper.h"
#include "tests/support/BsonBytes.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

using namespace std::string_literals;

enum class Size { Small, Large };

struct Order {
    std::uint8_t count = 1;
    float price = 0.1f;
    std::optional<std::string> note;
    OrderedMap<Size, std::vector<int>> stock;
    std::shared_ptr<Order> next;

    static void Describe(TypeBuilder<Order>& type) {
        type.Field("count", &Order::count)
            .Field("price", &Order::price)
            .Field("note", &Order::note)
            .Field("stock", &Order::stock)
            .Field("next", &Order::next);
    }
};

TEST(JsonValue, KeepsOrderAndKindsThroughTextAndBson) {
    const std::string text = R"({"z":1,"a":[1.0,"é",null,true],"m":{"big":9007199254740993}})";
    EXPECT_EQ(JsonValue::FromBson(JsonValue::Parse(text).ToBson()).ToString(), text);
    EXPECT_EQ(JsonValue::Parse(R"({"a":0,"a":1})").ToBson(), "\x0c\0\0\0\x10"
                                                             "a\0\x01\0\0\0\0"s);
}

TEST(JsonValue, RefusesMalformedAndBottomlessDocuments) {
    for (const std::string& text : {""s, "{\"a\":}"s, "[1] x"s, std::string(100'000, '[')})
        EXPECT_FALSE(JsonValue::TryParse(text)) << text.substr(0, 10);

    std::string deep = "\x05\0\0\0\0"s;
    for (int level = 0; level < 2000; ++level) {
        const size_t size = deep.size() + 8;
        deep = std::string{static_cast<char>(size), static_cast<char>(size >> 8), 0, 0, 3, 'a', 0} + deep + '\0';
    }
    const std::string hugeText = "\x0e\0\0\0\x02"
                                 "a\0\xff\xff\xff\x7fx\0\0"s;
    for (const std::string& bytes : {""s, "\x0c\0\0\0\x10"s, hugeText, deep})
        EXPECT_THROW(JsonValue::FromBson(bytes), JsonError);
}

TEST(JsonValue, ReadsEveryKindOfBsonThatItKnowsAndWritesDatesAndWideIntegersAsBsonDoes) {
    const std::string elements =
        BsonElement(1, "r", Int64(0x3FF8'0000'0000'0000)) + BsonElement(2, "s", BsonText("é\0x"s)) +
        BsonElement(3, "o", BsonDocument(BsonElement(8, "t", "\x01"))) +
        BsonElement(4, "a", BsonDocument(BsonElement(10, "0") + BsonElement(16, "1", Int32(-2)))) +
        BsonElement(5, "b", Int32(2) + "\0\0\xff"s) + BsonElement(5, "c", Int32(5) + "\x02" + Int32(1) + "\x07") +
        BsonElement(9, "d", Int64(-1)) + BsonElement(18, "w", Int64(3));
    const JsonValue json = JsonValue::FromBson(BsonDocument(elements));
    EXPECT_EQ(json.ToString(), R"({"r":1.5,"s":"é\u0000x","o":{"t":true},"a":[null,-2],"b":[0,255],"c":[7],)"
                               R"("d":"1969-12-31T23:59:59.9990000Z","w":3})");
    EXPECT_TRUE(json.Get("d").IsDate());

    // A date keeps its milliseconds, rounded down.
    JsonValue written = JsonValue::Object{{"d", DateTime(DateTime::UnixEpoch().Ticks() - 1, DateTimeKind::Utc)},
                                          {"w", JsonValue::Int64(3)},
                                          {"n", std::int64_t{3}}};
    const std::string bytes = written.ToBson();
    EXPECT_EQ(bytes, BsonDocument(BsonElement(9, "d", Int64(-1)) + BsonElement(18, "w", Int64(3)) +
                                  BsonElement(16, "n", Int32(3))));
    EXPECT_EQ(JsonValue::FromBson(bytes).ToBson(), bytes);
    written["d"] = DateTime(DateTime::UnixEpoch().Ticks() - 10'000, DateTimeKind::Utc);
    EXPECT_EQ(JsonValue::FromBson(written.ToBson()).ToString(), written.ToString());
}

TEST(JsonValue, RefusesEveryDamagedBsonDocument) {
    const auto one = [](char type, const std::string& value) { return BsonDocument(BsonElement(type, "v", value)); };
    // A null after the damaged element lets a lax reader that misplaces the end still find a whole document.
    const auto beforeNull = [](char type, const std::string& value) {
        return BsonDocument(BsonElement(type, "v", value) + BsonElement(10, "z"));
    };
    const std::string number = BsonElement(16, "0", Int32(1));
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
        {"date past the year 9999", one(9, Int64(INT64_MAX))},
        {"element of a type that is not ours", one(7, std::string(12, 'x'))},
        {"timestamp, which is not ours", one(17, Int64(7))},
        {"number cut short", one(18, Int32(1))},
        {"bytes after the document", BsonDocument("") + '\0'},
        {"document smaller than its frame", Int32(4) + '\0'},
    };
    for (const auto& [damage, bytes] : cases)
        EXPECT_THROW(JsonValue::FromBson(bytes), JsonError) << damage;
}

TEST(JsonMapper, FillsLenientlyAndWritesWhatReadsBack) {
    const auto order =
        FromJson<Order>(JsonValue::Parse(R"({"COUNT":"3","other":1,"stock":{"Large":[2.0]},"next":{"note":"x"}})"));
    const JsonValue json = ToJson(order);
    EXPECT_EQ(json.ToString(), R"({"count":3,"price":0.1,"note":null,"stock":{"Large":[2]},)"
                               R"("next":{"count":1,"price":0.1,"note":"x","stock":{},"next":null}})");
    EXPECT_EQ(ToJson(FromJson<Order>(json)), json);
}

TEST(JsonMapper, NamesTheMemberThatDoesNotFit) {
    for (const auto& [text, member] : {std::pair{R"({"count":256})", "count:"},
                                       {R"({"next":{"stock":{"Small":[1,1.5]}}})", "next.stock.Small[1]:"},
                                       {R"({"stock":{"Huge":[]}})", "stock.Huge:"}}) {
        const auto json = JsonValue::Parse(text);
        EXPECT_THAT([&] { return FromJson<Order>(json); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(member)));
    }
}

} // namespace
} // namespace brisklane::tests
