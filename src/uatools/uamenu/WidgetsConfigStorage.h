#pragma once

#include "base/Global.h"
#include "uatools/uamenu/Widget.h"

namespace brisklane::uatools::uamenu {

/// The template of the view of each class of model.
class WidgetsConfigStorage {
public:
    static WidgetsConfigStorage& Instance() { return Global<WidgetsConfigStorage>(); }
    /// Null when the template has no view.
    [[nodiscard]] static WidgetView* LoadTemplate(std::string_view path);

    WidgetsConfigStorage();

    /// Replaces an earlier registration.
    template <std::derived_from<WidgetModel> T>
    void RegisterWidget(WidgetView* viewTemplate) {
        templates[&Type::Of(typeid(T))] = viewTemplate;
    }
    /// Raises `KeyNotFoundError` for a class that is not registered.
    template <std::derived_from<WidgetModel> T>
    [[nodiscard]] WidgetView* GetTemplate() const {
        return templates.At(&Type::Of(typeid(T)));
    }

private:
    OrderedMap<const Type*, Handle<WidgetView>> templates;
};

} // namespace brisklane::uatools::uamenu
