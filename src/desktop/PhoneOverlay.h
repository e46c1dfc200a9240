#pragma once

#include "desktop/phone/ActivityStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace brisklane::desktop {

/// Draws the phone's dialogs and toasts over the game, and hands it the presses. Like a phone's, they run on real
/// time, whatever the game's time scale.
class PhoneOverlay final : public Component {
public:
    static void Describe(TypeBuilder<PhoneOverlay>& type);

    /// The activity must outlive the overlay.
    void Show(ActivityStandIn& shownActivity) { activity = &shownActivity; }
    [[nodiscard]] std::optional<Vector2> FindButton(std::string_view label) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateDialog();
    void Fill(const NativeDialog& shown);
    void UpdateToast();
    [[nodiscard]] bool IsDialogCurrent() const;

    Handle<CanvasGroup> dialog;
    Handle<Button> scrim;
    Handle<Text> title;
    Handle<Text> message;
    Handle<SceneObject> buttonRow;
    /// By `NativeDialog::Slot`.
    std::vector<Handle<Button>> buttons;
    /// Thickens the positive button's lettering.
    Handle<Outline> positiveEmphasis;
    Handle<CanvasGroup> toast;
    Handle<Text> toastText;
    float fadeSeconds = 0;
    float toastSeconds = 0;

    ActivityStandIn* activity = nullptr;
    int shownSerial = 0;
    float toastSecondsLeft = 0;
};

} // namespace brisklane::desktop
