/*
 * Moves a model's values to and from JSON by way of its list of named properties, and links a
 * model to the view that shows it.
 */
#include "uatools/uamenu/Widget.h"

namespace brisklane::uatools::uamenu {

JsonValue WidgetModel::Serialize() {
    JsonValue object;
    for (StoredProperty& property : AllProperties())
        object[property.name] = std::move(property.value);
    return object;
}

// Names that the model lacks are skipped, and properties that are not stored keep their values.
// When one fails, those before it stay restored.
void WidgetModel::Populate(const JsonValue& stored) {
    const StoredProperties properties = AllProperties();
    for (const auto& [name, value] : stored.AsObject())
        if (const auto found = std::ranges::find(properties, name, &StoredProperty::name); found != properties.end())
            found->restore(value);
}

bool WidgetModel::Show() const {
    return widgetInstance && widgetInstance->ShowIfKept(*this);
}

// Added here so that overrides of `Properties` need not list it.
WidgetModel::StoredProperties WidgetModel::AllProperties() {
    StoredProperties properties = Properties();
    properties.push_back(Property("ShouldBeSerialized", shouldBeSerialized, &WidgetModel::SetShouldBeSerialized));
    return properties;
}

void WidgetView::Describe(TypeBuilder<WidgetView>& type) {
    type.Field("label", &WidgetView::label);
}

// The link comes before `Init`, so setters called during it already reach this view.
void WidgetView::Bind(const std::shared_ptr<WidgetModel>& model) {
    model->widgetInstance = this;
    Init(model);
}

void WidgetView::SetOutline(Color color, Vector2 distance) {
    if (auto* outline = label ? label->Owner().GetComponent<Outline>() : nullptr) {
        outline->color = color;
        outline->distance = distance;
    }
}

} // namespace brisklane::uatools::uamenu
