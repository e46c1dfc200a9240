#pragma once

#include "uatools/uamenu/DevContent.h"

namespace brisklane::uatools::uamenu {

/// A heading under which other widgets fold away.
class WidgetGroupModel final : public LabeledModel {
public:
    /// Takes `IsCollapsed`, at every setting of it.
    Action<bool> onChange;

    WidgetGroupModel() : LabeledModel(false) {}

    [[nodiscard]] bool IsCollapsed() const { return isCollapsed; }
    void SetIsCollapsed(bool value);

    /// Gives null, and adds nothing, until the group itself has been added to the menu.
    template <std::derived_from<WidgetModel> T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> widget) {
        Transform* container = Container();
        return container ? DevContent::Instance().AddWidget(std::move(widget), *container) : nullptr;
    }

private:
    StoredProperties Properties() override;
    [[nodiscard]] Transform* Container() const;

    bool isCollapsed = false;
};

class WidgetGroupView final : public ViewOf<WidgetGroupModel> {
public:
    static void Describe(TypeBuilder<WidgetGroupView>& type);

    [[nodiscard]] Transform& Container() const { return *container; }
    void SetActive(bool state) { model->SetIsCollapsed(!state); }

private:
    void Connect() override { expandToggle->OnValueChanged.Subscribe(this, &WidgetGroupView::SetActive); }
    void Refresh() override;

    Handle<Transform> container;
    Handle<SceneObject> groupObject;
    Handle<Toggle> expandToggle;
};

/// A widget whose value may be absent, which it is while the group around it is collapsed.
template <std::derived_from<WidgetModel> T>
class NullableWidget {
public:
    /// `onChange` hears of the group and of the value. A restored value calls it before this constructor returns.
    NullableWidget(std::string label, bool nullAtStart, std::shared_ptr<T> widgetModel, const Action<>& onChange = {},
                   int tabIndex = -1)
        : group(MakeModel<WidgetGroupModel>(std::move(label))), widget(std::move(widgetModel)) {
        group->SetIsCollapsed(nullAtStart);
        group->onChange = [onChange](bool) { onChange(); };
        DevContent::Instance().AddWidget(group, tabIndex);
        widget->onWidgetValueChanged.Subscribe(onChange);
        group->AddWidget(widget);
    }

    /// Null while the value is absent.
    [[nodiscard]] T* TryGetWidget() const { return group->IsCollapsed() ? nullptr : widget.get(); }

private:
    std::shared_ptr<WidgetGroupModel> group;
    std::shared_ptr<T> widget;
};

} // namespace brisklane::uatools::uamenu
