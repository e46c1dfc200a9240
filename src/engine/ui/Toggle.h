#pragma once

#include "engine/ui/Button.h"

namespace brisklane::engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap switches off the toggle that is on.
    bool allowSwitchOff = false;

    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Switches the others off.
    void NotifyToggleOn(const Toggle& toggle, bool notify = true);

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles;
};

class Toggle final : public Selectable {
public:
    /// Raised for changes by code too, after those of the rest of the group.
    Event<bool> OnValueChanged;

    static void Describe(TypeBuilder<Toggle>& type);

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* value);

private:
    friend class ToggleGroup;

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Set(bool value, bool notify);
    void Apply(bool value, bool notify);

    bool isOn = false;
    /// Active while the toggle is on.
    Handle<SceneObject> checkmark;
    Handle<ToggleGroup> group;
};

} // namespace brisklane::engine
