/*
 * Folds a group by switching its object on or off, with `isCollapsed` in the model as the source
 * for both the object and the toggle.
 */
#include "uatools/uamenu/WidgetGroup.h"

namespace brisklane::uatools::uamenu {

void WidgetGroupModel::SetIsCollapsed(bool value) {
    isCollapsed = value;
    if (Show())
        onChange(value);
}

WidgetModel::StoredProperties WidgetGroupModel::Properties() {
    return {LabelProperty(), Property("IsCollapsed", isCollapsed, &WidgetGroupModel::SetIsCollapsed)};
}

// The cast gives null for a missing view as well as for one of another kind.
Transform* WidgetGroupModel::Container() const {
    const auto* view = dynamic_cast<WidgetGroupView*>(widgetInstance.Get());
    return view ? &view->Container() : nullptr;
}

void WidgetGroupView::Describe(TypeBuilder<WidgetGroupView>& type) {
    type.Base<WidgetView>()
        .Field("container", &WidgetGroupView::container, Required())
        .Field("groupObject", &WidgetGroupView::groupObject, Required())
        .Field("expandToggle", &WidgetGroupView::expandToggle, Required());
}

// The toggle means "expanded", hence the negation. Setting it silently keeps `SetActive` from
// being called back.
void WidgetGroupView::Refresh() {
    groupObject->SetActive(!model->IsCollapsed());
    expandToggle->SetIsOnWithoutNotify(!model->IsCollapsed());
}

} // namespace brisklane::uatools::uamenu
