/*
 * Pairs each type of model with the view on its template, all in the constructor, so that a widget
 * can be looked up by its model. A new kind of model needs a line here.
 */
#include "uatools/uamenu/WidgetsConfigStorage.h"

#include "engine/resources/Resources.h"
#include "uatools/uamenu/AbTestWidget.h"
#include "uatools/uamenu/ColorSchemeWidget.h"
#include "uatools/uamenu/WidgetGroup.h"

namespace brisklane::uatools::uamenu {

// Returns the component that sits on the template itself, so the caller does not own it.
WidgetView* WidgetsConfigStorage::LoadTemplate(std::string_view path) {
    return Resources::RequireTemplate(path).GetComponent<WidgetView>();
}

// The compiler does not check the pairs: a `ViewOf` for another kind of model would ignore the one
// it is given and stay unconnected.
WidgetsConfigStorage::WidgetsConfigStorage() {
    RegisterWidget<AbTestModel>(LoadTemplate("AbTestWidget"));
    RegisterWidget<ButtonModel>(LoadTemplate("ButtonWidget"));
    RegisterWidget<CameraUtilitiesModel>(LoadTemplate("CameraUtilsWidget"));
    RegisterWidget<ColorSchemeModel>(LoadTemplate("ColorSchemeWidget"));
    RegisterWidget<ColorModel>(LoadTemplate("ColorWidget"));
    RegisterWidget<DropdownModel>(LoadTemplate("DropdownWidget"));
    // The three input models share one template, because `InputView` works through `ITextualModel`
    // and not through a concrete type.
    RegisterWidget<FloatInputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<InputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<IntInputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<RadioModel>(LoadTemplate("RadioWidget"));
    RegisterWidget<SeparatorModel>(LoadTemplate("SeparatorWidget"));
    RegisterWidget<SliderModel>(LoadTemplate("SliderWidget"));
    RegisterWidget<SwitchModel>(LoadTemplate("SwitchWidget"));
    RegisterWidget<TransformModel>(LoadTemplate("TransformWidget"));
    RegisterWidget<TumblerModel>(LoadTemplate("TumblerWidget"));
    RegisterWidget<Vector2Model>(LoadTemplate("Vector2Widget"));
    RegisterWidget<Vector3Model>(LoadTemplate("Vector3Widget"));
    RegisterWidget<WidgetGroupModel>(LoadTemplate("WidgetGroup"));
}

} // namespace brisklane::uatools::uamenu
