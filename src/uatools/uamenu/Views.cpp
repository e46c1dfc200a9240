/*
 * Ties the controls of each view to its model, in both directions. `ViewOf::Init` calls `Connect`
 * once, to subscribe to the controls, and then has `Refresh` write the model's values into them.
 * After that, input goes from a control's event to a setter of the model, and the setter comes
 * back through `Show` to `Refresh`. `Refresh` must therefore raise nothing, or showing a value
 * would count as new input.
 */
#include "uatools/uamenu/Views.h"

#include "base/Text.h"
#include "engine/resources/Asset.h"
#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

void ButtonView::Describe(TypeBuilder<ButtonView>& type) {
    type.Base<WidgetView>()
        .Field("buttonText", &ButtonView::buttonText, Required())
        .Field("button", &ButtonView::button, Required());
}

void ButtonView::Connect() {
    button->OnClick.Subscribe(this, [this] { model->onClick(); });
}

void TumblerView::Describe(TypeBuilder<TumblerView>& type) {
    type.Base<WidgetView>()
        .Field("onIndicator", &TumblerView::onIndicator, Required())
        .Field("offIndicator", &TumblerView::offIndicator, Required())
        .Field("button", &TumblerView::button, Required());
}

// The click leaves the indicators alone. With the model at true it sets false, and the model's
// `Show` then leads through `Refresh` to `SetState(false)`.
void TumblerView::Connect() {
    button->OnClick.Subscribe(this, [this] { model->SetValue(!model->Value()); });
}

void TumblerView::SetState(bool state) {
    onIndicator->SetActive(state);
    offIndicator->SetActive(!state);
}

void SliderView::Describe(TypeBuilder<SliderView>& type) {
    type.Base<WidgetView>()
        .Field("currentValue", &SliderView::currentValue, Required())
        .Field("slider", &SliderView::slider, Required());
}

void SliderView::Connect() {
    slider->OnValueChanged.Subscribe(this, &SliderView::OnSliderChanged);
}

// The bounds go in before the value, so that the value is measured against the new range and not
// the old one. The text is taken from the slider and not from the model, so it tells what the
// control really holds, with up to three decimals: 0.12345 reads as 0.123.
void SliderView::Refresh() {
    isRefreshing = true;
    slider->SetMinValue(model->Min());
    slider->SetMaxValue(model->Max());
    slider->SetWholeNumbers(model->WholeNumbers());
    slider->SetValue(model->Value());
    isRefreshing = false;
    currentValue->SetText(Format("{0:0.###}", slider->Value()));
}

// While `Refresh` is setting bounds, the slider may report values that belong to a half-updated
// range, and these must not reach the model. A report that is nearly equal to the model's value
// only redraws, which puts the slider back on the exact value and raises no callback.
void SliderView::OnSliderChanged(float value) {
    if (isRefreshing)
        return;
    if (Approximately(value, model->Value()))
        Refresh();
    else
        model->SetValue(value);
}

void DropdownView::Describe(TypeBuilder<DropdownView>& type) {
    type.Base<WidgetView>().Field("dropdown", &DropdownView::dropdown, Required());
}

void DropdownView::Connect() {
    // For a value outside the options the control shows the nearest one, and picking that must count too.
    dropdown->OnPicked.Subscribe(model, &DropdownModel::SetValue);
}

// Leaves the control's list untouched when the texts are the same, since `Refresh` comes here
// after every change of the value.
void DropdownView::SetOptions(const Texts& options) {
    if (dropdown->Options() != options)
        dropdown->SetOptions(options);
}

// The options must come first: when a list grows from two options to five, index 3 exists only in
// the new one.
void DropdownView::Refresh() {
    SetOptions(model->Options());
    dropdown->SetValueWithoutNotify(model->Value());
}

void RadioView::Describe(TypeBuilder<RadioView>& type) {
    type.Base<WidgetView>().Field("toggles", &RadioView::toggles, Required());
}

void RadioView::Connect() {
    toggles->OnSelected.Subscribe(model, &RadioModel::SetValue);
}

// As in the drop-down list, the options go in before the index that refers to them.
void RadioView::Refresh() {
    toggles->SetOptions(model->Options());
    toggles->SetToggleOn(model->Value());
}

void SwitchView::Describe(TypeBuilder<SwitchView>& type) {
    type.Base<WidgetView>()
        .Field("value", &SwitchView::value, Required())
        .Field("leftButton", &SwitchView::leftButton, Required())
        .Field("rightButton", &SwitchView::rightButton, Required());
}

// No range is checked here. From index 0 the left button passes -1, and `SwitchModel::SetValue`
// decides what becomes of it.
void SwitchView::Connect() {
    leftButton->OnClick.Subscribe(this, [this] { model->SetValue(model->Value() - 1); });
    rightButton->OnClick.Subscribe(this, [this] { model->SetValue(model->Value() + 1); });
}

void InputView::Describe(TypeBuilder<InputView>& type) {
    type.Base<WidgetView>()
        .Field("inputField", &InputView::inputField, Required())
        .Field("placeholder", &InputView::placeholder, Required());
}

// `ITextualModel` is a separate interface of the same object, hence the cast across. For a model
// without it the view lets go of `model`, so `ShowIfKept` finds no match and `Refresh` never runs
// with a null `textual`.
void InputView::Connect() {
    textual = dynamic_cast<ITextualModel*>(model.get());
    if (!textual)
        return model.reset();
    // A model that names no content type leaves the one set in the template.
    inputField->SetContentType(textual->ContentType().value_or(inputField->ContentType()));
    inputField->OnEndEdit.Subscribe(this, [this](const std::string& text) { textual->SetFromText(text); });
}

void InputView::Refresh() {
    placeholder->SetText(textual->Placeholder());
    inputField->SetTextWithoutNotify(textual->ToText());
}

void ColorView::Describe(TypeBuilder<ColorView>& type) {
    DescribeEditor(type)
        .Field("colorPicker", &ColorView::colorPicker, Required())
        .Field("alphaSlider", &ColorView::alphaSlider, Required())
        .Field("revertButton", &ColorView::revertButton, Required())
        .Field("swatch", &ColorView::swatch, Required());
}

// The alpha slider reports to the picker and not to the model, so that the picker holds the whole
// colour and its event is what carries edits on. The slider gets its starting value before
// anything listens to it. `IsCollapsed` is read here only, for the editor's first state.
void ColorView::Connect() {
    alphaSlider->SetValueWithoutNotify(model->Value().a);
    alphaSlider->OnValueChanged.Subscribe(colorPicker.Get(), &ColorPicker::SetCurrentAlpha);
    colorPicker->OnValueChanged.Subscribe(model, &ColorModel::SetValue);
    revertButton->OnClick.Subscribe(this, &ColorView::RevertColor);
    ConnectEditor(!model->IsCollapsed());
}

void ColorView::Refresh() {
    // Handing the picker its own colour back would round the hue under the finger.
    if (colorPicker->CurrentColor() != model->Value())
        colorPicker->SetCurrentColorWithoutNotify(model->Value());
    swatch->SetColor(model->Value());
}

// The other methods index both lists by component without checking, and `OnDrag` divides by
// `dragStep`, so a template that breaks these rules is refused here. A `Vector3` needs exactly
// three fields and three captions.
template <class Vector>
void VectorView<Vector>::OnLoaded() {
    if (std::ssize(inputFields) != Vector::length() || std::ssize(captions) != Vector::length() || dragStep <= 0)
        throw ContentError("it needs a field and a caption for each component, and a dragStep above 0");
}

// Each caption's handler captures its own `axis` by value, because the loop variable is gone by
// the time of a drag. The fields need no axis, as the end of an edit in one of them reads them
// all.
template <class Vector>
void VectorView<Vector>::Connect() {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        inputFields[axis]->OnEndEdit.Subscribe(this, [this](const std::string&) { OnFieldsValuesChanged(); });
        captions[axis]->Dragged.Subscribe(this, [this, axis](const PointerEvent& drag) { OnDrag(axis, drag.delta.x); });
    }
    resetButton->OnClick.Subscribe(this, &VectorView::DropToDefault);
}

template <class Vector>
void VectorView<Vector>::SetFieldsValues(const Vector& vector) {
    for (int axis = 0; axis < Vector::length(); ++axis)
        inputFields[axis]->SetTextWithoutNotify(fmt::to_string(vector[axis]));
}

// All or nothing: with "1", "abc" and "3" in the fields it returns at the second, and the model
// keeps its old vector. `typed` is used only once every component has been assigned.
template <class Vector>
void VectorView<Vector>::OnFieldsValuesChanged() {
    Vector typed;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const auto number = ParseFinite(inputFields[axis]->GetText());
        if (!number)
            return;
        typed[axis] = *number;
    }
    this->model->SetValue(typed);
}

// With the default multiplier 0.5 and step 1, and nothing left over, a drag of 5 pixels gives 2.5:
// the component grows by 2 and 0.5 is kept. One more pixel makes that 1.0, which is another step.
// `trunc` rounds towards zero, so -5 pixels mirror this with -2 and -0.5. Without the kept
// remainder, slow drags would never add up to a step.
template <class Vector>
void VectorView<Vector>::OnDrag(int axis, float pixels) {
    const float dragged = currentDrag[axis] + pixels * dragMultiplier;
    const float wholeSteps = std::trunc(dragged / dragStep) * dragStep;
    currentDrag[axis] = dragged - wholeSteps;
    Vector vector = this->model->Value();
    vector[axis] += wholeSteps;
    this->model->SetValue(vector);
}

// The bodies of the template are visible in this file only, so another vector type needs a line
// here and its `extern` twin in the header.
template class VectorView<Vector2>;
template class VectorView<Vector3>;

void TransformView::Describe(TypeBuilder<TransformView>& type) {
    DescribeEditor(type)
        .Field("positionView", &TransformView::positionView, Required())
        .Field("rotationView", &TransformView::rotationView, Required())
        .Field("scaleView", &TransformView::scaleView, Required());
}

// Gives each of the three inner views a model of its own and forwards its changes to a setter of
// the `TransformModel`. That setter leads back through `Refresh` to the part, which by then holds
// the same value, so the round ends there.
void TransformView::Connect() {
    const auto bind = [&](Vector3View& view, const char* caption, Vector3 value, void (TransformModel::*set)(Vector3)) {
        auto part = MakeModel<Vector3Model>(caption);
        // Set before `onChange` and before `Bind`, so the starting value is only stored and is not
        // reported as an edit.
        part->SetValue(value);
        part->onChange = {model, set};
        view.Bind(part);
        return part;
    };
    positionModel =
        bind(*positionView, Labels::LocalPosition, model->LocalPosition(), &TransformModel::SetLocalPosition);
    rotationModel =
        bind(*rotationView, Labels::LocalRotation, model->LocalRotation(), &TransformModel::SetLocalRotation);
    scaleModel = bind(*scaleView, Labels::LocalScale, model->LocalScale(), &TransformModel::SetLocalScale);
    // The reset button of the scale must lead to 1 on each axis.
    scaleModel->SetDefaultValue(Vector3(1));
    ConnectEditor(false);
}

// Needs all three part models, which `Connect` makes; `Init` calls that first.
void TransformView::Refresh() {
    SetPosition(model->LocalPosition());
    SetRotation(model->LocalRotation());
    SetScale(model->LocalScale());
}

void CameraUtilitiesView::Describe(TypeBuilder<CameraUtilitiesView>& type) {
    type.Base<WidgetView>().Field("tools", &CameraUtilitiesView::tools, Required());
}

} // namespace brisklane::uatools::uamenu
