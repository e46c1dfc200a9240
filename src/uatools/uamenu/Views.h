/*
 * Declares the views that show the menu's models, most of them one per kind of model. Each derives
 * from `ViewOf`, which keeps the model and calls the private `Connect` and `Refresh`; the camera
 * tools alone derive straight from `WidgetView`. `Describe` lists the fields that a template fills
 * in, and `Required()` marks those that the code uses without a check. Views with a foldable
 * editor share `ExpandableView`, and those for vectors share `VectorView`, which `TransformView`
 * in turn uses three times.
 */
#pragma once

#include "engine/ui/ColorPicker.h"
#include "uatools/devmenu/MenuControls.h"
#include "uatools/devmenu/UICameraUtilsWidget.h"
#include "uatools/uamenu/Models.h"

namespace brisklane::uatools::uamenu {

// Has only a label, which `ViewOf` itself fills in, so the empty `Connect` and `Refresh` of the
// base are enough.
class SeparatorView final : public ViewOf<SeparatorModel> {
public:
    static void Describe(TypeBuilder<SeparatorView>& type) { type.Base<WidgetView>(); }
};

class ButtonView final : public ViewOf<ButtonModel> {
public:
    static void Describe(TypeBuilder<ButtonView>& type);

private:
    void Connect() override;
    void Refresh() override { buttonText->SetText(model->Button()); }

    Handle<Text> buttonText;
    Handle<Button> button;
};

class TumblerView final : public ViewOf<TumblerModel> {
public:
    static void Describe(TypeBuilder<TumblerView>& type);

    // Switches the two indicators, of which exactly one is active afterwards. The model is not
    // told.
    void SetState(bool state);

private:
    void Connect() override;
    void Refresh() override { SetState(model->Value()); }

    Handle<SceneObject> onIndicator;
    Handle<SceneObject> offIndicator;
    Handle<Button> button;
};

class SliderView final : public ViewOf<SliderModel> {
public:
    static void Describe(TypeBuilder<SliderView>& type);

private:
    void Connect() override;
    void Refresh() override;
    void OnSliderChanged(float value);

    Handle<Text> currentValue;
    Handle<Slider> slider;
    /// A slider's bounds have no silent setters.
    bool isRefreshing = false;
};

class DropdownView final : public ViewOf<DropdownModel> {
public:
    static void Describe(TypeBuilder<DropdownView>& type);

    /// Keeps the selected index, within the new options.
    void SetOptions(const Texts& options);

private:
    void Connect() override;
    void Refresh() override;

    Handle<Dropdown> dropdown;
};

class RadioView final : public ViewOf<RadioModel> {
public:
    static void Describe(TypeBuilder<RadioView>& type);

private:
    void Connect() override;
    void Refresh() override;

    Handle<devmenu::RadioButtons> toggles;
};

class SwitchView final : public ViewOf<SwitchModel> {
public:
    static void Describe(TypeBuilder<SwitchView>& type);

private:
    void Connect() override;
    // Shows a blank text when no option is chosen.
    void Refresh() override { value->SetText(model->ChosenOption().value_or("")); }

    Handle<Text> value;
    Handle<Button> leftButton;
    Handle<Button> rightButton;
};

/// Serves every model that is an `ITextualModel`.
class InputView final : public ViewOf<LabeledModel> {
public:
    static void Describe(TypeBuilder<InputView>& type);

private:
    void Connect() override;
    void Refresh() override;

    Handle<InputField> inputField;
    Handle<Text> placeholder;
    // Points into the object that `model` keeps alive, so it must not be used once `model` is
    // released.
    ITextualModel* textual = nullptr;
};

/// A view with an editor that a toggle shows and hides. The toggle leaves the model alone.
template <class Model>
class ExpandableView : public ViewOf<Model> {
public:
    // Also the handler of the toggle itself, so it sets the toggle silently to avoid calling
    // itself again. The minimum height changes along with the editor, to make the layout reserve
    // room for it or give the room back.
    void SetEditorState(bool state) {
        editorObject->SetActive(state);
        expandToggle->SetIsOnWithoutNotify(state);
        this->Owner().template RequireComponent<LayoutElement>().minHeight = state ? expandedHeight : initialHeight;
    }

protected:
    // The four fields are private to this class, so a derived view registers them through this
    // call. It covers `Base<WidgetView>()` too, and returns the builder for the view's own fields.
    template <class View>
    static TypeBuilder<View>& DescribeEditor(TypeBuilder<View>& type) {
        return type.template Base<WidgetView>()
            .Field("editorObject", &ExpandableView::editorObject, Required())
            .Field("expandToggle", &ExpandableView::expandToggle, Required())
            .Field("initialHeight", &ExpandableView::initialHeight)
            .Field("expandedHeight", &ExpandableView::expandedHeight);
    }

    // Call it from `Connect`. `state` is what the editor starts with: `ColorView` takes it from
    // its model, while `TransformView` always starts folded.
    void ConnectEditor(bool state) {
        expandToggle->OnValueChanged.Subscribe(this, &ExpandableView::SetEditorState);
        SetEditorState(state);
    }

private:
    Handle<SceneObject> editorObject;
    Handle<Toggle> expandToggle;
    // Minimum heights for the hidden and the shown editor. Both stay 0 unless the template sets
    // them.
    float initialHeight = 0;
    float expandedHeight = 0;
};

class ColorView final : public ExpandableView<ColorModel> {
public:
    static void Describe(TypeBuilder<ColorView>& type);

    // Goes through the setter, so a revert that changes the colour raises the callbacks as an edit
    // does, and `Refresh` updates the picker and the swatch.
    void RevertColor() { model->SetValue(model->DefaultColor()); }

private:
    void Connect() override;
    void Refresh() override;

    Handle<ColorPicker> colorPicker;
    /// It shows the alpha that the colour had at first, and does not follow later changes.
    Handle<Slider> alphaSlider;
    Handle<Button> revertButton;
    /// Shows the colour while the editor is hidden.
    Handle<Image> swatch;
};

/// A field for each component. Dragging a field's caption sideways changes that component in whole steps.
template <class Vector>
class VectorView : public ViewOf<VectorModel<Vector>> {
public:
    /// Writes the components into the fields, and raises nothing.
    void SetFieldsValues(const Vector& vector);
    // Sets the model and not the fields; they follow through `Refresh`.
    void DropToDefault() { this->model->SetValue(this->model->DefaultValue()); }

protected:
    // Registers the private fields on behalf of the concrete view, which is the type that the
    // builder is for.
    template <class View>
    static void DescribeFields(TypeBuilder<View>& type) {
        type.template Base<WidgetView>()
            .Field("dragMultiplier", &VectorView::dragMultiplier)
            .Field("dragStep", &VectorView::dragStep)
            .Field("inputFields", &VectorView::inputFields, Required())
            .Field("captions", &VectorView::captions, Required())
            .Field("resetButton", &VectorView::resetButton, Required());
    }

private:
    void OnLoaded() override;
    void Connect() override;
    void Refresh() override { SetFieldsValues(this->model->Value()); }
    void OnFieldsValuesChanged();
    void OnDrag(int axis, float pixels);

    // Change of the value per pixel dragged, before it is cut to whole steps.
    float dragMultiplier = 0.5f;
    // Must be above 0, or `OnLoaded` throws.
    float dragStep = 1;
    // Both lists are in the order of the components: index 0 is x.
    std::vector<Handle<InputField>> inputFields;
    std::vector<Handle<EventTrigger>> captions;
    Handle<Button> resetButton;
    /// What has been dragged beyond the last whole step.
    Vector currentDrag;
};
// Keeps other files from instantiating these two themselves; they link to the ones in Views.cpp.
extern template class VectorView<Vector2>;
extern template class VectorView<Vector3>;

class Vector2View final : public VectorView<Vector2> {
public:
    static void Describe(TypeBuilder<Vector2View>& type) { DescribeFields(type); }
};

class Vector3View final : public VectorView<Vector3> {
public:
    static void Describe(TypeBuilder<Vector3View>& type) { DescribeFields(type); }
};

class TransformView final : public ExpandableView<TransformModel> {
public:
    static void Describe(TypeBuilder<TransformView>& type);

    // These three write to the part models, which exist only once the view has been bound. A
    // changed value travels on to the `TransformModel` through the part's `onChange`.
    void SetPosition(Vector3 value) { positionModel->SetValue(value); }
    void SetRotation(Vector3 value) { rotationModel->SetValue(value); }
    void SetScale(Vector3 value) { scaleModel->SetValue(value); }

private:
    void Connect() override;
    void Refresh() override;

    Handle<Vector3View> positionView;
    Handle<Vector3View> rotationView;
    Handle<Vector3View> scaleView;
    // Made in `Connect` and shared with the inner view that shows it.
    std::shared_ptr<Vector3Model> positionModel;
    std::shared_ptr<Vector3Model> rotationModel;
    std::shared_ptr<Vector3Model> scaleModel;
};

/// Puts the camera tools that both menus share into this one.
class CameraUtilitiesView final : public WidgetView {
public:
    static void Describe(TypeBuilder<CameraUtilitiesView>& type);

private:
    // The model is not kept, and `ShowIfKept` stays the one of the base, which returns false.
    // Setters of this model therefore only store.
    void Init(const std::shared_ptr<WidgetModel>& /*model*/) override { tools->Init(); }

    Handle<devmenu::UICameraUtilsWidget> tools;
};

} // namespace brisklane::uatools::uamenu
