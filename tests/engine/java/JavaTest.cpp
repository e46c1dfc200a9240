/*
 * Tests calls into Java classes that are defined here with C++ lambdas through JavaVm::Define. A
 * JavaClass finds such a class by name, and CallStatic hands the arguments to the lambda and reads
 * the result as the type that the caller names. Definitions and subscriptions are made on the VM
 * as a whole rather than on an object of the test, so the fixture resets the process state after
 * each test.
 */
#include "base/ProcessState.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaVm.h"

#include <gtest/gtest.h>

#include <thread>

namespace brisklane {
namespace {

class JavaTest : public testing::Test {
    void TearDown() override { ResetProcessState(); }
};

struct Doubler final : JavaProxy {
    Doubler() : JavaProxy("test.IDoubler") {}
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        // Other names go to the base class, which answers with a JavaError, as the next test but
        // one checks.
        if (method != "apply")
            return JavaProxy::Invoke(method, arguments);
        // MakeJavaMethod unpacks the argument list for the lambda, so {21} arrives as n = 21 and
        // gives 42.
        return MakeJavaMethod(Delegate<int(int)>([](int n) { return 2 * n; }))(arguments);
    }
};

TEST_F(JavaTest, ArgumentsAndResultsKeepTheirTypes) {
    JavaVm::Define("test.Echo", "describe",
                   [](const std::string& text, bool flag, std::int64_t big, float small, const std::vector<int>& list,
                      const std::optional<std::string>& absent, const std::shared_ptr<JavaProxy>& proxy) {
                       return fmt::format("{} {} {} {} {} {} {}", text, flag, big, small, list.size(),
                                          absent.has_value(), proxy->Invoke("apply", {21}).As<int>());
                   });
    JavaVm::Define("test.Echo", "nothing", [] {});
    std::vector<std::string> calls;
    // The name arrives as a view, so it is copied into a string that may outlive the call.
    JavaVm::Calling().Subscribe([&](std::string_view, std::string_view method, auto&) { calls.emplace_back(method); });

    const JavaClass echo("test.Echo");
    // 1 << 40 needs more than 32 bits, so a narrowed argument would print another number. The
    // nullptr arrives as an empty optional.
    EXPECT_EQ(echo.CallStatic<std::string>("describe", {"a", true, std::int64_t{1} << 40, 0.5F, std::vector{1, 2},
                                                        nullptr, std::make_shared<Doubler>()}),
              "a true 1099511627776 0.5 2 false 42");
    EXPECT_EQ(echo.CallStatic<std::optional<std::string>>("nothing"), std::nullopt);
    EXPECT_EQ(calls, (std::vector<std::string>{"describe", "nothing"}));
}

TEST_F(JavaTest, WhatDoesNotFitIsAJavaError) {
    JavaVm::Define("test.Maths", "negate", [](int n) { return -n; });
    const JavaClass maths("test.Maths");

    EXPECT_THROW(JavaClass("test.Missing"), JavaError);
    EXPECT_THROW(maths.CallStatic("missing"), JavaError);
    // The method takes exactly one int: no argument, two, a bool, a null and a text are refused
    // rather than converted.
    for (const JavaArguments& arguments : std::vector<JavaArguments>{{}, {1, 2}, {true}, {nullptr}, {"1"}})
        EXPECT_THROW(maths.CallStatic("negate", arguments), JavaError);
    // Here the argument fits, but the result, the int -1, is not read as a bool.
    EXPECT_THROW(maths.CallStatic<bool>("negate", {1}), JavaError);
    EXPECT_THROW(Doubler().Invoke("missing", {}), JavaError);
}

TEST_F(JavaTest, AttachmentsNestAndBelongToTheirThread) {
    {
        const JavaThreadAttachment outer;
        { const JavaThreadAttachment inner; }
        // The end of the inner attachment must not detach the thread while the outer one lives.
        EXPECT_TRUE(JavaThreadAttachment::IsActive());
        // The join makes the other thread look while this one is still attached.
        std::jthread([] { EXPECT_FALSE(JavaThreadAttachment::IsActive()); }).join();
    }
    EXPECT_FALSE(JavaThreadAttachment::IsActive());
}

} // namespace
} // namespace brisklane
