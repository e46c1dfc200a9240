/*
 * Exercises the host helpers: Base64 coding in both directions, version ordering, grouped
 * disposal, and the wrappers that carry callbacks across the Java and native boundaries. Pipe
 * records what a writer sends and Disposal turns a lambda into a disposable, so results compare as
 * plain strings. Several tests go on using an object after a failure or disposal, so the order of
 * their statements is part of what they check.
 */
#include "host/util/Base64.h"
#include "host/util/CompositeDisposable.h"
#include "host/util/ExtendedVersion.h"
#include "host/util/JavaCallbackWrappers.h"
#include "host/util/NativeCallbackWrappers.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

using namespace host;
using namespace std::string_literals;

struct Pipe final : Stream {
    std::string bytes;
    void Write(std::string_view written) override { bytes += written; }
};

struct Score {
    int points = 0;
    static void Describe(TypeBuilder<Score>& type) { type.Field("points", &Score::points); }
};

struct Disposal final : IDisposable {
    explicit Disposal(Action<> action) : action(std::move(action)) {}
    void Dispose() override { action(); }
    Action<> action;
};

TEST(Base64, MatchesTheStandardAndRefusesAnythingElse) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xfb\xff\xfe!", "+//+IQ=="}}) {
        Pipe pipe;
        Base64Writer writer(pipe);
        writer.Write(bytes);
        writer.Dispose();
        EXPECT_EQ(pipe.bytes, text);
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Padding closes a group, not the text: TQ== yields M and decoding goes on with TWFu. A text
    // that stops inside a group raises a different error from one with a foreign character or
    // misplaced padding.
    EXPECT_EQ(FromBase64("TQ==TWFu"), "MMan");
    EXPECT_THROW(static_cast<void>(FromBase64("TWF")), EndOfStreamError);
    for (const char* bad : {"TW\nFu", "T===", "====", "TW=u", "\xff\xff\xff\xff"})
        EXPECT_THROW(static_cast<void>(FromBase64(bad)), FormatError) << bad;
}

TEST(Base64, AFlushedGroupIsCompletedInPlaceButADisposedOneStays) {
    MemoryStream memory;
    Base64Stream encoder(memory, Base64StreamMode::Encode);
    encoder.Write("Ma");
    encoder.Flush();
    EXPECT_EQ(memory.Bytes(), "TWE=");
    // The n completes the group already flushed as TWE=, which is overwritten with TWFu, so the
    // sink must allow going back. The exclamation mark written later shows that disposal leaves
    // the memory stream open and positioned after the last group.
    encoder.Write("nM");
    encoder.Flush();
    EXPECT_THAT([&] { encoder.ReadByte(); }, testing::ThrowsMessage<NotSupportedError>(testing::StrEq("Base64Stream")));
    encoder.Dispose();
    memory.Write("!");
    EXPECT_EQ(memory.Bytes(), "TWFuTQ==!");
    if (IsDebugBuild) {
        EXPECT_THROW(encoder.WriteByte(1), DisposedError);
    }

    Pipe pipe;
    Base64Writer writer(pipe);
    writer.Write("M");
    // Refused because Pipe can only append. The pending byte has to survive the refusal, since
    // Dispose still writes it as TQ==.
    EXPECT_THROW(writer.Flush(), NotSupportedError);
    writer.Dispose();
    EXPECT_EQ(pipe.bytes, "TQ==");
}

TEST(ExtendedVersion, OrdersByValueThenByTextThenByLength) {
    // Parts are compared in turn, by number and then by text, and length decides only when the
    // shared parts tie: 1.2 is below 1.10 because 2 < 10, 1.01 is below 1.1 by text, and 1.10 is
    // below 1.10.0 by length. The leading space already decides at the first part.
    const std::vector<std::string> rising{" 1.2", "1", "1.0", "1.00", "1.01", "1.1", "1.2", "1.10", "1.10.0", "2"};
    for (size_t i = 0; i < rising.size(); ++i) {
        const ExtendedVersion version(rising[i]);
        EXPECT_EQ(version.Clone().ToString(), rising[i]);
        for (size_t j = 0; j < rising.size(); ++j)
            EXPECT_EQ(version.CompareTo(ExtendedVersion(rising[j])), (i > j) - (i < j))
                << rising[i] << " " << rising[j];
    }
    const ExtendedVersion fromValues(std::vector{1, 2});
    EXPECT_TRUE(fromValues.Equals(std::make_shared<ExtendedVersion>("1.2")));
    EXPECT_EQ(fromValues.CompareTo(ObjectRef()), 1);
    EXPECT_THROW(static_cast<void>(fromValues.CompareTo(std::make_shared<int>())), ArgumentError);
}

TEST(ExtendedVersion, SaysWhatIsWrongWithAText) {
    for (const auto& [text, message] : {std::pair{" ", "Empty version string is not allowed!"},
                                        {"1..2", "Can't parse version !"},
                                        {"1.2147483648", "Can't parse version 2147483648!"},
                                        {"1.-1", "Negative version numbers like -1 are not allowed!"}}) {
        const std::string_view version = text;
        EXPECT_THAT([&] { return ExtendedVersion(version); },
                    testing::ThrowsMessage<ArgumentError>(testing::StrEq(message)));
    }
}

TEST(CompositeDisposable, DisposesInOrderAndStaysOpenAfterAFailure) {
    std::string order;
    const auto failing = std::make_shared<Disposal>([] { throw Error("broken"); });
    CompositeDisposable composite({std::make_shared<Disposal>([&] { order += "a"; }), nullptr, failing});
    composite.Add(std::make_shared<Disposal>([&] { order += "b"; }));
    // This pass appends a and stops at the failing item, before b. The items are kept, so the next
    // pass runs a again and then b, giving aab, and the third adds nothing.
    EXPECT_THROW(composite.Dispose(), Error);
    EXPECT_TRUE(composite.Remove(failing));
    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(order, "aab");
    EXPECT_THROW(composite.Add(nullptr), DisposedError);
}

TEST(JavaCallbackWrapper, ForwardsOnCompleteWithItsArgument) {
    std::optional<std::string> text = "old";
    jni::StringCallbackWrapper([&](std::optional<std::string> value) { text = value; }).Invoke("onComplete", {nullptr});
    EXPECT_FALSE(text);

    int points = 0;
    jni::JsonCallbackWrapper<Score> json([&](Score score) { points = score.points; });
    json.Invoke("onComplete", {R"({"points": 3})"s});
    EXPECT_EQ(points, 3);
    EXPECT_EQ(json.InterfaceName(), "org.corvane.foundation.callbacks.EngineJsonCallback");
    // Broken text throws when there is a callback to receive the value, but passes unnoticed with
    // a null one. The Int32 wrapper refuses a bool even without a callback.
    EXPECT_THROW(json.Invoke("onComplete", {"{"s}), JsonError);
    EXPECT_NO_THROW(jni::JsonCallbackWrapper<Score>(nullptr).Invoke("onComplete", {"{"s}));
    EXPECT_THROW(jni::Int32CallbackWrapper(nullptr).Invoke("onComplete", {true}), JavaError);
}

using NativeCallbackTest = EngineTest;

TEST_F(NativeCallbackTest, AContextServesOneCallOrAllUntilDisposedAndIsNeverReused) {
    int total = 0;
    const native::StringCallback once =
        std::make_shared<native::JsonCallbackWrapper<Score>>([&](Score score) { total += score.points; });
    once.callback(once.ptr, R"({"points": 1})");

    const auto lasting = std::make_shared<native::Int32CallbackWrapper>([&](int points) { total += points; },
                                                                        native::CallbackWrapperOptions::None);
    const native::Int32Callback many = lasting;
    // This context was used up by the call above. The wrapper created since must not have been
    // given the same value, or the call would reach the wrong receiver. The total stays at 1 + 10
    // + 10 = 21, as context 0 and the disposed one add nothing.
    once.callback(once.ptr, R"({"points": 1})");
    many.callback(many.ptr, 10);
    many.callback(many.ptr, 10);
    many.callback(0, 10);
    lasting->Dispose();
    many.callback(many.ptr, 10);
    EXPECT_EQ(total, 21);

    const native::Int32Callback again = lasting;
    native::VoidCallbackWrapperBase::Invoke(again.ptr);
    again.callback(again.ptr, 10);
    EXPECT_EQ(total, 21);
    EXPECT_THROW(native::VoidCallback{std::shared_ptr<native::VoidCallbackWrapper>()}, ArgumentNullError);
}

} // namespace
} // namespace brisklane::tests
