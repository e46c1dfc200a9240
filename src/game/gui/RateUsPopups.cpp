/*
 * Runs the two popups that ask for a rating. The shared base locks interstitials while a popup is
 * enabled, listens for the app's return from the background, and closes to the win screen once the
 * service says that a rating was given. The feedback popup adds a choice of stars: the count
 * decides between the store and a text form, whose input is checked on each change and trimmed at
 * the end. The derived OnCreate methods must call the base one, which builds the background
 * handler that OnEnable subscribes.
 */
#include "game/gui/RateUsPopups.h"

#include "base/Text.h"
#include "core/scheduling/Scheduler.h"
#include "engine/scene/FrameLoop.h"
#include "game/gui/FeedbackValidator.h"
#include "game/gui/GuiSupport.h"
#include "game/gui/IRateUsService.h"
#include "game/hub/GameStage.h"
#include "game/hub/ServicesHub.h"
#include "platform/bridge/QvApplicationStateRegister.h"

namespace brisklane::game {
namespace {

/// As long as the popup takes to turn into the form.
constexpr float FocusDelay = 0.5f;

void RateApp() {
    ServicesHub::Instance().RateUsService().RateApp();
}

} // namespace

void BaseRateUsPopup::Describe(TypeBuilder<BaseRateUsPopup>& type) {
    type.Base<BaseScreen>().Field("closePopupButton", &BaseRateUsPopup::closePopupButton, Required());
}

// The common way out: the close button, a return after rating, the feedback popup's next button
// and sent feedback lead here.
void BaseRateUsPopup::CloseRatePopup() {
    ScreenService().ClosePopup(game::GuiElementType::RateUsPopup);
    ScreenService().ShowScreen(game::GuiElementType::WinResult);
}

void BaseRateUsPopup::OnCreate() {
    closePopupButton->OnClick.Subscribe(this, &BaseRateUsPopup::CloseRatePopup);
    // Going to the background is reported on a Java thread, which must not touch the popup.
    backgroundHandler = [onReturn = Action<>(this, &BaseRateUsPopup::OnReturnToForeground)](bool isEntered) {
        // The event carries true on the way to the background and false on the way back. Only the
        // return matters, since a rating may have been given in between.
        if (!isEntered)
            onReturn();
    };
}

void BaseRateUsPopup::CloseIfRated() {
    // A player who comes back without having rated finds the popup still open.
    if (ServicesHub::Instance().RateUsService().WasRated())
        CloseRatePopup();
}

void BaseRateUsPopup::OnEnable() {
    // The handler is kept in a member so that OnDisable can unsubscribe the same action.
    platform::QvApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(backgroundHandler);
    // The reason contains the name of the concrete type, so each popup kind locks under its own.
    // OnDisable has to pass the same reason to release it.
    RequireAdManager().LockAd(core::AdModule::Interstitial, LockReason());
}

void BaseRateUsPopup::OnDisable() {
    platform::QvApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundHandler);
    RequireAdManager().UnlockAd(core::AdModule::Interstitial, LockReason());
}

void RateUsPopupScreen::Describe(TypeBuilder<RateUsPopupScreen>& type) {
    type.Base<BaseRateUsPopup>().Field("rateButton", &RateUsPopupScreen::rateButton, Required());
}

void RateUsPopupScreen::OnCreate() {
    // Without the base call the close button would do nothing and there would be no background
    // handler to subscribe.
    BaseRateUsPopup::OnCreate();
    rateButton->OnClick.Subscribe(&RateApp);
}

void RateUsFeedbackPopupScreen::StarButton::Describe(TypeBuilder<StarButton>& type) {
    type.Field("button", &StarButton::button, Required())
        .Field("bounceAnimator", &StarButton::bounceAnimator, Required())
        .Field("fillStar", &StarButton::fillStar, Required());
}

void RateUsFeedbackPopupScreen::StateButton::Describe(TypeBuilder<StateButton>& type) {
    type.Field("activeButton", &StateButton::activeButton, Required())
        .Field("inactiveButton", &StateButton::inactiveButton, Required());
}

// Switches both objects together, so that just one of the pair is active.
void RateUsFeedbackPopupScreen::StateButton::SetActive(bool isActive) const {
    activeButton->Owner().SetActive(isActive);
    inactiveButton->SetActive(!isActive);
}

void RateUsFeedbackPopupScreen::Describe(TypeBuilder<RateUsFeedbackPopupScreen>& type) {
    using Popup = RateUsFeedbackPopupScreen;
    type.Base<BaseRateUsPopup>()
        .Field("nextStateButton", &Popup::nextStateButton, Required())
        .Field("openInStoreButton", &Popup::openInStoreButton, Required())
        .Field("rateStateButton", &Popup::rateStateButton, Required())
        .Field("sendFeedbackStateButton", &Popup::sendFeedbackStateButton, Required())
        .Field("starButtons", &Popup::starButtons, Required())
        .Field("caret", &Popup::caret, Required())
        .Field("inputField", &Popup::inputField, Required())
        .Field("containerRoot", &Popup::containerRoot, Required())
        .Field("centerContainerRoot", &Popup::centerContainerRoot, Required())
        .Field("upContainerRoot", &Popup::upContainerRoot, Required());
}

void RateUsFeedbackPopupScreen::OnCreate() {
    using Popup = RateUsFeedbackPopupScreen;
    BaseRateUsPopup::OnCreate();
    // Each handler captures its own copy of the index, counted from 0 in list order, so the third
    // star reports 2 however far the loop has gone on.
    for (int index = 0; const StarButton& star : starButtons)
        star.button->OnClick.Subscribe(this, [this, own = index++] { StarButton_OnClick(own); });
    nextStateButton->OnClick.Subscribe(this, &Popup::CloseRatePopup);
    openInStoreButton->OnClick.Subscribe(&RateApp);
    rateStateButton.activeButton->OnClick.Subscribe(this, &Popup::RateButton_OnClick);
    sendFeedbackStateButton.activeButton->OnClick.Subscribe(this, &Popup::SendFeedbackButton_OnClick);

    inputField->OnValueChanged.Subscribe(this, &Popup::InputField_OnValueChanged);
    inputField->OnEndEdit.Subscribe(this, &Popup::InputField_OnEndEdit);
    inputField->OnSelect.Subscribe(this, [this](const std::string&) {
        MoveContainerToPosition(upContainerRoot->Position(), MoveContainerDuration);
    });
    inputField->OnDeselect.Subscribe(this, [this](const std::string&) {
        MoveContainerToPosition(centerContainerRoot->Position(), MoveContainerDuration);
    });
}

void RateUsFeedbackPopupScreen::OnStart() {
    // No index is at or below -1, so the popup starts with no star filled.
    SetCountStars(-1);
    rateStateButton.SetActive(false);
    // Follows the text that the field already holds, because no change event has come yet to set
    // the button.
    sendFeedbackStateButton.SetActive(!inputField->GetText().empty());
}

Task<> RateUsFeedbackPopupScreen::CloseIfRatedAtEndOfFrame() {
    // Puts the check off until the frame ends, so that a rating recorded later in the frame of the
    // return still counts.
    co_await EndOfFrame();
    CloseIfRated();
}

void RateUsFeedbackPopupScreen::SetCountStars(int lastFilledIndex) {
    // Fills up to and including the given index: 2 fills the stars 0, 1 and 2, and turns the
    // others off.
    for (int index = 0; const StarButton& star : starButtons)
        star.fillStar->Owner().SetActive(index++ <= lastFilledIndex);
}

void RateUsFeedbackPopupScreen::MoveContainerToPosition(Vector3 position, float duration) {
    // Turns the existing move towards the new place, so that two tweens do not pull at one
    // container when the field is selected and left in quick succession. `duration` matters only
    // for a new move.
    if (moveTween)
        moveTween.Redirect(position, moveTween.Elapsed());
    else
        moveTween = Tweens::Move(*containerRoot, position, duration);
}

void RateUsFeedbackPopupScreen::StarButton_OnClick(int indexButtonSender) {
    for (const StarButton& star : starButtons)
        star.bounceAnimator->SetEnabled(false);
    SetCountStars(indexButtonSender);
    // Turns the index into a count, so the star with index 3 means a rating of 4.
    currentRateStars = indexButtonSender + 1;
    // Rating becomes possible only with the first star, so currentRateStars is at least 1 when
    // RateButton_OnClick reads it.
    rateStateButton.SetActive(true);
}

void RateUsFeedbackPopupScreen::RateButton_OnClick() {
    // The limit itself still belongs to feedback: 3 stars open the form, and 4 go to the store.
    if (currentRateStars > CountRateStarsToFeedback)
        return RateApp();
    SetTrigger("UiPopupRateUsFeedbackSwitch");
    // Waits for the switch to the form to play before the field takes the focus.
    core::Scheduler::Instance().CallMethodWithDelay(&GameStage::Instance(), {inputField.Get(), &InputField::Focus},
                                                    FocusDelay);
}

void RateUsFeedbackPopupScreen::SendFeedbackButton_OnClick() {
    // Reads the text before the popup that owns the field is closed.
    ServicesHub::Instance().RateUsService().SendFeedback(inputField->GetText());
    CloseRatePopup();
}

void RateUsFeedbackPopupScreen::InputField_OnValueChanged(const std::string& newText) {
    sendFeedbackStateButton.SetActive(!newText.empty());
    caret->SetActive(newText.empty());
    // previousText is the last text that passed, and an edit that fails is undone as a whole. If
    // "good" was accepted and the next text is not valid, the field goes back to "good"; before
    // anything has passed, it goes back to empty.
    if (FeedbackValidator::IsInputValid(newText))
        previousText = newText;
    else
        inputField->SetText(previousText);
}

void RateUsFeedbackPopupScreen::InputField_OnEndEdit(const std::string& newText) {
    // Trimming waits for the end of the edit. Done on each change, it would remove the space after
    // a word before the next word could be typed.
    inputField->SetText(std::string(Trim(newText)));
}

} // namespace brisklane::game
