#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "game/gui/BaseScreen.h"

namespace brisklane::game {

/// What both rate-us popups do: they hold interstitials back, close when the player returns from the store, and
/// always lead on to the win screen.
class BaseRateUsPopup : public BaseScreen {
public:
    static void Describe(TypeBuilder<BaseRateUsPopup>& type);

    void CloseRatePopup();

protected:
    void OnCreate() override;
    virtual void OnReturnToForeground() { CloseIfRated(); }
    void CloseIfRated();

private:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] std::string LockReason() const { return "Velspar.Gui." + GetType().Name(); }

    Handle<Button> closePopupButton;
    Action<bool> backgroundHandler;
};

/// The plain popup, whose one button opens the store.
class RateUsPopupScreen final : public BaseRateUsPopup {
public:
    static void Describe(TypeBuilder<RateUsPopupScreen>& type);

private:
    void OnCreate() override;

    Handle<Button> rateButton;
};

/// Asks for stars. Many lead to the store, and few to a feedback form.
class RateUsFeedbackPopupScreen final : public BaseRateUsPopup {
public:
    static constexpr float MoveContainerDuration = 0.5f;
    static constexpr int CountRateStarsToFeedback = 3;

    struct StarButton {
        Handle<Button> button;
        /// Runs until the first choice.
        Handle<Animator> bounceAnimator;
        Handle<Image> fillStar;

        static void Describe(TypeBuilder<StarButton>& type);
    };

    /// A button, and the object that stands in for it while it cannot be used.
    struct StateButton {
        Handle<Button> activeButton;
        Handle<SceneObject> inactiveButton;

        static void Describe(TypeBuilder<StateButton>& type);
        void SetActive(bool isActive) const;
    };

    static void Describe(TypeBuilder<RateUsFeedbackPopupScreen>& type);

private:
    void OnCreate() override;
    /// Stays visible whatever the UA switch says.
    void OnStart() override;
    void OnReturnToForeground() override { StartRoutine(CloseIfRatedAtEndOfFrame()); }
    Task<> CloseIfRatedAtEndOfFrame();

    void SetCountStars(int lastFilledIndex);
    void MoveContainerToPosition(Vector3 position, float duration);

    void StarButton_OnClick(int indexButtonSender);
    void RateButton_OnClick();
    void SendFeedbackButton_OnClick();
    void InputField_OnValueChanged(const std::string& newText);
    void InputField_OnEndEdit(const std::string& newText);

    Handle<Button> nextStateButton;
    Handle<Button> openInStoreButton;
    StateButton rateStateButton;
    StateButton sendFeedbackStateButton;
    std::vector<StarButton> starButtons;
    /// Shown while the text is empty.
    Handle<SceneObject> caret;
    Handle<InputField> inputField;
    /// Moves from the first of these places to the second to make room for the keyboard.
    Handle<Transform> containerRoot;
    Handle<Transform> centerContainerRoot;
    Handle<Transform> upContainerRoot;

    Tween moveTween;
    int currentRateStars = 0;
    std::string previousText;
};

} // namespace brisklane::game
