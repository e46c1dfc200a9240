#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brisklane::engine {

/// Chooses one of several texts from a list that opens on top of its canvas.
class Dropdown final : public Selectable {
public:
    /// Raised for changes by code too.
    Event<int> OnValueChanged;
    /// Raised whenever the user picks a row, also the one that was chosen before.
    Event<int> OnPicked;

    static void Describe(TypeBuilder<Dropdown>& type);

    [[nodiscard]] int Value() const { return value; }
    /// The index is limited to the options, and is 0 while there are none.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    [[nodiscard]] const std::vector<std::string>& Options() const { return options; }
    /// Silently limits the value to the new options.
    void SetOptions(std::vector<std::string> texts);

    void Open();
    void Close();
    /// The row of an option while the list is open, else null.
    [[nodiscard]] SceneObject* Row(int index) const;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void PlaceList(RectTransform& panel, float wantedHeight) const;

    int value = 0;
    std::vector<std::string> options;
    Handle<Text> caption;
    /// A button that fills the canvas, around a scroll view whose content holds one row: a toggle with a text.
    Handle<SceneObject> listTemplate;

    Handle<SceneObject> list;
    std::vector<Handle<SceneObject>> rows;
};

} // namespace brisklane::engine
