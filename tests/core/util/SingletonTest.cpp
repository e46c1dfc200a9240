/*
 * Checks how the two kinds of singleton come into being and go away, and what the assertion
 * helpers report. The singleton tests use the engine fixture, since instances live in the scene or
 * come from asset files. The assertion tests run without it and branch on the build type, because
 * assertions act in debug builds only.
 */
#include "core/util/ExceptionExtensions.h"
#include "core/util/SceneExtensions.h"
#include "core/util/ScriptableSingleton.h"
#include "core/util/SingletonBehaviour.h"
#include "tests/support/EngineTest.h"

namespace brisklane::core {
namespace {

struct Director : SingletonBehaviour<Director> {};

struct SteamSettings : ScriptableSingleton<SteamSettings> {
    int puffs = 1;
    static void Describe(TypeBuilder<SteamSettings>& type) { type.Field("puffs", &SteamSettings::puffs); }
};

struct Lid {};

using SingletonTest = tests::EngineTest;

TEST_F(SingletonTest, TheFirstComponentIsTheInstanceAndNoneFollowsTheLast) {
    EXPECT_FALSE(Director::InstanceIfExist());
    // This call creates the component, whereas the check above only looks for one. The new object
    // is placed under a common AutoSingletons parent and named after its class.
    Director* first = Director::Instance();
    EXPECT_EQ(TransformExtension::FullTransformName(first->GetTransform()), "/AutoSingletons/Director");
    // A second component is reported in debug builds but does not take over, and destroying it
    // leaves the first in place.
    SceneObject::Create("Second").AddComponent<Director>().DestroyNow();
    EXPECT_EQ(log.Contains("More than one awake of SingletonBehaviour Director"), IsDebugBuild);
    EXPECT_EQ(Director::Instance(), first);
    first->DestroyNow();
    // Once the instance has been destroyed, asking for it gives null instead of creating a new
    // one.
    EXPECT_FALSE(Director::Instance());
}

TEST_F(SingletonTest, SettingsComeFromTheirAssetOrFromDefaults) {
    EXPECT_FALSE(SteamSettings::DoesInstanceExist());
    // Without an asset this call makes an instance from the defaults, and from then on the
    // instance counts as existing.
    EXPECT_EQ(SteamSettings::Instance().puffs, 1);
    EXPECT_TRUE(SteamSettings::DoesInstanceExist());
    EXPECT_EQ(log.Count("No instance of SteamSettings found, using default values"), IsDebugBuild);
    WriteContent("SteamSettings.json", R"({"puffs": 3})");
    // The default instance lasts until the restart, so the new asset is read only after it: 3
    // instead of 1.
    Restart();
    EXPECT_EQ(SteamSettings::Instance().puffs, 3);
}

TEST_F(SingletonTest, AnAssetOfAnotherClassCountsAsMissing) {
    struct Stranger : Asset {};
    RegisterTypes<Stranger>();
    // The file has the expected name, but the type it declares is another class.
    WriteContent("SteamSettings.json", R"({"type": "Stranger"})");
    EXPECT_FALSE(SteamSettings::DoesInstanceExist());
}

TEST(Assert, RaisesAndEvaluatesOnlyInDebugBuilds) {
    int evaluations = 0;
    std::string report;
    try {
        // The increments sit inside the macro arguments to show that other builds do not evaluate
        // them: the count ends at 2 in debug builds and 0 elsewhere.
        BRISKLANE_ASSERT(AreEquals(++evaluations, 1));
        BRISKLANE_ASSERT(AreEquals(++evaluations, 3));
    } catch (const AssertionException& error) {
        report = error.what();
        EXPECT_THAT(ExceptionExtensions::GetStackTraceWithoutHiddenMethods(error),
                    testing::HasSubstr("SingletonTest.cpp"));
    }
    EXPECT_EQ(report, IsDebugBuild ? "Assertion exception.\nExpected: '3'\nBut was: '2'" : "");
    EXPECT_EQ(evaluations, IsDebugBuild ? 2 : 0);
}

TEST(Assert, IsNullReportsWhatItWasGiven) {
    // Returns the message of the failed assertion, or an empty string if the object passed as
    // null.
    const auto failureOf = [](const auto& object) {
        try {
            Assert::IsNull(object);
        } catch (const AssertionException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    const std::string letter = "x";
    // Pointers are shown by what they point to. Lid has no printable form, so its class name
    // appears instead.
    const std::pair<std::string, std::string> cases[] = {
        {failureOf("x"), "x"},
        {failureOf(&letter), "x"},
        {failureOf(std::make_shared<int>(7)), "7"},
        {failureOf(std::make_unique<Lid>()), "brisklane.core.Lid"},
    };
    for (const auto& [failure, shown] : cases)
        EXPECT_EQ(failure, IsDebugBuild ? "Assertion exception.\nExpected: 'null'\nBut was: '" + shown + "'" : "");
    // Null passes in each of these forms: the literal, an empty smart pointer and a typed null
    // pointer.
    EXPECT_EQ(failureOf(nullptr), "");
    EXPECT_EQ(failureOf(std::shared_ptr<Lid>()), "");
    EXPECT_EQ(failureOf(static_cast<const char*>(nullptr)), "");
}

} // namespace
} // namespace brisklane::core
