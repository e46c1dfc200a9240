#pragma once

#include "uatools/uamenu/Popup.h"
#include "uatools/uamenu/Tabs.h"
#include "uatools/uamenu/WidgetsConfigStorage.h"

namespace brisklane::uatools::uamenu {

/// The root of the menu, which four fingers on the screen open. With serialization on, it restores each model as it is
/// added, and saves them all when the menu closes or the application loses the focus. Main thread only.
class DevContent final : public Component {
public:
    static constexpr const char* UaDataFilename = "ua_data.json";
    static constexpr const char* UaDataVersionKey = "appVersion";

    static void Describe(TypeBuilder<DevContent>& type);

    /// Made from the template "DevMenu" when there is none.
    static DevContent& Instance();
    static Event<bool>& OnActiveStateChanged();
    static Event<float>& OnMenuOpacityChanged();
    [[nodiscard]] static bool IsSerializationEnabled();
    /// Switching it on reads the file, so do it before adding widgets.
    static void SetIsSerializationEnabled(bool value);
    [[nodiscard]] static std::filesystem::path GetUaDataPath();

    [[nodiscard]] TabsWidget& Tabs() const { return *tabs; }
    [[nodiscard]] Popup& GetPopup() const { return *popup; }
    void SetDefaultTabIndex(int tabIndex) { defaultTabIndex = tabIndex; }
    void SetActive(bool state);

    /// Makes the model's view and gives the model back, or null if its template has no view. Restored values that
    /// differ raise the model's callbacks inside this call. Stored models without an id are numbered in the order
    /// added.
    template <std::derived_from<WidgetModel> T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> widget, Transform& container) {
        return Add(widget, WidgetsConfigStorage::Instance().GetTemplate<T>(), container) ? widget : nullptr;
    }
    /// A negative index means the default tab.
    template <std::derived_from<WidgetModel> T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> widget, int tabIndex = -1) {
        return AddWidget(std::move(widget), tabs->GetTabContainer(tabIndex < 0 ? defaultTabIndex : tabIndex));
    }
    /// It starts at 0, whatever was stored.
    void AddTransparencySlider(int tabIndex = -1);

    /// A damaged file is logged and ignored, and that of another version of the application gives no values.
    void LoadUaData();
    /// A failure is logged, and leaves the old file.
    void SaveUaData() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    /// A window can close without having lost the focus, which a phone's application cannot.
    void OnQuit() override { SaveUaData(); }

    bool Add(const std::shared_ptr<WidgetModel>& widget, const WidgetView* viewTemplate, Transform& container);
    std::string GenerateWidgetId();
    void PopulateWidget(WidgetModel& widget) const;
    void SetOpacity(float alpha);

    /// The menu shows while this image's object is active.
    Handle<Image> menuObject;
    Handle<Image> tabsBackground;
    Handle<TabsWidget> tabs;
    Handle<Popup> popup;
    Handle<Button> closeButton;
    Handle<SceneObject> eventSystemTemplate;

    std::vector<std::shared_ptr<WidgetModel>> widgets;
    int defaultTabIndex = 0;
    int nextIndexForId = 0;
    /// Null until a file has been read.
    JsonValue serializedData;
};

} // namespace brisklane::uatools::uamenu
