/*
 * Checks the Android build helpers on files in the test's content folder: keys put into manifest
 * entries, lines added to Gradle templates, files listed by pattern and members reached by name.
 * Settings are first collected in memory, and templates change only when the free
 * AddGradleElements is called.
 */
#include "base/Files.h"
#include "platform/android/AndroidSettingUtils.h"
#include "platform/android/GradleBuldSettings.h"
#include "tests/support/EngineTest.h"

namespace brisklane::platform {
namespace {

using namespace AndroidSettingUtils;
using namespace AndroidGradleUtilities;
using testing::ElementsAre;
using AndroidBuildTest = tests::EngineTest;

struct ModuleSettings {
    static void Describe(TypeBuilder<ModuleSettings>& type) {
        const auto scaled = [](const ObjectRef& self, std::span<const std::any> parameters) -> std::any {
            // The caller must pass exactly an int, since any_cast throws on another type. With
            // level 3 and parameter 2 the result is 6.
            return self.To<ModuleSettings>()->level * std::any_cast<int>(parameters[0]);
        };
        type.Field("level", &ModuleSettings::level).Attribute(NamedMembers{{{"Scaled", scaled}}, {{"LIMIT", 9}}});
    }

    int level = 3;
};

TEST_F(AndroidBuildTest, KeysOfDigitsAreEscapedOnceForEveryManifestEntry) {
    WriteContent("GradleBuldSettings.json", R"({"androidSettings": {"androidManifestElements": [
        {"parent": "Application", "contentFormat": "id={0} key={1}"}, {"contentFormat": "again={0}"}]}})");
    // The settings are read from the content, so the file has to be written before this first use
    // of Instance.
    AndroidBuildSettings& settings = GradleBuldSettings::Instance().androidSettings;
    const auto& entries = settings.androidManifestElements;
    settings.SetKeysToManifest({});
    EXPECT_EQ(entries.at(0).Content(), "id={0} key={1}");

    settings.SetKeysToManifest({"12", "ab1"});
    const std::string escaped = std::string("\\") + "u0031\\" + "u0032";
    EXPECT_EQ(entries.at(0).Content(), "id=" + escaped + " key=ab1");
    EXPECT_EQ(entries.at(1).Content(), "again=" + escaped);
}

TEST_F(AndroidBuildTest, EachGradleLineGoesAboveItsTagOnce) {
    using enum AndroidGradleTagType;
    WriteContent(std::string(MainTemplateFilePath), "{\n**CUSTOMDEPENDENCIES**\n}");
    WriteContent(std::string(BaseProjectTemplateFilePath), "**CUSTOMREPOSITORIES**");
    AndroidBuildSettings settings;
    // Runs of spaces and tabs separate the names, and the repeated one ends up in the template a
    // single time.
    settings.AddGradleElements(Dependencies, SplitString(" one \ttwo\tone"));
    settings.AddGradleElements(Repositories, {"maven"});
    // An element whose tag is not in the template, or whose type has no tag, is passed over
    // without an error. A missing file, by contrast, throws.
    settings.AddGradleElements(PluginsAbove, {"its tag is absent"});
    settings.AddGradleElements(AndroidGradleTagType(9), {"it has no tag"});
    AddGradleElements(settings.androidGradleElements);

    EXPECT_EQ(ReadFile(ContentFolder() / MainTemplateFilePath), "{\none\ntwo\n**CUSTOMDEPENDENCIES**\n}");
    EXPECT_EQ(ReadFile(ContentFolder() / BaseProjectTemplateFilePath), "maven\n**CUSTOMREPOSITORIES**");
    EXPECT_THROW(PutTextByTag("tag", "text", "missing.gradle"), IoError);
}

TEST_F(AndroidBuildTest, AFoldersOwnFilesAreListedLast) {
    for (const char* file : {"a.xml", "a.txt", "z/deep/b.xml"})
        WriteContent(file, "");
    // Files in subfolders come before the folder's own, so z/deep/b.xml precedes a.xml in spite of
    // its name.
    EXPECT_THAT(GetAllFilesInDirectory(ContentFolder(), "*.xml"),
                ElementsAre(ContentFolder() / "z/deep/b.xml", ContentFolder() / "a.xml"));
}

TEST_F(AndroidBuildTest, MembersAreReachedByName) {
    const ObjectRef settings = std::make_shared<ModuleSettings>();
    EXPECT_EQ(std::any_cast<int>(CallMethod(settings, "Scaled", std::array{std::any(2)})), 6);
    // An unknown name gives an empty result and no exception, so callers have to test it before
    // any_cast.
    EXPECT_FALSE(CallMethod(settings, "Missing").has_value());
    EXPECT_TRUE(HasProperty(settings, "level") && HasConstant(settings, "LIMIT"));
    EXPECT_FALSE(HasMethod(settings, "level") || HasConstant(settings, "Scaled"));
}

} // namespace
} // namespace brisklane::platform
