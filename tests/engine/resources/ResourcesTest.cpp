/*
 * Loads small JSON files written into the content folder and checks the assets, templates and
 * scenes that come back. The fixture registers both types and writes "Warm", a palette, and
 * "Lamp", a template that names "Warm"; tests add files of their own. Weak pointers and handles
 * watch what should be freed, since they don't keep it alive.
 */
#include "engine/resources/Resources.h"

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

// Calm has the lower value, yet the file lists Wild first, so a map sorted by key would fail the
// order check.
enum class Mood { Calm, Wild };

struct Palette : Asset {
    OrderedMap<Mood, Color> colors;
    AnimationCurve fade;
    LayerMask layers;
    std::shared_ptr<Palette> fallback;

    static void Describe(TypeBuilder<Palette>& type) {
        type.Field("colors", &Palette::colors)
            .Field("fade", &Palette::fade)
            .Field("layers", &Palette::layers)
            .Field("fallback", &Palette::fallback);
    }
};

struct Lamp : Component {
    Handle<Transform> bulb;
    Handle<Lamp> other;
    std::shared_ptr<Palette> palette;
    float power = 1;
    bool sawOtherAtCreation = false;

    // Required() turns a file without "bulb" into an error. sawOtherAtCreation isn't described, so
    // content has no key for it.
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("bulb", &Lamp::bulb, Required())
            .Field("other", &Lamp::other)
            .Field("palette", &Lamp::palette)
            .Field("power", &Lamp::power);
    }
    void OnLoaded() override {
        // The message names the field itself, and the last test expects to find that name after
        // the file's.
        if (power < 0)
            throw ContentError("power: is negative");
    }
    // Asks for the other lamp's bulb too, so it is true only if that lamp's own references were
    // set before this one was created.
    void OnCreate() override { sawOtherAtCreation = other && other->bulb; }
};

struct ResourcesTest : EngineTest {
    ResourcesTest() {
        // Files refer to types by name, as in "type": "Lamp", so registration comes before any
        // loading.
        RegisterTypes<Lamp, Palette>();
        WriteContent(
            "Warm.json",
            R"({"colors": {"Wild": "#ff000080", "Calm": [0, 1, 0]}, "fade": [[0, 0], [2, 1]], "layers": ["UI"]})");
        WriteContent("Lamp.json", R"({"components": [{"type": "Lamp", "bulb": "#Bulb", "palette": "Warm", "power": 2}],
                                      "children": [{"name": "Bulb", "position": [0, 1, 0]}]})");
    }
};

TEST_F(ResourcesTest, AnAssetIsReadOnceAndKeepsTheOrderOfItsMaps) {
    auto palette = Resources::Load<Palette>("Warm");
    EXPECT_EQ(palette->colors.begin()->first, Mood::Wild);
    // Three numbers leave alpha at 1. In "#ff000080" the last pair is alpha: 0x80 is 128, and 128
    // / 255 is about 0.502, hence the tolerance below.
    EXPECT_EQ(palette->colors.At(Mood::Calm), (Color{0, 1, 0, 1}));
    EXPECT_NEAR(palette->colors.At(Mood::Wild).a, 0.5, 0.01);
    EXPECT_EQ(palette->fade.Evaluate(1), 0.5f);
    // A name that is no layer adds nothing, so this equals the mask of "UI" alone.
    EXPECT_EQ(palette->layers, LayerMask::Of({"UI", "no such layer"}));

    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<Palette>("Warm"), palette);
    // Emptying the local pointer drops the last strong reference held here; until then the palette
    // had to survive unloading.
    const std::weak_ptr<Palette> watched = std::exchange(palette, nullptr);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(Resources::Load<Palette>("Missing"));
    EXPECT_FALSE(Resources::Load<Palette>("../content/Warm"));
}

TEST_F(ResourcesTest, AnAssetThatOnlyAnUnloadedTemplateHeldGoesTwoFramesLater) {
    const std::weak_ptr<Palette> palette = Resources::RequireTemplate("Lamp").RequireComponent<Lamp>().palette;
    Resources::Unload("Lamp");
    bool wasGoneAfterwards = false;
    // The callback samples the pointer when unloading reports back, which must have happened by
    // the end of the second frame.
    Resources::UnloadUnusedAssets([&] { wasGoneAfterwards = palette.expired(); });
    Step(2);
    EXPECT_TRUE(wasGoneAfterwards);
    EXPECT_TRUE(Resources::LoadTemplate("Lamp"));
}

TEST_F(ResourcesTest, NestedTemplatesTakeOverridesAndFindTheirOwnParts) {
    // A reference with "#" names an object in the loaded tree, one without it names a file:
    // "#Right" is the sibling, "Lamp" the template itself. Repeating a component type or a child's
    // name changes the template's part instead of adding another.
    WriteContent("Room.json", R"({"children": [
        {"name": "Left", "template": "Lamp", "components": [{"type": "Lamp", "other": "#Right"}]},
        {"name": "Right", "template": "Lamp", "position": [5, 0, 0],
         "components": [{"type": "Lamp", "power": 3, "other": "Lamp", "palette": {"fallback": "Warm"}}],
         "children": [{"name": "Bulb", "scale": 2}]}]})");
    const Handle<SceneObject> old = SceneObject::Create("Old");
    runtime->LoadScene("Room");
    EXPECT_FALSE(old);

    const auto lamps = Scene::Current().FindComponents<Lamp>();
    // The template that right.other points to has a Lamp as well, but it doesn't count as part of
    // the scene.
    ASSERT_EQ(lamps.size(), 2u);
    const Lamp& left = *lamps[0];
    const Lamp& right = *lamps[1];
    EXPECT_EQ(left.other.Get(), &right);
    EXPECT_TRUE(left.sawOtherAtCreation);
    EXPECT_EQ(std::pair(left.power, right.power), std::pair(2.0f, 3.0f));
    EXPECT_EQ(left.bulb->Position(), Vector3(0, 1, 0));
    // The object stands at x = 5 and its bulb keeps the template's offset (0, 1, 0); the override
    // changed the scale alone.
    EXPECT_EQ(right.bulb->Position(), Vector3(5, 1, 0));
    EXPECT_EQ(right.bulb->LocalScale(), Vector3(2));
    EXPECT_EQ(right.palette->fallback, left.palette);
    EXPECT_EQ(&right.other->Owner(), Resources::LoadTemplate("Lamp"));
}

TEST_F(ResourcesTest, APreparedSceneIsTheOneThatIsLoadedAndStaysOutOfTheSceneUntilThen) {
    WriteContent("Room.json", R"({"children": [{"name": "Left", "template": "Lamp"}]})");
    WriteContent("Hall.json", R"({"children": [{"name": "Hall"}]})");
    const Lamp* prepared = Resources::PrepareScene("Room").GetComponentsInChildren<Lamp>().at(0);
    // Left's parent is the prepared root, so preparing the scene again must return that root and
    // not a second copy.
    EXPECT_EQ(&Resources::PrepareScene("Room"), &prepared->Owner().GetTransform().Parent()->Owner());
    EXPECT_TRUE(Scene::Current().FindComponents<Lamp>().empty());

    runtime->LoadScene("Room");
    EXPECT_EQ(Scene::Current().FindComponents<Lamp>(), std::vector<Lamp*>{const_cast<Lamp*>(prepared)});
    // Once loaded, or when another scene is loaded instead, the file is read again.
    runtime->LoadScene("Room");
    EXPECT_NE(Scene::Current().FindComponents<Lamp>().at(0), prepared);
    // Loading a different scene destroys the prepared one, and so does UnloadAll() below.
    const Handle<SceneObject> unused = Resources::PrepareScene("Room");
    runtime->LoadScene("Hall");
    EXPECT_TRUE(Scene::Current().FindComponents<Lamp>().empty());
    EXPECT_FALSE(unused);
    const Handle<SceneObject> dropped = Resources::PrepareScene("Room");
    Resources::UnloadAll();
    EXPECT_FALSE(dropped);
}

TEST_F(ResourcesTest, FaultyContentNamesTheFileAndTheFieldAndLeavesNothingBehind) {
    WriteContent("Loop.json", R"({"fallback": "Loop"})");
    // Wraps the given fields in an override of the valid Lamp template, so that the one field is
    // what fails.
    const auto lamp = [](const std::string& fields) {
        return R"({"template": "Lamp", "components": [{"type": "Lamp", )" + fields + "}]}";
    };
    // Each text is saved as "Bad.json", which is why "Bad" inside a text means the file itself.
    // The second string must occur in the message.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"name\": ", "line 1"},
        {"[]", "expected an object"},
        {R"({"postion": [0, 0, 0]})", "postion:"},
        {R"({"children": [{"name": "A", "position": [0, 0]}]})", "A: position:"},
        {R"({"layer": "Nope"})", "layer:"},
        {R"({"template": "Nope"})", "template:"},
        {R"({"children": [{"template": "Bad"}]})", "includes itself"},
        {R"({"components": [{"type": "Nope"}]})", "type:"},
        {R"({"components": [{"type": "Palette"}]})", "Palette is not a Component"},
        {R"({"components": [{"type": "Lamp"}]})", "bulb: is missing"},
        {lamp(R"("powr": 1)"), "powr:"},
        {lamp(R"("power": "high")"), "power:"},
        {lamp(R"("power": -1)"), "power: is negative"},
        {lamp(R"("bulb": "#Nope")"), "bulb:"},
        {lamp(R"("other": "#Bulb")"), "other:"},
        {lamp(R"("other": "Bad")"), "refers to itself"},
        {lamp(R"("palette": "Nope")"), "palette:"},
        {lamp(R"("palette": "Loop")"), "Loop.json: fallback:"},
        {lamp(R"("palette": {"colors": {"Sad": "#000000"}})"), "palette: colors.Sad:"},
    };
    for (const auto& [text, detail] : cases) {
        // The file is overwritten for each case, so a failed load mustn't be remembered: the next
        // has to read the new text.
        WriteContent("Bad.json", text);
        EXPECT_THAT([] { return Resources::LoadTemplate("Bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("Bad.json"), testing::HasSubstr(detail))));
        // Objects built before the error was found must be gone again.
        EXPECT_EQ(Scene::Current().ObjectCount(), 0u) << text;
    }
}

} // namespace
} // namespace brisklane::tests
