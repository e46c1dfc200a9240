/*
 * Offers Add calls that take what a widget starts with, such as a label, a value and a callback,
 * and hand back the shared model behind it. A caller can keep that model to read or set the value
 * later. The class holds no widget state of its own, only a handle to the `DevContent` of the
 * menu.
 */
#pragma once

#include "uatools/uamenu/ColorSchemeWidget.h"
#include "uatools/uamenu/DevContent.h"

namespace brisklane::uatools::uamenu {

/// Fills this menu through the builder calls of `devmenu::BaseDevContent`, which here give the new model. Radio buttons
/// and switches become drop-down lists.
class V1Bridge {
public:
    // The only virtual function here: a derived object may be deleted through a `V1Bridge`
    // pointer, but the Add calls can only be hidden by a derived class, not overridden.
    virtual ~V1Bridge() = default;

    std::shared_ptr<ButtonModel> AddButtonWidget(std::string label, std::string text, Action<> callback,
                                                 int tabIndex = -1);
    std::shared_ptr<ColorModel> AddColorWidget(std::string label, Color currentColor, Action<Color> onChange,
                                               int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddDropdownWidget(std::string label, Texts options, Action<int> onChange,
                                                     int selected = 0, int tabIndex = -1);
    // The result is a `DropdownModel`, not a `RadioModel`, so code that keeps it must use the
    // former type.
    std::shared_ptr<DropdownModel> AddRadiobuttonsWidget(std::string label, Texts options, Action<int> onChange,
                                                         int selected = 0, int tabIndex = -1);
    std::shared_ptr<ColorSchemeModel> AddColorSchemeWidget(int tabIndex = -1);
    /// Adds nothing.
    void AddStaticCameraPresetsWidget() {}
    std::shared_ptr<InputModel> AddInputWidget(std::string label, Action<const std::string&> setValue,
                                               int tabIndex = -1);
    std::shared_ptr<IntInputModel> AddInputIntWidget(std::string label, Action<int> setValue, int tabIndex = -1);
    std::shared_ptr<FloatInputModel> AddInputFloatWidget(std::string label, Action<float> setValue, int tabIndex = -1);
    // The type of the callback alone picks among the three overloads: the option's text, its
    // index, or both. A bare `{}` in its place fits all three and does not compile.
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                   Action<const std::string&> onValueChange, int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                   Action<int> onIndexChange, int tabIndex = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                                   Action<int, const std::string&> onChange, int tabIndex = -1);
    std::shared_ptr<TumblerModel> AddTumblerWidget(std::string label, bool isOn, Action<bool> onChange,
                                                   int tabIndex = -1);
    std::shared_ptr<SeparatorModel> AddSeparator(std::string label, int tabIndex = -1);
    std::shared_ptr<SliderModel> AddSlider(std::string label, float value, float minValue, float maxValue,
                                           Action<float> onChange, int tabIndex = -1);

protected:
    // Obtained once, as the bridge is constructed, so `DevContent::Instance()` must be usable by
    // then.
    Handle<DevContent> devContent = DevContent::Instance();
};

} // namespace brisklane::uatools::uamenu
