/*
 * Creates the menu on demand, opens and closes it, and carries the widgets' values from one run to
 * the next. Loading puts the file into `serializedData`, from which each widget takes the entry
 * under its id when it is added. Saving does not update that data: it builds a new object from the
 * widgets present. A stored entry whose widget was not added in this run is therefore gone after
 * the next save.
 */
#include "uatools/uamenu/DevContent.h"

#include "base/Files.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

namespace {

// Kept apart from the component, so the flag can be read and the events subscribed to without
// creating the menu.
struct MenuState {
    Handle<DevContent> instance;
    bool isSerializationEnabled = false;
    Event<bool> activeStateChanged;
    Event<float> menuOpacityChanged;
};

} // namespace

void DevContent::Describe(TypeBuilder<DevContent>& type) {
    type.Field("menuObject", &DevContent::menuObject, Required())
        .Field("tabsBackground", &DevContent::tabsBackground, Required())
        .Field("tabs", &DevContent::tabs, Required())
        .Field("popup", &DevContent::popup, Required())
        .Field("closeButton", &DevContent::closeButton, Required())
        .Field("eventSystemTemplate", &DevContent::eventSystemTemplate, Required());
}

DevContent& DevContent::Instance() {
    auto& instance = Global<MenuState>().instance;
    if (!instance)
        instance = Instantiate(Resources::RequireTemplate("DevMenu")).RequireComponent<DevContent>();
    return *instance;
}

Event<bool>& DevContent::OnActiveStateChanged() {
    return Global<MenuState>().activeStateChanged;
}

Event<float>& DevContent::OnMenuOpacityChanged() {
    return Global<MenuState>().menuOpacityChanged;
}

bool DevContent::IsSerializationEnabled() {
    return Global<MenuState>().isSerializationEnabled;
}

void DevContent::SetIsSerializationEnabled(bool value) {
    // The flag goes first, because `LoadUaData` does nothing while it is off.
    Global<MenuState>().isSerializationEnabled = value;
    if (value)
        Instance().LoadUaData();
}

std::filesystem::path DevContent::GetUaDataPath() {
    return Application::PersistentDataPath() / UaDataFilename;
}

void DevContent::SetActive(bool state) {
    // `OnLateUpdate` asks for this on every frame that the fingers rest on the screen, and must
    // not raise the event each time.
    if (menuObject->Owner().IsActiveSelf() == state)
        return;
    menuObject->Owner().SetActive(state);
    // Raised before saving, so what subscribers change in the widgets on closing still gets into
    // the file.
    OnActiveStateChanged().Raise(state);
    if (!state)
        SaveUaData();
}

void DevContent::AddTransparencySlider(int tabIndex) {
    const auto slider = MakeModel<SliderModel>(Labels::TransparencySlider);
    // The id is fixed, so a second stored slider would clash with it in `SaveUaData`.
    slider->id = "transparency_slider";
    slider->SetValue(1);
    slider->onChange = {this, &DevContent::SetOpacity};
    AddWidget(slider, tabIndex);
    // Comes after `AddWidget`, which may have restored an older opacity.
    slider->SetValue(0);
}

void DevContent::LoadUaData() {
    if (!IsSerializationEnabled())
        return;
    try {
        // A missing or empty file changes nothing, and text that cannot be parsed throws before
        // the assignment.
        if (const std::string text = ReadFile(GetUaDataPath()).value_or(""); !text.empty())
            serializedData = JsonValue::Parse(text).AsObject();
    } catch (const JsonError&) {
        Log::Error("UA data is malformed");
    } catch (const IoError& error) {
        Log::Error(error.what());
    }
    // Any difference in version discards the values, but a file without the key passes and is
    // used.
    if (const JsonValue* version = serializedData.Find(UaDataVersionKey); version && *version != Application::Version())
        serializedData = JsonValue::Object();
}

void DevContent::SaveUaData() const {
    if (!IsSerializationEnabled())
        return;
    try {
        JsonValue data;
        data[UaDataVersionKey] = Application::Version();
        for (const auto& widget : widgets) {
            if (!widget->ShouldBeSerialized())
                continue;
            // The version is already in `data`, so a widget may not use its key as an id either.
            if (data.Find(widget->id))
                throw ArgumentError(fmt::format("The id \"{}\" is used twice.", widget->id));
            data[widget->id] = widget->Serialize();
        }
        // Reached only when every widget has been written, so an error on the way leaves the old
        // file whole.
        ReplaceFile(GetUaDataPath(), data.ToString(2));
    } catch (const Error& error) {
        Log::Error(fmt::format("UA data was not saved. {}", error.what()));
    }
}

void DevContent::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { SetActive(false); });
    devmenu::EnsureEventSystem(*eventSystemTemplate, GetTransform());
}

void DevContent::OnLateUpdate() {
    // Needs the exact number: one finger more does not open the menu.
    if (Input::Touches().size() == devmenu::OpeningFingers)
        SetActive(true);
}

void DevContent::OnFocus(bool focused) {
    if (!focused)
        SaveUaData();
}

bool DevContent::Add(const std::shared_ptr<WidgetModel>& widget, const WidgetView* viewTemplate, Transform& container) {
    if (!viewTemplate)
        return false;
    WidgetView& view = Instantiate(*viewTemplate, &container);
    // The view must be bound before the values are restored, since a model such as
    // `ColorSchemeModel` keeps its data in the view.
    view.Bind(widget);
    widgets.push_back(widget);
    if (widget->ShouldBeSerialized()) {
        if (widget->id.empty())
            widget->id = GenerateWidgetId();
        PopulateWidget(*widget);
    }
    return true;
}

std::string DevContent::GenerateWidgetId() {
    // The first id is "widget_1". A new unnamed widget placed before the third makes that one
    // "widget_4", and it then looks up a different stored value. Set an id where the order may
    // change.
    return fmt::format("widget_{}", ++nextIndexForId);
}

void DevContent::PopulateWidget(WidgetModel& widget) const {
    const JsonValue* stored = IsSerializationEnabled() ? serializedData.Find(widget.id) : nullptr;
    if (!stored)
        return;
    // Caught for each widget, so one entry that does not fit costs that widget its values and the
    // others are still restored.
    try {
        widget.Populate(*stored);
        widget.OnDataPopulated();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

void DevContent::SetOpacity(float alpha) {
    menuObject->SetAlpha(alpha);
    tabsBackground->SetAlpha(alpha);
    OnMenuOpacityChanged().Raise(alpha);
}

} // namespace brisklane::uatools::uamenu
