/*
 * Tests the JSON parser and the mapper that fills C++ objects from a JsonValue and writes them
 * back. Order describes its members to a TypeBuilder, and FromJson and ToJson work from that
 * description. Reading is lenient about form but refuses a value that would be changed by the
 * conversion, and then names the path to it.
 */
#include "engine/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

using namespace std::string_literals;

enum class Size { Small, Large };

struct Order {
    // The defaults matter: a member that the JSON does not mention keeps them. A count holds at
    // most 255, which is why 256 is refused below.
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

TEST(JsonValue, RefusesMalformedAndBottomlessDocuments) {
    // The 100'000 open brackets must end in a refusal and not in a stack overflow. The label is
    // cut to 10 characters to keep that one readable.
    for (const std::string& text : {""s, "{\"a\":}"s, "[1] x"s, std::string(100'000, '[')})
        EXPECT_FALSE(JsonValue::TryParse(text)) << text.substr(0, 10);
}

TEST(JsonMapper, FillsLenientlyAndWritesWhatReadsBack) {
    // Names match regardless of case, the text "3" fills a number, the unknown "other" is passed
    // over, and 2.0 fits an int because it is whole.
    const auto order =
        FromJson<Order>(JsonValue::Parse(R"({"COUNT":"3","other":1,"stock":{"Large":[2.0]},"next":{"note":"x"}})"));
    const JsonValue json = ToJson(order);
    // The price is written as the shortest text for a float; widened to a double, 0.1f would show
    // more digits.
    EXPECT_EQ(json.ToString(), R"({"count":3,"price":0.1,"note":null,"stock":{"Large":[2]},)"
                               R"("next":{"count":1,"price":0.1,"note":"x","stock":{},"next":null}})");
    EXPECT_EQ(ToJson(FromJson<Order>(json)), json);
}

TEST(JsonMapper, NamesTheMemberThatDoesNotFit) {
    // 1.5 has a fraction, so it does not fit an int, and its index in the array counts from 0.
    // "Huge" is no name of a Size, so the key itself is at fault.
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
