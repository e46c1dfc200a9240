/*
 * Works the finished menu with fingers, pointer and keys and checks what reaches the game behind
 * it. A test fills its content first, because initialising the manager builds the rows, and then
 * opens the menu. Callbacks write to one shared record, which is compared whole, so their order
 * and any extra call count too; other effects are read from cameras, lines and materials.
 */
#include "engine/render/LineRenderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/uatools/MenuTest.h"
#include "uatools/devmenu/CameraPresets.h"
#include "uatools/devmenu/ColorScheme.h"
#include "uatools/devmenu/DevCanvas.h"
#include "uatools/devmenu/DevMenuManager.h"
#include "uatools/devmenu/UIWidgets.h"

namespace brisklane::uatools::devmenu {

namespace {

using testing::ElementsAre;
constexpr auto Schemes = "Цветовая схема";
constexpr auto CameraTools = "Камера";

class DevMenuTest : public tests::MenuTest {
protected:
    void Open() {
        DevMenuManager::Initialize(*content);
        Click(Find("OpenMenu"));
    }

    // Makes a callback that records `what` followed by its arguments, each after a space: for
    // "switch" with 2 and "C" it is "switch 2 C", and with no arguments just the name.
    template <class... Args>
    Action<Args...> Note(std::string what) {
        return [this, what](Args... args) { calls.push_back((what + ... + fmt::format(" {}", args))); };
    }

    std::optional<BaseDevContent> content{std::in_place};
    std::vector<std::string> calls;
};

TEST_F(DevMenuTest, OnlyFourFingersLiftedTogetherOrATapOnTheButtonOpenIt) {
    DevMenuManager::Initialize(*content);
    DevCanvas::OnDevContentEnable().Subscribe(Note<bool>("shown"));
    TapWithFingers(3);
    TapWithFingers(5);
    // Four fingers go down together, but three lift in one frame and the last in the next, which
    // does not count.
    TouchWith(0, 4, TouchPhase::Began);
    TouchWith(0, 3, TouchPhase::Ended);
    TouchWith(3, 1, TouchPhase::Ended);
    Drag(PointIn(Find("OpenMenu")), {300, 400});
    EXPECT_LT(glm::distance(PointIn(Find("OpenMenu")), Vector2(300, 400)), 1);
    EXPECT_TRUE(calls.empty());

    TapWithFingers(4);
    // The second tap finds the menu open and reports nothing.
    TapWithFingers(4);
    EXPECT_FALSE(CanTap("OpenMenu"));
    Tap("CloseMenu");
    // Hiding the button just makes it clear: the tap on it below still opens the menu.
    BaseDevContent::OnChangeDebugButtonVisibility().Raise(false);
    EXPECT_EQ(Find<Image>("OpenMenu").GetColor(), Color::Clear());
    Tap("OpenMenu");
    DevMenuManager::HideDevMenu();
    EXPECT_THAT(calls, ElementsAre("shown true", "shown false", "shown true", "shown false"));
}

TEST_F(DevMenuTest, TheGripAndTheSliderChangeThePanel) {
    Open();
    Drag(PointIn(Find("Grip")), {270, 480});
    Slide(Part("Прозрачность меню", "Slider"), 0.5f);

    // The panel's lower edge follows the grip: let go halfway up, it sets the lower anchor to 0.5,
    // and the collider shrinks with it.
    EXPECT_EQ(Find<RectTransform>("Panel").AnchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(Find<BoxCollider2D>("Panel").size, Vector2(1080, 960));
    EXPECT_NEAR(Find<Image>("Panel").Alpha(), 0.5f, 0.01f);
}

TEST_F(DevMenuTest, EveryKindOfRowReportsThePointersWork) {
    Resources::LoadScene("Scenes/DevMenuExample");
    Find("Main").DestroyNow();
    Color color;
    content->AddSeparator("Rows")
        .AddButtonWidget("Button", "GO", Note<>("button"))
        .AddTumblerWidget("Tumbler", false, Note<bool>("tumbler"))
        .AddSwitchWidget("Switch", {"A", "B", "C"}, 0, Note<int, const std::string&>("switch"))
        .AddInputIntWidget("Input", 5, Note<int>("input"))
        .AddDropdownWidget("Dropdown", {"Day", "Dusk", "Night"}, Note<int>("dropdown"), 1)
        .AddRadiobuttonsWidget("Radio", {"One", "Two", "Three"}, Note<int>("radio"), 1)
        .AddSlider("Slider", 7, 0, 10, [&](float value) { calls.push_back(fmt::format("slider {:.2f}", value)); })
        .AddColorWidget("Color", {1, 0, 0, 0.5f}, [&](Color value) { color = value; })
        .AddStaticCameraPresetsWidget();
    Open();
    Screenshot("dev-rows");
    EXPECT_EQ(TextOf(Part("Input", "Placeholder")), "5");

    Click(Part("Button", "Button"));
    Click(Part("Tumbler", "Tumbler"));
    // From A, the first choice, Left goes round to C, and Right then goes round to A again.
    Click(Part("Switch", "Left"));
    Click(Part("Switch", "Right"));
    TypeInto(Part("Input", "Input"), "12");
    Choose(Part("Dropdown", "Dropdown"), 2);
    // Option 1 is chosen from the start and the second 2 changes nothing, so the three clicks
    // record one "radio 2".
    for (const int option : {1, 2, 2})
        Click(Part("Radio", "Options").GetTransform().Children().at(option)->Owner());
    // 0.226 of the range from 0 to 10 is 2.26, which the row shows rounded to 2.3.
    Slide(Part("Slider", "Slider"), 0.226f);
    ClickAt(Part("Color", "Picker"), {0.5f, 0.05f});
    Slide(Part("Альфа канал", "Slider"), 0.4f);
    Click(Part(CameraTools, "FindCameras"));
    Reveal(Row(CameraTools));
    Screenshot("dev-rows-end");

    // The dropdown reports its starting choice before anything is clicked, unlike the switch and
    // the radio buttons.
    EXPECT_THAT(calls, ElementsAre("dropdown 1", "button", "tumbler true", "switch 2 C", "switch 0 A", "input 12",
                                   "dropdown 2", "radio 2", "slider 2.26"));
    EXPECT_EQ(TextOf(Part("Slider", "Value")) + " of " + TextOf(Part("Slider", "Max")), "2.3 of 10.0");
    EXPECT_LT(glm::distance(color.ToVector(), Vector4(0, 1, 1, 0.4f)), 0.01f);
}

TEST_F(DevMenuTest, AnUnknownKindOfRowStopsTheBuilding) {
    struct Content final : BaseDevContent {
        Content() { Add<Widget>("Odd").AddSeparator("Later"); }
    } odd;
    // The rows are built in order: the slider that comes with the content is there, the unknown
    // row throws, and the separator after it is not reached.
    EXPECT_THROW(DevMenuManager::Initialize(odd), NotSupportedError);
    EXPECT_TRUE(odd.Widgets().front()->InstantiatedWidget());
    EXPECT_FALSE(odd.Widgets().back()->InstantiatedWidget());
}

TEST_F(DevMenuTest, TheCameraToolsWorkTheChosenCameraAndNothingOnceItIsGone) {
    Instantiate(Resources::RequireTemplate("UaTools/Examples/Stage"));
    const Handle<Camera> camera = Camera::Main();
    const Vector3 start = camera->GetTransform().Position();
    content->AddStaticCameraPresetsWidget();
    Open();
    EXPECT_FALSE(CanTap("ApplyPreset"));
    Click(Find("FindCameras"));
    EXPECT_EQ(TextOf(Part("Размер", "Value")), "50.0");

    Slide(Part("Расстояние", "Slider"), 0.65f);
    // The distance is measured from where the camera started, not from the last slide: 0.4 leaves
    // it 2 behind the start, whatever 0.65 did before.
    Slide(Part("Расстояние", "Slider"), 0.4f);
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), start - 2.0f * Axis::Forward), 0.01f);

    auto& recorder = camera->Owner().RequireComponent<StaticCameraPresets>();
    recorder.aliasEditor = "Top";
    recorder.Save();
    recorder.Save();
    // The stage already has a preset called Top, so the two saves get numbers. The menu is open
    // and its list follows at once.
    EXPECT_THAT(Find<Dropdown>("CameraPresets").Options(), ElementsAre("Preset #1", "Top", "Top 1", "Top 2"));
    Choose(Find("CameraPresets"), 1);
    Click(Find("ApplyPreset"));
    // The size row showed the field of view, 50, at first. With the preset applied it sets the
    // orthographic size instead and leaves the field of view alone.
    Slide(Part("Размер", "Slider"), 0.5f);
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(0, 10, 2));
    EXPECT_NEAR(camera->orthographicSize, 60.5f, 0.1f);
    EXPECT_EQ(camera->fieldOfView, 50);

    camera->Owner().DestroyNow();
    // Two rounds with different shares, so that each slide is a real change of value. None may
    // fail without the camera.
    for (int round = 0; round < 2; ++round) {
        Slide(Part("Размер", "Slider"), 0.2f + 0.1f * static_cast<float>(round));
        Slide(Part("Расстояние", "Slider"), 0.2f + 0.1f * static_cast<float>(round));
        Click(Find("ApplyPreset"));
        Click(Find("FindCameras"));
    }
    EXPECT_FALSE(CanTap("Cameras"));
}

TEST_F(DevMenuTest, TheExampleRecoloursEveryKindOfTargetUntilTheRunEnds) {
    const auto open = [&] {
        Resources::LoadScene("Scenes/DevMenuExample");
        Step();
        TapWithFingers(4);
    };
    const auto tint = [] { return Resources::Require<Material>("UaTools/Examples/Tint")->MainColor(); };
    open();
    EXPECT_EQ(tint(), Hex("#ffd9b8"));
    Choose(Part(Schemes, "Presets"), 1);
    EXPECT_EQ(tint(), Hex("#b8ffd9"));
    // Choosing a scheme is enough to colour its targets. The line's scheme comes last and stays
    // chosen for the steps below.
    for (const int scheme : {2, 3, 4, 1})
        Choose(Part(Schemes, "Schemes"), scheme);
    EXPECT_EQ(Find<Image>("Badge").GetColor(), Hex("#ffd24a"));
    EXPECT_EQ(Find<TextMesh>("Word").color, Hex("#3d3566"));
    EXPECT_EQ(Find<AdvancedText>("Paragraph").color, Hex("#f2647c"));
    EXPECT_FALSE(CanTap("Presets"));
    Screenshot("dev-example");

    const auto& line = Find<LineRenderer>("Line");
    Choose(Part(Schemes, "Properties"), 1);
    ClickAt(Part("EndColor", "Picker"), {0.5f, 0.5f});
    const Color edited = Find<ColorPicker>("Picker").CurrentColor();
    EXPECT_NE(edited, Hex("#6a5fb5"));
    EXPECT_EQ(line.EndColor(), edited);
    EXPECT_EQ(line.colorGradient.Evaluate(0.5f), Hex("#ffd24a"));
    // Revert gives the line back its plain gradient but does not drop the edit, which returns when
    // the scheme is chosen again.
    Click(Find("Revert"));
    EXPECT_EQ(line.colorGradient, Gradient());
    Choose(Part(Schemes, "Schemes"), 0);
    Choose(Part(Schemes, "Schemes"), 1);
    EXPECT_EQ(line.EndColor(), edited);

    // The edit lasts as long as the run: a new one shows the stored colour.
    Restart();
    open();
    Choose(Part(Schemes, "Schemes"), 1);
    EXPECT_EQ(Find<LineRenderer>("Line").EndColor(), Hex("#6a5fb5"));
}

TEST_F(DevMenuTest, ASlotThatThePresetLacksIsSkippedAndSoIsASchemeWithoutPresets) {
    // Scheme 7 has two slots and a preset with one colour; scheme 8 has no presets at all. The
    // file has to be in place before the menu is built from it.
    WriteContent("ColorSchemeStorage.json", R"({"schemes": [
        {"schemeId": 7, "target": {"material": "Materials/Lit"}, "colorSchemes": [{"colors": ["#ff0000"]}],
         "schemeAdapter": {"type": "MaterialSchemeAdapter", "shaderProperties": ["_Color", "_Other"]}},
        {"schemeId": 8, "schemeType": "UiImage"}]})");
    content->AddColorSchemeWidget([&](Color, int id) { calls.push_back(std::to_string(id)); });
    Open();
    calls.clear();
    Choose(Part(Schemes, "Properties"), 1);
    ClickAt(Find("Picker"), {0.5f, 0.5f});
    Choose(Part(Schemes, "Schemes"), 1);
    ClickAt(Find("Picker"), {0.2f, 0.5f});

    // Each click on the picker is reported with its scheme's id, though neither has a stored
    // colour to change.
    EXPECT_THAT(calls, ElementsAre("7", "8"));
    EXPECT_EQ(Resources::Require<Material>("Materials/Lit")->MainColor(), Hex("#ff0000"));
    EXPECT_FALSE(Resources::Require<Material>("Materials/Lit")->FindValue("_Other"));
}

} // namespace

} // namespace brisklane::uatools::devmenu
