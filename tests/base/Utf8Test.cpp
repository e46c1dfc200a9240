/*
 * Decodes a table of byte strings one code point at a time and compares both the result and the
 * verdict of IsUtf8. The first three rows hold the limits of the two, three and four byte forms,
 * the others some damage.
 */
#include "base/Utf8.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace brisklane::tests {
namespace {

// Also a character that sound text may contain, as the second row does, so its presence in the
// output does not prove damage.
constexpr char32_t Bad = U'\uFFFD';

TEST(Utf8, DecodesWhatIsSoundAndEachDamagedPartAsOneReplacement) {
    // A sequence that breaks off after a good start counts once: E2 82 before "!" gives one
    // replacement and keeps the "!". Where the second byte already cannot follow the first, as in
    // ED A0 80, each byte counts on its own.
    const struct {
        std::string bytes;
        std::u32string decoded;
        bool isSound;
    } cases[] = {
        {"a\xC2\x80\xDF\xBF", {U'a', 0x80, 0x7FF}, true},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD", {0x800, 0xD7FF, 0xE000, Bad}, true},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}, true},
        // Long forms of a slash, which must not pass for one.
        {"\xC0\xAF", {Bad, Bad}, false},
        {"\xE0\x80\xAF", {Bad, Bad, Bad}, false},
        {"\xF0\x80\x80\xAF", {Bad, Bad, Bad, Bad}, false},
        {"\xED\xA0\x80", {Bad, Bad, Bad}, false},
        {"\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}, false},
        {"\xF5\x80", {Bad, Bad}, false},
        {"\x80!", {Bad, U'!'}, false},
        {"\xE2\x82!", {Bad, U'!'}, false},
        {"\xF0\x9F\x98", {Bad}, false},
        {"\xE2\x82\xE2\x82\xAC", {Bad, 0x20AC}, false},
    };
    for (const auto& [bytes, expected, isSound] : cases) {
        std::u32string decoded;
        // There is no increment, as DecodeUtf8 moves the index past what it has read.
        for (size_t byte = 0; byte < bytes.size();)
            decoded += DecodeUtf8(bytes, byte);
        EXPECT_EQ(decoded, expected) << testing::PrintToString(bytes);
        EXPECT_EQ(IsUtf8(bytes), isSound) << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(IsUtf8(""));
}

} // namespace
} // namespace brisklane::tests
