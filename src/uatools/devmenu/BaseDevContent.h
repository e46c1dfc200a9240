/*
 * Declares the content of a developer menu as an owned list of rows that can only grow. Rows are
 * appended with the chained builders, read back through Widgets, or looked up by name with
 * GetWidget. OptionalDevContent adds a common set of rows and leaves their effects to its
 * subclasses, while TestCanvas adds a single one.
 */
#pragma once

#include "uatools/devmenu/Widgets.h"

namespace brisklane::uatools::devmenu {

/// What a developer menu shows: a list of rows, built with chained calls, that starts with the transparency slider.
class BaseDevContent : public Trackable {
public:
    using Texts = std::vector<std::string>;

    BaseDevContent();
    // Callbacks and subscriptions are bound to the address of this object, so a copy would carry
    // callbacks that still point at the source. Declaring this also rules out an implicit move.
    BaseDevContent(const BaseDevContent&) = delete;

    static Event<float>& OnChangeMenuOpacity();
    static Event<bool>& OnChangeDebugButtonVisibility();

    // The list is read-only, but the widgets behind its pointers can still be changed.
    [[nodiscard]] const std::vector<std::unique_ptr<Widget>>& Widgets() const { return widgets; }

    /// A component of the UI object of the first row of that name; null while there is none.
    template <class T>
    [[nodiscard]] T* GetWidget(const std::optional<std::string>& widgetInstanceName) const {
        const SceneObject* object = FindWidgetObject(widgetInstanceName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    BaseDevContent& AddButtonWidget(std::string label, std::string text, Action<> onClick);
    BaseDevContent& AddColorWidget(std::string label, Color currentColor, Action<Color> onChange);
    BaseDevContent& AddDropdownWidget(std::string label, Texts options, Action<int> onChange, int selected = 0,
                                      std::optional<std::string> widgetName = {});
    BaseDevContent& AddRadiobuttonsWidget(std::string label, Texts options, Action<int> onChange, int selected = 0);
    BaseDevContent& AddColorSchemeWidget(Action<Color, int> onChange = {});
    BaseDevContent& AddStaticCameraPresetsWidget();
    BaseDevContent& AddInputWidget(std::string label, Action<const std::string&> setValue);
    BaseDevContent& AddInputWidget(std::string label, std::string defaultValue, Action<const std::string&> setValue);
    BaseDevContent& AddInputIntWidget(std::string label, Action<int> setValue);
    BaseDevContent& AddInputIntWidget(std::string label, int defaultValue, Action<int> setValue);
    BaseDevContent& AddInputFloatWidget(std::string label, Action<float> setValue);
    BaseDevContent& AddInputFloatWidget(std::string label, float defaultValue, Action<float> setValue);
    // The callback's type picks the overload: it receives the item's text, its index, or both.
    BaseDevContent& AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                    Action<const std::string&> onValueChange);
    BaseDevContent& AddSwitchWidget(std::string label, Texts items, int currentIndex, Action<int> onIndexChange);
    BaseDevContent& AddSwitchWidget(std::string label, Texts items, int currentIndex,
                                    Action<int, const std::string&> onChange);
    BaseDevContent& AddTumblerWidget(std::string label, bool isOn, Action<bool> onChange);
    BaseDevContent& AddSeparator(std::string label);
    BaseDevContent& AddSlider(std::string label, float value, float minValue, float maxValue, Action<float> onChange);

protected:
    virtual void DevMenuSettings_OnOutlineColorChanged();
    virtual void ChangeMenuOpacity(float value);
    // The constructor has already subscribed this, so a derived class only needs to override it.
    virtual void DevCanvas_OnDevContentEnable(bool /*isShowing*/) {}

    // Returns the base type, so a chain cannot go on with builders that only a derived class has.
    template <std::derived_from<Widget> T, class... Args>
    BaseDevContent& Add(Args&&... args) {
        widgets.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *this;
    }

private:
    SwitchWidget& AddSwitch(std::string label, Texts items, int currentIndex);
    [[nodiscard]] SceneObject* FindWidgetObject(const std::optional<std::string>& widgetInstanceName) const;

    // Rows in the order they were added. The content owns them, and their addresses stay the same
    // when the vector grows.
    std::vector<std::unique_ptr<Widget>> widgets;
};

/// A content with the rows that most games want. A derived class's own rows follow under "Game settings".
class OptionalDevContent : public BaseDevContent {
public:
    OptionalDevContent(Texts backgrounds, int currentIndex, Color currentColor);

protected:
    // The constructor only binds these four to its rows and calls none of them itself, as the
    // derived part does not exist yet.
    virtual void OnUnlockAll() = 0;
    virtual void OnChangeUIUX(bool isActive) = 0;
    virtual void OnChangeBackground(const std::string& backgroundName) = 0;
    virtual void OnChangeBackgroundColor(Color backgroundColor) = 0;
};

/// The content of the colour schemes' test scene.
class TestCanvas final : public BaseDevContent {
public:
    // The callback is left at its empty default, so the content has the slider and one colour
    // scheme row.
    TestCanvas() { AddColorSchemeWidget(); }
};

} // namespace brisklane::uatools::devmenu
