/*
 * Runs the developer menu as a user would, through fingers, clicks, drags and typing, and reads
 * the outcome from the log, the scene objects, the models and the stored JSON. Much of it is about
 * persistence: once serialization is on, a widget that is added again after a restart takes its
 * value from the file and passes it on as if it had just been set. Stored widgets are found by ids
 * such as "widget_1", so a test that writes the file by hand depends on the order in which it adds
 * its widgets. The remaining tests cover the opening gesture, the arithmetic of switches and
 * drags, and colour schemes with gaps in their data.
 */
#include "engine/app/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "tests/uatools/uamenu/UaMenuTest.h"
#include "uatools/uamenu/ColorSchemeManager.h"
#include "uatools/uamenu/Labels.h"
#include "uatools/uamenu/SafeArea.h"
#include "uatools/uamenu/V1Bridge.h"

namespace brisklane::uatools::uamenu {

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(UaMenuTest, WhatThePointerSetsInTheExampleIsBackAfterARestart) {
    StartExample();
    Slide(Part(Labels::TransparencySlider, "Slider"), 0.7f);
    Screenshot("ua-0");
    OpenTab(1);
    EXPECT_EQ(TextOf(Part("Some Slider", "Value")), "12");
    EXPECT_EQ(TextOf(Part("Some Switch", "Value")), "Option 2");
    Click(Part("Some Button", "Button"));
    Choose(Part("My Dropdown", "Dropdown"), 3);
    // The far end of the slider is its maximum, hence the 25 in the log below.
    Slide(Part("Some Slider", "Slider"), 1);
    Click(Part("Some Switch", "Left"));
    Click(Part("Some Switch", "Left"));
    Click(Part("Some Tumbler", "Tumbler"));
    Screenshot("ua-1");
    Click(Part("My Color", "Expand"));
    // Half-way across is a hue of 180 degrees, and this close to the edge the colour is full,
    // which gives the cyan (0, 1, 1) expected below.
    ClickAt(Part("My Color", "Picker"), {0.5f, 0.05f});

    OpenTab(2);
    TypeInto(Part("Some Float", "Input"), "0.25");
    // Parses as a float but must be refused: the stored value stays 0.25, and a second "Float
    // field" line in the log would fail the count.
    TypeInto(Part("Some Float", "Input"), "nan");
    TypeInto(Part("Some Int", "Input"), "-7");
    TypeInto(Part("Some Text", "Input"), "Утюг");
    Click(Part("Some Radio", "Options").GetTransform().Children().at(2)->Owner());
    Screenshot("ua-2");

    OpenTab(3);
    // The first input of the row is x, so the vector goes from (0, -1) or whatever x it had to (3,
    // -1).
    TypeInto(Part("Vector 2", "Input"), "3");
    Click(Part("Vector 3", "Reset"));
    Click(Part("Transformation", "Expand"));
    TypeInto(Part(Labels::LocalScale, "Input"), "2");
    Screenshot("ua-3");

    OpenTab(4);
    TypeInto(Part("Input in group", "Input"), "kept");
    Click(Part("Nullable color", "Expand"));
    // The last colour view in the body is the one of the nullable colour; its revert button sets
    // the value back to null rather than to a colour.
    Click(Find("Body").GetComponentsInChildren<ColorView>().back()->GetTransform().Find("Header/Revert")->Owner());
    Screenshot("ua-4");
    Click(Part("Nullable color", "Expand"));
    EXPECT_THAT(log.Lines(), IsSupersetOf({"Button click", "Nullable color: RGBA(0.000, 1.000, 1.000, 1.000)",
                                           "Nullable color: null"}));
    // Run twice on purpose. Before the restart each line stems from one pointer action; after it
    // the log has been cleared, so the same lines can only come from the restored values reaching
    // their callbacks, once each.
    const auto expectEachOnce = [&] {
        for (const char* line :
             {"Color: RGBA(0.000, 1.000, 1.000, 1.000)", "Dropdown Field 3: New Option 4", "Slider Field 25",
              "Switch Field 3: Foooooooooo", "Tumbler Field True", "Float field", "Int field -7", "Field Утюг",
              "Radio Field 2", "Vector2 Field (3, -1)", "Vector3 Field (0, 0, 0)", "Transform Changed"})
            EXPECT_EQ(log.Count(line), 1) << line;
        EXPECT_EQ(Find("Edited").GetTransform().LocalScale(), Vector3(2, 1, 1));
    };
    expectEachOnce();

    Tap("CloseMenu");
    EXPECT_EQ(Stored().Get("widget_3").ToString(),
              R"({"Label":"Some Float","Value":0.25,"Placeholder":"37.5","ShouldBeSerialized":true})");
    // Derived from the vector (3, -1): 3 * 3 + 1 * 1 = 10.
    EXPECT_EQ(Stored().Get("widget_10").Get("Value").Get("sqrMagnitude").AsNumber(), 10);
    EXPECT_NEAR(Stored().Get("transparency_slider").Get("Value").AsNumber(), 0.7, 0.01);

    StartExample();
    expectEachOnce();
    EXPECT_EQ(Find<Image>("Panel").Alpha(), 0);
    OpenTab(4);
    EXPECT_EQ(Part("Input in group", "Input").RequireComponent<InputField>().GetText(), "kept");
    Click(Part("Selector", "Dropdown"));
    Screenshot("ua-list");
}

TEST_F(UaMenuTest, EditedSchemeColoursShowAtOnceAndAreBackAfterARestart) {
    // Looks the material up on each call, so the same lambda serves before and after the restart.
    const auto tint = [] { return Resources::Require<Material>("UaTools/Examples/Tint")->MainColor(); };
    // Returns the colour the picker really landed on, so the expectations need no constant for
    // that point.
    const auto pick = [&] {
        ClickAt(Part(Labels::Color, "Picker"), {0.5f, 0.6f});
        return Find<ColorPicker>("Picker").CurrentColor();
    };
    StartExample();
    EXPECT_EQ(tint(), Hex("#ffd9b8"));
    Click(Part(Labels::Color, "Expand"));
    pick();
    Click(Part(Labels::Color, "Revert"));
    EXPECT_EQ(tint(), Hex("#ffd9b8"));

    Choose(Part(Labels::Preset, "Dropdown"), 1);
    EXPECT_EQ(Find<SpriteRenderer>("Sprite").color, Hex("#4d9df5"));
    EXPECT_EQ(Find<Image>("Badge").GetColor(), Hex("#6a5fb5"));
    // This edit belongs to preset 1 only. After the restart preset 0 is active again with its own
    // tint, and the edited colour shows once preset 1 is chosen.
    const Color coolTint = pick();
    EXPECT_EQ(tint(), coolTint);
    Choose(Part(Labels::ColorScheme, "Dropdown"), 1);
    Choose(Part(Labels::Parameter, "Dropdown"), 1);
    const Color lineEnd = pick();
    Screenshot("ua-schemes");
    // The menu is still open here, so losing the focus has to be enough to write the file.
    Application::SetFocused(false);
    EXPECT_EQ(Stored().Get("color_scheme_model").Get("ColorSchemes").AsArray().size(), 2U);

    StartExample();
    EXPECT_EQ(Find<LineRenderer>("Line").EndColor(), lineEnd);
    EXPECT_EQ(Find<TrailRenderer>("Trail").EndColor(), Hex("#ffffff00"));
    EXPECT_EQ(tint(), Hex("#ffd9b8"));
    Choose(Part(Labels::Preset, "Dropdown"), 1);
    EXPECT_EQ(tint(), coolTint);
}

TEST_F(UaMenuTest, OnlyASoundFileOfThisVersionIsRestored) {
    // The slider starts at 5, so a value of 5 means that nothing was restored. Unknown keys and a
    // null label do no harm, while a file of another version is passed over silently. Fields are
    // applied in file order and a bad one ends the widget's restore with a single warning: with
    // "Max" broken, a "Value" of 14 ahead of it still counts, and one behind it is lost. Text that
    // is cut off, or whose root is no object, gives one error instead.
    const struct {
        const char* file;
        float value;
        size_t errors, warnings;
    } cases[] = {
        {R"({"widget_1": {"Extra": 1, "Label": null, "Value": 14}})", 14, 0, 0},
        {R"({"appVersion": "other", "widget_1": {"Value": 14}})", 5, 0, 0},
        {R"({"widget_1": {"Value": 14, "Max": [], "Value2": 3}})", 14, 0, 1},
        {R"({"widget_1": {"Max": [], "Value": 14}})", 5, 0, 1},
        {R"({"widget_1": 3})", 5, 0, 1},
        {R"({"widget_1": {"Val)", 5, 1, 0},
        {"[]", 5, 1, 0},
        {"", 5, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        // A fresh run in each round lets the slider be "widget_1" again, the id the file refers
        // to.
        Restart();
        log.Clear();
        // The file has to be in place before serialization is switched on and the slider is added.
        ReplaceFile(DevContent::GetUaDataPath(), each.file);
        DevContent::SetIsSerializationEnabled(true);
        float heard = 5;
        EXPECT_EQ(V1Bridge().AddSlider("S", 5, 0, 20, [&](float value) { heard = value; })->Value(), each.value);
        // A restored value must also reach the callback, not just the model; otherwise this would
        // still be the initial 5.
        EXPECT_EQ(heard, each.value);
        EXPECT_EQ(static_cast<size_t>(log.Count("UA data is malformed")), each.errors);
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), each.warnings);
    }
}

TEST_F(UaMenuTest, ASaveThatFailsLeavesTheOldFile) {
    DevContent::SetIsSerializationEnabled(true);
    const auto first = Menu().AddWidget(MakeModel<TumblerModel>("A"));
    Menu().AddWidget(MakeModel<SeparatorModel>("Not stored"));
    Menu().SaveUaData();
    const JsonValue saved = Stored();
    EXPECT_EQ(saved.AsObject().size(), 2U);

    first->SetValue(true);
    // Two widgets with one id cannot both be stored, which makes the next save fail. The save is
    // all or nothing, so the new value of the first tumbler does not reach the file either.
    Menu().AddWidget(MakeModel<TumblerModel>("B"))->id = first->id;
    Menu().SaveUaData();
    EXPECT_EQ(Stored(), saved);
    EXPECT_TRUE(log.Contains("UA data was not saved"));
}

TEST_F(UaMenuTest, AStoredIndexOutsideTheOptionsSelectsNothingAndAnyOptionCanStillBeChosen) {
    // The list is added first and the radio second, which makes them "widget_1" and "widget_2".
    ReplaceFile(DevContent::GetUaDataPath(), R"({"widget_1": {"Value": -3}, "widget_2": {"Value": -3}})");
    DevContent::SetIsSerializationEnabled(true);
    Texts heard;
    V1Bridge().AddSwitchWidget("List", {"a", "b"}, 1, [&](const std::string& text) { heard.push_back(text); });
    const auto radio = MakeModel<RadioModel>("Radio");
    radio->SetOptions({"a", "b", "c", "d"});
    Menu().AddWidget(radio);
    TapWithFingers(4);
    // An index that matches no option is restored without a callback and without a warning.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());

    // Had -3 been clamped to 0, this choice could pass for no change; it has to be heard as "a".
    Choose(Part("List", "Dropdown"), 0);
    // Replacing the options while the menu is open must rebuild the toggles, from four down to
    // two.
    radio->SetOptions({"x", "y"});
    const auto& toggles = Part("Radio", "Options").GetTransform().Children();
    ASSERT_EQ(toggles.size(), 2U);
    Click(toggles[1]->Owner());
    EXPECT_THAT(heard, ElementsAre("a"));
    EXPECT_EQ(radio->Value(), 1);
}

TEST_F(UaMenuTest, ASwitchGoesRoundAndShowsNewOptionsOnlyWithANewValue) {
    const auto empty = Menu().AddWidget(MakeModel<SwitchModel>("Empty"));
    const auto three = MakeModel<SwitchModel>("Three");
    three->SetOptions({"a", "b", "c"});
    Menu().AddWidget(three);
    Texts heard;
    for (const auto& model : {empty, three})
        model->onChange = [&](int index, const std::string& text) {
            heard.push_back(fmt::format("{}{}", index, text));
        };
    TapWithFingers(4);

    // With no options there is no count to wrap by: the 2 is kept as it is, the text stays empty
    // and the callback is not called.
    empty->SetValue(2);
    // Indices wrap by the three options: 3 becomes 0 and is heard as "0a", then -1 becomes 2 and
    // is heard as "2c".
    three->SetValue(3);
    three->SetValue(-1);
    // New options alone change neither the shown text nor the value, so "c" stays visible until
    // the next step.
    three->SetOptions({"x", "y", "z"});
    EXPECT_EQ(empty->Value(), 2);
    EXPECT_EQ(TextOf(Part("Empty", "Value")), "");
    EXPECT_EQ(TextOf(Part("Three", "Value")), "c");
    // One step right of index 2 wraps to 0, and only now is the text taken from the new options:
    // "0x".
    Click(Part("Three", "Right"));
    EXPECT_EQ(TextOf(Part("Three", "Value")), "x");
    EXPECT_THAT(heard, ElementsAre("0a", "2c", "0x"));
}

TEST_F(UaMenuTest, ASlowDragAddsUpToWholeSteps) {
    const auto vector = Menu().AddWidget(MakeModel<Vector2Model>("V"));
    TapWithFingers(4);
    // Rounded to whole pixels so that the moves below add up exactly.
    Vector2 pointer = glm::round(PointIn(Part("V", "Axis")));
    Input::InjectPointerDown(pointer);
    Step();
    std::vector<float> values;
    // Two pixels make one step, and the part of a step left over is carried to the next move. 30
    // gives 15; 1 leaves a half, and the next 1 completes it to 16; two more give 17. Then -5 is
    // -2.5 steps, of which -2 are taken at once (15), and the last -1 completes the remaining half
    // (14).
    for (const float pixels : {30, 1, 1, 1, 1, -5, -1}) {
        Input::InjectPointerMove(pointer += Vector2(pixels, 0));
        Step();
        values.push_back(vector->Value().x);
    }
    EXPECT_THAT(values, ElementsAre(15, 15, 16, 16, 17, 15, 14));
}

TEST_F(UaMenuTest, FourHeldFingersOpenItOnceAndAWidgetForAMissingTabLandsInTheFirst) {
    std::vector<bool> states;
    DevContent::OnActiveStateChanged().Subscribe([&](bool state) { states.push_back(state); });
    Screen::SetSafeArea(Rect{0, 0, 540, 900});
    // Tab 7 does not exist, so the widget falls back to the first tab.
    Menu().AddWidget(MakeModel<SeparatorModel>("First"), 7);
    EXPECT_EQ(Menu().Tabs().AddTab(TabIcon::Cart), 1);
    Menu().AddWidget(std::make_shared<CameraUtilitiesModel>(), 7);
    // Three fingers must leave the menu closed; the single state recorded below comes from the
    // four that follow.
    TapWithFingers(3);
    // The touch is held over several frames, and the menu must not toggle again while it lasts.
    TouchWith(0, 4, TouchPhase::Began);
    Step(3);
    EXPECT_THAT(states, ElementsAre(true));
    TouchWith(0, 4, TouchPhase::Ended);

    // The panel has to end at the top of the safe area set above.
    EXPECT_NEAR(ScreenRectOf(Find("Panel").GetTransform()).Max().y, 900, 0.1f);
    Instantiate(Resources::RequireTemplate("UaTools/Examples/Stage"));
    Click(Find("FindCameras"));
    EXPECT_THAT(Find<Dropdown>("Cameras").Options(), ElementsAre("Main Camera"));
    OpenTab(1);
    EXPECT_FALSE(CanTap("FindCameras"));
}

TEST_F(UaMenuTest, PaintingSkipsWhatASchemeLacks) {
    // The "full" scheme has an adapter without a material and adapters with differing numbers of
    // parameters; "bare" has neither presets nor adapters.
    WriteContent("ColorSchemeManager.json", R"({"colorSchemes": [
        {"id": "full", "targets": [{"id": "t", "materialSet": {"displayParams": ["", "Second"], "adapters": [
            {"shaderParams": ["_Lost"]}, {"material": "Materials/Lit", "shaderParams": ["_Color", "_Other"]},
            {"material": "Materials/Unlit", "shaderParams": ["_Color"]}]}}],
         "presets": [{"id": "p", "colorKeys": ["t.0", "t.1"], "colorVals": ["#ff0000", "#00ff00"]}]},
        {"id": "bare", "targets": [{"id": "t", "materialSet": {"displayParams": ["A"]}}]}]})");
    const auto model = V1Bridge().AddColorSchemeWidget();
    TapWithFingers(4);
    // An empty display name falls back to the shader parameter at the same index, here "_Lost" of
    // the first adapter.
    EXPECT_THAT(Part(Labels::Parameter, "Dropdown").RequireComponent<Dropdown>().Options(),
                ElementsAre("_Lost", "Second"));
    // The number in a key is the parameter's index, shared by the adapters: "t.0" paints the first
    // parameter of both materials red, "t.1" paints "_Other" green, and the adapter without a
    // material is skipped.
    EXPECT_EQ(Resources::Require<Material>("Materials/Lit")->GetColor("_Other"), Hex("#00ff00"));
    EXPECT_EQ(Resources::Require<Material>("Materials/Unlit")->MainColor(), Hex("#ff0000"));

    Choose(Part(Labels::ColorScheme, "Dropdown"), 1);
    Click(Part(Labels::Color, "Expand"));
    // The active scheme has no preset to hold a colour, so this click and the notification after
    // it must pass without an error.
    ClickAt(Find("Picker"), {0.5f, 0.5f});
    ColorSchemeManager::PresetChanged(model->ColorSchemes()->back());
    ColorScheme& full = model->ColorSchemes()->front();
    // A parameter index of -1 is ignored and changes no colour, whereas -1 as the active preset
    // throws.
    full.SetColor(full.presets[0], full.targets[0], -1, Color::Black());
    EXPECT_THROW(full.SetActivePreset(-1), OutOfRangeError);
    EXPECT_EQ(full.presets[0].colors, ColorSchemeManager::GetScheme("full")->presets[0].colors);
}

TEST_F(UaMenuTest, AuthoringKeepsAColourForEveryParameterInEveryPreset) {
    ColorScheme scheme("Scheme");
    // The keys are filled in by OnBeforeSerialize, so it has to run before they are read. They are
    // those of the last preset at the time of the call.
    const auto keys = [&] {
        scheme.presets.back().OnBeforeSerialize();
        return scheme.presets.back().colorKeys;
    };
    // One preset comes before the targets and one after, so colours must be added both to existing
    // presets and for existing targets.
    scheme.AddPreset();
    scheme.AddTarget({.id = "line", .type = TargetTypes::LineRenderer});
    scheme.AddTarget({.id = "set"});
    scheme.AddPreset();
    Target& set = scheme.targets.back();
    // Growing to three parameters and shrinking to one must leave just "set.0", with no keys for
    // the two that are gone.
    for (const size_t count : {3, 1}) {
        set.materialSet.adapters = {{.shaderParams = Texts(count)}};
        set.materialSet.RecalculateDisplayParams(scheme, set);
    }
    EXPECT_THAT(keys(), ElementsAre("line.0", "line.1", "set.0"));

    scheme.RemoveTarget(scheme.targets.front());
    scheme.SetActivePreset(1);
    // Removes the active preset, so the active index has to fall back to 0. From here on the
    // lambda reads the first preset, which shows that it was kept in step as well.
    scheme.RemovePreset(1);
    EXPECT_THAT(keys(), ElementsAre("set.0"));
    EXPECT_EQ(scheme.activePreset, 0);
}

} // namespace

} // namespace brisklane::uatools::uamenu
