/*
 * Offers one call per kind of widget: each makes a model, fills it in, attaches the caller's
 * callback if it takes one, and passes the model to devContent with the tab index. What AddWidget
 * returns goes back to the caller, who can go on changing the widget through it. Radio buttons and
 * switches are made as dropdowns here, so they share DropdownModel and its rules for the index.
 */
#include "uatools/uamenu/V1Bridge.h"

namespace brisklane::uatools::uamenu {

namespace {

// Sets the value before it attaches the callback, so the starting value is not reported to the
// caller as a change. T is deduced apart from the model's own value type, which lets a caller pass
// a literal such as "" for a string.
template <class Model, class T, class Callback>
std::shared_ptr<Model> MakeValueModel(std::string label, T value, Callback onChange) {
    auto model = MakeModel<Model>(std::move(label));
    model->SetValue(std::move(value));
    model->onChange = std::move(onChange);
    return model;
}

} // namespace

std::shared_ptr<ButtonModel> V1Bridge::AddButtonWidget(std::string label, std::string text, Action<> callback,
                                                       int tabIndex) {
    const auto model = MakeModel<ButtonModel>(std::move(label));
    model->SetButton(std::move(text));
    model->onClick = std::move(callback);
    return devContent->AddWidget(model, tabIndex);
}

// Sets only the current colour. The one that the revert button goes back to stays Color::Clear()
// until the caller sets it on the returned model.
std::shared_ptr<ColorModel> V1Bridge::AddColorWidget(std::string label, Color currentColor, Action<Color> onChange,
                                                     int tabIndex) {
    return devContent->AddWidget(MakeValueModel<ColorModel>(std::move(label), currentColor, std::move(onChange)),
                                 tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddDropdownWidget(std::string label, Texts options, Action<int> onChange,
                                                           int selected, int tabIndex) {
    // The callback takes the index alone, so onChange, which also passes the text, is left empty
    // and onIndexChange is used below. The index may precede the options because a dropdown keeps
    // it unchecked: 2 is stored as 2 while the list is still empty.
    const auto model = MakeValueModel<DropdownModel>(std::move(label), selected, nullptr);
    model->SetOptions(std::move(options));
    model->onIndexChange = std::move(onChange);
    return devContent->AddWidget(model, tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddRadiobuttonsWidget(std::string label, Texts options, Action<int> onChange,
                                                               int selected, int tabIndex) {
    return AddDropdownWidget(std::move(label), std::move(options), std::move(onChange), selected, tabIndex);
}

std::shared_ptr<ColorSchemeModel> V1Bridge::AddColorSchemeWidget(int tabIndex) {
    return devContent->AddWidget(std::make_shared<ColorSchemeModel>(), tabIndex);
}

std::shared_ptr<InputModel> V1Bridge::AddInputWidget(std::string label, Action<const std::string&> setValue,
                                                     int tabIndex) {
    return devContent->AddWidget(MakeValueModel<InputModel>(std::move(label), "", std::move(setValue)), tabIndex);
}

std::shared_ptr<IntInputModel> V1Bridge::AddInputIntWidget(std::string label, Action<int> setValue, int tabIndex) {
    return devContent->AddWidget(MakeValueModel<IntInputModel>(std::move(label), 0, std::move(setValue)), tabIndex);
}

std::shared_ptr<FloatInputModel> V1Bridge::AddInputFloatWidget(std::string label, Action<float> setValue,
                                                               int tabIndex) {
    return devContent->AddWidget(MakeValueModel<FloatInputModel>(std::move(label), 0.0f, std::move(setValue)),
                                 tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                         Action<const std::string&> onValueChange, int tabIndex) {
    // The lambda takes an index and a text, which leads to the overload with the two-argument
    // callback and not back to this one. It drops the index and passes on the text.
    return AddSwitchWidget(
        std::move(label), std::move(items), currentIndex,
        [onValueChange = std::move(onValueChange)](int, const std::string& text) { onValueChange(text); }, tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                         Action<int> onIndexChange, int tabIndex) {
    return AddDropdownWidget(std::move(label), std::move(items), std::move(onIndexChange), currentIndex, tabIndex);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                         Action<int, const std::string&> onChange, int tabIndex) {
    // Here the callback fits onChange, so the helper can attach it directly. The index does not
    // wrap as in a SwitchModel: with three items, a later SetValue(3) stores 3 and raises nothing.
    const auto model = MakeValueModel<DropdownModel>(std::move(label), currentIndex, std::move(onChange));
    model->SetOptions(std::move(items));
    return devContent->AddWidget(model, tabIndex);
}

std::shared_ptr<TumblerModel> V1Bridge::AddTumblerWidget(std::string label, bool isOn, Action<bool> onChange,
                                                         int tabIndex) {
    return devContent->AddWidget(MakeValueModel<TumblerModel>(std::move(label), isOn, std::move(onChange)), tabIndex);
}

std::shared_ptr<SeparatorModel> V1Bridge::AddSeparator(std::string label, int tabIndex) {
    return devContent->AddWidget(MakeModel<SeparatorModel>(std::move(label)), tabIndex);
}

std::shared_ptr<SliderModel> V1Bridge::AddSlider(std::string label, float value, float minValue, float maxValue,
                                                 Action<float> onChange, int tabIndex) {
    // The value is set while the range is still the default 0 to 1. That is harmless because the
    // model keeps a value outside its range: 50 for a slider from 0 to 100 is still 50 once the
    // limits below are in place.
    const auto model = MakeValueModel<SliderModel>(std::move(label), value, std::move(onChange));
    model->SetMax(maxValue);
    model->SetMin(minValue);
    return devContent->AddWidget(model, tabIndex);
}

} // namespace brisklane::uatools::uamenu
