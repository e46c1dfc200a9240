/*
 * Drives the interactive controls with injected pointer and key input and checks what they report.
 * A test shows a control or a JSON scene, subscribes to its events, taps, drags or types, and
 * compares what was recorded with the expected list. What happens before a test subscribes is not
 * recorded, so the place of that call matters. Screen y grows upwards, and (270, 480) is the
 * middle of the screen, where an object without a position lands.
 */
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <fmt/format.h>

namespace brisklane::tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the pointer calls it gets, in order. OnDrag is left out because the number of those
// calls depends on how many moves a drag is made of. A test may flip wantsDrag between gestures to
// make the same object take or refuse drags.
class Recorder final : public Component, public IPressHandler, public IDragHandler {
public:
    std::vector<std::string> events;
    bool wantsDrag = false;

    void OnPointerDown(const PointerEvent&) override { events.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.emplace_back("up"); }
    void OnPointerExit(const PointerEvent&) override { events.emplace_back("exit"); }
    void OnPointerClick(const PointerEvent&) override { events.emplace_back("click"); }
    bool WantsDrag() const override { return wantsDrag; }
    void OnBeginDrag(const PointerEvent&) override { events.emplace_back("begin"); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { events.emplace_back("end"); }
};

class ControlsTest : public CanvasFixture {
protected:
    // The registered type name picks the template, so T needs one of that name under Ui. The
    // object is called "Control" whatever T is, and tests tap it by that name.
    template <class T>
    T& ShowControl() {
        Show(R"({"name": "Control", "template": "Ui/)" + TypeOf<T>().Name() + R"("})", R"(, {"type": "CanvasScaler"})");
        return Find<T>("Control");
    }

    // The handler and the caller share the vector, so it stays valid whichever of them goes first.
    // The decayed type makes it hold copies even when the event passes references.
    template <class Value>
    static std::shared_ptr<std::vector<std::decay_t<Value>>> Record(Event<Value>& event) {
        auto values = std::make_shared<std::vector<std::decay_t<Value>>>();
        event.Subscribe([values](Value value) { values->push_back(value); });
        return values;
    }
};

TEST_F(ControlsTest, PointerEventsComeInOrder) {
    Show(
        R"({"name": "Pad", "components": [{"type": "RectTransform", "size": 200}], "children": [{"components": [{"type": "HitArea"}]}]})");
    // The hit area is on a nameless child and the recorder on its parent, so the events have to
    // climb from the object that was hit to the one that handles them.
    auto& pad = Find("Pad").AddComponent<Recorder>();
    const Vector2 middle(270, 480);

    TapAt(middle);
    EXPECT_THAT(std::exchange(pad.events, {}), ElementsAre("down", "up", "click"));
    // A handler that refuses drags loses the press once the pointer leaves it: the exit comes
    // before the release, and no click follows.
    Drag(middle, {10, 10});
    EXPECT_THAT(std::exchange(pad.events, {}), ElementsAre("down", "exit", "up"));
    Drag({10, 10}, middle);
    EXPECT_THAT(pad.events, IsEmpty());
    pad.wantsDrag = true;
    // The pad reaches 100 pixels from its middle, so a drag of 50 ends inside it. The release
    // therefore still clicks, and the click comes before the end of the drag.
    Drag(middle, middle + 50.0f);
    EXPECT_THAT(pad.events, ElementsAre("down", "begin", "up", "click", "end"));
}

TEST_F(ControlsTest, OnlyAReachableInteractableButtonIsClicked) {
    Show(
        R"({"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Ok", "template": "Ui/Button"}]})");
    // The second canvas lies over the first. Its image is fully transparent but still stops taps,
    // as the "covered" case expects.
    Show(R"({"name": "Cover", "components": [{"type": "Image", "color": "#00000000"}]})");
    Find("Cover").SetActive(false);
    auto& cover = *Scene::Current().Roots().back()->Find("Cover");
    auto& group = Find<CanvasGroup>("Group");
    auto& button = Find<Button>("Ok");
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    const std::pair<const char*, std::function<void(bool)>> hindrances[] = {
        {"covered", [&](bool on) { cover.Owner().SetActive(on); }},
        {"disabled", [&](bool on) { button.SetInteractable(!on); }},
        {"group disabled", [&](bool on) { group.SetInteractable(!on); }},
        {"group untouchable", [&](bool on) { group.SetBlocksRaycasts(!on); }},
        {"scaled to nothing", [&](bool on) { group.GetTransform().SetLocalScale(Vector3(on ? 0 : 1)); }},
    };
    // Each hindrance is lifted again before the next one starts, so a failure points to the named
    // one alone. The second pass also shows that the button recovers.
    for (const auto& [name, hinder] : hindrances) {
        for (const bool isHindered : {true, false}) {
            hinder(isHindered);
            EXPECT_EQ(CanTap("Ok"), !isHindered) << name;
            TapAt({270, 480});
            EXPECT_EQ(std::exchange(clicks, 0), isHindered ? 0 : 1) << name;
        }
    }
}

TEST_F(ControlsTest, AButtonMayDestroyItsCanvasAndItsNeighboursStillHearTheClick) {
    auto& button = ShowControl<Button>();
    bool isHeard = false;
    // This trigger sits on the same object as the button, whose own handler destroys the whole
    // canvas during the click. The event system is part of that canvas, so it has to survive its
    // own removal until the click has been handed out.
    button.Owner().AddComponent<EventTrigger>().Clicked.Subscribe([&](const PointerEvent&) { isHeard = true; });
    button.OnClick.Subscribe([] { Find("Canvas0").DestroyNow(); });
    Tap("Control");
    EXPECT_TRUE(isHeard);
    EXPECT_THAT(Canvas::BackToFront(), IsEmpty());
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(ControlsTest, OnlyAPressThatAHandlerTakesIsHiddenFromTheScene) {
    Show(R"({"name": "Ok", "template": "Ui/Button", "components": [{"type": "RectTransform", "position": [0, 300]}]},
            {"name": "Picture", "components": [{"type": "RectTransform", "position": [0, 180], "size": [200, 80]}, {"type": "Image"}]},
            {"name": "Tip", "template": "Ui/Label", "components": [
              {"type": "RectTransform", "position": [0, 60], "size": [200, 80]}, {"type": "Text", "text": "Tip", "raycastTarget": true}]},
            {"name": "View", "template": "Ui/ScrollView", "components": [
              {"type": "RectTransform", "anchors": "Center", "position": [0, -60], "size": [200, 80]}],
             "children": [{"name": "Content"}]},
            {"name": "Blocker", "components": [
              {"type": "RectTransform", "position": [0, -180], "size": [200, 80]}, {"type": "HitArea"}, {"type": "EventTrigger"}]},
            {"name": "Vanishing", "components": [
              {"type": "RectTransform", "position": [0, -300], "size": [200, 80]}, {"type": "HitArea"}, {"type": "EventTrigger"}]})");
    // The reference is kept because the object switches itself off when it is pressed. A handler
    // that is gone after its own press does not count as having taken it, so the scene gets that
    // press.
    SceneObject& vanishing = Find("Vanishing");
    vanishing.RequireComponent<EventTrigger>().PointerDown.Subscribe(
        [&](const PointerEvent&) { vanishing.SetActive(false); });

    const std::pair<const char*, bool> cases[] = {{"Ok", true},   {"Picture", false}, {"Tip", false},
                                                  {"View", true}, {"Blocker", true},  {"Vanishing", false},
                                                  {"", false}};
    for (const auto& [name, isTaken] : cases) {
        // The press in the "Vanishing" case leaves the object inactive, so it is switched on again
        // for whichever case comes next.
        vanishing.SetActive(true);
        const Vector2 point = *name ? PointIn(Find(name)) : Vector2(20, 20);
        Input::InjectPointerDown(point);
        Step();
        // The scene's pointer is read after the step that handles the press, since the UI has to
        // decide first whether a handler takes it.
        const Pointer pressed = Input::ScenePointer();
        EXPECT_EQ(pressed.wasPressed, !isTaken) << name;
        EXPECT_EQ(pressed.isHeld, !isTaken) << name;
        Input::InjectPointerUp(point);
        Step();
        EXPECT_EQ(Input::ScenePointer().wasReleased, !isTaken) << name;
    }
}

TEST_F(ControlsTest, ATouchStaysWithWhereItBeganUntilItsRelease) {
    auto& button = ShowControl<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    const auto watch = [&] {
        const Pointer pointer = Input::ScenePointer();
        return fmt::format("{}{}{}", pointer.wasPressed ? "pressed " : "", pointer.isHeld ? "held " : "",
                           pointer.wasReleased ? "released " : "");
    };
    const Vector2 onButton = PointIn(button.Owner()), offButton(20, 20);

    // The same path is walked in both directions, with three moves that end exactly on the target.
    // That gives five readings: the press, the moves and the release. Where the touch began
    // decides who owns it, even after it has crossed the button's edge.
    for (const auto& [from, to] : {std::pair(onButton, offButton), std::pair(offButton, onButton)}) {
        std::vector<std::string> seen;
        Input::InjectPointerDown(from);
        Step();
        seen.push_back(watch());
        for (int move = 1; move <= 3; ++move) {
            Input::InjectPointerMove(Lerp(from, to, static_cast<float>(move) / 3));
            Step();
            seen.push_back(watch());
        }
        Input::InjectPointerUp(to);
        Step();
        seen.push_back(watch());
        if (from == onButton)
            EXPECT_THAT(seen, testing::Each(""));
        else
            EXPECT_THAT(seen, ElementsAre("pressed held ", "held ", "held ", "held ", "released "));
    }
    // Neither direction clicks: the first touch ends off the button and the second began off it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"({"name": "Group", "components": [{"type": "ToggleGroup"}, {"type": "VerticalLayoutGroup"}], "children": [
              {"name": "A", "template": "Ui/Toggle", "components": [{"type": "Toggle", "group": "#Group", "isOn": true}]},
              {"name": "B", "template": "Ui/Toggle", "components": [{"type": "Toggle", "group": "#Group"}]}]})");
    const auto a = Record(Find<Toggle>("A").OnValueChanged);
    const auto b = Record(Find<Toggle>("B").OnValueChanged);
    Tap("B");
    // A second tap on the toggle that is on must not switch it off, as the group would then have
    // none. It raises no event either, which is why b holds a single value below.
    Tap("B");
    EXPECT_FALSE(Find("A/Box/Checkmark").IsActiveSelf());
    EXPECT_TRUE(Find("B/Box/Checkmark").IsActiveSelf());

    // The silent call still makes the group switch B off, but neither toggle reports it. Both
    // lists therefore keep just the values from the first tap.
    Find<Toggle>("A").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Find<Toggle>("B").IsOn());
    EXPECT_THAT(*a, ElementsAre(false));
    EXPECT_THAT(*b, ElementsAre(true));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsBounds) {
    auto& slider = ShowControl<Slider>();
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 10);

    const auto values = Record(slider.OnValueChanged);
    // At 0.32 of the track the raw value is 10 + 0.32 * 10 = 13.2, which becomes 13. The handle
    // then moves to 0.3, where 13 belongs, and not to the point that was tapped.
    TapAt(PointIn(Find("Track"), {0.32f, 0.5f}));
    EXPECT_NEAR(PointIn(Find("Handle")).x, PointIn(Find("Track"), {0.3f, 0}).x, 0.01f);
    // The 15 goes unreported. It moves the value away from the minimum, so that -5, which is held
    // at 10, is a change and gets recorded.
    slider.SetValueWithoutNotify(15);
    slider.SetValue(-5);
    EXPECT_THAT(*values, ElementsAre(13, 10));
    // The drag ends at the right edge of the screen and far below the track, and the value still
    // stops at the maximum.
    Drag(PointIn(Find("Handle")), {539, 0});
    EXPECT_EQ(values->back(), 20);
}

TEST_F(ControlsTest, AScrollViewTakesOverADragFromAButtonAndHidesWhatIsOutside) {
    Show(
        R"({"name": "View", "template": "Ui/ScrollView", "components": [{"type": "RectTransform", "anchors": "Center", "size": 200}],
             "children": [{"name": "Content", "children": [{"name": "First", "template": "Ui/Button"},
               {"template": "Ui/Button"}, {"template": "Ui/Button"}, {"name": "Last", "template": "Ui/Button"}]}]})");
    Find<Button>("First").OnClick.Subscribe([] { ADD_FAILURE() << "A drag clicked."; });
    const RectTransform& content = Find<ScrollView>("View").Content();
    // The four buttons are 96 high and the view is 200, so the last one spans 288 to 384 from the
    // top and starts out hidden.
    EXPECT_FALSE(CanTap("Last"));

    // This canvas has no scaler, so 40 pixels of drag are 40 units of content. The press lands on
    // a button, which has to give it up to the view without a click.
    Drag(PointIn(Find("First")), PointIn(Find("First")) + Vector2(0, 40));
    EXPECT_NEAR(content.AnchoredPosition().y, 40, 0.1f);
    // The pointer is put over the view before the wheel turns.
    Input::InjectPointerMove({270, 480});
    Input::InjectScroll({0, -50});
    Step(2);
    // The content is 4 * 96 = 384 high, so it can move by 184 at most. The long scroll stops
    // exactly there.
    EXPECT_EQ(content.AnchoredPosition().y, 4 * 96 - 200);
    EXPECT_TRUE(CanTap("Last"));
}

TEST_F(ControlsTest, ADropdownOpensAtItsValueAndClosesOnAChoiceOrOutside) {
    auto& dropdown = ShowControl<Dropdown>();
    const auto values = Record(dropdown.OnValueChanged);
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i)
        options.push_back(std::to_string(i));
    dropdown.SetOptions(options);
    // The last of the 30 options is 29, so 99 is held at 29, and that is the value recorded.
    dropdown.SetValue(99);

    Tap("Control");
    // The list opens scrolled to its value near the end. Row 0 exists but lies outside the visible
    // part, while row 27 can be tapped without scrolling.
    EXPECT_FALSE(EventSystem::FindTapPoint(*dropdown.Row(0)));
    Tap(*dropdown.Row(27));
    EXPECT_EQ(dropdown.Row(27), nullptr);
    EXPECT_EQ(Find<Text>("Caption").GetText(), "27");

    Tap("Control");
    // A tap outside closes the list without a choice, so nothing is added to the recorded values.
    TapAt({2, 950});
    EXPECT_EQ(dropdown.Row(0), nullptr);
    EXPECT_THAT(*values, ElementsAre(29, 27));

    Tap("Control");
    // The list has to go when its dropdown is switched off while open, or it would stay on the
    // screen without an owner.
    dropdown.Owner().SetActive(false);
    Step();
    EXPECT_EQ(Scene::Current().Find("DropdownList"), nullptr);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    auto& field = ShowControl<InputField>();
    const auto ends = Record(field.OnEndEdit);
    // Typing before the field has the focus must leave no trace in the text checked below.
    Press("lost");
    Tap("Control");
    EXPECT_TRUE(Input::IsTextInputActive());
    // The caret steps over whole characters, although each Cyrillic letter takes two bytes. Left
    // and Backspace turn "мир" into "мр", "i" makes it "мiр", Home and Delete leave "iр",
    // Backspace at the start does nothing, and End and "!" give "iр!".
    for (const Keystroke& stroke : std::vector<Keystroke>{"мир", Key::Left, Key::Backspace, "i", Key::Home, Key::Delete,
                                                          Key::Backspace, Key::End, "!"})
        Press(stroke);
    EXPECT_EQ(Find<Text>("Text").GetText(), "iр!");
    EXPECT_FALSE(Find("Viewport/Placeholder").IsActiveSelf());

    // A tap elsewhere takes the focus away and ends the edit, which is the first value in ends.
    TapAt({2, 2});
    Press("lost");
    EXPECT_FALSE(Input::IsTextInputActive());

    field.SetTextWithoutNotify("");
    field.SetContentType(InputContentType::Decimal);
    field.Focus();
    // Characters that would not fit a decimal are dropped one by one: the "x", the second point
    // and the minus that is not in front. What stays is "-1.52".
    Press("-1x.5.-2");
    Press(Key::Enter);
    EXPECT_THAT(*ends, ElementsAre("iр!", "-1.52"));
}

TEST_F(ControlsTest, AColorPickerKeepsItsHueThroughBlackAndItsAlphaThroughDrags) {
    auto& picker = ShowControl<ColorPicker>();
    const auto colors = Record(picker.OnValueChanged);
    picker.SetCurrentColor({0, 0, 1, 0.5f});
    // Black has no hue of its own, so the picker has to remember the blue set before it. Setting
    // black a second time changes nothing and raises no event.
    picker.SetCurrentColor({0, 0, 0, 0.5f});
    picker.SetCurrentColor({0, 0, 0, 0.5f});
    EXPECT_EQ(colors->size(), 2U);

    // The drag ends past the upper right corner, where saturation and brightness are full. Only a
    // remembered hue can give pure blue there.
    Drag(PointIn(picker.Owner()), {539, 959});
    EXPECT_LT(glm::distance(colors->back().ToVector(), Vector4(0, 0, 1, 0.5f)), 1e-3f);
    // Near the lower edge the picker chooses the hue. A third of the way along is 120 degrees,
    // which is green, and the alpha of 0.5 stays as it was set.
    TapAt(PointIn(picker.Owner(), {1.0f / 3, 0.05f}));
    EXPECT_LT(glm::distance(colors->back().ToVector(), Vector4(0, 1, 0, 0.5f)), 1e-3f);
}

} // namespace
} // namespace brisklane::tests
