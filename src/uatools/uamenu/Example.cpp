/*
 * Fills the menu with sample widgets that log their changes, and has two components that keep
 * objects in the scene moving. `OnStart` turns storage on, makes the tabs and then adds the
 * widgets. The helpers choose a tab mostly by moving the menu's default index, so the order of
 * their calls decides where a widget lands. Small templates build the models, set their values and
 * attach the logging.
 */
#include "uatools/uamenu/Example.h"

#include "base/Text.h"
#include "engine/math/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "uatools/uamenu/AbTestWidget.h"
#include "uatools/uamenu/ColorSchemeWidget.h"

#include <glm/gtc/constants.hpp>

namespace brisklane::uatools::uamenu {

namespace {

constexpr Color Blue{0, 0, 1};
constexpr Color Cyan{0, 1, 1};

// Writes a colour with three decimals, a vector as its components in brackets, and anything else
// through `Format`. The vector case reads `T::length()` values in a row starting at `x`, so
// `Vector3(1, 0, 0)` gives "(1, 0, 0)". A type that has `length()` must store its components like
// that.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, Color>)
        return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
    else if constexpr (requires { T::length(); })
        return fmt::format("({})", fmt::join(&value.x, &value.x + T::length(), ", "));
    else
        return Format("{0}", value);
}

template <class Model, class T>
std::shared_ptr<Model> MakeWithValue(const char* label, T value) {
    auto model = MakeModel<Model>(label);
    model->SetValue(value);
    return model;
}

// The value is set before the callback is attached and so is not logged, while a differing value
// restored by `AddWidget` is. The callbacks keep `prefix` as a bare pointer, so it must outlive
// the model, as a string literal does.
template <class Model, class T>
std::shared_ptr<Model> MakeLogging(const char* label, T value, const char* prefix) {
    auto model = MakeWithValue<Model>(label, value);
    // Choice models report an index and its text, the others a single value. The prefix "Radio
    // Field " with index 2 and text "OPT3" logs "Radio Field 2: OPT3".
    if constexpr (std::derived_from<Model, ChoiceModel>)
        model->onChange = [prefix](int index, const std::string& text) {
            Log::Info(fmt::format("{}{}: {}", prefix, index, text));
        };
    else
        model->onChange = [prefix](const auto& changed) { Log::Info(prefix + ToText(changed)); };
    return model;
}

template <class Model>
std::shared_ptr<Model> WithOptions(std::shared_ptr<Model> model, Texts options) {
    model->SetOptions(std::move(options));
    return model;
}

template <class Model>
std::shared_ptr<Model> WithPlaceholder(std::shared_ptr<Model> model, const char* placeholder) {
    model->SetPlaceholder(placeholder);
    return model;
}

/// Gives the colour model back.
void AddControls(DevContent& menu) {
    menu.SetDefaultTabIndex(1);
    menu.AddWidget(MakeModel<SeparatorModel>("FIRST TAB"));
    menu.AddWidget(MakeLogging<ColorModel>("My Color", Blue, "Color: "));
    const auto button = MakeModel<ButtonModel>("Some Button");
    button->SetButton("Click Me");
    button->onClick = [] { Log::Info("Button click"); };
    menu.AddWidget(button);
    const auto dropdown = MakeLogging<DropdownModel>("My Dropdown", 0, "Dropdown Field ");
    menu.AddWidget(WithOptions(dropdown, {"Option1", "Option2", "Option3"}));
    // Replaces the options once the widget is in the menu, so the view has to follow a change made
    // later.
    dropdown->SetOptions({"New Option 1", "New option 2", "New Option 3", "New Option 4"});

    const Texts options{"Option 1", "Option 2", "OPT3", "Foooooooooo"};
    // From here widgets without an index go to tab 2. Those given 1 still go to tab 1, which is
    // how the separators, slider, switch and tumbler end up there.
    menu.SetDefaultTabIndex(2);
    menu.AddWidget(MakeModel<SeparatorModel>("SECOND TAB"), 1);
    menu.AddWidget(WithPlaceholder(MakeLogging<FloatInputModel>("Some Float", 125.5f, "Float field "), "37.5"));
    menu.AddWidget(WithPlaceholder(MakeLogging<IntInputModel>("Some Int", 12, "Int field "), "33"));
    menu.AddWidget(WithPlaceholder(MakeLogging<InputModel>("Some Text", "Default", "Field "), "Enter text..."));
    menu.AddWidget(WithOptions(MakeLogging<RadioModel>("Some Radio", 1, "Radio Field "), options));

    menu.AddWidget(MakeModel<SeparatorModel>("SECOND DIVIDER"), 1);
    const auto slider = MakeLogging<SliderModel>("Some Slider", 1.0f, "Slider Field ");
    slider->SetMin(12);
    slider->SetMax(25);
    menu.AddWidget(slider, 1);
    menu.AddWidget(WithOptions(MakeLogging<SwitchModel>("Some Switch", 1, "Switch Field "), options), 1);
    menu.AddWidget(MakeLogging<TumblerModel>("Some Tumbler", false, "Tumbler Field "), 1);
}

void AddVectors(DevContent& menu, Transform& edited) {
    menu.SetDefaultTabIndex(3);
    menu.AddWidget(MakeLogging<Vector2Model>("Vector 2", Vector2(0, -1), "Vector2 Field "));
    menu.AddWidget(MakeLogging<Vector3Model>("Vector 3", Vector3(1, 0, 0), "Vector3 Field "));
    const auto transform = MakeModel<TransformModel>("Transformation");
    transform->SetTransform(edited);
    transform->onChange = [] { Log::Info("Transform Changed"); };
    menu.AddWidget(transform);
}

} // namespace

void TestDevContent::Describe(TypeBuilder<TestDevContent>& type) {
    type.Field("objectToTransform", &TestDevContent::objectToTransform, Required());
}

void TestDevContent::OnStart() {
    // Loading goes through `DevContent::Instance`, so this call also creates the menu.
    DevContent::SetIsSerializationEnabled(true);
    DevContent& menu = DevContent::Instance();
    // Makes tabs 0 to 4. The helpers below use these indexes, so the tabs must exist first.
    for (const TabIcon icon : {TabIcon::Gear, TabIcon::General, TabIcon::Dice, TabIcon::Flask, TabIcon::Wrench})
        menu.Tabs().AddTab(icon);

    // The default index is still 0, so this and the next two widgets land in the first tab.
    menu.AddTransparencySlider();
    menu.AddWidget(std::make_shared<AbTestModel>());
    menu.AddWidget(std::make_shared<ColorSchemeModel>());
    AddControls(menu);
    AddVectors(menu, *objectToTransform);
    AddGroups();
}

void TestDevContent::AddGroups() {
    DevContent::Instance().SetDefaultTabIndex(4);
    const auto group = DevContent::Instance().AddWidget(MakeModel<WidgetGroupModel>("Test Group"));
    group->AddWidget(MakeWithValue<InputModel>("Input in group", "I'm value"));
    group->AddWidget(WithOptions(MakeModel<DropdownModel>("Selector"), {"Opt 1", "Opt 2", "Opt 3"}));
    const auto groupColor = MakeModel<ColorModel>("Color in group");
    groupColor->SetDefaultColor(Blue);
    group->AddWidget(groupColor);

    // Nothing asks for this one's value later, so a local is enough. `nullableColor` is a member
    // because its callback reads it.
    const NullableWidget nullableInput("Nullable input", false, MakeWithValue<InputModel>("", "Some default value"));

    const auto color = std::make_shared<ColorModel>();
    color->SetDefaultColor(Cyan);
    color->SetIsCollapsed(false);
    nullableColor.emplace("Nullable color", true, color, Action<>(this, &TestDevContent::LogNullableColor));
}

// The callback brings no value, so the colour is fetched from the widget. "null" is logged when
// there is no model to read.
void TestDevContent::LogNullableColor() const {
    // A restored colour is reported while `nullableColor` is still being made.
    const ColorModel* color = nullableColor ? nullableColor->TryGetWidget() : nullptr;
    Log::Info("Nullable color: " + (color ? ToText(color->Value()) : "null"));
}

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Field("speed", &Rotator::speed);
}

// Scaling by the frame's time makes the speed independent of the frame rate: 90 over a frame of
// 0.02 s turns by 1.8. The step is multiplied on the right, so it turns about the object's own
// axes. Normalizing keeps rounding errors from building up over many frames.
void Rotator::OnUpdate() {
    GetTransform().SetLocalRotation(
        glm::normalize(GetTransform().LocalRotation() * FromEuler(speed * Time::DeltaTime())));
}

void TrailMover::Describe(TypeBuilder<TrailMover>& type) {
    type.Field("delay", &TrailMover::delay).Field("radius", &TrailMover::radius);
}

// Has no end of its own: it jumps to a random point, waits `delay` seconds and starts again.
Task<> TrailMover::Move() {
    for (;;) {
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        // The root spreads the points evenly over the disc. With radius 2, a random 0.25 gives
        // distance 1, so a quarter of the jumps fall within half the radius, which is a quarter of
        // the area. Without the root they would crowd the centre.
        const float distance = radius * std::sqrt(Random::Value());
        // The disc lies around the origin at z = 0, wherever the object stood before.
        GetTransform().SetPosition({distance * std::cos(angle), distance * std::sin(angle), 0});
        co_await WaitSeconds(delay);
    }
}

} // namespace brisklane::uatools::uamenu
