#pragma once

#include "engine/ui/Button.h"

namespace brisklane::uatools::uamenu {

enum class TabIcon { Cart, Cross, Dice, Flask, Gear, General, Home, Image, Images, Palette, Wrench };

/// A tab's header in the strip.
class Tab final : public Component {
public:
    Event<Tab&> OnTabClicked;

    static void Describe(TypeBuilder<Tab>& type);

    [[nodiscard]] bool ActiveTab() const { return selected; }
    void SetActiveTab(bool value);
    /// Null changes nothing.
    void SetIcon(const std::shared_ptr<Texture>& sprite);
    void OnClick() { OnTabClicked.Raise(*this); }

private:
    void OnCreate() override { Owner().RequireComponent<Button>().OnClick.Subscribe(this, &Tab::OnClick); }

    Handle<SceneObject> activeState;
    Handle<SceneObject> inactiveState;
    std::vector<Handle<Image>> icons;
    bool selected = false;
};

/// A tab's page.
class TabPanel final : public Component {
public:
    static void Describe(TypeBuilder<TabPanel>& type);

    [[nodiscard]] Transform& Container() const { return *container; }

private:
    Handle<Transform> container;
};

class TabsWidget final : public Component {
public:
    Event<int> OnTabChanged;

    static void Describe(TypeBuilder<TabsWidget>& type);

    /// Each selects the first tab and gives the new one's index. An icon that is not on offer is left out.
    int AddTab(TabIcon icon);
    int AddTab(std::string_view spriteName);
    int AddTab(int tabIconIndex = -1);
    int AddTab(const std::shared_ptr<Texture>& tabImage);

    /// For a tab that does not exist, that of the first, which is made if need be.
    [[nodiscard]] Transform& GetTabContainer(int index);
    /// -1 while there are no tabs.
    [[nodiscard]] int SelectedTab() const { return selectedTab; }
    /// Ignores an index outside the tabs.
    void SelectTab(int index);

private:
    [[nodiscard]] bool HasTab(int index) const { return index >= 0 && index < std::ssize(tabs); }
    void OnTabChange(Tab& tab);

    Handle<TabPanel> tabTemplate;
    Handle<Transform> container;
    Handle<Tab> tabHeaderTemplate;
    Handle<Transform> tabsContainer;
    std::vector<std::shared_ptr<Texture>> icons;

    std::vector<Handle<Tab>> tabs;
    std::vector<Handle<TabPanel>> tabsContainers;
    int selectedTab = -1;
};

} // namespace brisklane::uatools::uamenu
