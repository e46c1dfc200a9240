/*
 * Declares the settings popup and the buttons in its rows. SettingButton wires up the click and
 * leaves the reaction to subclasses; SwitchSettingButton adds an on and off state with one object
 * for each.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/gui/BaseScreen.h"

namespace brisklane::game {

class SettingsPopupScreen final : public BaseScreen {
public:
    static void Describe(TypeBuilder<SettingsPopupScreen>& type);

private:
    void OnCreate() override;
    /// Stays visible whatever the UA switch says.
    void OnStart() override {}
    void ClosePopupButton_OnClick();
    void TermsAndPrivacyButton_OnClick();
    void OnTermsAddress(bool success, const std::string& address);

    Handle<Button> closePopupButton;
    Handle<Button> termsAndPrivacyButton;
    Handle<SceneObject> loading;
};

/// A row of the settings popup. It needs a `Button` beside it.
class SettingButton : public Component {
public:
    enum class SettingButtonType { None = 0, Vibration = 1, Sound = 2, TermsAndPrivacy = 4 };

    static void Describe(TypeBuilder<SettingButton>& type);

protected:
    // Called from OnCreate, not from a constructor, so overrides run. An override must call this
    // version to keep the click subscribed.
    virtual void Initialize();
    virtual void Click() {}

    SettingButtonType settingButtonType = SettingButtonType::None;

private:
    void OnCreate() override { Initialize(); }
};

class SwitchSettingButton final : public SettingButton {
public:
    static void Describe(TypeBuilder<SwitchSettingButton>& type);

    [[nodiscard]] bool IsOn() const { return isOn; }

private:
    void Initialize() override;
    void Click() override;
    void SetVisual(bool on);

    Handle<SceneObject> onRoot;
    Handle<SceneObject> offRoot;
    // True means the feature works, the reverse of the flags in the services. Initialize replaces
    // this value for vibration and sound.
    bool isOn = false;
};

} // namespace brisklane::game
