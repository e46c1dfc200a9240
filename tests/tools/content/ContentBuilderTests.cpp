/*
 * Builds small sources in a temporary folder and judges the builder by the files and errors it
 * leaves. A test writes its sources, builds, and reads the outputs back as bytes, pixels, meshes
 * or samples. The settings are shared by every build of one test, so a test can change the output
 * folder or the version between two builds and see what is built again.
 */
#include "tools/content/ContentBuilder.h"

#include "tests/support/TempFolder.h"
#include "tools/content/Files.h"
#include "tools/content/Picture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <span>
#include <utility>

namespace brisklane::tools {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContentBuilderTest : public testing::Test {
protected:
    void Author(const std::string& path, std::string_view text) { WriteBytes(settings.sourceFolder / path, text); }

    // Four sources make three builds: Knob.json is only used by Toy.mesh.json, and the toy's
    // shadow gives it a second output, Toy_shadow.glb. Calling this again rewrites the same bytes.
    void AuthorOneOfEach() {
        Author("Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
                               <rect width="2" height="2" fill="#f80"/></svg>)");
        Author("Knob.json", R"({"ball": 0.1})");
        Author("Toy.mesh.json", R"({"shadow": 0.05, "pieces": [{"use": "Knob.json"}]})");
        Author("Hiss.sound.json", R"({"loudness": -20, "layers": [{"noise": 3000, "length": 0.2}]})");
    }

    std::vector<std::string> Build() {
        const auto report = BuildContent(settings);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.built;
    }

    [[nodiscard]] std::string Built(const std::string& path) const { return ReadBytes(settings.outputFolder / path); }

    // Declared before the settings, whose initialiser asks it for its path.
    tests::TempFolder folder;
    BuildSettings settings{folder.Path() / "source", folder.Path() / "built", {}, "1"};
};

// Copies an accessor's elements out of the first buffer. T must have the layout of the stored
// element, and the elements must lie packed from the start of their buffer view, since only the
// view's offset is read.
template <class T>
std::vector<T> Values(const tinygltf::Model& model, int accessor) {
    std::vector<T> values(model.accessors.at(accessor).count);
    const auto offset = model.bufferViews.at(model.accessors[accessor].bufferView).byteOffset;
    std::memcpy(static_cast<void*>(values.data()), &model.buffers.front().data[offset], values.size() * sizeof(T));
    return values;
}

TEST_F(ContentBuilderTest, TheSameSourcesGiveTheSameBytes) {
    AuthorOneOfEach();
    Build();
    // The exchange keeps the old output folder in `first` and sends the second build to an empty
    // one, where nothing can be skipped as up to date.
    const auto first = std::exchange(settings.outputFolder, folder.Path() / "again");
    Build();
    for (const auto* path : {"Dot.png", "Toy.glb", "Toy_shadow.glb", "Hiss.wav"})
        EXPECT_TRUE(Built(path) == ReadBytes(first / path)) << path;
}

TEST_F(ContentBuilderTest, BuildsOnlyWhatIsOutOfDate) {
    AuthorOneOfEach();
    EXPECT_THAT(Build(), ElementsAre("Dot.svg", "Hiss.sound.json", "Toy.mesh.json"));
    // Writing the same text again may renew the files' times, but their content is unchanged, so
    // nothing is built.
    AuthorOneOfEach();
    EXPECT_THAT(Build(), IsEmpty());
    Author("Knob.json", R"({"ball": 0.2})");
    EXPECT_THAT(Build(), ElementsAre("Toy.mesh.json"));
    // A missing output is enough to build its source again, though the source is unchanged.
    fs::remove(settings.outputFolder / "Hiss.wav");
    EXPECT_THAT(Build(), ElementsAre("Hiss.sound.json"));
    settings.builderVersion = "2";
    EXPECT_EQ(Build().size(), 3u);
}

TEST_F(ContentBuilderTest, DeletesWhatIsNoLongerBuilt) {
    AuthorOneOfEach();
    Build();
    fs::remove(settings.sourceFolder / "Dot.svg");
    // The toy is still built but no longer has a shadow, so one of its two outputs goes and the
    // other stays.
    Author("Toy.mesh.json", R"({"ball": 0.1})");
    Build();
    EXPECT_FALSE(fs::exists(settings.outputFolder / "Dot.png"));
    EXPECT_FALSE(fs::exists(settings.outputFolder / "Toy_shadow.glb"));
    EXPECT_TRUE(fs::exists(settings.outputFolder / "Toy.glb"));
}

TEST_F(ContentBuilderTest, BadContentFailsEveryRunWithItsFileAndField) {
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"A.mesh.json", R"({"pieces": [)", "parse error at line 1"},
        {"A.mesh.json", R"({"pieces": [{"ball": 1}, {"box": [1, 2]}]})", "pieces[1].box: expected a list of 3"},
        {"A.mesh.json", R"({"pieces": [{"ball": 1, "colour": "#ffffff"}]})", "pieces[0].colour: unknown field"},
        {"A.mesh.json", R"({"ball": 1, "color": "teal"})", "color: the palette has no colour"},
        {"A.mesh.json", R"({"tube": [[0, 0, 0], [0, 1, 0]]})", "radius: is missing"},
        {"A.mesh.json", R"({"use": "Gone.json"})", "use: there is no file Gone.json"},
        {"A.mesh.json", R"({"use": "A.mesh.json"})", "A.mesh.json: pieces are nested too deeply"},
        {"A.sound.json", R"({"layers": [{"tone": "H4", "length": 1}]})", "layers[0].tone: expected hertz"},
        {"A.sound.json", R"({"loudness": 0, "layers": [{"tone": 440, "length": 1}]})", "loudness: the peak"},
        {"A.svg", "<svg", "rsvg-convert failed"},
    };
    for (const auto& [file, text, error] : cases) {
        Author(file, text);
        // The second run meets the same unchanged file and must report it again: a failed source
        // may not pass as up to date.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(BuildContent(settings).errors, ElementsAre(testing::StartsWith(file + ": " + error)));
        // The match above allows exactly one error, so the file has to be gone before the next
        // case.
        fs::remove(settings.sourceFolder / file);
    }
}

TEST_F(ContentBuilderTest, TwoSourcesOfOneFileAreAnError) {
    Author("Toy.mesh.json", R"({"ball": 0.1, "shadow": 0.05})");
    Author("Toy_shadow.mesh.json", R"({"ball": 0.1})");
    EXPECT_THAT(BuildContent(settings).errors, ElementsAre(HasSubstr("Toy_shadow.glb is also built from Toy.mesh")));
}

TEST_F(ContentBuilderTest, TransparentPixelsCarryTheNearestColour) {
    AuthorOneOfEach();
    Build();
    const auto picture = DecodePng(Built("Dot.png"));
    ASSERT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(8, 4));
    EXPECT_EQ(picture.At(0, 0), glm::u8vec4(255, 136, 0, 255));
    // The far corner is fully transparent yet has the square's orange, so that filtering across
    // the square's edge does not mix in black.
    EXPECT_EQ(picture.At(7, 3), glm::u8vec4(255, 136, 0, 0));
}

TEST_F(ContentBuilderTest, EveryShapeFacesOutwardInAStandardFile) {
    for (const auto* shape : {
             R"("ball": 1)",
             R"("ball": 1, "scale": [1, 1, -1])",
             R"("box": 1, "round": 0.1)",
             R"("cylinder": 1)",
             R"("lathe": [[0.2, 0.5], [0.5, -0.5]])",
             R"("slab": [[0, -0.5], [0.5, 0], [0, 0.5]], "height": 1)",
             R"("loft": [[0, 1], [1, 0], [0, -1]], "levels": [[-0.5, 0.5, -0.5, 0.5], [0.5, 0.2, -0.2, 0.2]])",
             R"("tube": [[0, 0, -0.3], [0, 0, 0.3]], "radius": 0.2)",
         }) {
        SCOPED_TRACE(shape);
        Author("Shape.mesh.json", fmt::format(R"({{{}, "at": [2, 0, 0], "tolerance": 0.01}})", shape));
        Build();
        tinygltf::Model model;
        std::string error, warning;
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning,
                                                            (settings.outputFolder / "Shape.glb").string()));
        const auto& primitive = model.meshes.at(0).primitives.at(0);
        const auto positions = Values<glm::vec3>(model, primitive.attributes.at("POSITION"));
        const auto normals = Values<glm::vec3>(model, primitive.attributes.at("NORMAL"));
        const auto indices = Values<std::uint32_t>(model, primitive.indices);

        // The file has x mirrored: a shape authored at 2 has its centre at -2. Mirroring turns
        // triangles round, so the winding is checked as well as the normals.
        const glm::vec3 centre(-2, 0, 0);
        int inward = 0;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const auto corner = [&](std::size_t offset) { return positions.at(indices[first + offset]) - centre; };
            // With the centre as origin, an outward triangle's normal points the same way as its
            // corners. A triangle without area gives 0 and passes.
            inward += glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)) < 0;
            // Written as a negation so that a NaN normal also counts as inward.
            inward += !(glm::dot(normals.at(indices[first]), corner(0)) > 0);
        }
        EXPECT_GT(indices.size(), 30u);
        EXPECT_EQ(inward, 0);
    }
}

TEST_F(ContentBuilderTest, ALoopHasItsLengthAndLoudnessAndNoSeam) {
    Author("Hum.sound.json", R"({"loudness": -20, "loop": 0.5,
        "layers": [{"tone": 100, "at": 0.2025, "length": 0.6, "attack": 0.1, "release": 0.1}]})");
    Build();
    const auto bytes = Built("Hum.wav").substr(44);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    ASSERT_EQ(samples.size(), 22050u);

    // The tone is at its crest where the loop closes, so a cut would be a jump of thousands.
    EXPECT_GT(std::abs(samples.back()), 2000);
    EXPECT_NEAR(samples.back(), samples.front(), 50);
    // The tone ends at 0.8025 s, so its release from 0.7025 s wraps round to 0.2025 s, on top of
    // the attack. Sample 8930 is that moment, and 4410 samples are the 0.1 s both last; the two
    // fades together must keep the full loudness.
    const auto overlap = std::span(samples).subspan(8930, 4410);
    // Starting from 0.0 sums in double: at this loudness the squares add up to about 4.7e10, too
    // much for an int.
    const double power = std::inner_product(overlap.begin(), overlap.end(), overlap.begin(), 0.0) / 4410;
    EXPECT_NEAR(20 * std::log10(std::sqrt(power) / 32767), -20, 0.2);
}

} // namespace
} // namespace brisklane::tools
