/*
 * Breaks one field in each of three content files and checks that a single run of the content
 * check reports all three faults by file and field.
 */
#include "tools/check/ContentCheck.h"

#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, NamesTheFileAndTheFieldOfEachFault) {
    // Edits the file the engine itself would find and writes it back under the same relative name,
    // so the rest of its content stays as it was.
    const auto change = [&](const std::string& file, auto edit) {
        JsonValue json = JsonValue::Parse(*ReadFile(*Resources::FindFile(file)));
        edit(json);
        WriteContent(file, json.ToString());
    };
    change("Data/Themes/Data_Themes.json", [](JsonValue& json) { json["themeDefs"].AsObject().Remove("Third"); });
    change("Data/Sounds/Data_Sounds.json", [](JsonValue& json) { json["soundsKeys"]["cloth_in"]["path"] = "nothing"; });
    change("Prefabs/VFX/VFX_Stars_idle.json", [](JsonValue& json) { json["template"] = "Nothing"; });

    using testing::StartsWith;
    // Matches only the start of each message, and lets other reports stand beside these three.
    EXPECT_THAT(tools::CheckContent(),
                testing::IsSupersetOf({StartsWith("Data/Themes/Data_Themes.json: themeDefs.Third: is missing"),
                                       StartsWith("Data/Sounds/Data_Sounds.json: soundsKeys.cloth_in: there is no"),
                                       StartsWith("Prefabs/VFX/VFX_Stars_idle.json: template:")}));
}

} // namespace
} // namespace brisklane::tests
