#pragma once

#include "engine/ui/Text.h"
#include "uatools/uamenu/Serializer.h"

namespace brisklane::uatools::uamenu {

class WidgetView;

/// Colours and vectors count as the same within a hundred-thousandth; all else must be equal.
template <class T>
[[nodiscard]] bool IsSameValue(const T& a, const T& b) {
    constexpr float Tolerance = 1e-5f;
    if constexpr (std::is_same_v<T, Color>)
        return glm::distance(a.ToVector(), b.ToVector()) < Tolerance;
    else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>)
        return glm::distance(a, b) < Tolerance;
    else
        return a == b;
}

/// A widget's values and callbacks. While a view is bound, a setter shows its value there, and a changed value then
/// raises the callbacks, whether code, the user or the stored file changed it. Without a view a setter only stores.
class WidgetModel {
public:
    /// A member of the model's object in the stored file.
    struct StoredProperty {
        std::string name;
        JsonValue value;
        std::function<void(const JsonValue&)> restore;
    };
    using StoredProperties = std::vector<StoredProperty>;

    /// Its key in the stored file. The menu gives one to a stored model that has none.
    std::string id;
    Handle<WidgetView> widgetInstance;
    /// Raised after the model's own callbacks. For use inside this module.
    Event<> onWidgetValueChanged;

    virtual ~WidgetModel() = default;

    [[nodiscard]] bool ShouldBeSerialized() const { return shouldBeSerialized; }
    void SetShouldBeSerialized(bool value) { shouldBeSerialized = value; }
    /// Called after the stored values have been restored.
    virtual void OnDataPopulated() {}

    [[nodiscard]] JsonValue Serialize();
    /// Passes the object's members, in their order, to the setters of their names. At the first that does not fit it
    /// raises `JsonError`.
    void Populate(const JsonValue& stored);

protected:
    explicit WidgetModel(bool shouldBeSerialized = true) : shouldBeSerialized(shouldBeSerialized) {}

    [[nodiscard]] virtual StoredProperties Properties() { return {}; }
    template <class T, class Model, class Parameter>
    [[nodiscard]] StoredProperty Property(std::string name, const T& value, void (Model::*setter)(Parameter)) {
        return {std::move(name), Serializer::Write(value), [this, setter](const JsonValue& json) {
                    (static_cast<Model*>(this)->*setter)(Serializer::Read<T>(json));
                }};
    }

    /// Brings the bound view up to date. False when there is none.
    bool Show() const;
    /// The body of a setter that raises nothing.
    template <class T>
    void Assign(T& field, T value) {
        field = std::move(value);
        Show();
    }

private:
    [[nodiscard]] StoredProperties AllProperties();

    bool shouldBeSerialized;
};

class LabeledModel : public WidgetModel {
public:
    [[nodiscard]] const std::string& Label() const { return label; }
    void SetLabel(std::string value) { Assign(label, std::move(value)); }

protected:
    using WidgetModel::WidgetModel;

    [[nodiscard]] StoredProperty LabelProperty() { return Property("Label", label, &LabeledModel::SetLabel); }
    [[nodiscard]] StoredProperties Properties() override { return {LabelProperty()}; }

private:
    std::string label;
};

/// A model of one value, with one callback.
template <class T>
class ValueModel : public LabeledModel {
public:
    Action<const T&> onChange;

    [[nodiscard]] const T& Value() const { return value; }
    void SetValue(T newValue) {
        if (IsSameValue(value, newValue))
            return;
        value = newValue;
        if (Show()) {
            onChange(newValue);
            onWidgetValueChanged.Raise();
        }
    }

protected:
    explicit ValueModel(T initial = {}) : value(std::move(initial)) {}

    [[nodiscard]] StoredProperty ValueProperty() { return Property("Value", value, &ValueModel::SetValue); }
    [[nodiscard]] StoredProperties Properties() override { return {LabelProperty(), ValueProperty()}; }

private:
    T value;
};

template <std::derived_from<LabeledModel> Model>
[[nodiscard]] std::shared_ptr<Model> MakeModel(std::string label) {
    auto model = std::make_shared<Model>();
    model->SetLabel(std::move(label));
    return model;
}

/// What shows a model, and turns the user's input into calls of its setters.
class WidgetView : public Component {
public:
    static void Describe(TypeBuilder<WidgetView>& type);

    /// Makes this the model's view. Call it once; a composite view calls it for the views inside it.
    void Bind(const std::shared_ptr<WidgetModel>& model);
    virtual void SetOutline(Color color, Vector2 distance);

protected:
    virtual void Init(const std::shared_ptr<WidgetModel>& model) = 0;
    /// Shows the model, without raising anything, if it is the one that this view keeps.
    virtual bool ShowIfKept(const WidgetModel& /*model*/) { return false; }

    Handle<Text> label;

private:
    friend class WidgetModel;
};

/// The view of one kind of labeled model. It ignores any other.
template <class Model>
class ViewOf : public WidgetView {
protected:
    /// Subscribes to the controls, once the model is kept.
    virtual void Connect() {}
    /// Puts the model's values into the controls, silently.
    virtual void Refresh() {}

    std::shared_ptr<Model> model;

private:
    void Init(const std::shared_ptr<WidgetModel>& given) final {
        if (auto ofKind = std::dynamic_pointer_cast<Model>(given)) {
            model = std::move(ofKind);
            Connect();
            ShowIfKept(*given);
        }
    }
    bool ShowIfKept(const WidgetModel& changed) final {
        if (&changed != model.get())
            return false;
        label->SetText(model->Label());
        Refresh();
        return true;
    }
};

} // namespace brisklane::uatools::uamenu
