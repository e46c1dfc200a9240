/*
 * Two small popups with one button each, which sets the hide trigger and then closes the popup by
 * its element type. The message popup also fills its label on start from text set in content.
 */
#include "game/gui/NoticePopups.h"

namespace brisklane::game {
namespace {

// Has to match the name of a trigger in the animators of both popups.
constexpr std::string_view HideTrigger = "UiPopupCommonHide";

} // namespace

void MessagePopup::Describe(TypeBuilder<MessagePopup>& type) {
    type.Base<BaseScreen>()
        .Field("okButton", &MessagePopup::okButton, Required())
        .Field("messageLabel", &MessagePopup::messageLabel, Required())
        .Field("messageText", &MessagePopup::messageText);
}

void MessagePopup::SetMessage(std::string_view message) {
    if (message.empty())
        Log::Error("You must set message");
    else
        messageLabel->SetText(message);
}

void MessagePopup::OnCreate() {
    okButton->OnClick.Subscribe(this, &MessagePopup::OkButton_OnClick);
}

void MessagePopup::OnStart() {
    BaseScreen::OnStart();
    // The text is an optional field. When content leaves it empty, SetMessage logs the error and
    // the label keeps what it had.
    SetMessage(messageText);
}

void MessagePopup::OkButton_OnClick() {
    SetTrigger(HideTrigger);
    // Closes by type and not by instance, so the type here must be the one that the popup is shown
    // under.
    ScreenService().ClosePopup(game::GuiElementType::Message);
}

void NoInternetPopup::Describe(TypeBuilder<NoInternetPopup>& type) {
    type.Base<BaseScreen>().Field("retryButton", &NoInternetPopup::retryButton, Required());
}

void NoInternetPopup::OnCreate() {
    retryButton->OnClick.Subscribe(this, &NoInternetPopup::RetryButton_OnClick);
}

void NoInternetPopup::RetryButton_OnClick() {
    SetTrigger(HideTrigger);
    ScreenService().ClosePopup(game::GuiElementType::NoInternetPopup);
}

} // namespace brisklane::game
