/*
 * Runs the settings popup: its close button, its link to the terms, and the switches for vibration
 * and sound. The terms address is fetched asynchronously, with a loading object visible between
 * the click and OnTermsAddress. A switch reads its starting state from the matching service in
 * Initialize, and each click flips the state, redraws it and writes it back.
 */
#include "game/gui/SettingsPopupScreen.h"

#include "engine/app/Application.h"
#include "game/audio/SoundsService.h"
#include "game/audio/VibrationService.h"
#include "game/hub/ServicesHub.h"
#include "platform/privacy/QvPrivacyManager.h"

namespace brisklane::game {

void SettingsPopupScreen::Describe(TypeBuilder<SettingsPopupScreen>& type) {
    type.Base<BaseScreen>()
        .Field("closePopupButton", &SettingsPopupScreen::closePopupButton, Required())
        .Field("termsAndPrivacyButton", &SettingsPopupScreen::termsAndPrivacyButton, Required())
        .Field("loading", &SettingsPopupScreen::loading, Required());
}

void SettingsPopupScreen::OnCreate() {
    closePopupButton->OnClick.Subscribe(this, &SettingsPopupScreen::ClosePopupButton_OnClick);
    termsAndPrivacyButton->OnClick.Subscribe(this, &SettingsPopupScreen::TermsAndPrivacyButton_OnClick);
}

void SettingsPopupScreen::ClosePopupButton_OnClick() {
    // ShowScreen closes screens but no popups, so the popup has to be closed separately before the
    // menu opens.
    ScreenService().ClosePopup(game::GuiElementType::SettingsPopup);
    ScreenService().ShowScreen(game::GuiElementType::Menu);
}

void SettingsPopupScreen::TermsAndPrivacyButton_OnClick() {
    // Checked before the loading object appears, as this path makes no request whose answer would
    // hide it again.
    if (Application::InternetReachability() == NetworkReachability::NotReachable)
        return ScreenService().ShowPopup(game::GuiElementType::NoInternetPopup);
    loading->SetActive(true);
    platform::QvPrivacyManager::Instance()->GetTermsAndPolicyURI({this, &SettingsPopupScreen::OnTermsAddress});
}

void SettingsPopupScreen::OnTermsAddress(bool success, const std::string& address) {
    // Hidden on success and on failure alike, or a failed request would leave it on.
    loading->SetActive(false);
    if (success)
        Application::OpenUrl(address);
    else
        ScreenService().ShowPopup(game::GuiElementType::Message);
}

void SettingButton::Describe(TypeBuilder<SettingButton>& type) {
    type.Field("settingButtonType", &SettingButton::settingButtonType);
}

void SettingButton::Initialize() {
    // Click is virtual, so subscribing the base method still reaches the override of a derived
    // button.
    Owner().RequireComponent<Button>().OnClick.Subscribe(this, &SettingButton::Click);
}

void SwitchSettingButton::Describe(TypeBuilder<SwitchSettingButton>& type) {
    type.Base<SettingButton>()
        .Field("onRoot", &SwitchSettingButton::onRoot, Required())
        .Field("offRoot", &SwitchSettingButton::offRoot, Required());
}

void SwitchSettingButton::Initialize() {
    // The base call subscribes the click; without it the switch would show its state but not
    // react.
    SettingButton::Initialize();
    // The services store the opposite sense, disabled or muted, hence the negation here and in
    // Click. Other button types have no service, so their switch starts off and a click changes
    // just the picture.
    if (settingButtonType == SettingButtonType::Vibration)
        isOn = !ServicesHub::Instance().VibrationService().IsVibrationDisabled();
    else if (settingButtonType == SettingButtonType::Sound)
        isOn = !ServicesHub::Instance().SoundsService().IsMuteSounds();
    SetVisual(isOn);
}

void SwitchSettingButton::Click() {
    isOn = !isOn;
    SetVisual(isOn);
    if (settingButtonType == SettingButtonType::Vibration)
        ServicesHub::Instance().VibrationService().SetVibrationDisabled(!isOn);
    else if (settingButtonType == SettingButtonType::Sound)
        ServicesHub::Instance().SoundsService().SetMuteSounds(!isOn);
}

void SwitchSettingButton::SetVisual(bool on) {
    onRoot->SetActive(on);
    offRoot->SetActive(!on);
}

} // namespace brisklane::game
