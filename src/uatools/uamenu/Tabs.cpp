/*
 * Builds a strip of tabs from two templates, one for headers and one for pages, and keeps them in
 * two parallel lists where one index names both. The AddTab overloads end in the one that takes a
 * texture. A click travels from the header's event to OnTabChange, which looks up the index, and
 * on to SelectTab, which switches every header and page and then reports the index.
 */
#include "uatools/uamenu/Tabs.h"

#include "base/Text.h"

namespace brisklane::uatools::uamenu {

void Tab::Describe(TypeBuilder<Tab>& type) {
    type.Field("activeState", &Tab::activeState, Required())
        .Field("inactiveState", &Tab::inactiveState, Required())
        .Field("icons", &Tab::icons);
}

void Tab::SetActiveTab(bool value) {
    selected = value;
    activeState->SetActive(value);
    inactiveState->SetActive(!value);
}

void Tab::SetIcon(const std::shared_ptr<Texture>& sprite) {
    if (sprite)
        for (const auto& icon : icons)
            icon->SetTexture(sprite);
}

void TabPanel::Describe(TypeBuilder<TabPanel>& type) {
    type.Field("container", &TabPanel::container, Required());
}

void TabsWidget::Describe(TypeBuilder<TabsWidget>& type) {
    type.Field("tabTemplate", &TabsWidget::tabTemplate, Required())
        .Field("container", &TabsWidget::container, Required())
        .Field("tabHeaderTemplate", &TabsWidget::tabHeaderTemplate, Required())
        .Field("tabsContainer", &TabsWidget::tabsContainer, Required())
        .Field("icons", &TabsWidget::icons);
}

int TabsWidget::AddTab(TabIcon icon) {
    // The enumerator's name in lower case is the file name looked up, so renaming either one loses
    // the icon.
    return AddTab(ToLower(EnumName(icon)));
}

int TabsWidget::AddTab(std::string_view spriteName) {
    const auto found = std::ranges::find_if(
        icons, [&](const auto& icon) { return std::filesystem::path(icon->Name()).filename() == spriteName; });
    // A name that is not found gives icons.size(), which the next overload takes as out of range
    // and turns into a null texture.
    return AddTab(static_cast<int>(found - icons.begin()));
}

int TabsWidget::AddTab(int tabIconIndex) {
    return AddTab(tabIconIndex >= 0 && tabIconIndex < std::ssize(icons) ? icons[tabIconIndex] : nullptr);
}

int TabsWidget::AddTab(const std::shared_ptr<Texture>& tabImage) {
    const int index = static_cast<int>(tabs.size());
    Tab& tab = Instantiate(*tabHeaderTemplate, tabsContainer);
    tab.OnTabClicked.Subscribe(this, &TabsWidget::OnTabChange);
    tab.SetIcon(tabImage);
    tabs.emplace_back(tab);
    tabsContainers.emplace_back(Instantiate(*tabTemplate, container));
    // Both lists must have grown by now, because SelectTab walks the pages by the number of
    // headers. This also puts the new tab into its inactive state, unless it is the first.
    SelectTab(0);
    return index;
}

Transform& TabsWidget::GetTabContainer(int index) {
    if (tabs.empty())
        AddTab();
    return tabsContainers[HasTab(index) ? index : 0]->Container();
}

void TabsWidget::OnTabChange(Tab& tab) {
    if (const auto found = std::ranges::find(tabs, &tab, &Handle<Tab>::Get); found != tabs.end())
        SelectTab(static_cast<int>(found - tabs.begin()));
}

void TabsWidget::SelectTab(int index) {
    if (!HasTab(index))
        return;
    for (int i = 0; HasTab(i); ++i) {
        tabsContainers[i]->Owner().SetActive(i == index);
        tabs[i]->SetActiveTab(i == index);
    }
    // Set before the event, so that a handler which asks SelectedTab gets the new index. Selecting
    // the current tab again raises the event too.
    selectedTab = index;
    OnTabChanged.Raise(index);
}

} // namespace brisklane::uatools::uamenu
