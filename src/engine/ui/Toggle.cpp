/*
 * Switches a checkmark on and off and, within a group, switches the others off when one comes on.
 * Set handles the group and then calls Apply, which updates the state, the checkmark and the
 * event. The group calls Apply directly on the others, so switching them off does not come back to
 * the group.
 */
#include "engine/ui/Toggle.h"

namespace brisklane::engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    // Walks a copy, since handlers run by Apply may change the membership.
    for (const Handle<Toggle>& other : std::vector(toggles))
        if (other && other.Get() != &toggle && other->IsOn())
            other->Apply(false, notify);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group);
}

void Toggle::SetGroup(ToggleGroup* value) {
    // Leaving also clears out members that no longer exist.
    if (group)
        std::erase_if(group->toggles, [this](const Handle<Toggle>& member) { return !member || member.Get() == this; });
    group = value;
    if (!group)
        return;
    group->toggles.emplace_back(this);
    if (isOn)
        group->NotifyToggleOn(*this);
}

void Toggle::OnCreate() {
    // The loaded field alone does not register this toggle with its group. SetGroup removes it
    // first, so it is not listed twice.
    SetGroup(group);
    Apply(isOn, false);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // A lit toggle in a group ignores clicks unless the group allows none to be on.
    if (IsInteractable() && !(isOn && group && !group->allowSwitchOff))
        SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(isOn, value) == value)
        return;
    // The others go off first, so handlers of this toggle's event find them already off.
    if (value && group)
        group->NotifyToggleOn(*this, notify);
    Apply(value, notify);
}

void Toggle::Apply(bool value, bool notify) {
    isOn = value;
    if (checkmark)
        checkmark->SetActive(isOn);
    if (notify)
        OnValueChanged.RaiseGuarded(isOn);
}

} // namespace brisklane::engine
